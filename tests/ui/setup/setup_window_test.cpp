// The Setup window against a real engine over temporary stores: its size and its two halves, "Done"
// (and Return anywhere) writing hasFinishedSetup to the settings file and closing the window, so
// that the next start opens no Setup, while closing it otherwise leaves setup unfinished; opening
// it reads the desktop's settings again. The window is grabbed before and after a test shot, in
// light and dark, and in German.

#include "detection/recognition/TextRecognizer.h"
#include "harness/EngineHarness.h"
#include "harness/WindowGrabs.h"
#include "stores/Preferences.h"
#include "ui/setup/ChecklistItem.h"
#include "ui/setup/SetupChecklist.h"
#include "ui/setup/SetupWindow.h"
#include "ui/setup/TestShotStage.h"
#include "ui/shared/FindingChips.h"
#include "ui/shell/WindowAccounting.h"
#include "ui/shell/WindowRouter.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace EngineTest;
using namespace Qt::StringLiterals;

namespace {

class SetupWindowTest : public ::testing::Test
{
protected:
    ~SetupWindowTest() override
    {
        router.reset();
        delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ShieldEngine& engine() { return harness.engine(); }

    // The application as it starts: an engine over the stored settings and the router's launch
    // step; the Setup window it opened, if any.
    QWidget* launch()
    {
        router.reset();
        harness.recognizer->setLines(secretLines());
        harness.makeEngine();
        router = std::make_unique<WindowRouter>(engine(), accounting);
        router->openWindowsAtLaunch();
        return router->window(AppWindow::setup);
    }

    SetupWindow& openWindow()
    {
        harness.recognizer->setLines(secretLines());
        harness.makeEngine();
        window = new SetupWindow(engine());
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.data()));
        return *window;
    }

    QVariant stored(const QString& key)
    {
        return QSettings(harness.settingsPath(), QSettings::IniFormat).value(key);
    }

    static bool closed(QPointer<QWidget> widget)
    {
        return QTest::qWaitFor([&] { return widget.isNull(); });
    }

    EngineHarness harness;
    WindowAccounting accounting;
    std::unique_ptr<WindowRouter> router;
    QPointer<SetupWindow> window;
};

TEST_F(SetupWindowTest, IsAsWideAsItsContentWithTheChecklistBesideTheTestShot)
{
    SetupWindow& shown = openWindow();
    EXPECT_EQ(shown.width(), SetupWindow::contentWidth);
    EXPECT_GE(shown.height(), SetupWindow::minimumContentHeight);
    EXPECT_EQ(shown.windowTitle(), u"Welcome to Kelvane"_s);
    EXPECT_EQ(shown.titleLabel()->text(), u"Keep secrets out of your screenshots"_s);
    // The checklist's column on the left, the stage on the right.
    const QRect checklist(shown.checklist()->mapTo(&shown, QPoint()), shown.checklist()->size());
    const QRect stage(shown.testShotStage()->mapTo(&shown, QPoint()), shown.testShotStage()->size());
    EXPECT_LE(checklist.right(), SetupWindow::columnWidth);
    EXPECT_GT(stage.left(), SetupWindow::columnWidth);
    EXPECT_EQ(stage.right(), shown.width() - 1);
    EXPECT_EQ(shown.doneButton()->accessibleName(), u"Done"_s);
    EXPECT_EQ(shown.doneButton()->toolTip(), u"Close setup. Kelvane keeps running in the tray."_s);
    for (QAbstractButton* button : shown.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&shown))
            EXPECT_FALSE(button->accessibleName().isEmpty()) << button->text().toStdString();
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return shown.checklist()->folderAccess() != SetupChecklist::FolderAccess::unchecked; }));
    UiTest::grab(shown, u"setup-window"_s);
}

TEST_F(SetupWindowTest, DoneFinishesSetupForGoodAndTheNextStartOpensNoSetup)
{
    QPointer<QWidget> setup = launch();
    ASSERT_TRUE(setup);
    auto* shown = qobject_cast<SetupWindow*>(setup.data());
    ASSERT_NE(shown, nullptr);
    QTest::mouseClick(shown->doneButton(), Qt::LeftButton);
    EXPECT_TRUE(engine().preferences().hasFinishedSetup());
    EXPECT_TRUE(closed(setup));
    EXPECT_EQ(stored(u"hasFinishedSetup"_s).toBool(), true);

    EXPECT_EQ(launch(), nullptr);
}

TEST_F(SetupWindowTest, ReturnAnywhereInTheWindowIsDone)
{
    QPointer<QWidget> setup = launch();
    ASSERT_TRUE(setup);
    auto* shown = qobject_cast<SetupWindow*>(setup.data());
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    // Focus on another button: Return still means "Done".
    shown->testShotStage()->button()->setFocus();
    QTest::keyClick(shown->testShotStage()->button(), Qt::Key_Return);
    EXPECT_TRUE(engine().preferences().hasFinishedSetup());
    EXPECT_TRUE(closed(setup));
}

TEST_F(SetupWindowTest, KeyboardFocusStartsOnDoneSoReturnChangesNothingInTheSystem)
{
    QPointer<QWidget> setup = launch();
    ASSERT_TRUE(setup);
    const bool launchedAtLogin = engine().launchesAtLogin();
    auto* shown = qobject_cast<SetupWindow*>(setup.data());
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }));
    ASSERT_EQ(QApplication::focusWidget(), shown->doneButton());
    QTest::keyClick(shown->doneButton(), Qt::Key_Return);
    EXPECT_TRUE(closed(setup));
    EXPECT_EQ(engine().launchesAtLogin(), launchedAtLogin);
}

TEST_F(SetupWindowTest, ClosingItOtherwiseLeavesSetupUnfinished)
{
    QPointer<QWidget> setup = launch();
    ASSERT_TRUE(setup);
    ASSERT_TRUE(setup->close());
    EXPECT_TRUE(closed(setup));
    EXPECT_FALSE(engine().preferences().hasFinishedSetup());
    EXPECT_FALSE(stored(u"hasFinishedSetup"_s).toBool());

    EXPECT_NE(launch(), nullptr);
}

TEST_F(SetupWindowTest, OpeningReadsTheDesktopsSettingsAgain)
{
    harness.makeEngine();
    ASSERT_FALSE(engine().launchesAtLogin());
    // The user added Kelvane to the session's startup programs meanwhile.
    harness.loginItem->setEnabled(true);
    window = new SetupWindow(engine());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    EXPECT_TRUE(engine().launchesAtLogin());
    EXPECT_TRUE(window->checklist()->loginItem()->isDone());
}

TEST_F(SetupWindowTest, GrabbedAfterATestShotWithTheRealRecognizer)
{
    ShieldEngine::Dependencies dependencies = harness.dependencies();
    dependencies.recognizer = TextRecognizer::standard();
    harness.makeEngine(std::move(dependencies));
    window = new SetupWindow(engine());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    SetupWindow& shown = *window;
    TestShotStage* stage = shown.testShotStage();
    stage->setTiming({.flashRise = 0,
                      .flashHold = 0,
                      .flashFall = 0,
                      .firstBoxDelay = 0,
                      .boxInterval = 0,
                      .outputDelay = 0,
                      .outputFade = 0});
    QSignalSpy finished(stage, &TestShotStage::runFinished);
    QTest::mouseClick(stage->button(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 30000));
    ASSERT_TRUE(stage->showsOutput());
    ASSERT_FALSE(stage->chips()->chips().isEmpty());
    // Springs still settling are let settle before the picture.
    QTest::qWait(600);
    UiTest::grab(shown, u"setup-window-after-test-shot"_s);
}

TEST_F(SetupWindowTest, GrabbedInGermanBeforeAndAfterATestShot)
{
    UiTest::ScopedLanguage german(u"de"_s);
    ASSERT_TRUE(german.isLoaded());
    ShieldEngine::Dependencies dependencies = harness.dependencies();
    dependencies.recognizer = TextRecognizer::standard();
    harness.makeEngine(std::move(dependencies));
    window = new SetupWindow(engine());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    SetupWindow& shown = *window;
    EXPECT_EQ(shown.width(), SetupWindow::contentWidth);
    EXPECT_EQ(shown.doneButton()->text(), u"Fertig"_s);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return shown.checklist()->folderAccess() != SetupChecklist::FolderAccess::unchecked; }));
    UiTest::grab(shown, u"setup-window-de"_s);

    TestShotStage* stage = shown.testShotStage();
    QSignalSpy finished(stage, &TestShotStage::runFinished);
    QTest::mouseClick(stage->button(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 30000));
    EXPECT_TRUE(stage->subtitle().startsWith(u"4 Geheimnisse in "_s)) << stage->subtitle().toStdString();
    EXPECT_EQ(shown.width(), SetupWindow::contentWidth);
    QTest::qWait(600);
    UiTest::grab(shown, u"setup-window-de-after-test-shot"_s);
}

} // namespace
