#pragma once

// Test helper: a D-Bus object served on a bus connection of its own, under a service name, for the
// fake desktop services the tests stand up (a notification server, the portal's settings).
// Subclasses answer the messages; this registers and unregisters them.

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QString>

#include <utility>

class TestBusObject : public QDBusVirtualObject
{
public:
    // Each object needs a connection name of its own.
    TestBusObject(QString connectionName, QString service, QString path)
        : m_connectionName(std::move(connectionName)), m_service(std::move(service)), m_path(std::move(path))
    {
    }
    // Subclasses stop in their own destructor, so that no message reaches a half-destroyed object.
    ~TestBusObject() override { stop(); }

    // Connects to the session bus, or to the bus at `busAddress`, registers the object and takes
    // the service name.
    bool start(const QString& busAddress = {})
    {
        QDBusConnection bus =
            busAddress.isEmpty()
                ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connectionName)
                : QDBusConnection::connectToBus(busAddress, m_connectionName);
        if (!bus.isConnected() || !bus.registerVirtualObject(m_path, this, QDBusConnection::SingleNode))
            return false;
        m_running = bus.registerService(m_service);
        return m_running;
    }

    void stop()
    {
        if (!m_running)
            return;
        QDBusConnection bus(m_connectionName);
        bus.unregisterService(m_service);
        bus.unregisterObject(m_path);
        QDBusConnection::disconnectFromBus(m_connectionName);
        m_running = false;
    }

protected:
    QDBusConnection connection() const { return QDBusConnection(m_connectionName); }

private:
    QString m_connectionName;
    QString m_service;
    QString m_path;
    bool m_running = false;
};
