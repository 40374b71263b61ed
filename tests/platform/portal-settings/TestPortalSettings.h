#pragma once

// Test helper: the XDG desktop portal's settings interface (org.freedesktop.portal.Settings) on a
// bus connection of its own, holding the settings the test gives it. A portal of version 1 knows
// only Read, which wraps the value in a second variant; version 2 adds ReadOne.

#include "platform/TestBusObject.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QHash>
#include <QVariant>

class TestPortalSettings final : public TestBusObject
{
public:
    static inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString interface = QStringLiteral("org.freedesktop.portal.Settings");

    TestPortalSettings(const QString& connectionName, int version)
        : TestBusObject(connectionName, service, path), m_version(version)
    {
    }
    ~TestPortalSettings() override { stop(); }

    void set(const QString& group, const QString& key, const QVariant& value)
    {
        m_values[group + '\n' + key] = value;
    }

    // Stores the value and tells every listener, as the portal does when the user changes it.
    void change(const QString& group, const QString& key, const QVariant& value)
    {
        set(group, key, value);
        QDBusMessage signal = QDBusMessage::createSignal(path, interface, QStringLiteral("SettingChanged"));
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        connection().send(signal);
    }

    int reads() const { return m_reads; }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != interface)
            return false;
        const bool readOne = message.member() == QLatin1String("ReadOne");
        if ((readOne && m_version < 2) || (!readOne && message.member() != QLatin1String("Read"))) {
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, message.member()));
            return true;
        }
        ++m_reads;
        const QList<QVariant> args = message.arguments();
        const auto found = m_values.constFind(args.value(0).toString() + '\n' + args.value(1).toString());
        if (found == m_values.constEnd()) {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                                     QStringLiteral("Requested setting not found")));
            return true;
        }
        const QVariant once = QVariant::fromValue(QDBusVariant(*found));
        connection.send(message.createReply(readOne ? once : QVariant::fromValue(QDBusVariant(once))));
        return true;
    }

private:
    int m_version;
    QHash<QString, QVariant> m_values;
    int m_reads = 0;
};
