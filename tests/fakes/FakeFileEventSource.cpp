#include "fakes/FakeFileEventSource.h"

bool FakeFileEventSource::start(const QStringList& folders)
{
    ++m_startCount;
    m_folders = folders;
    m_running = !m_failing;
    return m_running;
}

void FakeFileEventSource::stop()
{
    if (m_running)
        ++m_stopCount;
    m_running = false;
}

void FakeFileEventSource::deliver(const QList<FileEvent>& events)
{
    if (m_running)
        Q_EMIT eventsArrived(events);
}
