#pragma once

// The store of caught images. Keeps the list of entries (newest first) in memory, mirrors it in
// index.json and owns the Journal folder, in which every entry has a folder named by its UUID
// holding original.png and clean.png. Lives on the GUI thread; every operation, file work
// included, runs there synchronously, except reading and writing index.json, removing all entries
// and reconciling with the files. Reading starts when the Journal is made and runs on a thread of
// its own, so that a large Journal never holds up whoever made it (the engine starts guarding at
// once); the entries arrive through the row signals when it is done. A save hands a copy of the
// list to one writer thread, which encodes and writes the latest copy it was given (with thousands
// of entries that takes longer than a frame). Removing all entries and reconciling look at or
// remove files on a pool and change the list on the GUI thread. File-system errors are ignored and
// the operation goes on: the store reports nothing to its callers, except that exportCopy returns
// nothing on failure.
//
// A damaged index costs only what is damaged: an element that is not a journal entry is left out
// and kept, as it stood, in "index.json.unreadable-entries" beside the index; an entry folder that
// no index lists but that holds its original and its own record becomes an entry again.

#include "core/Clock.h"
#include "detection/Finding.h"
#include "detection/covers/RedactionStyle.h"
#include "stores/JournalEntry.h"

#include <QByteArray>
#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class JournalIndexWriter;
struct JournalLoad;
class QThreadPool;

class Journal : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<JournalEntry> entries READ entries WRITE setEntries NOTIFY entriesChanged)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY loaded)

public:
    struct ReconcileResult
    {
        // Entries dropped because their original.png is gone.
        qsizetype removedCount = 0;
        // Entries kept whose clean.png is missing; the engine renders them again.
        QList<JournalEntry> needsCleanImage;
    };

    // $XDG_DATA_HOME/Kelvane/Journal
    static QString standardDirectory();
    // $XDG_RUNTIME_DIR/Kelvane: private to the user, unlike /tmp, because a partly redacted copy
    // still shows secrets. Empty when the session has no runtime folder.
    static QString standardExportDirectory();

    // Creates the folder (0700), removes .trash and starts loading index.json in the background.
    explicit Journal(QObject* parent = nullptr);
    Journal(const QString& directory, const QString& exportDirectory, const Clock& clock = Clock::system(),
            QObject* parent = nullptr);
    // Waits for the last save to reach the disk; when a save is still waiting for the load, waits
    // for the load first.
    ~Journal() override;

    // Whether index.json has been read and its entries merged into entries(). Until then entries()
    // holds only what was inserted meanwhile.
    bool isLoaded() const { return m_loaded; }
    // Blocks until index.json has been read, and merges its entries at once.
    void waitUntilLoaded();

    QString directory() const { return m_directory; }
    QString exportDirectory() const { return m_exportDirectory; }

    const QList<JournalEntry>& entries() const { return m_entries; }
    // Notifies only when the new list differs, as a reset. Does not save.
    void setEntries(const QList<JournalEntry>& entries);
    // An in-place change of any kind: always notifies, as a reset, since the rows it touched are not
    // known. Does not save; the caller saves.
    void editEntries(const std::function<void(QList<JournalEntry>&)>& edit);
    // Inserts at `index` (clamped to the list), announced as one inserted row. Does not save.
    void insertEntry(qsizetype index, const JournalEntry& entry);
    // The first entry with that id.
    std::optional<JournalEntry> entry(const QUuid& id) const;

    // Local paths inside the Journal folder: <folder>/<UUID>/<name>.
    QString entryDirectory(const QUuid& id) const;
    QString entryFilePath(const QString& name, const QUuid& id) const;
    QString originalImagePath(const QUuid& id) const;
    QString cleanImagePath(const QUuid& id) const;
    // Each entry folder also holds the entry's own record (entry.json: the entry as index.json
    // stores it), written with its images, so that an entry survives an index.json that was lost,
    // damaged or not yet written when the process ended.
    QString entryRecordPath(const QUuid& id) const;
    // Creates an entry's folder (0700) with any missing folders above it.
    bool createEntryDirectory(const QUuid& id) const;
    // Creates the entry's folder and writes its original, its clean image and its record into it,
    // then reads the original back: the screenshot file or the clipboard may hold the only other
    // copy. Touches nothing but the files, so it may run on any thread. On failure the folder goes
    // again and `error` (if given) says why. Until the entry is inserted (or the write fails), its
    // folder counts as listed: removeAll, which takes every unlisted folder, leaves it alone.
    bool writeEntryFolder(const JournalEntry& entry, const QByteArray& originalData,
                          const QByteArray& cleanPng, QString* error = nullptr) const;

    // Writes index.json from the entries, in the background: saves in quick succession write only
    // the latest list, and saves reach the disk in the order they were made. Before the load is
    // done a save only takes note: writing then would drop the entries not yet read. The load
    // saves when it is done.
    void save();
    // Saves, then calls `done` on the GUI thread once index.json holds the entries as of this call
    // (or as of the end of the load, for a save made before), or its write failed (`error` is
    // then the reason). Nothing is called when `context` is gone first.
    void save(QObject* context, std::function<void(bool saved, const QString& error)> done);
    // Waits until index.json holds the entries as of the last save (and so for the load).
    void flush();
    // Atomic write, then permissions 0600 (also when the write failed). Returns whether the data
    // were written; when not, `error` (if given) says why.
    static bool writeProtected(const QByteArray& data, const QString& path, QString* error = nullptr);

    // Whether the file lies inside the Journal folder or the export folder (links resolved).
    bool isInternalFile(const QString& path) const;
    // Copies the entry's clean.png into the export folder as "<name> (redacted).png" and the like,
    // replacing an earlier copy of that name. Nothing when the copy fails.
    std::optional<QString> exportCopy(const JournalEntry& entry) const;
    // Deletes every entry (waiting for the load first) and saves an empty index at once, then
    // removes their folders on a pool. The originals of deleted entries (.trash) and the entry
    // folders that no readable index lists go too (see sweepEntryFolders); entries recorded
    // meanwhile stay. The future finishes when the last folder is gone.
    QFuture<void> removeAll();

    // Moves the entries' folders into .trash (so that the deletion can be undone until the
    // application quits) and drops them. Returns them in journal order; saves when any matched.
    QList<JournalEntry> deleteEntries(const QSet<QUuid>& ids);
    // Brings deleted entries back from .trash, skips ids still in the journal, sorts newest first
    // and saves.
    void restore(const QList<JournalEntry>& entries);
    // After a rescan: writes clean.png, replaces the findings, covers all of them and raises the
    // revision. Nothing when no entry has the id.
    std::optional<JournalEntry> updateFindings(const QList<Finding>& findings, const QByteArray& png,
                                               const QUuid& id);
    // Writes clean.png and raises the revision. Nothing when no entry has the id.
    std::optional<JournalEntry> storeCleanImage(const QByteArray& png, const QUuid& id);
    void setDisabledFindingIDs(const std::optional<QSet<QUuid>>& ids, const QUuid& id);
    // An absent style means the default style.
    void setStyle(const std::optional<RedactionStyle>& style, const QUuid& id);
    void setCleanCopyPath(const std::optional<QString>& path, const QUuid& id);
    // Where removeAll and reconcile look at and remove files: a pool of their own, so that a long
    // deletion never holds the threads Qt's painting shares. Tests hold it to see what happens
    // meanwhile.
    static QThreadPool& fileWorkPool();
    // Drops entries whose original.png is gone (with their folders); lists those whose clean.png
    // is gone. The files are looked at on a pool and the list changes when that is done; entries
    // recorded meanwhile are left as they are. Nothing while the index is still being read.
    // Then, on the same pool and once per entry and run, each original's header is read (never
    // the whole image) to see that it is an image of the entry's size: a damaged one is kept as it
    // is and told through originalsDamaged.
    QFuture<ReconcileResult> reconcile();
    // Drops entries dated strictly earlier than now minus `ageLimitSeconds`. Folders in .trash and
    // entry folders that no entry lists and that could not be put back have no date that can be
    // read: they go when the newest of their files was last written before that cutoff. The list
    // and index.json change at once; the folders are looked at and removed on fileWorkPool, and
    // the future finishes when that is done. A prune asked for before the load is done runs when
    // it is (the last limit asked for wins), and its future is finished at once.
    QFuture<void> prune(double ageLimitSeconds);

Q_SIGNALS:
    // After every change of the entries, once per operation.
    void entriesChanged();
    // Once, when index.json has been read and its entries merged (after their row signals).
    void loaded();
    // The load left out `count` elements of index.json that are not journal entries and kept them
    // aside beside the index, as they stood. Each element is told once: one kept aside in an
    // earlier run is not counted again.
    void entriesKeptAside(qsizetype count);
    // A reconcile found `count` entries, not told before in this run, whose original is empty, is
    // no image or is an image of another size than the entry's. They stay in the Journal as they
    // are.
    void originalsDamaged(qsizetype count);

    // Row by row, for a list model that reads entries() itself: each change is announced in the
    // shape of QAbstractItemModel's own notifications, so a model forwards them one to one
    // (beginInsertRows on entriesAboutToBeInserted, endInsertRows on entriesInserted, and so on).
    // Between an "about to" signal and its partner the list still reads as it was before; after
    // the partner it reads as it is now. An operation may announce several ranges one after the
    // other, each in the rows of the list as it is at that moment; entriesChanged follows the last.
    void entriesAboutToBeInserted(int first, int last);
    void entriesInserted(int first, int last);
    void entriesAboutToBeRemoved(int first, int last);
    void entriesRemoved(int first, int last);
    // One entry changed in place (same id, same row); sent after the change.
    void entryChanged(int row, const QUuid& id);
    // A change of the whole list (an assignment, an edit through editEntries, a restore that had to
    // reorder entries that were already there).
    void entriesAboutToBeReset();
    void entriesReset();

private:
    void startLoad();
    // Merges what the load read (once; later calls do nothing), then saves, prunes and tells what
    // was waiting for it.
    void finishLoad(const std::shared_ptr<JournalLoad>& load);
    // Calls `done` once the writer has written the last list handed over.
    void reportWhenWritten(QObject* context, std::function<void(bool saved, const QString& error)> done);
    QString trashDirectory() const;
    QString indexPath() const;
    // Moves an index.json that could not be read out of the way before it would be overwritten.
    bool setAsideUnreadableIndex();
    // Removes the entry folders in `parent` (the Journal folder or .trash) that are not named in
    // `listed` and whose files were last written at a time `expired` accepts. After an index that
    // could not be read, no entry lists the folders it named, yet they hold originals. Only folders
    // that are certainly entry folders of ours are removed: named by an upper-case UUID, holding no
    // folders or links, only files the Journal writes. Anything else is left alone and logged.
    // With `only`, just those names in `parent` are judged (a caller that listed it already).
    // Touches nothing but the files, so it may run on any thread; what it left alone is handed
    // back for reportLeftAlone.
    using LeftAlone = QList<std::pair<QString, QString>>;
    static LeftAlone sweepEntryFolders(const QString& journalDirectory, const QString& parent,
                                       const QSet<QString>& listed,
                                       const std::function<bool(const QDateTime&)>& expired,
                                       const std::optional<QStringList>& only = std::nullopt);
    // Prune; with `unlisted`, only those entry folders are judged among the unlisted ones.
    QFuture<void> pruneWith(double ageLimitSeconds, const std::optional<QStringList>& unlisted);
    // Logs, once per run, that `path` is left alone and why.
    void reportLeftAlone(const QString& path, const QString& reason);
    void reportLeftAlone(const LeftAlone& leftAlone);
    // The only ways the list changes; each announces itself row by row (but not entriesChanged,
    // which the operation sends once when it is done).
    void insertRows(qsizetype index, QList<JournalEntry> entries);
    // Removes every entry that matches, one contiguous range at a time from the bottom up.
    void removeRowsWhere(const std::function<bool(const JournalEntry&)>& matches);
    void resetRows(const std::function<void(QList<JournalEntry>&)>& edit);
    // Puts the list in the order of `placed`, which holds every entry of the list (by its row) and
    // new ones (row -1): new entries that only slot in between are announced as inserted rows, a
    // list that also changes the order of the others as a reset.
    struct Placed
    {
        qsizetype row;
        JournalEntry entry;
    };
    void placeRows(const QList<Placed>& placed);
    // Changes the entry with the id, announces the change and saves; nothing when no entry has it.
    std::optional<JournalEntry> editEntry(const QUuid& id, const std::function<void(JournalEntry&)>& change);
    qsizetype indexOf(const QUuid& id) const;

    QString m_directory;
    QString m_exportDirectory;
    const Clock& m_clock;
    QList<JournalEntry> m_entries;
    bool m_indexUnreadable = false;
    // Shared with the checks of reportWhenWritten, which may run after the Journal has gone.
    std::shared_ptr<JournalIndexWriter> m_indexWriter;
    QSet<QString> m_reportedLeftAlone;
    // The entries whose original was looked at in this run (see reconcile).
    QSet<QUuid> m_originalsChecked;

    // The load: it runs on m_loadPool and hands back what it read; until it is merged, saves and
    // prunes wait, and the ids deleted meanwhile are remembered so that they do not come back.
    QThreadPool m_loadPool;
    std::shared_ptr<std::atomic_bool> m_loadCancelled = std::make_shared<std::atomic_bool>(false);
    QFuture<std::shared_ptr<JournalLoad>> m_load;
    bool m_loaded = false;
    bool m_saveWaitingForLoad = false;
    std::optional<double> m_pruneWaitingForLoad;
    QList<std::pair<QPointer<QObject>, std::function<void(bool, const QString&)>>> m_reportsWaitingForLoad;
    QSet<QUuid> m_deletedDuringLoad;

    // Entries whose folder is being written or is written but not yet inserted (writeEntryFolder
    // runs on other threads).
    mutable std::mutex m_unlistedWritesMutex;
    mutable QSet<QUuid> m_unlistedWrites;
};
