#pragma once

// Test helper: the desktop's org.kde.StatusNotifierWatcher, on a bus connection of its own in the
// test's process. It records the items that register, says whether a host is there, and publishes
// its introspection (with IsStatusNotifierHostRegistered) as the real watchers do. Stopping it
// gives up the name, as a panel that quits does; a new watcher on a new connection stands for a
// tray host that starts later.

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>

class TestStatusNotifierWatcher final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

public:
    static const QString service;
    static const QString path;

    // Each watcher needs a connection name of its own.
    explicit TestStatusNotifierWatcher(const QString& connectionName, bool hostRegistered = true);
    ~TestStatusNotifierWatcher() override;

    // Connects, registers the object and takes the watcher's name.
    bool start();
    void stop();

    QStringList registeredItems() const { return m_items; }
    // The unique name of the connection each item was registered from, in the same order.
    QStringList registeringSenders() const { return m_senders; }
    bool isHostRegistered() const { return m_hostRegistered; }
    int protocolVersion() const { return 0; }
    // A host comes or goes; the matching signal goes out.
    void setHostRegistered(bool registered);
    QDBusConnection connection() const;

public Q_SLOTS:
    Q_SCRIPTABLE void RegisterStatusNotifierItem(const QString& service, const QDBusMessage& message);
    Q_SCRIPTABLE void RegisterStatusNotifierHost(const QString& service);

Q_SIGNALS:
    Q_SCRIPTABLE void StatusNotifierItemRegistered(const QString& service);
    Q_SCRIPTABLE void StatusNotifierItemUnregistered(const QString& service);
    Q_SCRIPTABLE void StatusNotifierHostRegistered();
    Q_SCRIPTABLE void StatusNotifierHostUnregistered();

private:
    QString m_connectionName;
    bool m_hostRegistered = true;
    bool m_running = false;
    QStringList m_items;
    QStringList m_senders;
};
