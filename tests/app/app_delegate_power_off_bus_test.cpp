// logind's power-off notice allows termination for the rest of the process. A private session bus
// stands in for the system bus; one connection plays logind, another an impostor.

#include "app/AppDelegate.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

void emitPrepareForShutdown(QDBusConnection& from, bool start)
{
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                     QStringLiteral("org.freedesktop.login1.Manager"),
                                                     QStringLiteral("PrepareForShutdown"));
    signal << start;
    ASSERT_TRUE(from.send(signal));
}

void sendOrdinaryQuit()
{
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
}

TEST(PowerOff, OnlyLogindsNoticeAllowsTermination)
{
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "needs a session bus";
    QDBusConnection logind = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "logind");
    QDBusConnection impostor = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "impostor");
    ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));

    int terminations = 0;
    AppDelegate delegate(QDBusConnection::sessionBus(), [&] { ++terminations; });
    delegate.startWatchingPowerOff();
    QWindow window;
    window.show();

    // A peer that does not own logind's name is not listened to, and neither is the notice that a
    // shut-down was called off.
    emitPrepareForShutdown(impostor, true);
    emitPrepareForShutdown(logind, false);
    QTest::qWait(300);
    EXPECT_FALSE(terminationAllowed());
    sendOrdinaryQuit();
    EXPECT_EQ(terminations, 0);
    EXPECT_FALSE(window.isVisible());

    window.show();
    emitPrepareForShutdown(logind, true);
    ASSERT_TRUE(QTest::qWaitFor([] { return terminationAllowed(); }, 3000));

    // From now on every quit request ends the process at once; windows are not closed first.
    for (int request = 1; request <= 2; ++request) {
        sendOrdinaryQuit();
        EXPECT_EQ(terminations, request);
    }
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(delegate.shouldTerminate(), AppDelegate::TerminateReply::terminateNow);

    QDBusConnection::disconnectFromBus("logind");
    QDBusConnection::disconnectFromBus("impostor");
}

} // namespace
