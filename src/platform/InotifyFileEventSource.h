#pragma once

#include "platform/FileEventSource.h"

#include <QHash>
#include <QSocketNotifier>

class Clock;

// inotify behind one descriptor for all folders, read on the GUI thread through a QSocketNotifier.
// A file is reported when it is complete: closed after writing (IN_CLOSE_WRITE), moved in
// (IN_MOVED_TO), or linked into place already written (IN_CREATE of a file nobody is writing). A
// missing folder is waited for by watching its nearest existing ancestor; a folder that is deleted
// or moved away is waited for again. When a folder appears, or when the kernel's queue overflowed,
// the folder is rescanned and recently changed files that nobody is still writing are reported as
// created.
class InotifyFileEventSource final : public FileEventSource
{
    Q_OBJECT
public:
    explicit InotifyFileEventSource(QObject* parent = nullptr);
    // The clock decides which files a rescan counts as recent.
    InotifyFileEventSource(const Clock& clock, QObject* parent = nullptr);
    ~InotifyFileEventSource() override;

    bool start(const QStringList& folders) override;
    void stop() override;
    bool isRunning() const override;
    QStringList watchedFolders() const override { return m_watchedFolders; }

    // Whether some process holds the file open for writing (tested with a read lease). False when
    // that cannot be told.
    static bool isOpenForWriting(const QString& path);
    // A regular file (not a link) that nobody holds open for writing.
    static bool isFinishedFile(const QString& path);

private:
    struct Folder
    {
        QString path;
        int wd = -1;          // the watch this folder relies on, -1 for none
        bool present = false; // true: wd watches the folder itself; false: an ancestor
    };

    void close();
    void updateWatchedFolders();
    void readEvents();
    bool resolve(Folder& folder);
    void releaseUnusedWatches();
    void resolveFoldersUsing(int wd, bool pendingOnly, QList<FileEvent>& found);
    void rescan(const QString& folder, QList<FileEvent>& found) const;

    const Clock& m_clock;
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    QList<Folder> m_folders;
    QHash<int, QString> m_watches; // watch descriptor -> the directory it watches
    QStringList m_watchedFolders;
};
