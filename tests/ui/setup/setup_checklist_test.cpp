// The Setup checklist against a real engine over fakes of the desktop's services: each line shows
// the state of its fact (a table of the facts each line can meet), each fix changes the fact through
// the engine and the line follows, a fix that fails leaves the line as it was, the folder is listed
// once per showing unless "Try Again" asks again, and a line that becomes done loses its button.

#include "engine/Notifier.h"
#include "harness/EngineHarness.h"
#include "harness/WindowGrabs.h"
#include "stores/Preferences.h"
#include "ui/panel/ToneLabel.h"
#include "ui/setup/ChecklistItem.h"
#include "ui/setup/SetupChecklist.h"

#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace EngineTest;
using namespace Qt::StringLiterals;

namespace {

class SetupChecklistTest : public ::testing::Test
{
protected:
    ~SetupChecklistTest() override
    {
        delete checklist.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    SetupChecklist& show()
    {
        checklist = new SetupChecklist(engine());
        checklist->resize(284, 320);
        checklist->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(checklist.data()));
        return *checklist;
    }

    ShieldEngine& engine() { return harness.engine(); }

    // Where the screenshot folder is, a regular file: it can be neither listed nor watched, whoever
    // runs the test (permissions do not stop root).
    void blockScreenshotFolder()
    {
        QDir(harness.screenshotFolder()).removeRecursively();
        writeFile(harness.screenshotFolder(), "not a folder");
    }

    bool settled(SetupChecklist& shown)
    {
        return shown.folderAccess() != SetupChecklist::FolderAccess::unchecked;
    }

    EngineHarness harness;
    QPointer<SetupChecklist> checklist;
};

struct LineCase
{
    const char* name;
    // Sets the fact up before the engine is made, and on the engine made.
    std::function<void(EngineHarness&)> arrange;
    std::function<void(ShieldEngine&)> adjust;
    std::function<ChecklistItem*(SetupChecklist&)> line;
    bool done;
    // The button's title while not done; empty: no button.
    QString button;
    // A part of the detail.
    QString detail;
};

TEST_F(SetupChecklistTest, EachLineShowsTheStateOfItsFact)
{
    const auto folder = [](SetupChecklist& c) { return c.folderItem(); };
    const auto thumbnail = [](SetupChecklist& c) { return c.thumbnailItem(); };
    const auto clipboard = [](SetupChecklist& c) { return c.clipboardItem(); };
    const auto notifications = [](SetupChecklist& c) { return c.notificationsItem(); };
    const auto login = [](SetupChecklist& c) { return c.loginItem(); };
    const auto nothing = [](EngineHarness&) {};
    const auto asMade = [](ShieldEngine&) {};
    const auto unreadable = [](EngineHarness& h) {
        QDir(h.screenshotFolder()).removeRecursively();
        writeFile(h.screenshotFolder(), "not a folder");
    };
    const auto thumbnailShown = [](EngineHarness& h) {
        h.screenshotService->setHasFloatingThumbnail(true);
        h.screenshotService->setShowsFloatingThumbnailValue(true);
    };
    const LineCase cases[] = {
        {"folder readable", nothing, asMade, folder, true, {}, u"~/Pictures/Screenshots"_s},
        {"folder not made yet",
         [](EngineHarness& h) { QDir(h.screenshotFolder()).removeRecursively(); },
         asMade,
         folder,
         true,
         {},
         u"~/Pictures/Screenshots (made with the first screenshot)"_s},
        {"folder unreadable", unreadable, asMade, folder, false, u"Try Again"_s, u"~/Pictures/Screenshots"_s},
        {"thumbnail shown", thumbnailShown, asMade, thumbnail, false, u"Turn Off"_s,
         u"Dragging the thumbnail"_s},
        {"thumbnail off",
         [](EngineHarness& h) { h.screenshotService->setHasFloatingThumbnail(true); },
         asMade,
         thumbnail,
         true,
         {},
         u"Dragging the thumbnail"_s},
        {"clipboard guarded", nothing, asMade, clipboard, true, {}, u"Images you copy are checked"_s},
        {"clipboard not guarded", nothing, [](ShieldEngine& e) { e.preferences().setGuardsClipboard(false); },
         clipboard, false, u"Turn On"_s, u"Images you copy are checked"_s},
        {"clipboard not watchable",
         [](EngineHarness& h) { h.clipboard->setCanWatch(false); },
         asMade,
         clipboard,
         false,
         {},
         u"This session doesn't let apps watch the clipboard"_s},
        {"notification server", nothing, asMade, notifications, true, {}, u"A quick heads-up with Undo"_s},
        {"no notification server",
         [](EngineHarness& h) { h.notifications->setAvailable(false); },
         asMade,
         notifications,
         false,
         {},
         u"No notification service is running on this desktop."_s},
        {"login item missing", nothing, asMade, login, false, u"Enable"_s,
         u"Stay protected after a restart."_s},
        {"login item in place",
         [](EngineHarness& h) { h.loginItem->setEnabled(true); },
         asMade,
         login,
         true,
         {},
         u"Stay protected after a restart."_s},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        EngineHarness fresh;
        c.arrange(fresh);
        ShieldEngine& made = fresh.makeEngine();
        c.adjust(made);
        SetupChecklist shown(made);
        shown.resize(284, 320);
        shown.show();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return shown.folderAccess() != SetupChecklist::FolderAccess::unchecked; }));
        ChecklistItem* item = c.line(shown);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->isDone(), c.done);
        EXPECT_EQ(item->statusSymbol()->accessibleName(), c.done ? u"Done"_s : u"Not done yet"_s);
        EXPECT_EQ(item->statusSymbol()->symbolName(), c.done ? u"checkmark.circle.fill"_s : u"circle"_s);
        EXPECT_TRUE(item->detail().contains(c.detail)) << item->detail().toStdString();
        EXPECT_EQ(item->showsAction(), !c.button.isEmpty());
        if (!c.button.isEmpty()) {
            EXPECT_EQ(item->action()->text(), c.button);
            EXPECT_EQ(item->action()->accessibleName(), c.button);
            EXPECT_TRUE(item->action()->isEnabled());
            EXPECT_FALSE(item->action()->toolTip().isEmpty());
        }
        UiTest::grab(shown, u"setup-checklist-"_s + QString::fromLatin1(c.name).replace(u' ', u'-'));
    }
}

TEST_F(SetupChecklistTest, LinesInTheirOrderWithoutAThumbnailWhereTheDesktopHasNone)
{
    harness.makeEngine();
    SetupChecklist& shown = show();
    QStringList titles;
    for (ChecklistItem* item : shown.items())
        titles.append(item->title());
    EXPECT_EQ(titles, (QStringList{u"Screenshot folder"_s, u"Copied screenshots"_s, u"Notifications"_s,
                                   u"Open at login"_s}));
    EXPECT_EQ(shown.thumbnailItem(), nullptr);
    // A view never outlives the engine it shows: its folder check may still be on its way.
    delete checklist.data();

    harness.screenshotService->setHasFloatingThumbnail(true);
    harness.makeEngine();
    SetupChecklist withThumbnail(engine());
    ASSERT_NE(withThumbnail.thumbnailItem(), nullptr);
    EXPECT_EQ(withThumbnail.items().at(1), withThumbnail.thumbnailItem());
}

TEST_F(SetupChecklistTest, AnUnreadableFolderIsListedOncePerShowingAndAgainOnTryAgain)
{
    blockScreenshotFolder();
    harness.makeEngine();
    checklist = new SetupChecklist(engine());
    SetupChecklist& shown = *checklist;
    ChecklistItem* line = shown.folderItem();
    // Until the listing has answered there is nothing to press; it starts when the list shows.
    EXPECT_FALSE(line->isDone());
    EXPECT_FALSE(line->showsAction());
    EXPECT_EQ(shown.folderChecks(), 0);
    shown.show();
    EXPECT_EQ(shown.folderChecks(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled(shown); }));
    EXPECT_EQ(shown.folderAccess(), SetupChecklist::FolderAccess::refused);
    EXPECT_EQ(shown.folderChecks(), 1);
    EXPECT_TRUE(line->showsAction());
    EXPECT_EQ(line->action()->text(), u"Try Again"_s);

    // Shown again, the known answer stands.
    shown.hide();
    shown.show();
    shown.refresh();
    QTest::qWait(50);
    EXPECT_EQ(shown.folderChecks(), 1);

    // The user fixes the folder and tries again.
    QFile::remove(harness.screenshotFolder());
    QDir().mkpath(harness.screenshotFolder());
    QSignalSpy answered(&shown, &SetupChecklist::folderAccessChanged);
    QTest::mouseClick(line->action(), Qt::LeftButton);
    EXPECT_EQ(shown.folderChecks(), 2);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return shown.folderAccess() == SetupChecklist::FolderAccess::granted; }));
    EXPECT_TRUE(line->isDone());
    // The button fades out and is gone.
    EXPECT_FALSE(line->showsAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !line->action()->isVisible(); }));
}

TEST_F(SetupChecklistTest, TheFirstScreenshotMakingTheFolderKeepsTheLineDone)
{
    QDir(harness.screenshotFolder()).removeRecursively();
    harness.makeEngine();
    SetupChecklist& shown = show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled(shown); }));
    EXPECT_EQ(shown.folderAccess(), SetupChecklist::FolderAccess::waiting);
    EXPECT_TRUE(shown.folderItem()->isDone());

    QDir().mkpath(harness.screenshotFolder());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.folderAccess() == SetupChecklist::FolderAccess::granted; },
                                10000));
    EXPECT_TRUE(shown.folderItem()->isDone());
    EXPECT_EQ(shown.folderItem()->detail(), u"~/Pictures/Screenshots"_s);
}

TEST_F(SetupChecklistTest, FixesChangeTheFactAndTheLineFollows)
{
    harness.screenshotService->setHasFloatingThumbnail(true);
    harness.screenshotService->setShowsFloatingThumbnailValue(true);
    harness.makeEngine();
    engine().preferences().setGuardsClipboard(false);
    SetupChecklist& shown = show();

    // The thumbnail: busy while the screenshot tool switches it, done when it is off.
    harness.screenshotService->hold();
    QPushButton* turnOff = shown.thumbnailItem()->action();
    QTest::mouseClick(turnOff, Qt::LeftButton);
    EXPECT_EQ(turnOff->text(), u"Turning Off..."_s);
    EXPECT_FALSE(turnOff->isEnabled());
    EXPECT_TRUE(shown.isWorkingOnThumbnail());
    harness.screenshotService->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isWorkingOnThumbnail(); }));
    EXPECT_TRUE(shown.thumbnailItem()->isDone());
    EXPECT_EQ(harness.screenshotService->switchCalls(), QList<bool>{false});

    QTest::mouseClick(shown.clipboardItem()->action(), Qt::LeftButton);
    EXPECT_TRUE(engine().preferences().guardsClipboard());
    EXPECT_TRUE(shown.clipboardItem()->isDone());

    QTest::mouseClick(shown.loginItem()->action(), Qt::LeftButton);
    EXPECT_EQ(harness.loginItem->registerCount(), 1);
    EXPECT_TRUE(engine().launchesAtLogin());
    EXPECT_TRUE(shown.loginItem()->isDone());

    ASSERT_TRUE(QTest::qWaitFor([&] { return settled(shown); }));
    // With every line done, no buttons remain.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        for (ChecklistItem* item : shown.items()) {
            if (!item->isDone() || (item->action() && item->action()->isVisible()))
                return false;
        }
        return true;
    }));
    UiTest::grab(shown, u"setup-checklist-all-done"_s);
}

TEST_F(SetupChecklistTest, FixesThatFailLeaveTheLineAsItWas)
{
    harness.screenshotService->setHasFloatingThumbnail(true);
    harness.screenshotService->setShowsFloatingThumbnailValue(true);
    harness.screenshotService->setFailing(true);
    harness.loginItem->setFailing(true);
    harness.makeEngine();
    SetupChecklist& shown = show();
    QSignalSpy beeps(&engine(), &ShieldEngine::beepRequested);

    QTest::mouseClick(shown.thumbnailItem()->action(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isWorkingOnThumbnail(); }));
    EXPECT_FALSE(shown.thumbnailItem()->isDone());
    EXPECT_EQ(shown.thumbnailItem()->action()->text(), u"Turn Off"_s);
    EXPECT_TRUE(shown.thumbnailItem()->action()->isEnabled());

    QTest::mouseClick(shown.loginItem()->action(), Qt::LeftButton);
    EXPECT_EQ(beeps.size(), 1);
    EXPECT_FALSE(shown.loginItem()->isDone());
    EXPECT_TRUE(shown.loginItem()->showsAction());
}

TEST_F(SetupChecklistTest, LinesFollowChangesMadeElsewhere)
{
    harness.makeEngine();
    SetupChecklist& shown = show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled(shown); }));

    harness.notifications->setAvailable(false);
    EXPECT_FALSE(shown.notificationsItem()->isDone());
    harness.notifications->setAvailable(true);
    EXPECT_TRUE(shown.notificationsItem()->isDone());

    // The Settings window's switches.
    engine().preferences().setGuardsClipboard(false);
    EXPECT_FALSE(shown.clipboardItem()->isDone());
    engine().setLaunchesAtLogin(true);
    EXPECT_TRUE(shown.loginItem()->isDone());

    // The screenshot tool now saves elsewhere: that folder is listed afresh.
    const QString elsewhere = harness.home() + u"/Captures"_s;
    writeFile(elsewhere, "not a folder");
    harness.screenshotService->setScreenshotFolder(QUrl::fromLocalFile(elsewhere));
    engine().refreshSystemState();
    EXPECT_EQ(shown.folderItem()->detail(), u"~/Captures"_s);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return shown.folderAccess() == SetupChecklist::FolderAccess::refused; }));
    EXPECT_FALSE(shown.folderItem()->isDone());
}

TEST_F(SetupChecklistTest, ALongFolderPathIsShortenedInTheMiddleAndReadWhole)
{
    const QString longPath =
        harness.home() + u"/"_s + QStringList(12, u"nested-folder"_s).join(u'/') + u"/Screenshot Drop"_s;
    harness.screenshotService->setScreenshotFolder(QUrl::fromLocalFile(longPath));
    harness.makeEngine();
    SetupChecklist& shown = show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled(shown); }));
    const QString full = u"~/"_s + QStringList(12, u"nested-folder"_s).join(u'/') +
                         u"/Screenshot Drop (made with the first screenshot)"_s;
    EXPECT_EQ(shown.folderItem()->detail(), full);
    EXPECT_EQ(shown.folderItem()->detailLabel()->accessibleName(), full);
    const QString drawn = shown.folderItem()->detailLabel()->text();
    EXPECT_TRUE(drawn.contains(QChar(0x2026))) << drawn.toStdString();
    EXPECT_TRUE(drawn.startsWith(u"~/nested"_s)) << drawn.toStdString();
    EXPECT_TRUE(drawn.endsWith(u"Drop (made with the first screenshot)"_s)) << drawn.toStdString();
    EXPECT_LE(drawn.count(u'\n'), 1) << "two lines at most: " << drawn.toStdString();
    EXPECT_EQ(shown.folderItem()->detailLabel()->toolTip(), full) << "the cut detail is read whole";
    // Nothing runs past the line's edge.
    QLabel* label = shown.folderItem()->detailLabel();
    EXPECT_LE(label->geometry().right(), shown.folderItem()->width());
    UiTest::grab(shown, u"setup-checklist-long-path"_s);
}

} // namespace
