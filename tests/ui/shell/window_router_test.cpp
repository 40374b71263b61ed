// The window router against a real engine: each window opens once, counts while shown, goes away
// entirely when closed and starts afresh when opened again; one Preview per entry; the engine's
// window requests; the Setup window at launch; Ctrl+, from every window; remembered geometry.

#include "engine/Updater.h"
#include "harness/EngineHarness.h"
#include "harness/WindowGrabs.h"
#include "stores/Preferences.h"
#include "ui/journal/JournalSelection.h"
#include "ui/journal/JournalWindow.h"
#include "ui/preview/PreviewWindow.h"
#include "ui/setup/SetupWindow.h"
#include "ui/shared/ThumbnailCache.h"
#include "ui/shell/AppMenuCommands.h"
#include "ui/shell/UpdatePrompts.h"
#include "ui/shell/WindowAccounting.h"
#include "ui/shell/WindowRouter.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace EngineTest;

namespace {

struct WindowCase
{
    AppWindow window;
    const char* title;
    QSize size;
};

// The windows as they first open, before the user has moved or resized them.
const WindowCase windowCases[] = {
    {AppWindow::journal, "Journal", {900, 580}},
    {AppWindow::viewer, "Preview", {1100, 720}},
    {AppWindow::settings, "Kelvane Settings", {780, 580}},
    {AppWindow::setup, "Welcome to Kelvane", {SetupWindow::contentWidth, SetupWindow::minimumContentHeight}},
};

class WindowRouterTest : public ::testing::Test
{
protected:
    WindowRouterTest()
    {
        harness.makeEngine();
        router = std::make_unique<WindowRouter>(engine(), accounting);
    }

    ~WindowRouterTest() override
    {
        router.reset();
        // No test leaves a window behind, open or waiting to be deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    }

    ShieldEngine& engine() { return harness.engine(); }
    int openCount() const { return accounting.openAppWindowCount(); }

    // Closes the window as its close button does and waits until it has been deleted.
    static bool closeAndWait(QWidget* widget)
    {
        QPointer<QWidget> window(widget);
        if (!window->close())
            return false;
        return QTest::qWaitFor([&] { return window.isNull(); });
    }

    EngineHarness harness;
    WindowAccounting accounting;
    std::unique_ptr<WindowRouter> router;
};

TEST_F(WindowRouterTest, EachWindowOpensWithItsTitleAndSizeAndIsDeletedWhenClosed)
{
    for (const WindowCase& c : windowCases) {
        SCOPED_TRACE(c.title);
        QPointer<QWidget> window = router->open(c.window);
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->isWindow());
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(window->objectName(), rawValue(c.window));
        EXPECT_EQ(window->size(), c.size);
        EXPECT_LE(window->minimumWidth(), c.size.width());
        EXPECT_LE(window->minimumHeight(), c.size.height());
        EXPECT_GT(window->minimumWidth(), 0);
        EXPECT_GT(window->minimumHeight(), 0);
        // Screen readers and the end-to-end tests find the window by its title.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(c.title));
        // Announced as a window, not as an anonymous pane.
        EXPECT_EQ(accessible->role(), QAccessible::Window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(openCount(), 1);
        EXPECT_EQ(router->window(c.window), window);

        ASSERT_TRUE(closeAndWait(window));
        EXPECT_EQ(openCount(), 0);
        EXPECT_EQ(router->window(c.window), nullptr);
        EXPECT_TRUE(router->windows().isEmpty());
    }
}

TEST_F(WindowRouterTest, OpeningAnOpenWindowBringsThatWindowForward)
{
    for (AppWindow which : {AppWindow::journal, AppWindow::settings, AppWindow::setup}) {
        SCOPED_TRACE(rawValue(which).toStdString());
        QWidget* first = router->open(which);
        QWidget* other = router->open(which == AppWindow::journal ? AppWindow::settings : AppWindow::journal);
        ASSERT_TRUE(QTest::qWaitForWindowActive(other));

        EXPECT_EQ(router->open(which), first);
        EXPECT_TRUE(QTest::qWaitForWindowActive(first));
        EXPECT_EQ(openCount(), 2);
        // Windows on screen; a toolbar's hidden overflow menu counts as a top-level widget too.
        const QWidgetList topLevels = QApplication::topLevelWidgets();
        EXPECT_EQ(
            std::count_if(topLevels.cbegin(), topLevels.cend(), [](QWidget* w) { return w->isVisible(); }),
            2);

        // Minimised, it comes back.
        first->showMinimized();
        EXPECT_EQ(router->open(which), first);
        EXPECT_FALSE(first->isMinimized());

        ASSERT_TRUE(closeAndWait(first));
        ASSERT_TRUE(closeAndWait(other));
    }
}

TEST_F(WindowRouterTest, OnePreviewPerEntryAndANewOneEachTimeWithoutAnEntry)
{
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
    auto* previewA = qobject_cast<PreviewWindow*>(router->open(AppWindow::viewer, a));
    ASSERT_NE(previewA, nullptr);
    EXPECT_EQ(previewA->entryID(), a);
    EXPECT_EQ(router->open(AppWindow::viewer, a), previewA);
    EXPECT_EQ(router->preview(a), previewA);

    auto* previewB = qobject_cast<PreviewWindow*>(router->open(AppWindow::viewer, b));
    ASSERT_NE(previewB, nullptr);
    EXPECT_NE(previewB, previewA);
    EXPECT_EQ(previewB->entryID(), b);
    // A second Preview does not hide the first exactly behind it.
    EXPECT_NE(previewB->pos(), previewA->pos());

    auto* blank1 = qobject_cast<PreviewWindow*>(router->open(AppWindow::viewer));
    auto* blank2 = qobject_cast<PreviewWindow*>(router->open(AppWindow::viewer));
    ASSERT_NE(blank1, nullptr);
    ASSERT_NE(blank2, nullptr);
    EXPECT_NE(blank1, blank2);
    EXPECT_FALSE(blank1->entryID());
    EXPECT_FALSE(blank2->entryID());
    EXPECT_EQ(openCount(), 4);
    EXPECT_EQ(router->window(AppWindow::viewer), blank2);

    // Closing one entry's Preview leaves the others; opening that entry again makes a new one.
    ASSERT_TRUE(closeAndWait(previewA));
    EXPECT_EQ(router->preview(a), nullptr);
    EXPECT_EQ(router->preview(b), previewB);
    EXPECT_EQ(openCount(), 3);
    QPointer<QWidget> again = router->open(AppWindow::viewer, a);
    EXPECT_EQ(openCount(), 4);

    for (QWidget* window : router->windows())
        ASSERT_TRUE(closeAndWait(window));
    EXPECT_EQ(openCount(), 0);
}

TEST_F(WindowRouterTest, AClosedWindowOpensAgainWithFreshContent)
{
    QPointer<QWidget> first = router->open(AppWindow::journal);
    // Something the window's content holds while it is open.
    auto* state = new QObject(first);
    state->setObjectName(QStringLiteral("view state"));
    ASSERT_TRUE(closeAndWait(first));

    QWidget* second = router->open(AppWindow::journal);
    EXPECT_EQ(second->findChild<QObject*>(QStringLiteral("view state")), nullptr);
    EXPECT_EQ(openCount(), 1);
    ASSERT_TRUE(closeAndWait(second));
}

TEST_F(WindowRouterTest, TheLastWindowClosingLetsGoOfTheDecodedThumbnails)
{
    const QString path = harness.root() + u"/shot.png";
    ASSERT_TRUE(screenshot().save(path));
    ThumbnailCache& cache = ThumbnailCache::shared();
    QWidget* journal = router->open(AppWindow::journal);
    QFuture<QImage> load = cache.loadThumbnail(path, QStringLiteral("a"), 160);
    ASSERT_TRUE(QTest::qWaitFor([&] { return load.isFinished(); }));
    ASSERT_FALSE(cache.cachedThumbnail(path, QStringLiteral("a")).isNull());

    // One window replacing another keeps them.
    QWidget* settings = router->open(AppWindow::settings);
    ASSERT_TRUE(closeAndWait(journal));
    QTest::qWait(50);
    EXPECT_FALSE(cache.cachedThumbnail(path, QStringLiteral("a")).isNull());

    ASSERT_TRUE(closeAndWait(settings));
    EXPECT_TRUE(QTest::qWaitFor([&] { return cache.count() == 0; }));
    EXPECT_EQ(cache.byteCount(), 0);
}

// Closed and asked for again in the same turn, before the closed window has been deleted: the new
// opening gets a window of its own, not the one on its way out.
TEST_F(WindowRouterTest, OpeningInTheTurnOfAClosingMakesANewWindow)
{
    QPointer<QWidget> closing = router->open(AppWindow::settings);
    ASSERT_TRUE(closing->close());
    ASSERT_FALSE(closing.isNull());

    QPointer<QWidget> opened = router->open(AppWindow::settings);
    EXPECT_NE(opened.data(), closing.data());
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(openCount(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }));
    EXPECT_FALSE(opened.isNull());
    EXPECT_EQ(router->window(AppWindow::settings), opened);
    ASSERT_TRUE(closeAndWait(opened));
}

// The desktop's close button and a quit request close the platform window, not the widget.
TEST_F(WindowRouterTest, ClosingThePlatformWindowDeletesTheWindowToo)
{
    QPointer<QWidget> journal = router->open(AppWindow::journal);
    ASSERT_NE(journal->windowHandle(), nullptr);
    EXPECT_TRUE(journal->windowHandle()->close());
    ASSERT_TRUE(QTest::qWaitFor([&] { return journal.isNull(); }));
    EXPECT_EQ(openCount(), 0);
    EXPECT_EQ(router->window(AppWindow::journal), nullptr);
}

TEST_F(WindowRouterTest, TheRouterClosesTheWindowsLeftOpenWhenItGoes)
{
    QPointer<QWidget> journal = router->open(AppWindow::journal);
    QPointer<QWidget> preview = router->open(AppWindow::viewer, QUuid::createUuid());
    EXPECT_EQ(openCount(), 2);
    router.reset();
    EXPECT_TRUE(journal.isNull());
    EXPECT_TRUE(preview.isNull());
    EXPECT_EQ(openCount(), 0);
}

TEST_F(WindowRouterTest, WindowRequestsOpenTheirWindowOnceAndAreCleared)
{
    engine().setWindowRequest(WindowRequest{AppWindow::journal, QUuid::createUuid()});
    // Opened on a later turn of the event loop, never inside the signal that asked.
    EXPECT_EQ(router->window(AppWindow::journal), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return router->window(AppWindow::journal) != nullptr; }));
    QWidget* journal = router->window(AppWindow::journal);
    EXPECT_FALSE(engine().windowRequest());

    // A second request for the same window brings the same window forward.
    engine().setWindowRequest(WindowRequest{AppWindow::journal, QUuid::createUuid()});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !engine().windowRequest(); }));
    EXPECT_EQ(router->window(AppWindow::journal), journal);
    EXPECT_EQ(openCount(), 1);

    // The notification's "Review": the engine selects the entry and asks for the Journal.
    ASSERT_TRUE(closeAndWait(journal));
    const QUuid entry = QUuid::createUuid();
    engine().openJournal(entry);
    ASSERT_TRUE(QTest::qWaitFor([&] { return router->window(AppWindow::journal) != nullptr; }));
    auto* opened = qobject_cast<JournalWindow*>(router->window(AppWindow::journal));
    ASSERT_NE(opened, nullptr);
    // The Journal took the selection as it came on screen.
    EXPECT_EQ(opened->selection().selection(), QSet<QUuid>{entry});
    EXPECT_FALSE(engine().journalSelection());
    EXPECT_FALSE(engine().windowRequest());

    // The identifier alone: a viewer request opens a Preview without an entry.
    engine().setWindowRequest(WindowRequest{AppWindow::viewer, QUuid::createUuid()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return router->window(AppWindow::viewer) != nullptr; }));
    auto* preview = qobject_cast<PreviewWindow*>(router->window(AppWindow::viewer));
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->entryID());
    EXPECT_FALSE(engine().windowRequest());

    for (QWidget* window : router->windows())
        ASSERT_TRUE(closeAndWait(window));
}

TEST_F(WindowRouterTest, ARequestMadeBeforeTheRouterIsCarriedOutWhenItComes)
{
    router.reset();
    engine().setWindowRequest(WindowRequest{AppWindow::settings, QUuid::createUuid()});
    router = std::make_unique<WindowRouter>(engine(), accounting);
    QWidget* settings = router->window(AppWindow::settings);
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(engine().windowRequest());
    ASSERT_TRUE(closeAndWait(settings));

    // Without a request, a new router opens nothing.
    router = std::make_unique<WindowRouter>(engine(), accounting);
    EXPECT_TRUE(router->windows().isEmpty());
}

TEST_F(WindowRouterTest, SetupOpensAtLaunchUntilSetupHasBeenFinished)
{
    // Fresh preferences.
    ASSERT_FALSE(engine().preferences().hasFinishedSetup());
    router->openWindowsAtLaunch();
    ASSERT_EQ(router->windows().size(), 1);
    QWidget* setup = router->window(AppWindow::setup);
    ASSERT_NE(setup, nullptr);
    // Closing it without finishing leaves it to open again at the next launch.
    ASSERT_TRUE(closeAndWait(setup));
    EXPECT_FALSE(engine().preferences().hasFinishedSetup());

    engine().preferences().setHasFinishedSetup(true);
    // The next launch: a new engine over the same settings, and no window at all.
    router.reset();
    harness.makeEngine(harness.dependencies());
    ASSERT_TRUE(engine().preferences().hasFinishedSetup());
    router = std::make_unique<WindowRouter>(engine(), accounting);
    router->openWindowsAtLaunch();
    EXPECT_TRUE(router->windows().isEmpty());
    EXPECT_EQ(openCount(), 0);

    // Asked for by its identifier, it still opens.
    ASSERT_TRUE(closeAndWait(router->open(AppWindow::setup)));
}

TEST_F(WindowRouterTest, CtrlCommaOpensSettingsFromEveryWindow)
{
    for (const WindowCase& c : windowCases) {
        SCOPED_TRACE(c.title);
        QWidget* window = router->open(c.window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
        QWidget* settings = router->window(AppWindow::settings);
        ASSERT_NE(settings, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(settings));
        EXPECT_EQ(openCount(), c.window == AppWindow::settings ? 1 : 2);

        if (settings != window) {
            ASSERT_TRUE(closeAndWait(settings));
        }
        ASSERT_TRUE(closeAndWait(window));
    }
}

TEST_F(WindowRouterTest, TheMenuCommandsForTheTrayMenu)
{
    AppMenuCommands& commands = router->commands();
    const QList<QAction*> actions = commands.actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Check for Updates..."));
    EXPECT_TRUE(actions[0]->shortcut().isEmpty());
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Settings..."));
    EXPECT_EQ(actions[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));

    // "Settings..." with no window open.
    actions[1]->trigger();
    QWidget* settings = router->window(AppWindow::settings);
    ASSERT_NE(settings, nullptr);
    actions[1]->trigger();
    EXPECT_EQ(router->windows().size(), 1);
    ASSERT_TRUE(closeAndWait(settings));

    // "Check for Updates...": the check the user asked for, which answers the user itself.
    QSignalSpy finished(&engine().updater(), &Updater::userCheckFinished);
    actions[0]->trigger();
    EXPECT_TRUE(finished.count() == 1 || finished.wait());
}

TEST_F(WindowRouterTest, EveryCheckTheUserStartsEndsInAnAnswerOnScreen)
{
    const QUrl page(QStringLiteral("https://example.org/kelvane/9.0"));
    const struct
    {
        const char* name;
        bool hasFeed;
        bool failing;
        QVersionNumber version;
        // What the answer says, and the button that ends it.
        QString text;
        QString button;
    } cases[] = {
        {"no update source", false, false, QVersionNumber(9), "No update source is set", "OK"},
        {"feed unreadable", true, true, QVersionNumber(9), QString::fromLatin1(FakeUpdateFeed::failureReason),
         "OK"},
        {"up to date", true, false, QVersionNumber(0), "is the newest version", "OK"},
        {"newer version", true, false, QVersionNumber(9), "Kelvane 9 is available", "Later"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSettings settings(harness.settingsPath(), QSettings::IniFormat);
        settings.setValue(Updater::feedURLKey,
                          c.hasFeed ? QStringLiteral("https://example.org/feed.json") : QString());
        settings.sync();
        harness.updateFeed->setFailing(c.failing);
        harness.updateFeed->setRelease(FeedRelease{c.version, page, QStringLiteral("Faster scans.")});
        router.reset();
        harness.makeEngine(harness.dependencies());
        router = std::make_unique<WindowRouter>(engine(), accounting);

        // As the tray's menu offers it.
        const QList<QAction*> commands = router->commands().actions();
        const auto check = std::find_if(commands.cbegin(), commands.cend(), [](const QAction* action) {
            return action->text() == QStringLiteral("Check for Updates...");
        });
        ASSERT_NE(check, commands.cend());
        (*check)->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return router->updatePrompts().prompt() != nullptr; }));
        QPointer<QMessageBox> prompt = router->updatePrompts().prompt();
        EXPECT_TRUE(prompt->isVisible());
        EXPECT_TRUE(prompt->text().contains(c.text) || prompt->informativeText().contains(c.text))
            << prompt->text().toStdString();
        // A shown prompt counts as a window, as the other windows do.
        EXPECT_EQ(openCount(), 1);
        const bool found = c.button == QStringLiteral("Later");
        EXPECT_EQ(engine().updater().updateAvailable(), found);
        if (found) {
            EXPECT_EQ(prompt->detailedText(), QStringLiteral("Faster scans."));
            EXPECT_EQ(UiTest::grab(*prompt, QStringLiteral("update-prompt-newer")).size(), 4);
        }
        QAbstractButton* button = nullptr;
        for (QAbstractButton* candidate : prompt->buttons()) {
            if (candidate->text() == c.button)
                button = candidate;
        }
        ASSERT_NE(button, nullptr);
        button->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return prompt.isNull(); }));
        // Seen: the panel's reminder goes.
        EXPECT_FALSE(engine().updater().updateAvailable());
        EXPECT_EQ(openCount(), 0);
    }
}

TEST_F(WindowRouterTest, JournalSettingsAndPreviewReopenWhereTheUserLeftThem)
{
    const QRect placed(40, 30, 640, 470);
    for (AppWindow which : {AppWindow::journal, AppWindow::settings, AppWindow::viewer}) {
        SCOPED_TRACE(rawValue(which).toStdString());
        QWidget* window = router->open(which);
        window->setGeometry(placed.adjusted(0, 0, which == AppWindow::viewer ? 60 : 0, 0));
        const QRect left = window->geometry();
        ASSERT_TRUE(closeAndWait(window));

        window = router->open(which);
        EXPECT_EQ(window->geometry(), left);
        ASSERT_TRUE(closeAndWait(window));
    }

    // And at the next run.
    router.reset();
    harness.makeEngine(harness.dependencies());
    router = std::make_unique<WindowRouter>(engine(), accounting);
    QWidget* journal = router->open(AppWindow::journal);
    EXPECT_EQ(journal->geometry(), placed);
    ASSERT_TRUE(closeAndWait(journal));
}

TEST_F(WindowRouterTest, SetupCannotBeResizedBeyondItsContent)
{
    QWidget* setup = router->open(AppWindow::setup);
    EXPECT_EQ(setup->minimumSize(), setup->maximumSize());
    setup->resize(1200, 900);
    EXPECT_EQ(setup->size(), QSize(SetupWindow::contentWidth, SetupWindow::minimumContentHeight));
    ASSERT_TRUE(closeAndWait(setup));
}

TEST_F(WindowRouterTest, GrabsOfTheEmptyWindows)
{
    const auto grabAll = [this](const QString& suffix) {
        for (const WindowCase& c : windowCases) {
            QWidget* window = router->open(c.window);
            EXPECT_EQ(UiTest::grab(*window, u"window-" + rawValue(c.window) + suffix).size(), 4);
            ASSERT_TRUE(closeAndWait(window));
        }
    };
    grabAll(QString());

    UiTest::ScopedLanguage german(QStringLiteral("de"));
    ASSERT_TRUE(german.isLoaded());
    QWidget* settings = router->open(AppWindow::settings);
    EXPECT_EQ(settings->windowTitle(), QStringLiteral("Kelvane-Einstellungen"));
    ASSERT_TRUE(closeAndWait(settings));
    grabAll(QStringLiteral("-de"));
}

} // namespace
