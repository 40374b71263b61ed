#pragma once

// Test helpers that read and drive the tray's D-Bus objects as a tray host does, from a connection
// of their own. The objects live in the test's own thread, so every call is asynchronous and
// waited for with the event loop running; a blocking call would never be answered.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace TrayTest {

// A connection to the session bus that plays the tray host.
QDBusConnection hostConnection();

// Sends the call and waits for its answer (an error message when none came within 5 s).
QDBusMessage call(const QDBusMessage& message);
QDBusMessage call(const QString& service, const QString& path, const QString& interface,
                  const QString& method, const QVariantList& arguments = {});
// org.freedesktop.DBus.Properties: one property (invalid on failure), or all of an interface.
QVariant property(const QString& service, const QString& path, const QString& interface, const QString& name);
QVariantMap allProperties(const QString& service, const QString& path, const QString& interface);
// The object's introspection XML.
QString introspect(const QString& service, const QString& path);

// Counts a D-Bus signal as the host receives it.
class SignalCounter : public QObject
{
    Q_OBJECT
public:
    SignalCounter(const QString& service, const QString& path, const QString& interface, const QString& name);
    int count() const { return m_count; }
    // The arguments of the last one.
    QVariantList lastArguments() const { return m_last; }

public Q_SLOTS:
    void onSignal(const QDBusMessage& message);

private:
    int m_count = 0;
    QVariantList m_last;
};

} // namespace TrayTest
