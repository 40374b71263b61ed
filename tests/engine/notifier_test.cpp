// The notifier over a notification server in memory: the catch texts, what is posted, and which
// of the user's choices reach the engine.

#include "engine/Notifier.h"
#include "fakes/FakeNotificationServer.h"
#include "stores/JournalEntry.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Continuations run from the event loop, also for futures that are ready at once.
void settle()
{
    // A fixed wait rather than a condition, because some tests expect that nothing happens and so
    // have no event to wait for.
    QTest::qWait(50);
}

// Makes one finding per title; rule, category and rectangle are the same for all. The fresh id is
// what lets the tests tell which entry an action belongs to.
JournalEntry entryWith(CaptureSource source, const QStringList& titles)
{
    JournalEntry entry;
    entry.id = QUuid::createUuid();
    entry.date = QDateTime::currentDateTimeUtc();
    entry.source = source;
    for (const QString& title : titles)
        entry.findings.append(Finding::make("cloud.aws", title, RuleCategory::cloud, QRectF(1, 2, 30, 8)));
    return entry;
}

TEST(NotifierTextTest, TitleCountsTheFindings)
{
    EXPECT_EQ(Notifier::catchTitle(1), QStringLiteral("1 secret blacked out"));
    EXPECT_EQ(Notifier::catchTitle(3), QStringLiteral("3 secrets blacked out"));
}

// One row of the table below: the first three fields are passed to catchBody, and expected is the
// whole resulting text in UTF-8.
struct BodyCase
{
    CaptureSource source;
    bool copiedToClipboard;
    Notifier::FileOutcome file;
    const char* expected;
};

// The body never calls a screenshot clean that was not written, nor one that was kept beside its
// clean copy.
TEST(NotifierTextTest, BodyFollowsTheSourceAndWhereTheCleanCopyWent)
{
    using File = Notifier::FileOutcome;
    // For a file, the outcome is weighed together with copying. Replaced and savedBeside give the
    // clipboard sentence once the image was copied, savedBesideInstead gives the same text either
    // way, and notWritten names the place where the clean image can still be found: the Journal,
    // or the clipboard if copied.
    const BodyCase cases[] = {
        {CaptureSource::clipboard, true, File::replaced, "AWS key. Your clipboard now holds the clean copy."},
        {CaptureSource::clipboard, false, File::replaced, "AWS key."},
        {CaptureSource::file, true, File::replaced,
         "AWS key. Clean copy is on your clipboard, ready to paste."},
        {CaptureSource::file, false, File::replaced, "AWS key. The screenshot file is now clean."},
        {CaptureSource::file, true, File::savedBeside,
         "AWS key. Clean copy is on your clipboard, ready to paste."},
        {CaptureSource::file, false, File::savedBeside, "AWS key. A clean copy was saved beside it."},
        {CaptureSource::file, false, File::savedBesideInstead,
         "AWS key. This image format cannot be written here, so a clean copy was saved beside it."},
        {CaptureSource::file, true, File::savedBesideInstead,
         "AWS key. This image format cannot be written here, so a clean copy was saved beside it."},
        {CaptureSource::file, false, File::notWritten,
         "AWS key. The clean file could not be written; the clean image is in the Journal."},
        {CaptureSource::file, true, File::notWritten,
         "AWS key. The clean file could not be written; the clean copy is on your clipboard."},
    };
    for (const BodyCase& c : cases) {
        // All rows share one EXPECT, so the trace is what tells which row failed.
        SCOPED_TRACE(rawValue(c.source).toStdString() + (c.copiedToClipboard ? " copied " : " not copied ") +
                     std::to_string(int(c.file)));
        EXPECT_EQ(Notifier::catchBody("AWS key", c.source, c.copiedToClipboard, c.file),
                  QString::fromUtf8(c.expected));
    }
}

// Joins a configured notifier to a fake server and collects in actions whatever the notifier
// reports. Tests post through post(), play the user with server->invokeAction(), and then compare
// the list.
class NotifierTest : public ::testing::Test
{
protected:
    NotifierTest() : server(std::make_shared<FakeNotificationServer>()), notifier(server)
    {
        notifier.configure();
        notifier.setOnAction([this](const Notifier::Action& action) { actions.append(action); });
    }

    // Posts a catch and returns the id the server gave it.
    quint32 post(const JournalEntry& entry, bool copied = false)
    {
        notifier.notifyCatch(entry, copied);
        // The notifier learns the id in a continuation, so without this wait a choice made right
        // after posting could arrive before the id is known.
        settle();
        return server->lastID();
    }

    // Declared before notifier because members are initialised in this order and the notifier is
    // built from this pointer.
    std::shared_ptr<FakeNotificationServer> server;
    Notifier notifier;
    QList<Notifier::Action> actions;
};

TEST_F(NotifierTest, CatchIsPostedWithItsTextsActionsAndNoSound)
{
    // Two of the three findings share a title: the count in the summary is still 3. The body is
    // compared through entry.summary(), so this test does not fix how repeated titles are worded.
    const JournalEntry entry = entryWith(CaptureSource::file, {"AWS key", "AWS key", "Stripe key"});
    post(entry, true);
    ASSERT_EQ(server->posted().size(), 1);
    const NotificationServer::Notification& posted = server->posted().at(0);
    EXPECT_EQ(posted.summary, QStringLiteral("3 secrets blacked out"));
    EXPECT_EQ(posted.body,
              entry.summary() + QStringLiteral(". Clean copy is on your clipboard, ready to paste."));
    // The list alternates key and label, as the notification protocol wants it: "default" is a
    // click on the notification itself, and "restore" is the button labelled Undo.
    EXPECT_EQ(posted.actions, (QStringList{"default", "Review", "restore", "Undo", "review", "Review"}));
    EXPECT_EQ(posted.hints.value("suppress-sound"), QVariant(true));
    // The protocol defines urgency as a byte, where 1 is normal. The type is checked apart from
    // the value, since a QVariant holding an int would convert and pass the value check alone.
    EXPECT_EQ(posted.hints.value("urgency").metaType(), QMetaType::fromType<uchar>());
    EXPECT_EQ(posted.hints.value("urgency").value<uchar>(), 1);
}

TEST_F(NotifierTest, BodyIsEscapedOnlyForServersThatReadMarkup)
{
    const JournalEntry entry = entryWith(CaptureSource::clipboard, {"<b>Tom & Jerry</b>"});
    post(entry, /*copied=*/true);
    // The same entry is posted before and after this change, so the notifier has to follow the
    // capabilities the server has now, without being built or configured again.
    server->setCapabilities({"actions", "body", "body-markup"});
    post(entry, /*copied=*/true);
    ASSERT_EQ(server->posted().size(), 2);
    EXPECT_EQ(server->posted().at(0).body, "<b>Tom & Jerry</b>. Your clipboard now holds the clean copy.");
    EXPECT_EQ(server->posted().at(1).body,
              "&lt;b&gt;Tom &amp; Jerry&lt;/b&gt;. Your clipboard now holds the clean copy.");
}

// The choices for the two entries are interleaved, and each id is used twice, so an id must stay
// known after its first action. A key the notifier does not know, "something-else", ends up as a
// review.
TEST_F(NotifierTest, ChoicesBecomeActionsForTheirEntry)
{
    const JournalEntry first = entryWith(CaptureSource::file, {"AWS key"});
    const JournalEntry second = entryWith(CaptureSource::clipboard, {"Stripe key"});
    const quint32 firstID = post(first);
    const quint32 secondID = post(second);

    server->invokeAction(firstID, "restore");
    server->invokeAction(secondID, "review");
    server->invokeAction(firstID, "default");
    server->invokeAction(secondID, "something-else");
    EXPECT_EQ(actions, (QList<Notifier::Action>{
                           Notifier::Action::restore(first.id), Notifier::Action::review(second.id),
                           Notifier::Action::review(first.id), Notifier::Action::review(second.id)}));
}

TEST_F(NotifierTest, ActionsForIdsNotPostedHereAreIgnored)
{
    const quint32 id = post(entryWith(CaptureSource::file, {"AWS key"}));
    server->invokeAction(id + 1, "restore");
    // The protocol never gives 0 as the id of a notification.
    server->invokeAction(0, "restore");
    EXPECT_TRUE(actions.isEmpty());
}

TEST_F(NotifierTest, IdsOfAnEarlierServerMeanNothingToTheNextOne)
{
    const quint32 id = post(entryWith(CaptureSource::file, {"AWS key"}));
    // A server that starts afresh may give an old number to a different notification, so the ids
    // known so far have to be dropped. The second half shows that posting and restoring still work
    // afterwards.
    server->restart();
    server->invokeAction(id, "restore");
    EXPECT_TRUE(actions.isEmpty());

    const JournalEntry later = entryWith(CaptureSource::file, {"AWS key"});
    const quint32 laterID = post(later);
    server->invokeAction(laterID, "restore");
    EXPECT_EQ(actions, QList<Notifier::Action>{Notifier::Action::restore(later.id)});
}

TEST_F(NotifierTest, WithoutACallbackOrBeforeConfigureNothingHappens)
{
    const quint32 id = post(entryWith(CaptureSource::file, {"AWS key"}));
    // Removed only after posting, so the id is known and the missing callback is the one thing
    // that stops the action.
    notifier.setOnAction({});
    server->invokeAction(id, "restore");

    // A server of its own keeps the unconfigured notifier apart from the fixture's. Its callback
    // appends to the same list, which must still be empty at the end.
    auto other = std::make_shared<FakeNotificationServer>();
    Notifier unconfigured(other);
    unconfigured.setOnAction([this](const Notifier::Action& action) { actions.append(action); });
    unconfigured.notifyCatch(entryWith(CaptureSource::file, {"AWS key"}), false);
    settle();
    other->invokeAction(other->lastID(), "restore");
    EXPECT_TRUE(actions.isEmpty());
}

TEST_F(NotifierTest, NothingIsPostedWithoutAServerOrWhenItFails)
{
    for (const bool available : {false, true}) {
        SCOPED_TRACE(available ? "failing server" : "no server");
        // The one flag drives both settings: false means no server and no failure, true means a
        // server that is there but fails.
        server->setAvailable(available);
        server->setFailing(available);
        post(entryWith(CaptureSource::file, {"AWS key"}));
        EXPECT_TRUE(server->posted().isEmpty());
    }
}

TEST_F(NotifierTest, PermissionIsNotApplicableAndTheServerDecidesWhetherNotificationsShow)
{
    // Freedesktop servers ask nobody: the windows' permission checks read as allowed and never as
    // refused, with or without a server; whether one is there is a separate, observable fact.
    QSignalSpy changes(&notifier, &Notifier::canShowNotificationsChanged);
    // Starts with the state the fake server is already in, so the first round must not emit a
    // change.
    for (const bool available : {true, false, true}) {
        SCOPED_TRACE(available ? "server" : "no server");
        server->setAvailable(available);
        EXPECT_EQ(notifier.canShowNotifications(), available);
        EXPECT_EQ(notifier.authorizationStatus(), Notifier::AuthorizationStatus::notApplicable);
        QFuture<bool> authorized = notifier.isAuthorized();
        // Checked before result(), which would block on an unfinished future. No event loop runs
        // in between, so the answer has to be ready at once.
        ASSERT_TRUE(authorized.isFinished());
        EXPECT_TRUE(authorized.result());
        QFuture<bool> denied = notifier.isDenied();
        ASSERT_TRUE(denied.isFinished());
        EXPECT_FALSE(denied.result());
    }
    // Three calls to setAvailable but two signals: false from the second round and true from the
    // third.
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes.at(0).at(0), QVariant(false));
    EXPECT_EQ(changes.at(1).at(0), QVariant(true));
}

} // namespace
