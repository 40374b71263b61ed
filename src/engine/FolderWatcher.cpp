#include "engine/FolderWatcher.h"

#include "core/Clock.h"
#include "detection/ImageCodec.h"
#include "platform/FileEventSource.h"
#include "platform/InotifyFileEventSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

#include <optional>

namespace {

constexpr qint64 ignoreWindowMs = 5 * 1000;
constexpr qint64 handledWindowMs = 30 * 1000;
constexpr qint64 creationWindowMs = 20 * 1000;

// When the file came into being: its birth time, or its last status change where the file system
// keeps no birth time. Nothing when it is gone, cannot be examined or is not a regular file (a
// symbolic link is not one, so a link never leads a write elsewhere).
std::optional<QDateTime> creationDate(const QString& path)
{
    struct statx st = {};
    if (statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_SYMLINK_NOFOLLOW,
              STATX_TYPE | STATX_BTIME | STATX_CTIME, &st) != 0)
        return std::nullopt;
    if (!(st.stx_mask & STATX_TYPE) || !S_ISREG(st.stx_mode))
        return std::nullopt;
    const statx_timestamp* time = (st.stx_mask & STATX_BTIME)   ? &st.stx_btime
                                  : (st.stx_mask & STATX_CTIME) ? &st.stx_ctime
                                                                : nullptr;
    if (!time)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(time->tv_sec) * 1000 + time->tv_nsec / 1000000, Qt::UTC);
}

void removeOlderThan(QHash<QString, QDateTime>& map, const QDateTime& now, qint64 windowMs)
{
    for (auto it = map.begin(); it != map.end();) {
        if (it.value().msecsTo(now) >= windowMs)
            it = map.erase(it);
        else
            ++it;
    }
}

} // namespace

FolderWatcher::FolderWatcher(NewImageHandler onNewImage, std::unique_ptr<FileEventSource> source,
                             const Clock* clock, QObject* parent)
    : QObject(parent), m_source(source ? std::move(source) : std::make_unique<InotifyFileEventSource>()),
      m_onNewImage(std::move(onNewImage)), m_clock(clock ? *clock : Clock::system())
{
    connect(m_source.get(), &FileEventSource::eventsArrived, this, &FolderWatcher::handle);
    connect(m_source.get(), &FileEventSource::watchedFoldersChanged, this,
            &FolderWatcher::watchedFoldersChanged);
}

FolderWatcher::~FolderWatcher()
{
    m_source->stop();
}

const QSet<QString>& FolderWatcher::imageExtensions()
{
    return ImageCodec::screenshotSuffixes();
}

QStringList FolderWatcher::watchedFolders() const
{
    return m_source->watchedFolders();
}

QString FolderWatcher::standardizedPath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void FolderWatcher::watch(const QList<QUrl>& folders)
{
    QList<QUrl> standardized;
    for (const QUrl& url : folders) {
        // Only local folders can be watched; anything else would read as the current directory.
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            standardized.append(QUrl::fromLocalFile(standardizedPath(url.toLocalFile())));
    }
    if (standardized == m_folders && m_source->isRunning())
        return;
    if (m_source->isRunning())
        m_source->stop();
    m_folders = standardized;
    if (m_folders.isEmpty())
        return;
    QStringList paths;
    for (const QUrl& url : std::as_const(m_folders))
        paths.append(url.toLocalFile());
    // A source that cannot be created leaves nothing watched; the next watch() tries again.
    m_source->start(paths);
}

void FolderWatcher::stop()
{
    m_source->stop();
}

bool FolderWatcher::isWatching() const
{
    return m_source->isRunning();
}

void FolderWatcher::ignorePath(const QString& path)
{
    m_ignoredPaths.insert(standardizedPath(path), m_clock.now());
}

void FolderWatcher::handle(const QList<FileEvent>& events)
{
    const QDateTime now = m_clock.now();
    removeOlderThan(m_ignoredPaths, now, ignoreWindowMs);
    removeOlderThan(m_recentlyHandled, now, handledWindowMs);

    for (const FileEvent& event : events) {
        if (!(event.flags & FileEvent::ItemIsFile) ||
            !(event.flags & (FileEvent::ItemCreated | FileEvent::ItemRenamed)))
            continue;
        const QString path = standardizedPath(event.path);
        const QFileInfo info(path);
        if (info.fileName().startsWith(QLatin1Char('.')))
            continue;
        if (!imageExtensions().contains(info.suffix().toLower()))
            continue;
        if (m_ignoredPaths.contains(path) || m_recentlyHandled.contains(path))
            continue;
        // The only disk access, for files that passed every other test.
        const std::optional<QDateTime> created = creationDate(path);
        if (!created || created->msecsTo(now) >= creationWindowMs)
            continue;
        m_recentlyHandled.insert(path, now);
        if (m_onNewImage)
            m_onNewImage(QUrl::fromLocalFile(path), event.flags & FileEvent::ItemComplete);
    }
}
