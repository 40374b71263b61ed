#pragma once

// Test helper: a small org.freedesktop.Notifications server on a bus connection of its own. It
// records Notify calls, answers GetCapabilities, and sends ActionInvoked as a real server would.

#include "platform/TestBusObject.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QList>
#include <QStringList>
#include <QVariantMap>

class TestNotificationServer final : public TestBusObject
{
public:
    struct Call
    {
        QString appName;
        quint32 replacesID = 0;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        qint32 expireTimeout = 0;
    };

    static inline const QString service = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString path = QStringLiteral("/org/freedesktop/Notifications");

    // Each server needs a connection name of its own; two servers in a row stand for a restart.
    explicit TestNotificationServer(const QString& connectionName,
                                    QStringList capabilities = {QStringLiteral("actions"),
                                                                QStringLiteral("body")},
                                    quint32 firstID = 1)
        : TestBusObject(connectionName, service, path), m_capabilities(std::move(capabilities)),
          m_nextID(firstID)
    {
    }

    ~TestNotificationServer() override { stop(); }

    // Gives up the service name but stays on the bus, as a server being replaced does.
    void releaseName() { connection().unregisterService(service); }

    QString uniqueName() const { return connection().baseService(); }
    const QList<Call>& calls() const { return m_calls; }

    // The user chose `actionKey` on notification `id`: a broadcast signal from the server's name.
    void invokeAction(quint32 id, const QString& actionKey)
    {
        QDBusMessage signal = QDBusMessage::createSignal(path, service, QStringLiteral("ActionInvoked"));
        signal << id << actionKey;
        connection().send(signal);
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != service)
            return false;
        if (message.member() == QLatin1String("GetCapabilities")) {
            connection.send(message.createReply(QVariant(m_capabilities)));
            return true;
        }
        if (message.member() == QLatin1String("Notify")) {
            const QList<QVariant> args = message.arguments();
            if (args.size() != 8) {
                connection.send(
                    message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("8 arguments")));
                return true;
            }
            Call call;
            call.appName = args.at(0).toString();
            call.replacesID = args.at(1).toUInt();
            call.appIcon = args.at(2).toString();
            call.summary = args.at(3).toString();
            call.body = args.at(4).toString();
            call.actions = args.at(5).toStringList();
            const QDBusArgument hints = args.at(6).value<QDBusArgument>();
            hints >> call.hints;
            call.expireTimeout = args.at(7).toInt();
            m_calls.append(call);
            connection.send(message.createReply(QVariant::fromValue(m_nextID++)));
            return true;
        }
        return false;
    }

private:
    QStringList m_capabilities;
    quint32 m_nextID;
    QList<Call> m_calls;
};
