#include "platform/InotifyFileEventSource.h"

#include "core/Clock.h"
#include "platform/PlatformLog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

// Every watch asks for the same events, so that one directory watched in two roles (a folder of
// its own and the ancestor of a missing folder) gets what both need.
constexpr uint32_t watchMask =
    IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// A rescan reports files changed this recently; anything older was created too long ago to be a
// new screenshot anyway (a file's birth never comes after its last change).
constexpr qint64 rescanWindowMs = 60 * 1000;

// Bounds the retries when folders keep appearing while a missing folder's ancestors are watched.
constexpr int maxResolveAttempts = 32;

QString parentOf(const QString& path)
{
    if (path == QLatin1String("/"))
        return {};
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// The directory one level below ancestor on the way to path.
QString nextStep(const QString& ancestor, const QString& path)
{
    const qsizetype from = ancestor == QLatin1String("/") ? 1 : ancestor.size() + 1;
    const qsizetype slash = path.indexOf(QLatin1Char('/'), from);
    return slash < 0 ? path : path.left(slash);
}

} // namespace

InotifyFileEventSource::InotifyFileEventSource(QObject* parent)
    : InotifyFileEventSource(Clock::system(), parent)
{
}

InotifyFileEventSource::InotifyFileEventSource(const Clock& clock, QObject* parent)
    : FileEventSource(parent), m_clock(clock)
{
}

InotifyFileEventSource::~InotifyFileEventSource()
{
    // No signal from here: the receivers may be part of the owner being destroyed.
    close();
}

bool InotifyFileEventSource::start(const QStringList& folders)
{
    close();
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0) {
        updateWatchedFolders();
        qCWarning(lcPlatform, "No folder can be watched: inotify is not available (%s)",
                  std::strerror(errno));
        return false;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &InotifyFileEventSource::readEvents);
    for (const QString& path : folders)
        m_folders.append(Folder{QDir::cleanPath(QFileInfo(path).absoluteFilePath())});
    for (Folder& folder : m_folders)
        resolve(folder);
    releaseUnusedWatches();
    updateWatchedFolders();
    return true;
}

void InotifyFileEventSource::stop()
{
    close();
    updateWatchedFolders();
}

void InotifyFileEventSource::close()
{
    if (m_notifier) {
        // stop() may run inside a handler of this notifier's own signal, so it is not deleted here.
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
        m_notifier = nullptr;
    }
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_folders.clear();
    m_watches.clear();
}

bool InotifyFileEventSource::isRunning() const
{
    return m_fd >= 0;
}

void InotifyFileEventSource::updateWatchedFolders()
{
    QStringList watched;
    for (const Folder& folder : std::as_const(m_folders)) {
        if (folder.present)
            watched.append(folder.path);
    }
    if (watched == m_watchedFolders)
        return;
    m_watchedFolders = watched;
    Q_EMIT watchedFoldersChanged();
}

bool InotifyFileEventSource::resolve(Folder& folder)
{
    folder.wd = -1;
    folder.present = false;
    QString candidate = folder.path;
    int attempts = 0;
    while (!candidate.isEmpty()) {
        const int wd = inotify_add_watch(m_fd, QFile::encodeName(candidate).constData(), watchMask);
        if (wd < 0) {
            const int error = errno;
            if (error != ENOENT && error != ENOTDIR) {
                // No permission, or out of watches: this folder stays unwatched.
                qCWarning(lcPlatform, "Folder %s cannot be watched (%s: %s)", qUtf8Printable(folder.path),
                          qUtf8Printable(candidate), std::strerror(error));
                return false;
            }
            candidate = parentOf(candidate);
            continue;
        }
        if (!m_watches.contains(wd))
            m_watches.insert(wd, candidate);
        folder.wd = wd;
        if (candidate == folder.path) {
            folder.present = true;
            return true;
        }
        // The next directory on the way may have been made before this watch was in place, in
        // which case no event will tell of it.
        if (QFileInfo(nextStep(candidate, folder.path)).isDir() && ++attempts < maxResolveAttempts) {
            candidate = folder.path;
            continue;
        }
        return false;
    }
    return false;
}

void InotifyFileEventSource::releaseUnusedWatches()
{
    QSet<int> used;
    for (const Folder& folder : std::as_const(m_folders))
        used.insert(folder.wd);
    for (auto it = m_watches.begin(); it != m_watches.end();) {
        if (used.contains(it.key())) {
            ++it;
        } else {
            inotify_rm_watch(m_fd, it.key());
            it = m_watches.erase(it);
        }
    }
}

void InotifyFileEventSource::resolveFoldersUsing(int wd, bool pendingOnly, QList<FileEvent>& found)
{
    for (Folder& folder : m_folders) {
        if (folder.wd != wd || (pendingOnly && folder.present))
            continue;
        // A folder that (re)appears is new, and so is everything already in it.
        if (resolve(folder))
            rescan(folder.path, found);
    }
    releaseUnusedWatches();
}

void InotifyFileEventSource::readEvents()
{
    QList<FileEvent> events;
    // Files reported at their creation in this batch, by their event's place in `events`.
    QHash<QString, qsizetype> finishedAtCreation;
    bool overflowed = false;
    alignas(inotify_event) char buffer[64 * 1024];
    while (m_fd >= 0) {
        const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
        if (length < 0 && errno == EINTR)
            continue;
        if (length <= 0)
            break; // EAGAIN: the queue is drained
        for (const char* p = buffer; p < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            p += sizeof(inotify_event) + event->len;
            if (event->mask & IN_Q_OVERFLOW) {
                overflowed = true;
                continue;
            }
            if (!m_watches.contains(event->wd))
                continue; // a watch already given up
            if (event->mask & (IN_IGNORED | IN_MOVE_SELF)) {
                // The directory is gone, unmounted or moved elsewhere: its folders wait again.
                if (event->mask & IN_MOVE_SELF)
                    inotify_rm_watch(m_fd, event->wd);
                m_watches.remove(event->wd);
                resolveFoldersUsing(event->wd, false, events);
                continue;
            }
            if (event->len == 0)
                continue;
            const bool isDirectory = event->mask & IN_ISDIR;
            const QString name = QFile::decodeName(event->name);
            if (isDirectory && (event->mask & (IN_CREATE | IN_MOVED_TO)))
                resolveFoldersUsing(event->wd, true, events);
            const auto folder = std::find_if(m_folders.cbegin(), m_folders.cend(),
                                             [&](const Folder& f) { return f.present && f.wd == event->wd; });
            if (folder == m_folders.cend())
                continue;
            const QString path = folder->path == QLatin1String("/")
                                     ? QString(QLatin1Char('/') + name)
                                     : QString(folder->path + QLatin1Char('/') + name);
            const quint32 kind = isDirectory ? 0u : quint32(FileEvent::ItemIsFile);
            // A file already closed when its creation was read has its close queued behind it,
            // and so read in this same batch; it is reported once, as closed.
            if ((event->mask & IN_CLOSE_WRITE) && !isDirectory) {
                const auto reported = finishedAtCreation.constFind(path);
                if (reported != finishedAtCreation.cend()) {
                    events[*reported].flags |= FileEvent::ItemComplete;
                    finishedAtCreation.erase(reported);
                } else {
                    events.append(FileEvent{path, FileEvent::ItemCreated | FileEvent::ItemComplete | kind});
                }
            }
            if ((event->mask & IN_MOVED_TO) && isDirectory)
                events.append(FileEvent{path, FileEvent::ItemRenamed});
            if ((event->mask & IN_MOVED_TO) && !isDirectory)
                events.append(FileEvent{path, FileEvent::ItemRenamed | FileEvent::ItemComplete | kind});
            if ((event->mask & IN_CREATE) && isDirectory)
                events.append(FileEvent{path, FileEvent::ItemCreated});
            // A file linked into place already written (O_TMPFILE and linkat, as QSaveFile does)
            // is never closed under its name. One that is still open will report its close.
            if ((event->mask & IN_CREATE) && !isDirectory && isFinishedFile(path)) {
                finishedAtCreation.insert(path, events.size());
                events.append(FileEvent{path, FileEvent::ItemCreated | kind});
            }
        }
    }
    if (overflowed && m_fd >= 0) {
        // Events were lost: look at every folder again, and for every missing one.
        for (Folder& folder : m_folders) {
            if (folder.present)
                rescan(folder.path, events);
            else if (resolve(folder))
                rescan(folder.path, events);
        }
        releaseUnusedWatches();
    }
    updateWatchedFolders();
    if (!events.isEmpty())
        Q_EMIT eventsArrived(events);
}

void InotifyFileEventSource::rescan(const QString& folder, QList<FileEvent>& found) const
{
    const qint64 nowMs = m_clock.now().toMSecsSinceEpoch();
    QDirIterator it(folder, QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = it.next();
        struct statx st = {};
        if (statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_SYMLINK_NOFOLLOW,
                  STATX_TYPE | STATX_CTIME, &st) != 0 ||
            !S_ISREG(st.stx_mode))
            continue;
        const qint64 changedMs = qint64(st.stx_ctime.tv_sec) * 1000 + st.stx_ctime.tv_nsec / 1000000;
        if (nowMs - changedMs >= rescanWindowMs)
            continue;
        // A file still open for writing is reported by its close instead, now that it is watched.
        if (!isOpenForWriting(path))
            found.append(FileEvent{path, FileEvent::ItemCreated | FileEvent::ItemIsFile});
    }
}

bool InotifyFileEventSource::isFinishedFile(const QString& path)
{
    struct statx st = {};
    return statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_SYMLINK_NOFOLLOW, STATX_TYPE, &st) == 0 &&
           S_ISREG(st.stx_mode) && !isOpenForWriting(path);
}

bool InotifyFileEventSource::isOpenForWriting(const QString& path)
{
    // A read lease is refused with EAGAIN exactly while some descriptor has the file open for
    // writing. O_NONBLOCK keeps the open from waiting on another process's lease.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Should a writer open the file during the moment the lease is held, the kernel signals the
    // holder; SIGURG, unlike the default SIGIO, is ignored unless a handler is installed.
    bool writing = false;
    if (fcntl(fd, F_SETSIG, SIGURG) == 0 && fcntl(fd, F_SETLEASE, F_RDLCK) == 0)
        fcntl(fd, F_SETLEASE, F_UNLCK);
    else
        writing = errno == EAGAIN;
    ::close(fd);
    return writing;
}
