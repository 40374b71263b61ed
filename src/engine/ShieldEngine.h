#pragma once

// The one object that runs protection. It owns the stores, the updater, the notifier, the scanner
// and the two capture sources, and takes every new image from arrival to clean copy: a screenshot
// file in a watched folder or an image copied to the clipboard is redacted off the GUI thread,
// recorded in the Journal, replaced or copied beside, put on the clipboard, counted and announced.
// Imports and test shots use the same redaction without touching anything outside the Journal.
//
// Every later edit of a caught image also goes through here: showing or covering findings,
// restoring the original, changing the cover style, deleting entries and scanning again. Each edit
// renders the entry's clean image again off the GUI thread (one current job per entry; a newer job
// supersedes an older one, whose result is dropped), stores it in the Journal and writes it back to
// the screenshot file or its clean copy. Edits made from a window take that window's QUndoStack
// and push one step on it; edits from the notification or the tray panel pass none.
//
// Lives on the GUI thread. Every observable value has a NOTIFY signal; a setter emits only when
// the value changed (a window request always counts as a change, its token is new). Long work runs
// on the redaction pool and comes back through continuations whose context is the engine, so
// nothing runs on a destroyed engine.

#include "core/Clock.h"
#include "detection/covers/RedactionStyle.h"
#include "detection/recognition/TextRecognizer.h"
#include "detection/rules/SecretScanner.h"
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
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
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
class FileManager;
class FolderWatcher;
class Journal;
class LoginItem;
class NotificationServer;
class Clipboard;
class Preferences;
class QUndoStack;
class ScreenshotService;
class Stats;
class UpdateFeed;
class Updater;
struct Finding;
struct RedactionMark;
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
    // tool, the XDG autostart entry, the HTTPS update feed and the session's file manager. Tests
    // fill in temporary folders and fakes.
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
        std::shared_ptr<Clipboard> clipboard;
        std::shared_ptr<NotificationServer> notificationServer;
        std::shared_ptr<ScreenshotService> screenshotService;
        std::shared_ptr<LoginItem> loginItem;
        std::shared_ptr<UpdateFeed> updateFeed;
        std::shared_ptr<FileManager> fileManager;
    };

    // An entry's own style before a style change, kept by the change's undo step.
    struct EntryStyle
    {
        QUuid entryID;
        RedactionStyle style;

        bool operator==(const EntryStyle&) const = default;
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

    // Journal edits. Every one of them decides on the Journal's own entry with the given entry's
    // id; the value passed in stands in only when the Journal no longer has that entry. They return
    // at once; the new clean image is rendered afterwards. With an undo stack, an edit that changes
    // something pushes one step (named by the *ActionName functions below), whose undo and redo
    // alternate for as long as the stack keeps them; an edit that changes nothing pushes nothing.
    // A window acting on several entries wraps its calls in an UndoGroup.

    // Shows every finding, so that the clean image is the original again. With copyToClipboard the
    // restored image then goes to the clipboard, marked for clipboard managers not to keep it;
    // when everything already shows, the current clean image is copied at once.
    void restoreOriginal(const JournalEntry& entry, QUndoStack* undoStack, bool copyToClipboard);
    // Covers every finding again. The clean image goes to the clipboard only when asked to and,
    // as after a catch, for a clipboard entry or while copying clean images is on.
    void blackOutAll(const JournalEntry& entry, QUndoStack* undoStack, bool copyToClipboard);
    // disabled = true shows the finding, false covers it.
    void setFindingDisabled(const Finding& finding, bool disabled, const JournalEntry& entry,
                            QUndoStack* undoStack);
    // Makes `disabled` the entry's set of shown findings; the undo step of the three above.
    void setDisabledFindings(const JournalEntry& entry, const QSet<QUuid>& disabled, QUndoStack* undoStack,
                             const QString& actionName);
    // Moves the entries to the Journal's trash; ids without an entry are ignored.
    void deleteEntries(const QSet<QUuid>& ids, QUndoStack* undoStack);
    // Brings deleted entries back from the trash, in date order.
    void restoreDeletedEntries(const QList<JournalEntry>& entries, QUndoStack* undoStack);

    // Gives the entries `style` as their own and renders those whose style it changes. Entries no
    // longer in the Journal are skipped; nothing changed, nothing pushed.
    void applyStyle(const RedactionStyle& style, const QList<JournalEntry>& entries, QUndoStack* undoStack);
    // The undo step of applyStyle: gives each entry still in the Journal its earlier style back (as
    // its own, also where it had none) and renders those that change.
    void restoreStyles(const QList<EntryStyle>& previous, const RedactionStyle& style, QUndoStack* undoStack);

    // Stores `disabled` as the entry's shown findings at once, then renders the clean image from the
    // original off the GUI thread, stores it (raising the revision) and writes it back. Nothing
    // when the render failed, a newer render of the entry superseded it, or the entry left the
    // Journal meanwhile.
    QFuture<std::optional<JournalEntry>> rerender(const JournalEntry& entry, const QSet<QUuid>& disabled);
    // The same, then `completion` with the updated entry, only when a new image was stored.
    void rerenderThen(const JournalEntry& entry, const QSet<QUuid>& disabled,
                      std::function<void(const JournalEntry&)> completion);
    // Renders the entry again with its own shown findings and style.
    void refreshCleanImage(const JournalEntry& entry);
    // Writes an entry's clean image over its screenshot (file handling "replace" now) or into its
    // clean copy. Only for screenshot entries, and only while the target is still there as a
    // regular file under the name the entry gives it: a file the user deleted or moved is never
    // made again, and a link is never written through.
    void writeCleanFile(const QByteArray& data, const JournalEntry& entry);
    // The file writeCleanFile would write for the entry now, or none.
    std::optional<QString> cleanFileTarget(const JournalEntry& entry) const;

    // Rules from text selected in an image. False when the trimmed text is too short (black-out:
    // under 3 characters; allow: empty), gives no usable pattern, or an equal rule exists.
    bool addBlackOutRule(const QString& text);
    bool addAllowRule(const QString& text);
    // Redacts the entry's original again with a scanner of the current rules and replaces its
    // findings (all covered) and clean image. Counts, copies and announces nothing. None when the
    // original cannot be read or the redaction fails, or the entry left the Journal meanwhile.
    QFuture<std::optional<JournalEntry>> rescan(const JournalEntry& entry);
    // Drops entries whose original is gone and renders missing clean images again; returns how
    // many entries were dropped.
    qsizetype reconcileJournal();
    // Shows the entry's screenshot or imported file in the file manager, or its clean image in the
    // Journal folder when that file is gone or there is none.
    void revealInFileManager(const JournalEntry& entry);

    // Entries with a render job whose result is still wanted.
    qsizetype renderTaskCount() const { return m_renderTasks.size(); }

    // The names of the undo steps, localized.
    static QString restoreOriginalActionName();
    static QString blackOutAllActionName();
    static QString showFindingActionName(const QString& findingTitle);
    static QString blackOutFindingActionName(const QString& findingTitle);
    static QString changeStyleActionName();
    static QString deleteActionName(qsizetype entryCount);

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

    // A change of an entry's shown findings that was started.
    struct FindingsChange
    {
        // The entry as read before the change, and its shown findings then.
        JournalEntry stored;
        QSet<QUuid> previous;
    };

    // The Journal's entry with the id of `entry`, or `entry` itself when the Journal has none.
    JournalEntry storedCopy(const JournalEntry& entry) const;
    // Stores and renders `disabled` unless the entry shows exactly those already.
    std::optional<FindingsChange> changeDisabledFindings(const JournalEntry& entry,
                                                         const QSet<QUuid>& disabled);
    void pushFindingsStep(QUndoStack* undoStack, const QString& actionName, const FindingsChange& change);
    void pushDeletionStep(QUndoStack* undoStack, const QList<JournalEntry>& entries, bool deleted);
    // What applyStyle stores; none when no entry changed, otherwise every stored entry's style before.
    std::optional<QList<EntryStyle>> changeStyles(const RedactionStyle& style,
                                                  const QList<JournalEntry>& entries);
    // What restoreStyles stores; returns the entries still in the Journal, as read.
    QList<JournalEntry> revertStyles(const QList<EntryStyle>& previous);
    // A step whose undo reverts the entries to the styles in previous and whose redo applies style to
    // entries again; undoApplies swaps the two.
    void pushStyleStep(QUndoStack* undoStack, const RedactionStyle& style, const QList<EntryStyle>& previous,
                       const QList<JournalEntry>& entries, bool undoApplies);
    // The body of a render job: the original's bytes unchanged when nothing is covered, otherwise
    // the covered image as PNG. Reads, decodes, renders and encodes off the GUI thread.
    QFuture<std::optional<QByteArray>> renderCleanImage(const JournalEntry& entry,
                                                        const QList<RedactionMark>& marks,
                                                        const RedactionStyle& style) const;
    // The completion steps of restore and black-out.
    void copyRestoredImage(const JournalEntry& entry, bool copyToClipboard);
    void recopyCleanImage(const JournalEntry& entry, bool copyToClipboard);
    void copyJournalImage(const JournalEntry& entry, bool isOriginal);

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
    std::shared_ptr<Clipboard> m_clipboard;
    std::shared_ptr<ScreenshotService> m_screenshotService;
    std::shared_ptr<LoginItem> m_loginItem;
    std::shared_ptr<FileManager> m_fileManager;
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
    // The generation of each entry's current render job; a job whose generation is no longer here
    // was superseded and its result is dropped.
    QHash<QUuid, quint64> m_renderTasks;
    quint64 m_lastRenderGeneration = 0;
    // Declared last so that they go first: nothing they report can reach a half-destroyed engine.
    std::unique_ptr<FolderWatcher> m_folderWatcher;
    std::unique_ptr<ClipboardGuard> m_clipboardGuard;
};
