// The engine's state: construction and start, applying the preferences, the protection level and
// open capture paths, the latest entry and window requests, maintenance, and the system-state and
// clipboard operations. The file events are faked here, so the test can see what is watched.

#include "engine/ClipboardGuard.h"
#include "engine/FolderWatcher.h"
#include "engine/Updater.h"
#include "stores/AppLanguage.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"
#include "stores/SettingsFile.h"
#include "harness/EngineHarness.h"

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace EngineTest;

namespace {

// Drives one engine through its public calls and compares its state with what the harness's fakes
// were told. A test sets up the fakes, makes the engine, changes preferences or fakes, and then
// reads the state or counts signals. Two kinds of change need different steps: followed
// preferences reach the watcher, the scanner and the recognizer only after nextTurn(), while
// changes in the faked system state are picked up by refreshSystemState() within the call. The
// engine reads some fakes while it is constructed, so those must be set before makeEngine().
class EngineStateTest : public ::testing::Test
{
protected:
    // With start false the engine is only constructed, which lets a test look at it before it has
    // a watcher, a guard or rules. Tests that need a clock or a folder of their own go to the
    // harness directly instead.
    ShieldEngine& makeEngine(bool start = true)
    {
        return harness.makeEngine(harness.dependencies(/*fakeFileEvents=*/true), start);
    }
    ShieldEngine& engine() { return harness.engine(); }
    FakeFileEventSource& fileEvents() { return *harness.fileEvents(); }
    // A source that is not running counts as watching nothing, whatever folders it was last given.
    QStringList watched() { return fileEvents().isRunning() ? fileEvents().folders() : QStringList(); }
    // One turn of the event loop, where re-applications of the preferences run.
    void nextTurn() { settle(0); }

    EngineHarness harness;
};

TEST_F(EngineStateTest, ConstructionReadsSystemStateAndWaitsForStart)
{
    // Set before the engine exists, because the expectations below are about what its constructor
    // reads, with no refresh in between.
    harness.screenshotService->setHasFloatingThumbnail(true);
    harness.screenshotService->setShowsFloatingThumbnailValue(true);
    harness.loginItem->setEnabled(true);
    makeEngine(/*start=*/false);

    EXPECT_EQ(engine().screenshotFolder(), QUrl::fromLocalFile(harness.screenshotFolder()));
    EXPECT_TRUE(engine().showsFloatingThumbnail());
    EXPECT_TRUE(engine().launchesAtLogin());
    EXPECT_EQ(engine().folderWatcher(), nullptr);
    EXPECT_EQ(engine().clipboardGuard(), nullptr);
    EXPECT_TRUE(engine().scanner().rules().isEmpty());
    EXPECT_EQ(engine().activeScans(), 0);
    EXPECT_EQ(engine().catchCount(), 0);
    EXPECT_FALSE(engine().latestEntryID());
    EXPECT_FALSE(engine().windowRequest());
    EXPECT_TRUE(QFileInfo(harness.journalDirectory()).isDir());

    // Without a guard, the clipboard operations do nothing.
    engine().copyText("hello");
    // Both calls must cope with the missing guard, as the interface can reach them before the
    // engine is started.
    engine().trustClipboard(2);
    EXPECT_TRUE(harness.clipboard->items().isEmpty());
}

TEST_F(EngineStateTest, StartWatchesGuardedSourcesAndChecksForUpdates)
{
    // Written to the settings file before the engine is made, since the update check under test
    // happens during the start.
    SettingsFile::open(harness.settingsPath())
        ->setValue(Updater::feedURLKey, "https://example.org/feed.json");
    makeEngine();
    EXPECT_FALSE(engine().scanner().rules().isEmpty());
    EXPECT_EQ(watched(), QStringList{harness.screenshotFolder()});
    ASSERT_NE(engine().clipboardGuard(), nullptr);
    EXPECT_TRUE(engine().clipboardGuard()->isPolling());
    EXPECT_TRUE(engine().updater().lastCheckDate());
}

// Paused at start: the scanner is still built, the journal pruned and updates checked, but no
// folder or clipboard is watched.
TEST_F(EngineStateTest, StartPausedBuildsScannerButWatchesNothing)
{
    {
        // These stores write to the same settings file and journal directory that the engine will
        // use. The block ends their life before the engine opens its own.
        Preferences preferences(harness.settingsPath());
        preferences.setIsPaused(true);
        Journal journal(harness.journalDirectory(), {});
        JournalEntry old;
        old.id = QUuid::createUuid();
        // Two days is 48 hours, twice the default retention, so the prune at start has to remove
        // this entry even though the engine is paused.
        old.date = QDateTime::currentDateTimeUtc().addDays(-2);
        old.displayName = "old.png";
        journal.createEntryDirectory(old.id);
        journal.insertEntry(0, old);
        journal.save();
    }
    SettingsFile::open(harness.settingsPath())
        ->setValue(Updater::feedURLKey, "https://example.org/feed.json");
    makeEngine();
    EXPECT_FALSE(engine().scanner().rules().isEmpty());
    EXPECT_FALSE(fileEvents().isRunning());
    EXPECT_FALSE(engine().clipboardGuard()->isPolling());
    EXPECT_TRUE(engine().journal().entries().isEmpty()) << "older than the default 24 hours";
    EXPECT_TRUE(engine().updater().lastCheckDate());
    EXPECT_EQ(engine().protectionLevel(), ProtectionLevel::paused);
}

TEST_F(EngineStateTest, FolderListedTwiceIsWatchedOnce)
{
    QDir().mkpath(harness.root() + "/extra");
    ShieldEngine::Dependencies dependencies = harness.dependencies(true);
    // The trailing slash spells the screenshot folder differently, so comparing the raw strings
    // would take it for a second folder.
    dependencies.downloadsFolder = harness.screenshotFolder() + "/";
    harness.makeEngine(std::move(dependencies));
    engine().preferences().setGuardsDownloads(true);
    // Together with the screenshot and downloads folders this makes five candidates: the
    // screenshot folder in three spellings and the extra folder twice. Two remain, each at the
    // place where it first came.
    engine().preferences().setExtraFolders(
        {harness.root() + "/extra", harness.screenshotFolder() + "/./", harness.root() + "/extra"});
    nextTurn();
    EXPECT_EQ(watched(), (QStringList{harness.screenshotFolder(), harness.root() + "/extra"}));
}

// Changes of the followed preferences are applied once per burst, on a later turn, never inside
// the setter; other settings are read where they are used.
TEST_F(EngineStateTest, PreferenceChangesApplyOncePerBurst)
{
    makeEngine();
    // Starts are counted relative to this value, because making the engine has already started the
    // source.
    const int starts = fileEvents().startCount();
    engine().preferences().setGuardsDownloads(true);
    engine().preferences().setExtraFolders({harness.root() + "/extra"});
    EXPECT_EQ(fileEvents().startCount(), starts) << "not applied inside the setter";
    nextTurn();
    // Two setters ran, yet the source was started once more, not twice: the burst was gathered
    // into one application.
    EXPECT_EQ(fileEvents().startCount(), starts + 1);
    EXPECT_EQ(watched(), (QStringList{harness.screenshotFolder(), harness.downloadsFolder(),
                                      harness.root() + "/extra"}));

    // Neither of these is a followed preference, so even after a turn the source has not been
    // started again.
    engine().preferences().setCopiesCleanImage(false);
    engine().preferences().setRetention(JournalRetention::oneHour);
    nextTurn();
    EXPECT_EQ(fileEvents().startCount(), starts + 1);

    const qsizetype rules = engine().scanner().rules().size();
    // The rule set is rebuilt on the next turn like the folders are, so the old number of rules
    // still holds right after the edit.
    engine().preferences().editDisabledRuleIDs([](QSet<QString>& ids) { ids.insert("pii.card"); });
    EXPECT_EQ(engine().scanner().rules().size(), rules);
    nextTurn();
    EXPECT_EQ(engine().scanner().rules().size(), rules - 1);
}

TEST_F(EngineStateTest, RecognizerReadsTheScriptsOfEnabledRulesAndOfTheInterface)
{
    makeEngine();
    // Fixes the interface language first. It counts towards the languages too, so a Chinese or
    // Japanese one on the test machine would spoil the first expectation.
    apply(AppLanguage::english, engine().preferences().settings());
    CustomRule japanese;
    japanese.id = QUuid::createUuid();
    japanese.kind = CustomRuleKind::exactText;
    japanese.value = QStringLiteral("顧客番号");
    CustomRule german = japanese;
    // The copy shares its kind with the Japanese rule but needs an id of its own to be a separate
    // rule.
    german.id = QUuid::createUuid();
    german.value = QStringLiteral("Kundennummer Müller");

    engine().preferences().setCustomRules({german});
    nextTurn();
    EXPECT_FALSE(harness.recognizer->languages().readsCJK()) << "accents need no second model";

    engine().preferences().editCustomRules([&](QList<CustomRule>& rules) { rules << japanese; });
    nextTurn();
    EXPECT_TRUE(harness.recognizer->languages().japanese);
    // The value is written in Han characters without any kana, so the text cannot tell the two
    // languages apart and both are turned on.
    EXPECT_TRUE(harness.recognizer->languages().chinese) << "Han alone may be either";

    // The Japanese rule was appended, so it is the last one. It stays in the list, but a disabled
    // rule no longer asks for its script.
    engine().preferences().editCustomRules([](QList<CustomRule>& rules) { rules.last().isEnabled = false; });
    nextTurn();
    EXPECT_FALSE(harness.recognizer->languages().readsCJK());

    // The interface language counts from the next application of the preferences.
    apply(AppLanguage::chinese, engine().preferences().settings());
    // An edit that changes nothing still schedules an application, and that is what makes the
    // engine read the new interface language.
    engine().preferences().editCustomRules([](QList<CustomRule>&) {});
    nextTurn();
    EXPECT_TRUE(harness.recognizer->languages().chinese);
    // Unlike Han text in a rule, the interface language is known exactly, so Chinese alone is
    // turned on.
    EXPECT_FALSE(harness.recognizer->languages().japanese);
}

// Pausing and switching a source off are separate ways to stop it: unpausing brings back what the
// switches allow, and with both switches off nothing runs although the engine is not paused.
TEST_F(EngineStateTest, PauseStopsAndResumesCaptureSources)
{
    makeEngine();
    engine().preferences().setIsPaused(true);
    nextTurn();
    EXPECT_FALSE(fileEvents().isRunning());
    EXPECT_FALSE(engine().clipboardGuard()->isPolling());

    engine().preferences().setIsPaused(false);
    nextTurn();
    EXPECT_EQ(watched(), QStringList{harness.screenshotFolder()});
    EXPECT_TRUE(engine().clipboardGuard()->isPolling());

    engine().preferences().setGuardsClipboard(false);
    engine().preferences().setGuardsScreenshotFolder(false);
    nextTurn();
    EXPECT_FALSE(engine().clipboardGuard()->isPolling());
    EXPECT_FALSE(fileEvents().isRunning());
}

TEST_F(EngineStateTest, ProtectionLevelAndOpenCapturePaths)
{
    harness.screenshotService->setHasFloatingThumbnail(true);
    makeEngine();
    const struct
    {
        // The number of open paths is one for an unguarded screenshot folder, one for a clipboard
        // that is switched off or cannot be watched, and one for a shown thumbnail. The third row
        // has all three and gives 3. A clipboard both switched off and unwatchable still counts
        // once. Pausing decides the level but adds nothing to the number: the second row is paused
        // with 0 open.
        bool paused, guardsScreenshots, guardsClipboard, thumbnail, clipboardWatchable;
        ProtectionLevel level;
        int open;
    } cases[] = {
        {false, true, true, false, true, ProtectionLevel::full, 0},
        {true, true, true, false, true, ProtectionLevel::paused, 0},
        {true, false, false, true, true, ProtectionLevel::paused, 3},
        {false, true, true, true, true, ProtectionLevel::partial, 1},
        {false, false, true, false, true, ProtectionLevel::partial, 1},
        {false, true, false, false, true, ProtectionLevel::partial, 1},
        // A session whose clipboard cannot be watched leaves that path open, switch or not.
        {false, true, true, false, false, ProtectionLevel::partial, 1},
        {false, true, false, false, false, ProtectionLevel::partial, 1},
        {false, false, false, true, true, ProtectionLevel::partial, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.paused << c.guardsScreenshots << c.guardsClipboard << c.thumbnail
                                        << c.clipboardWatchable);
        engine().preferences().setIsPaused(c.paused);
        engine().preferences().setGuardsScreenshotFolder(c.guardsScreenshots);
        engine().preferences().setGuardsClipboard(c.guardsClipboard);
        harness.screenshotService->setShowsFloatingThumbnailValue(c.thumbnail);
        harness.clipboard->setCanWatch(c.clipboardWatchable);
        // The thumbnail value was changed behind the engine's back, so it has to be read again. No
        // turn of the event loop is needed, as the level follows the preferences at once.
        engine().refreshSystemState();
        EXPECT_EQ(engine().protectionLevel(), c.level);
        EXPECT_EQ(engine().openCapturePathCount(), c.open);
    }
}

TEST_F(EngineStateTest, FloatingThumbnailNeverCountsWhereToolHasNone)
{
    harness.screenshotService->setHasFloatingThumbnail(false);
    // The tool reports the thumbnail as shown although it has none. The engine must let the
    // missing feature win, or this value would count as an open path and lower the level to
    // partial.
    harness.screenshotService->setShowsFloatingThumbnailValue(true);
    makeEngine();
    EXPECT_FALSE(engine().hasFloatingThumbnail());
    EXPECT_FALSE(engine().showsFloatingThumbnail());
    EXPECT_EQ(engine().protectionLevel(), ProtectionLevel::full);

    QSignalSpy spy(&engine(), &ShieldEngine::showsFloatingThumbnailChanged);
    engine().setShowsFloatingThumbnail(true);
    EXPECT_EQ(spy.count(), 0) << "not even for a moment";
    EXPECT_EQ(engine().openCapturePathCount(), 0);
}

TEST_F(EngineStateTest, ProtectionLevelNotifiesOnEveryInput)
{
    harness.screenshotService->setHasFloatingThumbnail(true);
    makeEngine();
    QSignalSpy spy(&engine(), &ShieldEngine::protectionLevelChanged);
    engine().preferences().setIsPaused(true);
    engine().preferences().setGuardsScreenshotFolder(false);
    engine().preferences().setGuardsClipboard(false);
    engine().preferences().setGuardsDownloads(true);
    // Four setters, three signals: guarding the downloads folder is not an input of the level. The
    // second and third signals come even though the level stays paused throughout, because the
    // number of open paths has changed.
    EXPECT_EQ(spy.count(), 3);
    harness.screenshotService->setShowsFloatingThumbnailValue(true);
    engine().refreshSystemState();
    EXPECT_EQ(spy.count(), 4);
}

TEST_F(EngineStateTest, LatestEntryFallsBackToNewest)
{
    harness.recognizer->setLines(secretLines());
    makeEngine();
    EXPECT_FALSE(engine().latestEntry());

    const JournalEntry first = harness.testShot();
    const JournalEntry second = harness.testShot();
    // The latest id follows the newer of the two shots, so the deletion below hits the very entry
    // it names.
    ASSERT_EQ(engine().latestEntryID(), second.id);
    EXPECT_EQ(engine().latestEntry()->id, second.id);

    QSignalSpy spy(&engine(), &ShieldEngine::latestEntryChanged);
    engine().deleteEntries({second.id}, nullptr);
    EXPECT_GE(spy.count(), 1);
    // The id named a deleted entry, so the newest one left in the journal takes its place; once
    // that is gone too, there is none.
    EXPECT_EQ(engine().latestEntry()->id, first.id);
    engine().deleteEntries({first.id}, nullptr);
    EXPECT_FALSE(engine().latestEntry());
}

TEST_F(EngineStateTest, OpenJournalPostsFreshRequests)
{
    makeEngine();
    // No entry has this id. The selection is stored as given, without being looked up in the
    // journal.
    const QUuid id = QUuid::createUuid();
    engine().openJournal(id);
    ASSERT_TRUE(engine().windowRequest());
    EXPECT_EQ(engine().windowRequest()->window, AppWindow::journal);
    EXPECT_EQ(engine().journalSelection(), id);
    const QUuid firstToken = engine().windowRequest()->token;

    QSignalSpy spy(&engine(), &ShieldEngine::windowRequestChanged);
    // The same window is asked for again. The fresh token makes it a new request, so the signal is
    // sent and a window that is already open can be brought up once more.
    engine().openJournal();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(engine().journalSelection(), id) << "kept without an id";
    EXPECT_NE(engine().windowRequest()->token, firstToken);

    engine().setWindowRequest(std::nullopt);
    EXPECT_FALSE(engine().windowRequest());
}

TEST_F(EngineStateTest, RequestSettersNotifyOnlyOnChange)
{
    makeEngine();
    QSignalSpy pane(&engine(), &ShieldEngine::settingsPaneChanged);
    QSignalSpy detector(&engine(), &ShieldEngine::detectorToRevealChanged);
    QSignalSpy selection(&engine(), &ShieldEngine::journalSelectionChanged);
    engine().setSettingsPane(SettingsPane::detectors);
    engine().setSettingsPane(SettingsPane::detectors);
    engine().setDetectorToReveal(QString("pii.card"));
    engine().setDetectorToReveal(QString("pii.card"));
    engine().setDetectorToReveal(std::nullopt);
    engine().setJournalSelection(std::nullopt);
    // The second of two equal values is silent. The pane changes once; the detector goes from none
    // to "pii.card" and back to none, which is twice; the selection was already empty, so clearing
    // it is no change.
    EXPECT_EQ(pane.count(), 1);
    EXPECT_EQ(detector.count(), 2);
    EXPECT_EQ(selection.count(), 0);
}

// "Review" on a catch notification opens the Journal on that entry.
TEST_F(EngineStateTest, ReviewActionOpensJournalOnEntry)
{
    harness.recognizer->setLines(secretLines());
    makeEngine();
    const QString path = harness.screenshotFolder() + "/Shot.png";
    writeFile(path, encode(screenshot(), "PNG"));
    // With the event source faked, writing the file is not enough to be noticed; the event is
    // delivered by hand, after the file is there to be read.
    fileEvents().deliver({FileEvent{path, FileEvent::ItemCreated | FileEvent::ItemIsFile}});
    ASSERT_TRUE(waitFor([&] { return harness.notifications->posted().size() == 1; }));

    harness.notifications->invokeAction(harness.notifications->lastID(), "review");
    // Checked without waiting: the action is carried out within invokeAction.
    ASSERT_TRUE(engine().windowRequest());
    EXPECT_EQ(engine().windowRequest()->window, AppWindow::journal);
    EXPECT_EQ(engine().journalSelection(), engine().journal().entries().first().id);
}

// Pruning follows the retention read at each maintenance run; changing it prunes nothing at once.
TEST_F(EngineStateTest, MaintenancePrunesByRetentionReadThen)
{
    harness.recognizer->setLines(secretLines());
    ManualClock clock(QDateTime::currentDateTimeUtc());
    ShieldEngine::Dependencies dependencies = harness.dependencies(true);
    dependencies.clock = &clock;
    harness.makeEngine(std::move(dependencies));
    harness.testShot();
    // Two hours is well within the default 24 hours but past the one hour chosen later, so the
    // same entry first survives and then goes.
    clock.advanceMs(2 * 3600 * 1000);

    engine().runMaintenance();
    EXPECT_EQ(engine().journal().entries().size(), 1);
    engine().preferences().setRetention(JournalRetention::oneHour);
    // Lets any application of the preferences run first, so that the entry's survival shows that
    // the change itself prunes nothing.
    nextTurn();
    EXPECT_EQ(engine().journal().entries().size(), 1);
    engine().runMaintenance();
    EXPECT_TRUE(engine().journal().entries().isEmpty());
}

TEST_F(EngineStateTest, RefreshFollowsChangedScreenshotFolderOnly)
{
    makeEngine();
    QSignalSpy folderSpy(&engine(), &ShieldEngine::screenshotFolderChanged);
    const int starts = fileEvents().startCount();
    engine().refreshSystemState();
    // A refresh that finds the same folder leaves the running source alone.
    EXPECT_EQ(fileEvents().startCount(), starts);
    EXPECT_EQ(folderSpy.count(), 0);

    const QString moved = harness.home() + "/Shots";
    harness.screenshotService->setScreenshotFolder(QUrl::fromLocalFile(moved));
    // Changed along with the folder, so that one refresh has to pick up both; the source is still
    // started only once.
    harness.loginItem->setEnabled(true);
    engine().refreshSystemState();
    EXPECT_EQ(folderSpy.count(), 1);
    EXPECT_EQ(engine().screenshotFolder(), QUrl::fromLocalFile(moved));
    EXPECT_EQ(fileEvents().startCount(), starts + 1);
    // The new folder replaces the old one instead of being watched beside it.
    EXPECT_EQ(watched(), QStringList{moved});
    EXPECT_TRUE(engine().launchesAtLogin());
}

TEST_F(EngineStateTest, FloatingThumbnailSwitchShowsAtOnceThenWhatHolds)
{
    harness.screenshotService->setHasFloatingThumbnail(true);
    harness.screenshotService->setShowsFloatingThumbnailValue(true);
    makeEngine();

    bool done = false;
    // The result arrives through a future whose continuation runs in the engine's context, so the
    // event loop must turn before done is set. The value expected on the next line is the wanted
    // one, shown before the switch has finished.
    engine().setShowsFloatingThumbnail(false).then(&engine(), [&] { done = true; });
    EXPECT_FALSE(engine().showsFloatingThumbnail());
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_FALSE(engine().showsFloatingThumbnail());
    EXPECT_EQ(harness.screenshotService->switchCalls(), QList<bool>{false});

    // A switch that does not take shows the wanted value first, then what holds.
    harness.screenshotService->setFailing(true);
    QSignalSpy spy(&engine(), &ShieldEngine::showsFloatingThumbnailChanged);
    done = false;
    engine().setShowsFloatingThumbnail(true).then(&engine(), [&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    // One signal for the wanted value, false to true, and one for the return to false after the
    // switch failed. The failed attempt is still among the recorded calls below.
    EXPECT_EQ(spy.count(), 2);
    EXPECT_FALSE(engine().showsFloatingThumbnail());
    EXPECT_EQ(harness.screenshotService->switchCalls(), (QList<bool>{false, true}));
}

TEST_F(EngineStateTest, LoginItemSwitchReportsRealStatus)
{
    makeEngine();
    QSignalSpy beep(&engine(), &ShieldEngine::beepRequested);
    engine().setLaunchesAtLogin(true);
    EXPECT_TRUE(engine().launchesAtLogin());
    EXPECT_EQ(beep.count(), 0);

    harness.loginItem->setFailing(true);
    engine().setLaunchesAtLogin(false);
    // Turning the login item off fails, so the engine beeps and goes on showing it as on, which is
    // what really holds.
    EXPECT_EQ(beep.count(), 1);
    EXPECT_TRUE(engine().launchesAtLogin());
}

TEST_F(EngineStateTest, CopyTextAndTrustClipboardGoThroughGuard)
{
    ManualClock clock(QDateTime::currentDateTimeUtc());
    ShieldEngine::Dependencies dependencies = harness.dependencies(true);
    dependencies.clock = &clock;
    harness.makeEngine(std::move(dependencies));

    engine().copyText("selected words");
    ASSERT_FALSE(harness.clipboard->items().isEmpty());
    EXPECT_EQ(harness.clipboard->items().first().second, "selected words");
    // The guard notes the change count of its own write. Matching the clipboard's count is how the
    // copied text is known as the engine's own and not another application's.
    EXPECT_EQ(engine().clipboardGuard()->ownChangeCount(), harness.clipboard->changeCount());

    engine().trustClipboard(15);
    // The clock stands still unless the test moves it, so the end of the trusted time can be
    // compared exactly.
    EXPECT_EQ(engine().clipboardGuard()->trustedUntil(), clock.now().addSecs(15));
    engine().trustClipboard(2);
    // The later call sets the end anew from now: 2 seconds, not the 15 still running and not 17.
    EXPECT_EQ(engine().clipboardGuard()->trustedUntil(), clock.now().addSecs(2)) << "a shorter time replaces";
}

// The Setup checklist tells a screenshot folder that is not there yet (GNOME makes it with the first
// screenshot) from one that cannot be watched.
TEST_F(EngineStateTest, ScreenshotFolderWatchedFollowsTheWatcher)
{
    makeEngine();
    QSignalSpy watchedChanged(&engine(), &ShieldEngine::isScreenshotFolderWatchedChanged);
    EXPECT_EQ(engine().downloadsFolder(), harness.downloadsFolder());
    EXPECT_TRUE(engine().screenshotFolderExists());
    EXPECT_TRUE(engine().isScreenshotFolderWatched());

    // The folder goes away: the source no longer watches it.
    ASSERT_TRUE(QDir(harness.screenshotFolder()).removeRecursively());
    // The faked source does not notice the removal by itself. Whether the folder exists is read
    // from the disk, whether it is watched comes from the source, so both have to be changed.
    fileEvents().setWatchedFolders({});
    EXPECT_FALSE(engine().screenshotFolderExists());
    EXPECT_FALSE(engine().isScreenshotFolderWatched());
    EXPECT_EQ(watchedChanged.count(), 1);

    // Paused, nothing is watched.
    ASSERT_TRUE(QDir().mkpath(harness.screenshotFolder()));
    // watched() gives the folders the engine asked for, which still include the screenshot folder
    // after the source lost it. Handing them back plays a source that has found the folder again.
    fileEvents().setWatchedFolders(watched());
    EXPECT_TRUE(engine().isScreenshotFolderWatched());
    engine().preferences().setIsPaused(true);
    nextTurn();
    EXPECT_FALSE(engine().isScreenshotFolderWatched());
}

} // namespace
