// The notifier end to end on a private session bus, with a notification server of the test's own:
// a catch is posted, the user's Undo comes back as a restore of that entry, and signals that only
// look like the server's are ignored.

#include "engine/Notifier.h"
#include "platform/DBusNotificationServer.h"
#include "platform/notification-server/TestNotificationServer.h"
#include "stores/JournalEntry.h"

#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

JournalEntry clipboardCatch()
{
    JournalEntry entry;
    entry.id = QUuid::createUuid();
    entry.date = QDateTime::currentDateTimeUtc();
    entry.source = CaptureSource::clipboard;
    entry.findings.append(
        Finding::make("payments.stripe", "Stripe key", RuleCategory::payments, {0, 0, 40, 10}));
    return entry;
}

class NotifierBusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto center = std::make_shared<DBusNotificationServer>();
        client = center.get();
        notifier = std::make_unique<Notifier>(center);
        notifier->configure();
        notifier->setOnAction([this](const Notifier::Action& action) { actions.append(action); });
    }

    void startServer()
    {
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(QTest::qWaitFor([&] { return client->owner() == server.uniqueName(); }));
    }

    // Posts a catch and waits until the server has it and the notifier has its id.
    quint32 post(const JournalEntry& entry)
    {
        const qsizetype before = server.calls().size();
        notifier->notifyCatch(entry, true);
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.calls().size() > before; }));
        // Our side learns the id from the reply, which is on its way once the server recorded the call.
        QTest::qWait(100);
        return quint32(server.calls().size()); // the test server counts ids from 1
    }

    // A signal from `sender` that says the user chose `key` on notification `id`.
    static void sendActionFrom(QDBusConnection sender, quint32 id, const QString& key, bool targeted)
    {
        QDBusMessage signal =
            targeted
                ? QDBusMessage::createTargetedSignal(
                      QDBusConnection::sessionBus().baseService(), TestNotificationServer::path,
                      TestNotificationServer::service, QStringLiteral("ActionInvoked"))
                : QDBusMessage::createSignal(TestNotificationServer::path, TestNotificationServer::service,
                                             QStringLiteral("ActionInvoked"));
        signal << id << key;
        sender.send(signal);
        // A round trip to the bus: this signal is on its way before anything sent after it.
        sender.interface()->serviceOwner(TestNotificationServer::service);
    }

    TestNotificationServer server{QStringLiteral("notification-server")};
    DBusNotificationServer* client = nullptr;
    std::unique_ptr<Notifier> notifier;
    QList<Notifier::Action> actions;
};

TEST_F(NotifierBusTest, CatchIsPostedAndUndoRestoresItsEntry)
{
    startServer();
    const JournalEntry entry = clipboardCatch();
    const quint32 id = post(entry);
    ASSERT_EQ(server.calls().size(), 1);
    EXPECT_EQ(server.calls().at(0).summary, QStringLiteral("1 secret blacked out"));
    EXPECT_EQ(server.calls().at(0).body,
              QStringLiteral("Stripe key. Your clipboard now holds the clean copy."));

    server.invokeAction(id, QStringLiteral("restore"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return actions.size() == 1; }));
    server.invokeAction(id, QStringLiteral("default"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return actions.size() == 2; }));
    EXPECT_EQ(actions, (QList<Notifier::Action>{Notifier::Action::restore(entry.id),
                                                Notifier::Action::review(entry.id)}));
}

TEST_F(NotifierBusTest, ForgedActionsAndUnknownIdsAreIgnored)
{
    startServer();
    const JournalEntry entry = clipboardCatch();
    const quint32 id = post(entry);

    const QString forgerName = QStringLiteral("forger");
    QDBusConnection forger = QDBusConnection::connectToBus(QDBusConnection::SessionBus, forgerName);
    ASSERT_TRUE(forger.isConnected());
    sendActionFrom(forger, id, QStringLiteral("restore"), false);
    sendActionFrom(forger, id, QStringLiteral("restore"), true);
    // The real server, but for a notification that is not ours.
    sendActionFrom(QDBusConnection(QStringLiteral("notification-server")), id + 41, QStringLiteral("restore"),
                   false);

    server.invokeAction(id, QStringLiteral("review"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !actions.isEmpty(); }));
    QTest::qWait(100);
    EXPECT_EQ(actions, QList<Notifier::Action>{Notifier::Action::review(entry.id)});
    QDBusConnection::disconnectFromBus(forgerName);
}

TEST_F(NotifierBusTest, NotificationsCanShowWhileAServerIsOnTheBus)
{
    QSignalSpy changes(notifier.get(), &Notifier::canShowNotificationsChanged);
    EXPECT_FALSE(notifier->canShowNotifications());

    startServer();
    EXPECT_TRUE(notifier->canShowNotifications());

    // Nothing is posted while there is no server, and nothing breaks.
    server.stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->owner().isEmpty(); }));
    EXPECT_FALSE(notifier->canShowNotifications());
    notifier->notifyCatch(clipboardCatch(), true);
    QTest::qWait(200);
    EXPECT_EQ(server.calls().size(), 0);
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes.at(0).at(0), QVariant(true));
    EXPECT_EQ(changes.at(1).at(0), QVariant(false));
}

} // namespace
