#include "fakes/FakeFileEventSource.h"

bool FakeFileEventSource::start(const QStringList& folders)
{
    ++m_startCount;
    m_folders = folders;
    m_running = !m_failing;
    setWatchedFolders(m_running ? folders : QStringList());
    return m_running;
}

void FakeFileEventSource::stop()
{
    if (m_running)
        ++m_stopCount;
    m_running = false;
    setWatchedFolders({});
}

void FakeFileEventSource::setWatchedFolders(const QStringList& folders)
{
    if (folders == m_watched)
        return;
    m_watched = folders;
    Q_EMIT watchedFoldersChanged();
}

void FakeFileEventSource::deliver(const QList<FileEvent>& events)
{
    if (m_running)
        Q_EMIT eventsArrived(events);
}
