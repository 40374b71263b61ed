#pragma once

// The one object that runs protection. It owns the stores, the updater, the notifier, the scanner
// and the two capture sources, and takes every new image from arrival to clean copy: a screenshot
// file in a watched folder or an image copied to the clipboard is redacted off the GUI thread,
// recorded in the Journal, replaced or copied beside, put on the clipboard, counted and announced.
// Imports and test shots use the same redaction without touching anything outside the Journal.
//
// Lives on the GUI thread. Every observable value has a NOTIFY signal; a setter emits only when
// the value changed (a window request always counts as a change, its token is new). Long work runs
// on the redaction pool and comes back through continuations whose context is the engine, so
// nothing runs on a destroyed engine.

#include "detection/Clock.h"
#include "detection/RedactionStyle.h"
#include "detection/SecretScanner.h"
#include "detection/TextRecognizer.h"
#include "engine/AppWindow.h"
#include "engine/ImportResult.h"
#include "engine/Notifier.h"
#include "engine/ProtectionLevel.h"
#include "engine/SettingsPane.h"
#include "engine/TestShotResult.h"
#include "engine/WindowRequest.h"
#include "stores/CaptureSource.h"
#include "stores/JournalEntry.h"

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class ClipboardGuard;
class FileEventSource;
class FolderWatcher;
class Journal;
class LoginItem;
class NotificationServer;
class Pasteboard;
class Preferences;
class ScreenshotService;
class Stats;
class UpdateFeed;
class Updater;
struct RedactionResult;

class ShieldEngine final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int activeScans READ activeScans NOTIFY activeScansChanged)
    Q_PROPERTY(std::optional<QUuid> latestEntryID READ latestEntryID NOTIFY latestEntryIDChanged)
    Q_PROPERTY(int catchCount READ catchCount NOTIFY catchCountChanged)
    Q_PROPERTY(bool showsFloatingThumbnail READ showsFloatingThumbnail NOTIFY showsFloatingThumbnailChanged)
    Q_PROPERTY(QUrl screenshotFolder READ screenshotFolder NOTIFY screenshotFolderChanged)
    Q_PROPERTY(bool launchesAtLogin READ launchesAtLogin NOTIFY launchesAtLoginChanged)
    Q_PROPERTY(std::optional<WindowRequest> windowRequest READ windowRequest WRITE setWindowRequest NOTIFY
                   windowRequestChanged)
    Q_PROPERTY(std::optional<QUuid> journalSelection READ journalSelection WRITE setJournalSelection NOTIFY
                   journalSelectionChanged)
    Q_PROPERTY(std::optional<SettingsPane> settingsPane READ settingsPane WRITE setSettingsPane NOTIFY
                   settingsPaneChanged)
    Q_PROPERTY(std::optional<QString> detectorToReveal READ detectorToReveal WRITE setDetectorToReveal NOTIFY
                   detectorToRevealChanged)
    Q_PROPERTY(ProtectionLevel protectionLevel READ protectionLevel NOTIFY protectionLevelChanged)
    Q_PROPERTY(int openCapturePathCount READ openCapturePathCount NOTIFY protectionLevelChanged)
    Q_PROPERTY(std::optional<JournalEntry> latestEntry READ latestEntry NOTIFY latestEntryChanged)

public:
    // The engine's collaborators. A field left empty takes the desktop's own: the settings file
    // and the Journal folder of the XDG folders, the Tesseract recognizer, the system clock,
    // inotify, the Qt clipboard, the session bus's notification server, the desktop's screenshot
    // tool, the XDG autostart entry and the HTTPS update feed. Tests fill in temporary folders and
    // fakes.
    struct Dependencies
    {
        QString settingsPath;
        QString journalDirectory;
        QString journalExportDirectory;
        // The user's Downloads folder, watched while guardsDownloads is on.
        QString downloadsFolder;
        std::shared_ptr<TextRecognizer> recognizer;
        // Must outlive the engine.
        const Clock* clock = nullptr;
        // Makes the folder watcher's event source when start() creates the watcher.
        std::function<std::unique_ptr<FileEventSource>()> fileEventSource;
        std::shared_ptr<Pasteboard> pasteboard;
        std::shared_ptr<NotificationServer> notificationServer;
        std::shared_ptr<ScreenshotService> screenshotService;
        std::shared_ptr<LoginItem> loginItem;
        std::shared_ptr<UpdateFeed> updateFeed;
    };

    // Creates, in this order, the preferences, the Journal (its folder, then index.json), the
    // updater and the statistics; reads the screenshot tool's folder and thumbnail switch and the
    // login item; creates the notifier. The scanner starts empty and nothing is watched until
    // start().
    explicit ShieldEngine(Dependencies dependencies, QObject* parent = nullptr);
    // With the desktop's own collaborators.
    explicit ShieldEngine(QObject* parent = nullptr);
    ~ShieldEngine() override;

    // Wires the folder watcher, the clipboard guard and the notifier's actions, applies the
    // preferences and follows their changes, starts the 900 s maintenance timer, prunes the
    // Journal and asks the updater for a check when one is due. The appearance is applied on the
    // next turn of the event loop. Call once.
    void start();

    Preferences& preferences() const { return *m_preferences; }
    Journal& journal() const { return *m_journal; }
    Updater& updater() const { return *m_updater; }
    Stats& stats() const { return *m_stats; }
    Notifier& notifier() const { return *m_notifier; }
    // None before start().
    FolderWatcher* folderWatcher() const { return m_folderWatcher.get(); }
    ClipboardGuard* clipboardGuard() const { return m_clipboardGuard.get(); }
    // The scanner of the effective rules, rebuilt whenever the rules change.
    const SecretScanner& scanner() const { return m_scanner; }
    const std::shared_ptr<TextRecognizer>& recognizer() const { return m_recognizer; }
    const Clock& clock() const { return m_clock; }

    // Observable state.
    // Captures and import batches whose redaction is running; the tray icon shows activity above 0.
    int activeScans() const { return m_activeScans; }
    // The entry of the most recent catch or test shot.
    std::optional<QUuid> latestEntryID() const { return m_latestEntryID; }
    // Raised by one for each catch from a watched folder or the clipboard.
    int catchCount() const { return m_catchCount; }
    // The screenshot tool's floating thumbnail as last read or set; always off where the tool has
    // none (hasFloatingThumbnail() false), which is every Linux desktop today.
    bool showsFloatingThumbnail() const { return m_showsFloatingThumbnail; }
    bool hasFloatingThumbnail() const;
    // The screenshot tool's save folder as last read.
    QUrl screenshotFolder() const { return m_screenshotFolder; }
    bool launchesAtLogin() const { return m_launchesAtLogin; }

    // Requests from code without a view. The tray icon consumes window requests; the Journal
    // window consumes journalSelection; the Settings window consumes the pane and the detector.
    std::optional<WindowRequest> windowRequest() const { return m_windowRequest; }
    void setWindowRequest(const std::optional<WindowRequest>& request);
    std::optional<QUuid> journalSelection() const { return m_journalSelection; }
    void setJournalSelection(const std::optional<QUuid>& id);
    std::optional<SettingsPane> settingsPane() const { return m_settingsPane; }
    void setSettingsPane(const std::optional<SettingsPane>& pane);
    std::optional<QString> detectorToReveal() const { return m_detectorToReveal; }
    void setDetectorToReveal(const std::optional<QString>& detectorID);

    // Derived values. protectionLevelChanged tells of changes of both.
    // Paused while protection is paused; full while the screenshot folder and the clipboard are
    // guarded (and the clipboard can be watched in this session) and no floating thumbnail shows;
    // partial otherwise.
    ProtectionLevel protectionLevel() const;
    // How many of these are open: the screenshot folder unguarded, the clipboard unguarded or not
    // watchable in this session, the floating thumbnail shown. Pausing does not change it.
    int openCapturePathCount() const;
    // Whether clipboard copies reach the guard at all in this session.
    bool canWatchClipboard() const;
    // The entry of latestEntryID, or the newest entry when that one is gone; none for an empty
    // Journal.
    std::optional<JournalEntry> latestEntry() const;

    // Rebuilds the scanner from the preferences and, unless paused, sets what the capture sources
    // watch. Runs at start and once per burst of changes of the rules, the guards, the folders or
    // the pause switch.
    void applyPreferences();
    // Prunes the Journal to the retention period read now.
    void runMaintenance();
    // Selects the entry (when given) for the Journal window and asks for that window.
    void openJournal(const std::optional<QUuid>& entryID = std::nullopt);

    // Capture handlers, called by the folder watcher and the clipboard guard. Ignored while paused
    // (and, for the clipboard, while it is not guarded); otherwise the capture runs as a task on
    // the event loop and ends on its own.
    void handleNewFile(const QUrl& file);
    void handleClipboardImage(const QByteArray& data);

    // Redacts each file in turn and records those with findings as imported entries (their
    // original stored as PNG). Counts no statistics, copies nothing, announces nothing, never
    // writes the files, and works while paused. Expects files, not folders.
    QFuture<ImportResult> importImages(const QStringList& paths);
    // MIME types of the images an import accepts: PNG, JPEG, HEIC, TIFF, GIF, BMP, WebP.
    static const QStringList& supportedImageTypes();

    // Runs the redaction on a rendered test image and records it as "Test shot", which becomes the
    // latest entry. Touches no clipboard, statistics, catch count or notification; works while
    // paused. None when the redaction failed.
    QFuture<std::optional<TestShotResult>> runTestShot(const QImage& image);

    // Reads the thumbnail switch, the login item and the screenshot folder again; a changed folder
    // is stored and the preferences applied again.
    void refreshSystemState();
    // Shows the new value at once, switches the screenshot tool and reads back what holds.
    QFuture<void> setShowsFloatingThumbnail(bool show);
    // Registers or removes the login item; beepRequested on failure. launchesAtLogin then shows
    // what really holds.
    void setLaunchesAtLogin(bool enable);
    // Puts text on the clipboard as the system's own copy, so the guard does not look at it.
    void copyText(const QString& text);
    // The clipboard guard passes over every change until now + seconds.
    void trustClipboard(double seconds);

Q_SIGNALS:
    void activeScansChanged();
    void latestEntryIDChanged();
    void catchCountChanged();
    void showsFloatingThumbnailChanged();
    void screenshotFolderChanged();
    void launchesAtLoginChanged();
    void windowRequestChanged();
    void journalSelectionChanged();
    void settingsPaneChanged();
    void detectorToRevealChanged();
    void protectionLevelChanged();
    void latestEntryChanged();
    // Something the user asked for failed in a way that is only signalled with the system's alert
    // sound (a refused login item); the application sounds it.
    void beepRequested();

private:
    // One image on the capture road.
    struct Capture
    {
        QImage image;
        // A watched file's own bytes; the clipboard image as PNG.
        QByteArray originalData;
        CaptureSource source = CaptureSource::file;
        QString displayName;
        // The watched file; none for the clipboard.
        std::optional<QString> filePath;
        // The bytes the clipboard offered, and its change count then.
        QByteArray clipboardData;
        std::optional<qint64> clipboardChangeCount;
    };
    struct ImportJob;

    void processFile(const QString& path);
    void processClipboardImage(const QByteArray& data, std::optional<qint64> changeCount);
    void process(Capture capture);
    void finishCapture(const Capture& capture, const RedactionStyle& style,
                       const std::optional<RedactionResult>& result);
    // Writes the clean image over the file or beside it; returns whether the clean image went to
    // the clipboard.
    bool deliverCleanImage(const Capture& capture, const JournalEntry& entry, const QByteArray& cleanPng);
    // Whether the clipboard still holds the image of a clipboard capture.
    bool clipboardStillHolds(const Capture& capture) const;
    // Writes a file in a watched folder so that the watcher does not take it for a new image.
    bool writeWatchedFile(const QString& path, const QByteArray& data);
    // Creates the entry's folder and writes both images into it. Returns whether original.png holds
    // exactly `originalData` afterwards (read back from disk).
    bool writeEntryFiles(const QUuid& id, const QByteArray& originalData, const QByteArray& cleanPng);
    // Puts the entry first in the Journal and saves.
    void insertEntry(const JournalEntry& entry);
    JournalEntry makeEntry(CaptureSource source, const QString& displayName,
                           const std::optional<QString>& filePath, const RedactionResult& result,
                           const RedactionStyle& style) const;
    void importNext(const std::shared_ptr<ImportJob>& job);
    void finishImport(const std::shared_ptr<ImportJob>& job);

    void handleNotificationAction(const Notifier::Action& action);
    void observePreferences();
    void preferencesDidChange();
    QList<QUrl> foldersToWatch() const;

    void changeActiveScans(int delta);
    void setLatestEntryID(const std::optional<QUuid>& id);
    void setCatchCount(int count);
    void setShowsFloatingThumbnailValue(bool shows);
    void setScreenshotFolderValue(const QUrl& folder);
    void setLaunchesAtLoginValue(bool enabled);

    const Clock& m_clock;
    std::shared_ptr<TextRecognizer> m_recognizer;
    std::shared_ptr<Pasteboard> m_pasteboard;
    std::shared_ptr<ScreenshotService> m_screenshotService;
    std::shared_ptr<LoginItem> m_loginItem;
    std::function<std::unique_ptr<FileEventSource>()> m_makeFileEventSource;
    QString m_downloadsFolder;

    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<Journal> m_journal;
    std::unique_ptr<Updater> m_updater;
    int m_activeScans = 0;
    std::optional<QUuid> m_latestEntryID;
    int m_catchCount = 0;
    std::unique_ptr<Stats> m_stats;
    bool m_showsFloatingThumbnail = false;
    QUrl m_screenshotFolder;
    bool m_launchesAtLogin = false;
    std::optional<WindowRequest> m_windowRequest;
    std::optional<QUuid> m_journalSelection;
    std::optional<SettingsPane> m_settingsPane;
    std::optional<QString> m_detectorToReveal;
    std::unique_ptr<Notifier> m_notifier;
    SecretScanner m_scanner;
    QTimer m_maintenanceTimer;
    // Set between the first change of a followed preference and the re-application that answers
    // the whole burst.
    bool m_preferencesChangePending = false;
    bool m_started = false;
    // Declared last so that they go first: nothing they report can reach a half-destroyed engine.
    std::unique_ptr<FolderWatcher> m_folderWatcher;
    std::unique_ptr<ClipboardGuard> m_clipboardGuard;
};
