// The freedesktop notification server over a real session bus, with a server of the test's own on
// another connection: what goes out with Notify, which ActionInvoked signals are believed, and
// whether notifications can be shown at all (on a bus of the test's own, whose activatable
// services the test decides).

#include "fakes/LogCapture.h"
#include "platform/DBusNotificationServer.h"
#include "platform/notification-server/TestNotificationServer.h"
#include "platform/private-bus/PrivateBus.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Checks the D-Bus client against servers the tests run themselves on other connections, so calls
// and signals pass through a real bus and arrive only while the event loop turns. The fixture
// creates the client first; a test then starts the server, waits until the client has seen its
// owner, and compares what each side recorded. Results come back through resultOf, which turns the
// event loop until the future is finished and gives nullopt for a time-out as well as for a failed
// call. The availability tests leave the session bus alone and use a private bus or none.
template <typename T> std::optional<T> resultOf(QFuture<std::optional<T>> future)
{
    if (!QTest::qWaitFor([&] { return future.isFinished(); }))
        return std::nullopt;
    return future.result();
}

using Action = std::pair<quint32, QString>;

class NotificationServerBusTest : public ::testing::Test
{
protected:
    // The client is made while no server of the test's own is up, so each test that starts one
    // also checks that an owner appearing later is noticed. A failed assertion here keeps the test
    // body from running.
    void SetUp() override
    {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
        client = std::make_unique<DBusNotificationServer>();
        QObject::connect(client.get(), &NotificationServer::actionInvoked, client.get(),
                         [this](quint32 id, const QString& key) {
                             actions.append({id, key});
                         });
    }

    // The wait is needed because the client learns of the owner through the bus. An action sent
    // before that would come from a sender the client does not know yet.
    void startServer()
    {
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(QTest::qWaitFor([&] { return client->owner() == server.uniqueName(); }));
    }

    // This text also names the server's connection in Qt: ANewOwnerReplacesTheOldOne looks the
    // connection up by it, so both places must change together.
    TestNotificationServer server{QStringLiteral("notification-server")};
    std::unique_ptr<DBusNotificationServer> client;
    QList<Action> actions;
};

TEST_F(NotificationServerBusTest, WithoutAServerNothingAnswers)
{
    // Must exist before the calls below, since it is what collects their messages. The calls are
    // awaited one after the other, which fixes the order of the two entries.
    LogCapture log;
    EXPECT_TRUE(client->owner().isEmpty());
    EXPECT_EQ(resultOf(client->capabilities()), std::nullopt);
    EXPECT_EQ(resultOf(client->notify({})), std::nullopt);
    // The notifier goes on without an answer; each failed call is logged once, with the bus's reason.
    const QStringList logged = log.texts("kelvane.platform");
    ASSERT_EQ(logged.size(), 2);
    EXPECT_TRUE(logged.at(0).contains("GetCapabilities") && logged.at(0).contains("ServiceUnknown"))
        << logged.at(0).toStdString();
    EXPECT_TRUE(logged.at(1).contains("Notify")) << logged.at(1).toStdString();
}

TEST_F(NotificationServerBusTest, NotifyCarriesEveryArgument)
{
    startServer();
    EXPECT_EQ(resultOf(client->capabilities()), (QStringList{"actions", "body"}));

    NotificationServer::Notification notification;
    notification.appName = "Kelvane";
    notification.appIcon = "com.quenby.Kelvane";
    notification.summary = "1 secret blacked out";
    notification.body = "AWS access key. The screenshot file is now clean.";
    // Keys and labels alternate: "restore" is the key that comes back in ActionInvoked, "Undo" the
    // text on its button.
    notification.actions = {"restore", "Undo", "review", "Review"};
    notification.hints = {{"urgency", QVariant::fromValue(uchar(1))}, {"suppress-sound", true}};
    // The same notification is sent twice, and the ids 1 and 2 show that the second is a new one
    // and does not replace the first.
    EXPECT_EQ(resultOf(client->notify(notification)), 1u);
    EXPECT_EQ(resultOf(client->notify(notification)), 2u);

    ASSERT_EQ(server.calls().size(), 2);
    const TestNotificationServer::Call& call = server.calls().at(0);
    EXPECT_EQ(call.appName, notification.appName);
    EXPECT_EQ(call.replacesID, 0u);
    EXPECT_EQ(call.appIcon, notification.appIcon);
    EXPECT_EQ(call.summary, notification.summary);
    EXPECT_EQ(call.body, notification.body);
    EXPECT_EQ(call.actions, notification.actions);
    // In the protocol, -1 leaves the time-out to the server, just as a replaced id of 0 asks for a
    // new notification.
    EXPECT_EQ(call.expireTimeout, -1);
    // The notifications protocol carries the urgency as a byte; other integer types are ignored by servers.
    EXPECT_EQ(call.hints.value("urgency").metaType(), QMetaType::fromType<uchar>());
    EXPECT_EQ(call.hints.value("suppress-sound"), QVariant(true));
}

TEST_F(NotificationServerBusTest, OnlyTheServersOwnActionsAreBelieved)
{
    startServer();
    const QString forgerName = QStringLiteral("forger");
    // A connection of its own gets its own unique name. The bus itself stamps the sender on each
    // message, so the forger can copy path, interface and member, but not the sender.
    QDBusConnection forger = QDBusConnection::connectToBus(QDBusConnection::SessionBus, forgerName);
    ASSERT_TRUE(forger.isConnected());

    QDBusMessage broadcast = QDBusMessage::createSignal(
        TestNotificationServer::path, TestNotificationServer::service, QStringLiteral("ActionInvoked"));
    broadcast << quint32(1) << QStringLiteral("restore");
    // A broadcast reaches only connections whose match rules fit it, while a targeted signal is
    // delivered by address. The client therefore has to check the sender itself and cannot leave
    // that to its match rule.
    QDBusMessage targeted = QDBusMessage::createTargetedSignal(
        QDBusConnection::sessionBus().baseService(), TestNotificationServer::path,
        TestNotificationServer::service, QStringLiteral("ActionInvoked"));
    targeted << quint32(1) << QStringLiteral("restore");
    ASSERT_TRUE(forger.send(broadcast));
    ASSERT_TRUE(forger.send(targeted));
    // A round trip to the bus: the forged signals are on their way to us before the server's.
    forger.interface()->serviceOwner(TestNotificationServer::service);

    // The id is the forged one but the key differs, so the recorded action tells which signal was
    // accepted.
    server.invokeAction(1, QStringLiteral("review"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !actions.isEmpty(); }));
    // The first action ends the wait above; this pause gives a further one time to show up before
    // the list is compared.
    QTest::qWait(100);
    EXPECT_EQ(actions, QList<Action>{Action(1, "review")});
    QDBusConnection::disconnectFromBus(forgerName);
}

TEST_F(NotificationServerBusTest, ANewOwnerReplacesTheOldOne)
{
    startServer();
    // Set up after startServer, so the first owner's arrival is not counted. The two changes
    // expected below are the loss of the name and the replacement taking it.
    QSignalSpy changes(client.get(), &NotificationServer::serverChanged);
    server.releaseName();
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->owner().isEmpty(); }));

    TestNotificationServer replacement(QStringLiteral("replacement-server"));
    ASSERT_TRUE(replacement.start());
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->owner() == replacement.uniqueName(); }));
    EXPECT_EQ(changes.size(), 2);

    // The first server is still on the bus but no longer owns the name.
    server.invokeAction(1, QStringLiteral("restore"));
    // A round trip on the first server's own connection: its signal has reached the bus before the
    // replacement sends one. Both use the key "restore", so the ids 1 and 7 tell them apart.
    QDBusConnection(QStringLiteral("notification-server"))
        .interface()
        ->serviceOwner(TestNotificationServer::service);
    replacement.invokeAction(7, QStringLiteral("restore"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !actions.isEmpty(); }));
    QTest::qWait(100);
    EXPECT_EQ(actions, QList<Action>{Action(7, "restore")});
}

// Availability is true while a server owns the name or the bus could start one. By hand it goes
// false, true, false; activatable it is true throughout; installed meanwhile it goes false, true
// and stays true after the server quits.
TEST(NotificationServerAvailability, FollowsTheOwnerAndWhatTheBusCanStart)
{
    const struct
    {
        const char* name;
        bool installedBefore;
        bool installedMeanwhile;
    } cases[] = {
        {"started by hand", false, false},
        {"activatable", true, false},
        {"installed while it ran", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrivateBus bus;
        if (c.installedBefore) {
            ASSERT_TRUE(bus.addActivatableService(TestNotificationServer::service));
        }
        ASSERT_TRUE(bus.start());
        DBusNotificationServer client(bus.connect(QStringLiteral("client")));
        QSignalSpy changes(&client, &NotificationServer::isAvailableChanged);
        EXPECT_EQ(client.isAvailable(), c.installedBefore);

        TestNotificationServer server(QStringLiteral("availability-server"));
        ASSERT_TRUE(server.start(bus.address()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return client.owner() == server.uniqueName(); }));
        EXPECT_TRUE(client.isAvailable());
        if (c.installedMeanwhile) {
            ASSERT_TRUE(bus.addActivatableService(TestNotificationServer::service));
            // The running bus has to read its service files again to learn of the one just added.
            ASSERT_TRUE(bus.reload());
        }

        // A server the bus can start again stays available when the running one quits.
        server.stop();
        ASSERT_TRUE(QTest::qWaitFor([&] { return client.owner().isEmpty(); }));
        const bool activatable = c.installedBefore || c.installedMeanwhile;
        EXPECT_EQ(client.isAvailable(), activatable);
        // Only real changes may be signalled: started by hand gives true then false, activatable
        // gives nothing, and installed meanwhile gives a single true.
        QList<QVariant> expected;
        if (!c.installedBefore)
            expected.append(true);
        if (!activatable)
            expected.append(false);
        QList<QVariant> seen;
        for (const QList<QVariant>& change : std::as_const(changes))
            seen.append(change.at(0));
        EXPECT_EQ(seen, expected);
    }
}

TEST(NotificationServerAvailability, NoBusNoNotifications)
{
    // Looking up a name that was never connected yields a disconnected connection, which the
    // constructor and isAvailable must cope with.
    DBusNotificationServer client(QDBusConnection(QStringLiteral("never connected")));
    EXPECT_FALSE(client.isAvailable());
}

} // namespace
