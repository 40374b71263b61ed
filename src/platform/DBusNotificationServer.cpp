#include "platform/DBusNotificationServer.h"

#include "platform/PlatformLog.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QPromise>

const QString DBusNotificationServer::serviceName = QStringLiteral("org.freedesktop.Notifications");
const QString DBusNotificationServer::objectPath = QStringLiteral("/org/freedesktop/Notifications");
const QString DBusNotificationServer::interfaceName = QStringLiteral("org.freedesktop.Notifications");

namespace {

// Turns a pending D-Bus reply into a future; `read` makes the result from a finished call.
template <typename T, typename Read>
QFuture<T> futureOf(const QDBusPendingCall& call, QObject* context, Read read)
{
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    auto* watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [promise, read](QDBusPendingCallWatcher* w) {
                         promise->addResult(read(*w));
                         promise->finish();
                         w->deleteLater();
                     });
    return promise->future();
}

// A call that was not answered: the caller goes on without it, so the reason is kept here.
void logFailure(const char* method, const QDBusError& error)
{
    qCWarning(lcPlatform, "Notifications: the D-Bus call %s failed (%s: %s)", method,
              qUtf8Printable(error.name()), qUtf8Printable(error.message()));
}

} // namespace

DBusNotificationServer::DBusNotificationServer(QDBusConnection connection, QObject* parent)
    : NotificationServer(parent), m_connection(std::move(connection))
{
    if (!m_connection.isConnected())
        return;
    // Watch first, then ask: an owner change between the two is not missed.
    m_watcher =
        new QDBusServiceWatcher(serviceName, m_connection, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString& name, const QString&, const QString& newOwner) {
                if (name == serviceName)
                    setOwner(newOwner);
            });
    if (QDBusConnectionInterface* bus = m_connection.interface()) {
        const QDBusReply<QString> owner = bus->serviceOwner(serviceName);
        if (owner.isValid())
            m_owner = owner.value();
    }
    m_activatable = readActivatable();
    // No sender filter here: the check against the owner below is the one that counts, and it
    // also covers signals addressed to us directly, which bypass the bus's match rules.
    m_connection.connect(QString(), objectPath, interfaceName, QStringLiteral("ActionInvoked"), this,
                         SLOT(onActionInvoked(quint32, QString, QDBusMessage)));
}

QFuture<std::optional<QStringList>> DBusNotificationServer::capabilities()
{
    if (!m_connection.isConnected()) {
        logFailure("GetCapabilities", m_connection.lastError());
        return QtFuture::makeReadyFuture(std::optional<QStringList>());
    }
    const QDBusMessage call = QDBusMessage::createMethodCall(serviceName, objectPath, interfaceName,
                                                             QStringLiteral("GetCapabilities"));
    return futureOf<std::optional<QStringList>>(
        m_connection.asyncCall(call), this,
        [](const QDBusPendingCallWatcher& w) -> std::optional<QStringList> {
            const QDBusPendingReply<QStringList> reply = w;
            if (reply.isError()) {
                logFailure("GetCapabilities", reply.error());
                return std::nullopt;
            }
            return reply.value();
        });
}

QFuture<std::optional<quint32>> DBusNotificationServer::notify(const Notification& notification)
{
    if (!m_connection.isConnected()) {
        logFailure("Notify", m_connection.lastError());
        return QtFuture::makeReadyFuture(std::optional<quint32>());
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(serviceName, objectPath, interfaceName, QStringLiteral("Notify"));
    call << notification.appName << quint32(0) << notification.appIcon << notification.summary
         << notification.body << notification.actions << notification.hints << notification.expireTimeout;
    return futureOf<std::optional<quint32>>(m_connection.asyncCall(call), this,
                                            [](const QDBusPendingCallWatcher& w) -> std::optional<quint32> {
                                                const QDBusPendingReply<quint32> reply = w;
                                                if (reply.isError()) {
                                                    logFailure("Notify", reply.error());
                                                    return std::nullopt;
                                                }
                                                return reply.value();
                                            });
}

void DBusNotificationServer::onActionInvoked(quint32 id, const QString& actionKey,
                                             const QDBusMessage& message)
{
    if (m_owner.isEmpty() || message.service() != m_owner)
        return;
    Q_EMIT actionInvoked(id, actionKey);
}

void DBusNotificationServer::setOwner(const QString& owner)
{
    if (owner == m_owner)
        return;
    const bool wasAvailable = isAvailable();
    m_owner = owner;
    // A server that quit may be one the bus starts again on demand, or one started by hand that is
    // gone for good; a server installed meanwhile is activatable too.
    if (m_owner.isEmpty())
        m_activatable = readActivatable();
    Q_EMIT serverChanged();
    if (isAvailable() != wasAvailable)
        Q_EMIT isAvailableChanged(isAvailable());
}

bool DBusNotificationServer::readActivatable() const
{
    QDBusConnectionInterface* bus = m_connection.interface();
    if (!bus)
        return false;
    const QDBusReply<QStringList> names = bus->activatableServiceNames();
    if (!names.isValid()) {
        logFailure("ListActivatableNames", names.error());
        return false;
    }
    return names.value().contains(serviceName);
}
