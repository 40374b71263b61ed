/*
 * Plays the desktop's tray watcher on a named bus connection of its own. Starting exports the
 * object before claiming the service name, so a client that sees the name appear finds the object
 * in place; stopping goes the other way round. Registrations are recorded and announced, and a
 * change of host state goes out as a signal.
 */
#include "TestStatusNotifierWatcher.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

const QString TestStatusNotifierWatcher::service = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString TestStatusNotifierWatcher::path = QStringLiteral("/StatusNotifierWatcher");

TestStatusNotifierWatcher::TestStatusNotifierWatcher(const QString& connectionName, bool hostRegistered)
    : m_connectionName(connectionName), m_hostRegistered(hostRegistered)
{
}

TestStatusNotifierWatcher::~TestStatusNotifierWatcher()
{
    stop();
}

bool TestStatusNotifierWatcher::start()
{
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connectionName);
    if (!bus.isConnected() ||
        !bus.registerObject(path, this,
                            QDBusConnection::ExportScriptableContents | QDBusConnection::ExportAllProperties))
        return false;
    m_running = bus.registerService(service);
    return m_running;
}

void TestStatusNotifierWatcher::stop()
{
    // Lets the destructor run after an explicit stop, or without a successful start, with nothing
    // left to undo.
    if (!m_running)
        return;
    QDBusConnection bus = connection();
    bus.unregisterService(service);
    bus.unregisterObject(path);
    QDBusConnection::disconnectFromBus(m_connectionName);
    m_running = false;
}

void TestStatusNotifierWatcher::setHostRegistered(bool registered)
{
    // An unchanged state sends no signal, so a second host registering stays silent.
    if (registered == m_hostRegistered)
        return;
    m_hostRegistered = registered;
    if (registered)
        Q_EMIT StatusNotifierHostRegistered();
    else
        Q_EMIT StatusNotifierHostUnregistered();
}

QDBusConnection TestStatusNotifierWatcher::connection() const
{
    return QDBusConnection(m_connectionName);
}

void TestStatusNotifierWatcher::RegisterStatusNotifierItem(const QString& service,
                                                           const QDBusMessage& message)
{
    // Both lists grow together, so an index means the same registration in each. Repeated
    // registrations are kept as separate entries.
    m_items.append(service);
    m_senders.append(message.service());
    Q_EMIT StatusNotifierItemRegistered(service);
}

void TestStatusNotifierWatcher::RegisterStatusNotifierHost(const QString& service)
{
    Q_UNUSED(service);
    setHostRegistered(true);
}
