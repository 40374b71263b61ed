#pragma once

// The single store of the user's settings, over the application's settings file. Construction
// reads every key once; from then on the properties are the truth and every change writes its key
// at once. Lives on the GUI thread; work elsewhere gets copies (a scanner, a style).
//
// Assigning a property writes its key every time and notifies only when the value changed. The
// edit functions change a collection in place: they always notify and write, also when nothing
// changed (the engine relies on this to re-apply the rules after every switch).

#include "detection/covers/RedactionStyle.h"
#include "detection/rules/CustomRule.h"
#include "detection/rules/DetectorPattern.h"
#include "detection/rules/SecretRule.h"
#include "detection/rules/SecretScanner.h"
#include "stores/AppAppearance.h"
#include "stores/FileHandling.h"
#include "stores/JournalRetention.h"
#include "stores/SettingsFile.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// Detector id -> the full, ordered list of patterns that replaces the detector's defaults.
using PatternOverrides = QMap<QString, QList<DetectorPattern>>;

class Preferences : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isPaused READ isPaused WRITE setIsPaused NOTIFY isPausedChanged)
    Q_PROPERTY(bool guardsScreenshotFolder READ guardsScreenshotFolder WRITE setGuardsScreenshotFolder NOTIFY
                   guardsScreenshotFolderChanged)
    Q_PROPERTY(
        bool guardsDownloads READ guardsDownloads WRITE setGuardsDownloads NOTIFY guardsDownloadsChanged)
    Q_PROPERTY(
        bool guardsClipboard READ guardsClipboard WRITE setGuardsClipboard NOTIFY guardsClipboardChanged)
    Q_PROPERTY(QStringList extraFolders READ extraFolders WRITE setExtraFolders NOTIFY extraFoldersChanged)
    Q_PROPERTY(
        bool copiesCleanImage READ copiesCleanImage WRITE setCopiesCleanImage NOTIFY copiesCleanImageChanged)
    Q_PROPERTY(bool showsNotifications READ showsNotifications WRITE setShowsNotifications NOTIFY
                   showsNotificationsChanged)
    Q_PROPERTY(FileHandling fileHandling READ fileHandling WRITE setFileHandling NOTIFY fileHandlingChanged)
    Q_PROPERTY(JournalRetention retention READ retention WRITE setRetention NOTIFY retentionChanged)
    Q_PROPERTY(
        bool hasFinishedSetup READ hasFinishedSetup WRITE setHasFinishedSetup NOTIFY hasFinishedSetupChanged)
    Q_PROPERTY(AppAppearance appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)
    Q_PROPERTY(QSet<QString> disabledRuleIDs READ disabledRuleIDs WRITE setDisabledRuleIDs NOTIFY
                   disabledRuleIDsChanged)
    Q_PROPERTY(QSet<QString> enabledOptInRuleIDs READ enabledOptInRuleIDs WRITE setEnabledOptInRuleIDs NOTIFY
                   enabledOptInRuleIDsChanged)
    Q_PROPERTY(QList<CustomRule> customRules READ customRules WRITE setCustomRules NOTIFY customRulesChanged)
    Q_PROPERTY(RedactionStyle redactionStyle READ redactionStyle WRITE setRedactionStyle NOTIFY
                   redactionStyleChanged)
    Q_PROPERTY(PatternOverrides patternOverrides READ patternOverrides WRITE setPatternOverrides NOTIFY
                   patternOverridesChanged)

public:
    // Reads every key of the settings file at `settingsPath`. Writes nothing.
    explicit Preferences(const QString& settingsPath = SettingsFile::standardPath(),
                         QObject* parent = nullptr);
    ~Preferences() override;

    // The settings file; shared with the other stores that keep keys in it.
    QSettings& settings() const { return *m_settings; }

    bool isPaused() const { return m_isPaused; }
    void setIsPaused(bool value);
    bool guardsScreenshotFolder() const { return m_guardsScreenshotFolder; }
    void setGuardsScreenshotFolder(bool value);
    bool guardsDownloads() const { return m_guardsDownloads; }
    void setGuardsDownloads(bool value);
    bool guardsClipboard() const { return m_guardsClipboard; }
    void setGuardsClipboard(bool value);
    // Folder paths, in list order.
    const QStringList& extraFolders() const { return m_extraFolders; }
    void setExtraFolders(const QStringList& value);
    void editExtraFolders(const std::function<void(QStringList&)>& edit);
    bool copiesCleanImage() const { return m_copiesCleanImage; }
    void setCopiesCleanImage(bool value);
    bool showsNotifications() const { return m_showsNotifications; }
    void setShowsNotifications(bool value);
    FileHandling fileHandling() const { return m_fileHandling; }
    void setFileHandling(FileHandling value);
    JournalRetention retention() const { return m_retention; }
    void setRetention(JournalRetention value);
    bool hasFinishedSetup() const { return m_hasFinishedSetup; }
    void setHasFinishedSetup(bool value);
    AppAppearance appearance() const { return m_appearance; }
    // Also applies the appearance, every time.
    void setAppearance(AppAppearance value);
    const QSet<QString>& disabledRuleIDs() const { return m_disabledRuleIDs; }
    void setDisabledRuleIDs(const QSet<QString>& value);
    void editDisabledRuleIDs(const std::function<void(QSet<QString>&)>& edit);
    const QSet<QString>& enabledOptInRuleIDs() const { return m_enabledOptInRuleIDs; }
    void setEnabledOptInRuleIDs(const QSet<QString>& value);
    void editEnabledOptInRuleIDs(const std::function<void(QSet<QString>&)>& edit);
    const QList<CustomRule>& customRules() const { return m_customRules; }
    void setCustomRules(const QList<CustomRule>& value);
    void editCustomRules(const std::function<void(QList<CustomRule>&)>& edit);
    const RedactionStyle& redactionStyle() const { return m_redactionStyle; }
    void setRedactionStyle(const RedactionStyle& value);
    const PatternOverrides& patternOverrides() const { return m_patternOverrides; }
    void setPatternOverrides(const PatternOverrides& value);
    void editPatternOverrides(const std::function<void(PatternOverrides&)>& edit);

    // Hands the chosen appearance to the applier, if one is set. The interface sets the applier
    // (it owns the palettes); the stores only keep the setting.
    void applyAppearance() const;
    void setAppearanceApplier(std::function<void(AppAppearance)> applier);

    // The scanner of the effective rules: the built-in detectors that are on, with their pattern
    // overrides, then the enabled custom black-out rules, sorted by category priority; the enabled
    // allow rules in the user's order. Changes nothing.
    SecretScanner makeScanner() const;
    // Whether a built-in detector is on: on by default and not switched off, or opt-in and switched
    // on.
    bool isRuleEnabled(const SecretRule& rule) const;
    void setRuleEnabled(bool on, const SecretRule& rule);
    // The detector's override, else its default patterns.
    QList<DetectorPattern> patterns(const SecretRule& rule) const;
    // Stores the list as the detector's override, or drops the override when the list equals the
    // defaults (same order).
    void setPatterns(const QList<DetectorPattern>& patterns, const SecretRule& rule);
    void resetPatterns(const SecretRule& rule);
    // Whether the detector's patterns give the scanner nothing to run (each one invalid or too short,
    // or none left): switched on, it still finds nothing.
    bool matchesNothing(const SecretRule& rule) const;
    // What is switched on but finds nothing: the built-in detectors in catalogue order, and the
    // enabled custom rules in list order.
    QList<SecretRule> enabledDetectorsMatchingNothing() const;
    QList<CustomRule> enabledCustomRulesMatchingNothing() const;

Q_SIGNALS:
    void isPausedChanged();
    void guardsScreenshotFolderChanged();
    void guardsDownloadsChanged();
    void guardsClipboardChanged();
    void extraFoldersChanged();
    void copiesCleanImageChanged();
    void showsNotificationsChanged();
    void fileHandlingChanged();
    void retentionChanged();
    void hasFinishedSetupChanged();
    void appearanceChanged();
    void disabledRuleIDsChanged();
    void enabledOptInRuleIDsChanged();
    void customRulesChanged();
    void redactionStyleChanged();
    void patternOverridesChanged();

private:
    void read();
    template <typename T>
    void assign(T& field, const T& value, void (Preferences::*write)(), void (Preferences::*changed)());
    template <typename T>
    void edit(T& field, const std::function<void(T&)>& change, void (Preferences::*write)(),
              void (Preferences::*changed)());

    void writeIsPaused();
    void writeGuardsScreenshotFolder();
    void writeGuardsDownloads();
    void writeGuardsClipboard();
    void writeExtraFolders();
    void writeCopiesCleanImage();
    void writeShowsNotifications();
    void writeFileHandling();
    void writeRetention();
    void writeHasFinishedSetup();
    void writeAppearance();
    void writeDisabledRuleIDs();
    void writeEnabledOptInRuleIDs();
    void writeCustomRules();
    void writeRedactionStyle();
    void writePatternOverrides();

    // Stores JSON under the key, or removes the key when the value cannot be encoded.
    void storeJSON(const QJsonValue& value, const QString& key);
    // The decoded JSON under the key; nothing when absent, not data, or not JSON.
    std::optional<QJsonValue> loadJSON(const QString& key) const;

    std::unique_ptr<QSettings> m_settings;
    bool m_isPaused = false;
    bool m_guardsScreenshotFolder = true;
    bool m_guardsDownloads = false;
    bool m_guardsClipboard = true;
    QStringList m_extraFolders;
    bool m_copiesCleanImage = true;
    bool m_showsNotifications = true;
    FileHandling m_fileHandling = FileHandling::replace;
    JournalRetention m_retention = JournalRetention::oneDay;
    bool m_hasFinishedSetup = false;
    AppAppearance m_appearance = AppAppearance::system;
    std::function<void(AppAppearance)> m_appearanceApplier;
    QSet<QString> m_disabledRuleIDs;
    QSet<QString> m_enabledOptInRuleIDs;
    QList<CustomRule> m_customRules;
    RedactionStyle m_redactionStyle;
    PatternOverrides m_patternOverrides;

    // Stored elements that could not be read (written by a newer version, or edited by hand). They
    // are left out of the rules but written back after the readable ones, so that changing the rules
    // does not destroy them. For the patterns, per detector id: the list of its unreadable patterns,
    // or the stored value itself when that is not a list.
    QJsonArray m_unreadableCustomRules;
    QJsonObject m_unreadablePatterns;
};
