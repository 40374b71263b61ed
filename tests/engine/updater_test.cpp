// Update scheduling with a clock that tests move and a feed in memory: when a background check is
// due, what the user's own check answers, and how a found update is announced.

#include "core/Json.h"
#include "engine/Updater.h"
#include "fakes/FakeUpdateFeed.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Continuations run from the event loop, also for futures that are ready at once.
void settle()
{
    // Spins the event loop for 50 ms. Tests call this after starting a check and before looking at
    // results, since the answer is not there when the call returns.
    QTest::qWait(50);
}

const QUrl feedURL("https://updates.example.org/kelvane/feed.json");

// The page address is the same for each version, so two calls with equal versions give equal
// releases and the tests can compare them directly.
FeedRelease release(const char* version)
{
    return {QVersionNumber::fromString(QString::fromLatin1(version)), QUrl("https://example.org/releases")};
}

// Gives each test its own settings file, clock and feed. Tests prepare the file with setting(),
// make an Updater over it, start a check, settle(), then look at the updater, the file and the
// feed's count. A feed address is stored up front, so a test about its absence has to clear it.
class UpdaterTest : public ::testing::Test
{
protected:
    UpdaterTest() : settingsPath(folder.filePath("Kelvane.conf")), feed(std::make_shared<FakeUpdateFeed>())
    {
        setting(Updater::feedURLKey, feedURL.toString());
    }

    void setting(const QString& key, const QVariant& value)
    {
        // Syncing puts the value in the file before an Updater is made over the same path.
        auto settings = SettingsFile::open(settingsPath);
        settings->setValue(key, value);
        settings->sync();
    }

    // Opens the settings anew, so a test sees what was stored and not what the updater reports.
    QVariant storedValue(const QString& key) const { return SettingsFile::open(settingsPath)->value(key); }

    std::unique_ptr<Updater> makeUpdater(bool inFocus = false)
    {
        // The updater shares the fixture's clock and feed: moving the clock ages its last check,
        // and a second updater in the same test adds to the same check count.
        auto updater = std::make_unique<Updater>(settingsPath, feed, clock);
        // Releases are compared with 1.2.0, so 1.3.0 is an update and 1.1.9 is not.
        updater->setCurrentVersion(QVersionNumber(1, 2, 0));
        updater->setIsInImmediateFocus([inFocus] { return inFocus; });
        return updater;
    }

    // Must stay declared before settingsPath, whose initializer asks this folder for the path.
    QTemporaryDir folder;
    QString settingsPath;
    ManualClock clock;
    std::shared_ptr<FakeUpdateFeed> feed;
};

TEST_F(UpdaterTest, FirstLaunchChecksAutomaticallyAndIsDue)
{
    auto updater = makeUpdater();
    EXPECT_TRUE(updater->checksAutomatically());
    EXPECT_FALSE(storedValue(Updater::checksAutomaticallyKey).isValid()); // the default is not written
    EXPECT_EQ(updater->lastCheckDate(), std::nullopt);

    updater->checkIfDue();
    settle();
    EXPECT_EQ(feed->requested(), QList<QUrl>{feedURL});
    // Asserted, not just expected, because the next line dereferences the optional.
    ASSERT_TRUE(updater->lastCheckDate());
    EXPECT_EQ(updater->lastCheckDate()->toSecsSinceEpoch(), clock.now().toSecsSinceEpoch());
}

// The limit is inclusive: at exactly 24 hours (86400 s) a check is due, at 23 it is not. The -2
// row stores a date two hours in the future, which counts as a recent check.
TEST_F(UpdaterTest, ABackgroundCheckIsDueOnceADayHasPassed)
{
    const struct
    {
        qint64 hoursAgo;
        bool due;
    } cases[] = {{1, false}, {23, false}, {24, true}, {25, true}, {-2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hoursAgo);
        setting(Updater::lastCheckDateKey, Json::dateValue(clock.now().addSecs(-c.hoursAgo * 3600)));
        // The feed lives through all rows, so each row counts only the checks added since this
        // point.
        const int before = feed->checkCount();
        auto updater = makeUpdater();
        updater->checkIfDue();
        settle();
        EXPECT_EQ(feed->checkCount() - before, c.due ? 1 : 0);
    }
}

// 1e17 is a finite number and still refused, so testing for nan and infinity alone would not be
// enough. A refused date leaves the check due, as on a first launch.
TEST_F(UpdaterTest, ALastCheckDateNoCheckCouldHaveWrittenCountsAsNone)
{
    // The settings file may be edited by hand; these numbers once overflowed the conversion.
    for (const char* stored : {"1e300", "-1e300", "1e17", "nan", "inf"}) {
        SCOPED_TRACE(stored);
        setting(Updater::lastCheckDateKey, QString::fromLatin1(stored));
        const int before = feed->checkCount();
        auto updater = makeUpdater();
        EXPECT_EQ(updater->lastCheckDate(), std::nullopt);
        updater->checkIfDue();
        settle();
        EXPECT_EQ(feed->checkCount() - before, 1);
    }
}

TEST_F(UpdaterTest, AFailedCheckStillCountsAsTheDaysCheck)
{
    feed->setFailing(true);
    auto updater = makeUpdater();
    updater->checkIfDue();
    settle();
    // One hour after the failure the second call is not due and the count stays 1. The next step
    // brings the total to 25 hours, and the count rises to 2.
    clock.advanceMs(3600 * 1000);
    updater->checkIfDue();
    settle();
    EXPECT_EQ(feed->checkCount(), 1);
    clock.advanceMs(24 * 3600 * 1000);
    updater->checkIfDue();
    settle();
    EXPECT_EQ(feed->checkCount(), 2);
}

TEST_F(UpdaterTest, WithAutomaticChecksOffOnlyTheUserChecks)
{
    setting(Updater::checksAutomaticallyKey, false);
    auto updater = makeUpdater();
    EXPECT_FALSE(updater->checksAutomatically());
    updater->checkIfDue();
    settle();
    EXPECT_EQ(feed->checkCount(), 0);

    QSignalSpy finished(updater.get(), &Updater::userCheckFinished);
    updater->checkForUpdates();
    settle();
    EXPECT_EQ(feed->checkCount(), 1);
    EXPECT_EQ(finished.size(), 1);
}

// The setting is already true by default, so the first assignment writes the key without a signal.
// Going to false and back to true then gives the two signals expected.
TEST_F(UpdaterTest, EveryAssignmentWritesTheKeyAndChangesNotify)
{
    auto updater = makeUpdater();
    QSignalSpy changed(updater.get(), &Updater::checksAutomaticallyChanged);
    updater->setChecksAutomatically(true);
    EXPECT_EQ(storedValue(Updater::checksAutomaticallyKey), QVariant(true));
    updater->setChecksAutomatically(false);
    EXPECT_EQ(storedValue(Updater::checksAutomaticallyKey), QVariant(false));
    updater->setChecksAutomatically(true);
    EXPECT_EQ(storedValue(Updater::checksAutomaticallyKey), QVariant(true));
    EXPECT_EQ(changed.size(), 2);
    EXPECT_TRUE(makeUpdater()->checksAutomatically());
}

TEST_F(UpdaterTest, AnUpdateFoundInTheBackgroundWaitsUntilTheUserHasSeenIt)
{
    // In front, a window is asked to show it at once; in either case the panel keeps it until the
    // user has attended to it, so an update that no window took up is not lost.
    for (const bool inFront : {false, true}) {
        SCOPED_TRACE(inFront ? "in front" : "in the background");
        // The round before stored the current time as its check date. Without removing it, the
        // second round's background check would not be due.
        SettingsFile::open(settingsPath)->remove(Updater::lastCheckDateKey);
        feed->setRelease(release("1.3.0"));
        auto updater = makeUpdater(inFront);
        QSignalSpy shown(updater.get(), &Updater::showUpdate);
        QSignalSpy available(updater.get(), &Updater::updateAvailableChanged);
        updater->checkIfDue();
        settle();
        EXPECT_TRUE(updater->updateAvailable());
        EXPECT_EQ(updater->availableUpdate(), release("1.3.0"));
        ASSERT_EQ(shown.size(), inFront ? 1 : 0);
        if (inFront) {
            EXPECT_EQ(shown.at(0).at(0).value<FeedRelease>(), release("1.3.0"));
        }

        // Attending clears the update; doing so again changes nothing. The signal therefore comes
        // twice in all: once when the update is found and once when it is cleared.
        updater->userDidAttend();
        EXPECT_FALSE(updater->updateAvailable());
        updater->userDidAttend();
        EXPECT_EQ(available.size(), 2);
    }
}

// QVersionNumber orders 1.2 just below 1.2.0, so the shorter spelling is not taken for an update
// either.
TEST_F(UpdaterTest, TheSameOrAnOlderVersionIsNoUpdate)
{
    for (const char* version : {"1.2.0", "1.2", "1.1.9"}) {
        SCOPED_TRACE(version);
        feed->setRelease(release(version));
        auto updater = makeUpdater();
        updater->checkForUpdates();
        settle();
        EXPECT_FALSE(updater->updateAvailable());
        EXPECT_EQ(updater->availableUpdate(), std::nullopt);
    }
}

// The rounds follow each other with no clock movement, yet each one with a feed reaches it: a
// user's check does not wait for the day to pass.
TEST_F(UpdaterTest, TheUsersCheckSaysWhatItFound)
{
    const struct
    {
        const char* name;
        std::optional<FeedRelease> release;
        bool hasFeed;
        Updater::CheckResult result;
        // Why it failed, as the user is told.
        QString reason;
    } cases[] = {
        {"newer", release("2.0"), true, Updater::CheckResult::updateFound, {}},
        {"same", release("1.2.0"), true, Updater::CheckResult::upToDate, {}},
        {"unreadable feed", std::nullopt, true, Updater::CheckResult::failed,
         QString::fromLatin1(FakeUpdateFeed::failureReason)},
        {"no feed address", release("2.0"), false, Updater::CheckResult::noFeed, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setting(Updater::feedURLKey, c.hasFeed ? feedURL.toString() : QString());
        if (c.release)
            feed->setRelease(*c.release);
        // Set in every round, so the failure of the third row does not carry over into the fourth.
        // A row without a release is the one that fails.
        feed->setFailing(!c.release);
        const int checksBefore = feed->checkCount();
        auto updater = makeUpdater();
        QSignalSpy finished(updater.get(), &Updater::userCheckFinished);
        QSignalSpy shown(updater.get(), &Updater::showUpdate);
        updater->checkForUpdates();
        settle();
        // Reading at(0) below needs this signal. Its first argument is the result, its second the
        // reason, which is empty unless the check failed.
        ASSERT_EQ(finished.size(), 1);
        EXPECT_EQ(finished.at(0).at(0).value<Updater::CheckResult>(), c.result);
        EXPECT_EQ(finished.at(0).at(1).toString(), c.reason);
        EXPECT_EQ(updater->hasFeed(), c.hasFeed);
        EXPECT_EQ(feed->checkCount() - checksBefore, c.hasFeed ? 1 : 0);
        const bool found = c.result == Updater::CheckResult::updateFound;
        EXPECT_EQ(shown.size(), found ? 1 : 0);
        // What was found waits in the panel as well until the user has attended to it.
        EXPECT_EQ(updater->updateAvailable(), found);
    }
}

// A release address is needed before anything starts: no request, no change of the checking state
// and no stored date.
TEST_F(UpdaterTest, WithoutAFeedNothingIsCheckedAndTheDayIsNotUsedUp)
{
    setting(Updater::feedURLKey, QString());
    auto updater = makeUpdater();
    QSignalSpy checking(updater.get(), &Updater::isCheckingChanged);
    updater->checkIfDue();
    settle();
    EXPECT_EQ(feed->checkCount(), 0);
    EXPECT_TRUE(checking.isEmpty());
    EXPECT_EQ(updater->lastCheckDate(), std::nullopt);

    // Once a feed is set, the first chance to check uses it.
    setting(Updater::feedURLKey, feedURL.toString());
    // The clock has not moved. Had the earlier call stored a date, this check would not be due and
    // the count would stay 0.
    auto configured = makeUpdater();
    configured->checkIfDue();
    settle();
    EXPECT_EQ(feed->checkCount(), 1);
}

TEST_F(UpdaterTest, AUserCheckDuringABackgroundCheckIsAnsweredByIt)
{
    feed->setRelease(release("1.2.0"));
    auto updater = makeUpdater();
    QSignalSpy finished(updater.get(), &Updater::userCheckFinished);
    QSignalSpy checking(updater.get(), &Updater::isCheckingChanged);
    // Holding the answer keeps the background check running while the user asks. Otherwise the two
    // calls might not overlap.
    feed->setHoldsAnswers(true);
    updater->checkIfDue();
    updater->checkForUpdates();
    EXPECT_TRUE(updater->isChecking());
    // The user's call joins the running check, so the state has changed only once so far; the
    // second change comes when the answer is released.
    EXPECT_EQ(checking.size(), 1);
    feed->answerHeldChecks();
    settle();
    EXPECT_FALSE(updater->isChecking());
    ASSERT_EQ(checking.size(), 2);
    EXPECT_EQ(checking.at(0).at(0), QVariant(true));
    EXPECT_EQ(checking.at(1).at(0), QVariant(false));
    EXPECT_EQ(feed->checkCount(), 1);
    // The one request answers both callers, and the user is told once. Version 1.2.0 equals the
    // current one, hence upToDate.
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.at(0).at(0).value<Updater::CheckResult>(), Updater::CheckResult::upToDate);
}

} // namespace
