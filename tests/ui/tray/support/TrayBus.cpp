/*
 * Sends D-Bus calls from one shared host connection and waits for the answers while the event loop
 * runs. The property and introspection readers go through the string form of call(), which builds
 * a message and hands it to the other form. A call that gets no answer yields an error reply, and
 * the property readers turn errors into empty values.
 */
#include "TrayBus.h"

#include <QDBusArgument>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QTest>

namespace TrayTest {

QDBusConnection hostConnection()
{
    static const QString name = QStringLiteral("tray-host");
    // Looking up a name that is not connected yet gives an unconnected object, so the first use
    // opens the connection and later ones share it.
    QDBusConnection connection(name);
    if (!connection.isConnected())
        connection = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
    return connection;
}

QDBusMessage call(const QDBusMessage& message)
{
    // The call's own limit of 5000 ms ends before the 6000 ms wait, so a missing answer normally
    // arrives as the bus library's error. The reply made below covers the remaining case.
    QDBusPendingCall pending = hostConnection().asyncCall(message, 5000);
    if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 6000))
        return message.createErrorReply(QDBusError::Timeout, QStringLiteral("no answer"));
    return pending.reply();
}

QDBusMessage call(const QString& service, const QString& path, const QString& interface,
                  const QString& method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return call(message);
}

QVariant property(const QString& service, const QString& path, const QString& interface, const QString& name)
{
    const QDBusMessage reply = call(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), {interface, name});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Get wraps its result in a variant, which is removed here. Structures stay in marshalled
    // form, so callers extract them with qdbus_cast.
    return reply.arguments().first().value<QDBusVariant>().variant();
}

QVariantMap allProperties(const QString& service, const QString& path, const QString& interface)
{
    const QDBusMessage reply = call(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("GetAll"), {interface});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return qdbus_cast<QVariantMap>(reply.arguments().first());
}

QString introspect(const QString& service, const QString& path)
{
    const QDBusMessage reply = call(service, path, QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                    QStringLiteral("Introspect"));
    return reply.arguments().isEmpty() ? QString() : reply.arguments().first().toString();
}

SignalCounter::SignalCounter(const QString& service, const QString& path, const QString& interface,
                             const QString& name)
{
    // The slot takes the whole message, so one counter fits signals of any signature. Signals sent
    // before this connection are not counted.
    hostConnection().connect(service, path, interface, name, this, SLOT(onSignal(QDBusMessage)));
}

void SignalCounter::onSignal(const QDBusMessage& message)
{
    ++m_count;
    m_last = message.arguments();
}

} // namespace TrayTest
