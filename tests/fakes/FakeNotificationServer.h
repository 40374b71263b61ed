#pragma once

// A notification server in memory for tests: records what was posted, gives ids from 1 up, and
// lets a test choose an action as the user would. While it is unavailable or failing, nothing
// answers and nothing is posted, as on a bus without a server.

#include "platform/NotificationServer.h"

#include <QList>

class FakeNotificationServer final : public NotificationServer
{
    Q_OBJECT
public:
    using NotificationServer::NotificationServer;

    bool isAvailable() const override { return m_available; }
    QFuture<std::optional<QStringList>> capabilities() override;
    QFuture<std::optional<quint32>> notify(const Notification& notification) override;

    // The server goes away, or a new one comes, as its name's owner changes.
    void setAvailable(bool available);
    void setFailing(bool failing) { m_failing = failing; }
    void setCapabilities(const QStringList& capabilities) { m_capabilities = capabilities; }

    QList<Notification> posted() const { return m_posted; }
    quint32 lastID() const { return m_nextID - 1; }

    void invokeAction(quint32 id, const QString& actionKey) { Q_EMIT actionInvoked(id, actionKey); }
    // Another server took over the name: ids start from 1 again.
    void restart();

private:
    QList<Notification> m_posted;
    QStringList m_capabilities{QStringLiteral("actions"), QStringLiteral("body")};
    quint32 m_nextID = 1;
    bool m_available = true;
    bool m_failing = false;
};
