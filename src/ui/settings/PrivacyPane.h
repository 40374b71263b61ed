#pragma once

// The "Journal & Privacy" pane: how long the Journal keeps originals, how many it holds and where,
// the Journal window and folder, deleting every original after a confirmation, and what stays on
// this computer. The retention goes straight to the preferences; deleting goes through the engine.

#include "engine/AppWindow.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>

class ElidedLabel;
class PrivacyFact;
class QComboBox;
class QMessageBox;
class QProgressBar;
class QPushButton;
class SettingsForm;
class ShieldEngine;
class ToneLabel;

class PrivacyPane : public QWidget
{
    Q_OBJECT

public:
    using OpenWindow = std::function<void(AppWindow window)>;
    // Returns whether something could open the address.
    using OpenUrl = std::function<bool(const QUrl& url)>;

    // `openWindow` opens a window by its identifier (the Journal); `openUrl` hands a folder to the
    // desktop (the file manager), QDesktopServices unless a test sets another.
    PrivacyPane(ShieldEngine& engine, OpenWindow openWindow, QWidget* parent = nullptr);
    ~PrivacyPane() override;

    void setOpenUrl(OpenUrl openUrl) { m_openUrl = std::move(openUrl); }

    // "1 original", "%1 originals".
    static QString storedText(qsizetype count);

    QComboBox* retentionPicker() const { return m_retention; }
    ToneLabel* storedLabel() const { return m_stored; }
    ElidedLabel* journalPathLabel() const { return m_journalPath; }
    ElidedLabel* settingsPathLabel() const { return m_settingsPath; }
    QPushButton* showFolderButton() const { return m_showFolder; }
    QPushButton* openJournalButton() const { return m_openJournal; }
    QPushButton* deleteAllButton() const { return m_deleteAll; }
    // Busy while the deleted originals' folders are being removed.
    QProgressBar* deletingIndicator() const { return m_deleting; }
    QList<PrivacyFact*> facts() const { return m_facts; }
    // The confirmation while it shows.
    QMessageBox* confirmation() const;
    SettingsForm* form() const { return m_form; }

    // Asks before deleting; the confirmation's "Delete All" deletes every original.
    void confirmDeleteAll();

private:
    void buildJournal();
    void buildFacts();
    void updateCount();
    void updateRetention();
    void deleteAll();

    ShieldEngine& m_engine;
    OpenWindow m_openWindow;
    OpenUrl m_openUrl;
    SettingsForm* m_form;
    QComboBox* m_retention = nullptr;
    ToneLabel* m_stored = nullptr;
    ElidedLabel* m_journalPath = nullptr;
    ElidedLabel* m_settingsPath = nullptr;
    QPushButton* m_showFolder = nullptr;
    QPushButton* m_openJournal = nullptr;
    QPushButton* m_deleteAll = nullptr;
    QProgressBar* m_deleting = nullptr;
    QList<PrivacyFact*> m_facts;
    QPointer<QMessageBox> m_confirmation;
};
