#pragma once

// The freedesktop notification server over QtDBus. ActionInvoked is a plain signal that any
// connection on the bus may emit, so its sender is checked against the unique name that owns
// org.freedesktop.Notifications right now, tracked with a service watcher. The server counts as
// available while the name has an owner or the bus can start one for it (an activatable name);
// which names are activatable is read again whenever the owner leaves.

#include "platform/NotificationServer.h"

#include <QDBusConnection>

class QDBusMessage;
class QDBusServiceWatcher;

class DBusNotificationServer final : public NotificationServer
{
    Q_OBJECT
public:
    static const QString serviceName;
    static const QString objectPath;
    static const QString interfaceName;

    explicit DBusNotificationServer(QDBusConnection connection = QDBusConnection::sessionBus(),
                                    QObject* parent = nullptr);

    bool isAvailable() const override { return !m_owner.isEmpty() || m_activatable; }
    QFuture<std::optional<QStringList>> capabilities() override;
    QFuture<std::optional<quint32>> notify(const Notification& notification) override;

    // The unique bus name of the server as last seen; empty while there is none.
    QString owner() const { return m_owner; }

private Q_SLOTS:
    void onActionInvoked(quint32 id, const QString& actionKey, const QDBusMessage& message);

private:
    void setOwner(const QString& owner);
    bool readActivatable() const;

    QDBusConnection m_connection;
    QDBusServiceWatcher* m_watcher = nullptr;
    QString m_owner;
    bool m_activatable = false;
};
