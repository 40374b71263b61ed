#pragma once

// The first pane of the Settings window: which capture paths are guarded, which folders are
// watched, what happens to a screenshot and to the clipboard when a secret is found, whether a
// notification is shown, the application's theme and language, and opening at login. Every control
// writes its preference (or calls the engine) at once; the engine follows on its own.

#include "stores/AppLanguage.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class FolderRow;
class FormRow;
class FormSection;
class ProtectionSwitch;
class QComboBox;
class QPushButton;
class SegmentedPicker;
class SettingsForm;
class ShieldEngine;
class ToneLabel;

class ProtectionPane : public QWidget
{
    Q_OBJECT

public:
    // Asks the user for folders; an empty list when the user cancelled.
    using FolderChooser = std::function<QStringList(QWidget* parent)>;

    // `relaunch` quits and starts the application again ("Restart Now"); without it the restart
    // row still tells the user to restart, but offers no button.
    explicit ProtectionPane(ShieldEngine& engine, std::function<void()> relaunch = {},
                            QWidget* parent = nullptr);
    ~ProtectionPane() override;

    // chooseFoldersWithDialog unless a test sets another.
    void setFolderChooser(FolderChooser chooser) { m_chooseFolders = std::move(chooser); }

    // "Add Folder...": asks for folders and adds those not watched yet, in the order chosen.
    void chooseFolders();
    // Removes every stored entry equal to the path.
    void removeFolder(const QString& path);
    void setLanguage(AppLanguage language);
    void setFloatingThumbnail(bool on);
    void setOpenAtLogin(bool on);
    // Asks the notifier again whether notifications can be shown; the warning follows.
    void refreshNotificationState();

    AppLanguage language() const { return m_language; }
    bool isFixingThumbnail() const { return m_isFixingThumbnail; }

    // The controls, for tests and for finding them by name.
    ProtectionSwitch* clipboardSwitch() const { return m_clipboardSwitch; }
    FolderRow* screenshotFolderRow() const { return m_screenshotRow; }
    FolderRow* downloadsRow() const { return m_downloadsRow; }
    // The extra folders' rows in stored order (rows fading out are no longer among them).
    QList<FolderRow*> extraFolderRows() const;
    QPushButton* addFolderButton() const { return m_addFolder; }
    QComboBox* fileHandlingPicker() const { return m_fileHandling; }
    ProtectionSwitch* copiesCleanImageSwitch() const { return m_copiesClean; }
    ProtectionSwitch* showsNotificationsSwitch() const { return m_showsNotifications; }
    FormRow* notificationWarningRow() const { return m_notificationWarning; }
    SegmentedPicker* themePicker() const { return m_theme; }
    QComboBox* languagePicker() const { return m_languagePicker; }
    FormRow* restartRow() const { return m_restartRow; }
    QPushButton* restartButton() const { return m_restart; }
    // None where the screenshot tool shows no floating thumbnail.
    ProtectionSwitch* floatingThumbnailSwitch() const { return m_thumbnail; }
    ProtectionSwitch* openAtLoginSwitch() const { return m_openAtLogin; }
    SettingsForm* form() const { return m_form; }

    // Qt's folder dialog, opened in the home folder, taking several folders at once.
    static QStringList chooseFoldersWithDialog(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildGuard();
    void buildFolders();
    void buildCatchHandling();
    void buildAppearance();
    void buildSystem();
    void updateFixedFolderRows();
    void updateExtraFolderRows();
    void updateCatchHandling();
    void updateNotificationWarning();
    void updateAppearance();
    void updateLanguage();
    void revealRestartRow();
    void updateSystem();
    FolderRow* makeExtraRow(const QString& path);

    ShieldEngine& m_engine;
    std::function<void()> m_relaunch;
    FolderChooser m_chooseFolders;
    AppLanguage m_language;
    bool m_isFixingThumbnail = false;
    bool m_notificationsUnavailable = false;
    bool m_shownOnce = false;
    // Each notification check is numbered; an older answer is dropped.
    quint64 m_notificationCheck = 0;

    SettingsForm* m_form;
    FormSection* m_foldersSection = nullptr;
    FormSection* m_catchSection = nullptr;
    FormSection* m_appearanceSection = nullptr;
    ProtectionSwitch* m_clipboardSwitch = nullptr;
    FolderRow* m_screenshotRow = nullptr;
    FolderRow* m_downloadsRow = nullptr;
    QList<FolderRow*> m_extraRows;
    QPushButton* m_addFolder = nullptr;
    QComboBox* m_fileHandling = nullptr;
    ProtectionSwitch* m_copiesClean = nullptr;
    ProtectionSwitch* m_showsNotifications = nullptr;
    FormRow* m_notificationWarning = nullptr;
    SegmentedPicker* m_theme = nullptr;
    QComboBox* m_languagePicker = nullptr;
    FormRow* m_restartRow = nullptr;
    QPushButton* m_restart = nullptr;
    ProtectionSwitch* m_thumbnail = nullptr;
    FormRow* m_thumbnailRow = nullptr;
    ProtectionSwitch* m_openAtLogin = nullptr;
};
