#include "fakes/FakeNotificationServer.h"

void FakeNotificationServer::setAvailable(bool available)
{
    if (available == m_available)
        return;
    m_available = available;
    m_nextID = 1;
    Q_EMIT serverChanged();
    Q_EMIT isAvailableChanged(available);
}

QFuture<std::optional<QStringList>> FakeNotificationServer::capabilities()
{
    if (m_failing || !m_available)
        return QtFuture::makeReadyFuture(std::optional<QStringList>());
    return QtFuture::makeReadyFuture(std::optional<QStringList>(m_capabilities));
}

QFuture<std::optional<quint32>> FakeNotificationServer::notify(const Notification& notification)
{
    if (m_failing || !m_available)
        return QtFuture::makeReadyFuture(std::optional<quint32>());
    m_posted.append(notification);
    return QtFuture::makeReadyFuture(std::optional<quint32>(m_nextID++));
}

void FakeNotificationServer::restart()
{
    m_nextID = 1;
    Q_EMIT serverChanged();
}
