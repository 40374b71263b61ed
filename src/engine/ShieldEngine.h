#pragma once

// The one object that runs protection, and the one the windows see. It owns the stores, the
// updater, the notifier, the scanner and the two capture sources, and takes every new image from
// arrival to clean copy: a screenshot file in a watched folder or an image copied to the clipboard
// is redacted off the GUI thread, recorded in the Journal, replaced or copied beside, put on the
// clipboard, counted and announced. Imports and test shots use the same redaction without touching
// anything outside the Journal.
//
// Every later edit of a caught image also goes through here: showing or covering findings,
// restoring the original, changing the cover style, deleting entries and scanning again. Each edit
// renders the entry's clean image again off the GUI thread (one current job per entry; a newer job
// supersedes an older one, whose result is dropped), stores it in the Journal and writes it back to
// the screenshot file or its clean copy. Edits made from a window take that window's QUndoStack
// and push one step on it; edits from the notification or the tray panel pass none.
//
// Windows read the Journal through journal() and change it only through the calls below; they
// assign preferences directly. Lives on the GUI thread. Every observable value has a NOTIFY signal;
// a setter emits only when the value changed (a window request always counts as a change, its
// token is new). Long work runs on the redaction pool and comes back through continuations whose
// context is the engine or one of its parts, so nothing runs on a destroyed engine. The work is
// done by the engine's parts (CaptureRoad, RenderJobs, JournalEdits, SystemState, WindowRequests);
// this class wires them and forwards to them.

#include "engine/AppWindow.h"
#include "engine/CleanImage.h"
#include "engine/EntryStyle.h"
#include "engine/ImportResult.h"
#include "engine/ProtectionLevel.h"
#include "engine/SettingsPane.h"
#include "engine/TestShotResult.h"
#include "engine/WindowRequest.h"
#include "stores/JournalEntry.h"

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class CaptureRoad;
class ClipboardGuard;
class Clock;
class FileEventSource;
class FileManager;
class FolderWatcher;
class Journal;
class JournalEdits;
class Notifier;
class Preferences;
class QTimer;
class QUndoStack;
class RenderJobs;
class SecretScanner;
class Stats;
class SystemState;
class TextRecognizer;
class Updater;
class WindowRequests;
struct EngineCore;
struct EngineDependencies;
struct Finding;

class ShieldEngine final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int activeScans READ activeScans NOTIFY activeScansChanged)
    Q_PROPERTY(std::optional<QUuid> latestEntryID READ latestEntryID NOTIFY latestEntryIDChanged)
    Q_PROPERTY(int catchCount READ catchCount NOTIFY catchCountChanged)
    Q_PROPERTY(bool showsFloatingThumbnail READ showsFloatingThumbnail NOTIFY showsFloatingThumbnailChanged)
    Q_PROPERTY(QUrl screenshotFolder READ screenshotFolder NOTIFY screenshotFolderChanged)
    Q_PROPERTY(
        bool isScreenshotFolderWatched READ isScreenshotFolderWatched NOTIFY isScreenshotFolderWatchedChanged)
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
    // The collaborators (engine/EngineDependencies.h); only the application entry and tests name
    // them.
    using Dependencies = EngineDependencies;
    using EntryStyle = ::EntryStyle;

    // Creates, in this order, the preferences, the Journal (its folder; index.json is read in the
    // background, so that a large Journal never delays guarding), the updater and the statistics;
    // reads the screenshot tool's folder and thumbnail switch and the login item; creates the
    // notifier. The scanner starts empty and nothing is watched until start().
    explicit ShieldEngine(Dependencies dependencies, QObject* parent = nullptr);
    // With the desktop's own collaborators.
    explicit ShieldEngine(QObject* parent = nullptr);
    ~ShieldEngine() override;

    // Wires the folder watcher, the clipboard guard and the notifier's actions, applies the
    // preferences and follows their changes, starts the 900 s maintenance timer, prunes the
    // Journal and asks the updater for a check when one is due. The appearance is applied on the
    // next turn of the event loop. Does not wait for the Journal's index: captures that arrive
    // before it is read are kept and merged with it. Call once.
    void start();

    Preferences& preferences() const;
    // Read access for the windows: entries, paths, isInternalFile, exportCopy.
    const Journal& journal() const;
    Updater& updater() const;
    const Stats& stats() const;
    Notifier& notifier() const;
    // None before start().
    FolderWatcher* folderWatcher() const;
    ClipboardGuard* clipboardGuard() const;
    // The scanner of the effective rules, rebuilt whenever the rules change.
    const SecretScanner& scanner() const;
    const std::shared_ptr<TextRecognizer>& recognizer() const;
    const Clock& clock() const;

    // Observable state.
    // Captures and import batches whose redaction is running; the tray icon shows activity above 0.
    int activeScans() const;
    // The entry of the most recent catch or test shot.
    std::optional<QUuid> latestEntryID() const;
    // Raised by one for each catch from a watched folder or the clipboard.
    int catchCount() const;
    // The screenshot tool's floating thumbnail as last read or set; always off where the tool has
    // none (hasFloatingThumbnail() false), which is every Linux desktop today.
    bool showsFloatingThumbnail() const;
    bool hasFloatingThumbnail() const;
    // The screenshot tool's save folder as last read.
    QUrl screenshotFolder() const;
    // Whether the screenshot folder is there. GNOME creates it with the first screenshot, so a
    // missing folder is not a failure: it is watched from the moment it appears.
    bool screenshotFolderExists() const;
    // Whether the screenshot folder exists and the folder watcher is watching it right now.
    bool isScreenshotFolderWatched() const;
    // The user's Downloads folder, watched while guardsDownloads is on.
    QString downloadsFolder() const;
    bool launchesAtLogin() const;

    // Requests from code without a view. The tray icon consumes window requests; the Journal
    // window consumes journalSelection; the Settings window consumes the pane and the detector.
    std::optional<WindowRequest> windowRequest() const;
    void setWindowRequest(const std::optional<WindowRequest>& request);
    std::optional<QUuid> journalSelection() const;
    void setJournalSelection(const std::optional<QUuid>& id);
    std::optional<SettingsPane> settingsPane() const;
    void setSettingsPane(const std::optional<SettingsPane>& pane);
    std::optional<QString> detectorToReveal() const;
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
    // (and, for the clipboard, while it is not guarded); otherwise the capture runs on its own and
    // ends on its own. `complete`: the file system said the file is whole, so it is read at once.
    void handleNewFile(const QUrl& file, bool complete = false);
    void handleClipboardImage(const QByteArray& data);

    // Redacts each file in turn and records those with findings as imported entries (their
    // original stored as PNG). Counts no statistics, copies nothing, announces nothing, never
    // writes the files, and works while paused. Expects files, not folders. A file whose entry
    // cannot be stored counts as unreadable.
    QFuture<ImportResult> importImages(const QStringList& paths);
    // MIME types of the images an import accepts: PNG, JPEG, HEIC, TIFF, GIF, BMP, WebP.
    static const QStringList& supportedImageTypes();

    // Runs the redaction on a rendered test image and records it as "Test shot", which becomes the
    // latest entry. Touches no clipboard, statistics, catch count or notification; works while
    // paused. None when the redaction failed; no entry when nothing was found or the entry could
    // not be stored.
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
    // Puts the entry's original or its clean image on the clipboard as a PNG image, whatever the
    // stored bytes are (JPEG and HEIC are converted off the GUI thread), as the system's own copy;
    // an original carries the hint that clipboard managers must not keep it. Nothing happens when
    // the image cannot be read. The latest copy asked for wins: an earlier one still being read is
    // dropped, so two copies in quick succession never end with the first on the clipboard.
    void copyEntryImage(const JournalEntry& entry, bool original);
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
    // when everything already shows, the current clean image is copied without a render.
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
    // Deletes every entry with its folder, for good (no undo, nothing moved to the trash); files
    // outside the Journal stay. The entries go at once, their folders on a pool: the future
    // finishes when the last is gone.
    QFuture<void> removeAllEntries();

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
    // Writes an entry's clean image over its screenshot (file handling "replace" now), in the
    // screenshot's own format, or into its clean copy as PNG. Only for screenshot entries, and
    // only while the target is still there as a regular file under the name the entry gives it: a
    // file the user deleted or moved is never made again, and a link is never written through.
    void writeCleanFile(const CleanImage& image, const JournalEntry& entry);
    // The file writeCleanFile would write for the entry now, or none.
    std::optional<QString> cleanFileTarget(const JournalEntry& entry) const;
    // Entries with a render job whose result is still wanted.
    qsizetype renderTaskCount() const;

    // Rules from text selected in an image. False when the trimmed text is too short (black-out:
    // under 3 characters; allow: empty), gives no usable pattern, or an equal rule exists.
    bool addBlackOutRule(const QString& text);
    bool addAllowRule(const QString& text);
    // Redacts the entry's original again with a scanner of the current rules and replaces its
    // findings (all covered) and clean image. Counts, copies and announces nothing. None when the
    // original cannot be read or the redaction fails, or the entry left the Journal meanwhile.
    QFuture<std::optional<JournalEntry>> rescan(const JournalEntry& entry);
    // Drops entries whose original is gone and renders missing clean images again; gives how
    // many entries were dropped. The files are looked at off the GUI thread.
    QFuture<qsizetype> reconcileJournal();
    // Shows the entry's screenshot or imported file in the file manager, or its clean image in the
    // Journal folder when that file is gone or there is none. When nothing can show it,
    // fileManagerFailed says which file.
    void revealInFileManager(const JournalEntry& entry);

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
    void isScreenshotFolderWatchedChanged();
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
    // Nothing on the desktop could show `path` in a file manager; the windows tell the user.
    void fileManagerFailed(const QString& path);

private:
    void observePreferences();
    void preferencesDidChange();
    QList<QUrl> foldersToWatch() const;

    std::shared_ptr<FileManager> m_fileManager;
    std::function<std::unique_ptr<FileEventSource>()> m_makeFileEventSource;
    QString m_downloadsFolder;

    // The parts hold references into the core, so they are declared after it and go before it.
    std::unique_ptr<EngineCore> m_core;
    std::unique_ptr<SystemState> m_system;
    std::unique_ptr<WindowRequests> m_requests;
    std::unique_ptr<CaptureRoad> m_captures;
    std::unique_ptr<RenderJobs> m_renders;
    std::unique_ptr<JournalEdits> m_edits;
    QTimer* m_maintenanceTimer = nullptr;
    // Set between the first change of a followed preference and the re-application that answers
    // the whole burst.
    bool m_preferencesChangePending = false;
    // Counts copyEntryImage calls; a read that finishes after a later call is dropped.
    quint64 m_copyGeneration = 0;
    bool m_started = false;
};
