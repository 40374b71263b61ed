#pragma once

// Test helper: a dbus-daemon of the test's own, with nothing on it but what the test puts there.
// Unlike the session bus a test runs on, it looks for activatable services only in a folder of its
// own, so a test can say exactly which names the bus could start.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class PrivateBus
{
public:
    ~PrivateBus() { stop(); }

    // Makes `name` activatable, as an installed service that the bus would start with `program`.
    // Takes effect when the bus starts, or when it reloads.
    bool addActivatableService(const QString& name, const QString& program = QStringLiteral("/bin/false"))
    {
        const QString folder = m_folder.filePath(QStringLiteral("services"));
        QDir().mkpath(folder);
        QFile file(folder + QLatin1Char('/') + name + QStringLiteral(".service"));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2\n").arg(name, program).toUtf8());
        return true;
    }

    // Starts the daemon; false when it could not be started.
    bool start()
    {
        QDir().mkpath(m_folder.filePath(QStringLiteral("services")));
        const QString config = m_folder.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(
            QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <servicedir>%1/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                .arg(m_folder.path())
                .toUtf8());
        file.close();
        m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted(5000))
            return false;
        while (!m_daemon.canReadLine()) {
            if (!m_daemon.waitForReadyRead(5000))
                return false;
        }
        m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
        return !m_address.isEmpty();
    }

    // Reads the service folder again, as the bus does when a package installs a service.
    bool reload()
    {
        QDBusConnection bus = connect(QStringLiteral("private-bus-reload"));
        const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReloadConfig")));
        return reply.type() == QDBusMessage::ReplyMessage;
    }

    // A connection of the test's own to this bus, under `name`; disconnected by stop().
    QDBusConnection connect(const QString& name)
    {
        if (!m_connections.contains(name))
            m_connections.append(name);
        return QDBusConnection::connectToBus(m_address, name);
    }

    QString address() const { return m_address; }

    void stop()
    {
        for (const QString& name : std::as_const(m_connections))
            QDBusConnection::disconnectFromBus(name);
        m_connections.clear();
        if (m_daemon.state() == QProcess::NotRunning)
            return;
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(3000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(3000);
        }
    }

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};
