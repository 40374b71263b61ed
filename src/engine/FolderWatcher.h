#pragma once

#include "platform/FileEventSource.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QUrl>

#include <functional>
#include <memory>

class Clock;

// Turns file events in the watched folders into one call of onNewImage per new image file: files
// that were just completed or moved in, whose name does not start with a dot, whose extension is an
// image type, that the engine did not write itself in the last 5 s, that were not handed on in the
// last 30 s and that were created less than 20 s ago. Lives on the GUI thread.
class FolderWatcher final : public QObject
{
    Q_OBJECT
public:
    // `complete`: the file system's event said the file is whole (FileEvent::ItemComplete).
    using NewImageHandler = std::function<void(const QUrl& file, bool complete)>;

    // Without a source, the watcher uses inotify. The clock gives "now" for every time window.
    explicit FolderWatcher(NewImageHandler onNewImage, std::unique_ptr<FileEventSource> source = {},
                           const Clock* clock = nullptr, QObject* parent = nullptr);
    ~FolderWatcher() override;

    // "png", "jpg", "jpeg", "heic", "tiff", "tif".
    static const QSet<QString>& imageExtensions();

    // Watches these folders (local file URLs). The same folders in the same order keep a running
    // source; any other list restarts it; an empty list stops watching.
    void watch(const QList<QUrl>& folders);
    // Stops watching; the folder list is kept, so watch() with the same list starts again.
    void stop();
    bool isWatching() const;
    QList<QUrl> folders() const { return m_folders; }
    // The folders (clean absolute paths) that exist and are watched right now; a folder the
    // desktop only creates with the first screenshot joins when it appears.
    QStringList watchedFolders() const;

    // Filters one batch of events and calls onNewImage for each file that passes, in order.
    void handle(const QList<FileEvent>& events);

    // Before writing into a watched folder the engine enters the file here (the path is
    // standardized); events for it are skipped for 5 s.
    void ignorePath(const QString& path);
    const QHash<QString, QDateTime>& ignoredPaths() const { return m_ignoredPaths; }
    const QHash<QString, QDateTime>& recentlyHandled() const { return m_recentlyHandled; }

    // The clean absolute form of a local path used as the key of both maps.
    static QString standardizedPath(const QString& path);

Q_SIGNALS:
    void watchedFoldersChanged();

private:
    std::unique_ptr<FileEventSource> m_source;
    QHash<QString, QDateTime> m_ignoredPaths;
    QHash<QString, QDateTime> m_recentlyHandled;
    NewImageHandler m_onNewImage;
    QList<QUrl> m_folders;
    const Clock& m_clock;
};
