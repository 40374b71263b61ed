// The Settings window against a real engine: the sidebar lists the six panes in order with their
// titles and symbols, a click shows a pane afresh under its title, no selection shows Protection,
// the engine's pane request is applied (waiting before the window opened, or arriving while it is
// open) and emptied, the window keeps its minimum size and sidebar widths, and it asks the updater
// for the daily check when it comes on screen and each time it becomes active again. Choosing a
// language brings the row that offers the restart into view, at the default and the smallest size.

#include "core/Clock.h"
#include "engine/Updater.h"
#include "harness/EngineHarness.h"
#include "harness/WindowGrabs.h"
#include "stores/AppLanguage.h"
#include "ui/settings/AboutPane.h"
#include "ui/settings/PrivacyPane.h"
#include "ui/settings/ProtectionPane.h"
#include "ui/settings/SettingsForm.h"
#include "ui/settings/SettingsWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

using namespace EngineTest;
using namespace Qt::StringLiterals;

namespace {

class SettingsWindowTest : public ::testing::Test
{
protected:
    ~SettingsWindowTest() override
    {
        delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void SetUp() override
    {
        ShieldEngine::Dependencies dependencies = harness.dependencies();
        dependencies.clock = &clock;
        {
            QSettings settings(harness.settingsPath(), QSettings::IniFormat);
            settings.setValue(Updater::feedURLKey, u"https://updates.example/kelvane.json"_s);
        }
        harness.makeEngine(dependencies);
    }

    SettingsWindow& openWindow()
    {
        window = new SettingsWindow(engine());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.data()));
        return *window;
    }

    void clickRow(SettingsWindow& shown, SettingsPane pane)
    {
        QListWidget* sidebar = shown.sidebar();
        QListWidgetItem* item = sidebar->item(static_cast<int>(allSettingsPanes().indexOf(pane)));
        QTest::mouseClick(sidebar->viewport(), Qt::LeftButton, {}, sidebar->visualItemRect(item).center());
    }

    ShieldEngine& engine() { return harness.engine(); }

    ManualClock clock{QDateTime::currentDateTimeUtc()};
    EngineHarness harness;
    QPointer<SettingsWindow> window;
};

TEST_F(SettingsWindowTest, TheSidebarListsEveryPaneAndAClickShowsItAfresh)
{
    SettingsWindow& shown = openWindow();
    EXPECT_EQ(shown.windowTitle(), u"Kelvane Settings"_s);
    QStringList titles;
    for (int row = 0; row < shown.sidebar()->count(); ++row)
        titles.append(shown.sidebar()->item(row)->text());
    EXPECT_EQ(titles, (QStringList{u"Protection"_s, u"Detectors"_s, u"Redaction Style"_s, u"Custom Rules"_s,
                                   u"Journal & Privacy"_s, u"About"_s}));
    EXPECT_EQ(SettingsWindow::symbolName(SettingsPane::privacy), u"hand.raised"_s);
    EXPECT_EQ(shown.pane(), SettingsPane::protection);
    EXPECT_NE(qobject_cast<ProtectionPane*>(shown.paneWidget()), nullptr);
    EXPECT_EQ(shown.titleLabel()->text(), u"Protection"_s);
    UiTest::grab(shown, u"settings-window-protection"_s);

    const struct
    {
        SettingsPane pane;
        const char* grab;
        std::function<bool(QWidget*)> isItsView;
    } cases[] = {
        {SettingsPane::detectors, "settings-window-detectors",
         [](QWidget* w) { return w->objectName() == u"detectors"_s; }},
        {SettingsPane::style, "settings-window-style",
         [](QWidget* w) { return w->objectName() == u"style"_s; }},
        {SettingsPane::rules, "settings-window-rules",
         [](QWidget* w) { return w->objectName() == u"rules"_s; }},
        {SettingsPane::privacy, "settings-window-privacy",
         [](QWidget* w) { return qobject_cast<PrivacyPane*>(w); }},
        {SettingsPane::about, "settings-window-about",
         [](QWidget* w) { return qobject_cast<AboutPane*>(w); }},
        {SettingsPane::protection, nullptr, [](QWidget* w) { return qobject_cast<ProtectionPane*>(w); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rawValue(c.pane).toStdString());
        QPointer<QWidget> previous = shown.paneWidget();
        clickRow(shown, c.pane);
        EXPECT_EQ(shown.pane(), c.pane);
        EXPECT_TRUE(c.isItsView(shown.paneWidget()));
        EXPECT_EQ(shown.titleLabel()->text(), SettingsWindow::title(c.pane));
        // The pane that was left is gone with its view state.
        EXPECT_TRUE(previous.isNull());
        if (c.grab)
            UiTest::grab(shown, QString::fromLatin1(c.grab));
    }

    // With no row selected the Protection pane shows, under its title.
    clickRow(shown, SettingsPane::about);
    shown.sidebar()->clearSelection();
    EXPECT_EQ(shown.pane(), std::nullopt);
    EXPECT_NE(qobject_cast<ProtectionPane*>(shown.paneWidget()), nullptr);
    EXPECT_EQ(shown.titleLabel()->text(), u"Protection"_s);
}

TEST_F(SettingsWindowTest, ARequestWaitingBeforeTheWindowOpensIsAppliedAndEmptied)
{
    engine().setSettingsPane(SettingsPane::privacy);
    SettingsWindow& shown = openWindow();
    EXPECT_EQ(shown.pane(), SettingsPane::privacy);
    EXPECT_NE(qobject_cast<PrivacyPane*>(shown.paneWidget()), nullptr);
    EXPECT_EQ(engine().settingsPane(), std::nullopt);

    // Closed and opened again, the window starts at Protection.
    delete window.data();
    EXPECT_EQ(openWindow().pane(), SettingsPane::protection);
}

TEST_F(SettingsWindowTest, ARequestWhileOpenSwitchesAlsoAwayFromTheUsersChoice)
{
    SettingsWindow& shown = openWindow();
    clickRow(shown, SettingsPane::about);
    engine().setSettingsPane(SettingsPane::detectors);
    // Carried out on a later turn of the event loop, never inside the signal that asked.
    EXPECT_EQ(shown.pane(), SettingsPane::about);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.pane() == SettingsPane::detectors; }));
    EXPECT_EQ(shown.titleLabel()->text(), u"Detectors"_s);
    EXPECT_EQ(engine().settingsPane(), std::nullopt);

    // A request for the pane shown keeps that pane as it is and still empties the slot.
    QWidget* current = shown.paneWidget();
    engine().setSettingsPane(SettingsPane::detectors);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !engine().settingsPane().has_value(); }));
    EXPECT_EQ(shown.paneWidget(), current);
}

TEST_F(SettingsWindowTest, KeepsItsMinimumSizeAndSidebarWidths)
{
    SettingsWindow& shown = openWindow();
    EXPECT_EQ(shown.size(), SettingsWindow::defaultSize);
    shown.resize(400, 300);
    EXPECT_GE(shown.width(), 660);
    EXPECT_GE(shown.height(), 440);
    EXPECT_GE(shown.sidebar()->width(), 180);
    shown.resize(1400, 700);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.width() == 1400; }));
    EXPECT_LE(shown.sidebar()->width(), 240);
}

TEST_F(SettingsWindowTest, AsksForTheDailyCheckOnScreenAndEachTimeItBecomesActive)
{
    // The engine's start used the day's check.
    const int atStart = harness.updateFeed->checkCount();
    ASSERT_EQ(atStart, 1);
    clock.advanceMs(qint64(2) * 86400 * 1000);
    SettingsWindow& shown = openWindow();
    EXPECT_EQ(harness.updateFeed->checkCount(), 2);

    shown.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
    // Less than a day after the last one: nothing is asked.
    EXPECT_EQ(harness.updateFeed->checkCount(), 2);

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    clock.advanceMs(qint64(2) * 86400 * 1000);
    shown.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
    EXPECT_EQ(harness.updateFeed->checkCount(), 3);
}

TEST_F(SettingsWindowTest, InGerman)
{
    UiTest::ScopedLanguage german(u"de"_s);
    ASSERT_TRUE(german.isLoaded());
    SettingsWindow& shown = openWindow();
    UiTest::grab(shown, u"settings-window-de"_s);
}

TEST_F(SettingsWindowTest, ChoosingALanguageBringsItsRestartRowIntoView)
{
    ASSERT_EQ(appLanguageAtLaunch(), AppLanguage::system);
    const struct
    {
        const char* name;
        QSize size;
        const char* grab;
    } cases[] = {
        {"default size", SettingsWindow::defaultSize, "settings-window-restart"},
        {"smallest size", QSize(660, 440), "settings-window-restart-smallest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsWindow& shown = openWindow();
        shown.resize(c.size);
        auto* pane = qobject_cast<ProtectionPane*>(shown.paneWidget());
        ASSERT_NE(pane, nullptr);
        auto* form = pane->findChild<SettingsForm*>();
        ASSERT_NE(form, nullptr);
        QComboBox* picker = pane->languagePicker();
        // At the window's size the language row is below the fold: the user scrolls down until it
        // shows at the bottom edge.
        form->ensureWidgetVisible(picker, 0, 2);
        ASSERT_FALSE(pane->restartRow()->isVisibleTo(pane));

        const int german = picker->findData(static_cast<int>(AppLanguage::german));
        picker->setCurrentIndex(german);
        Q_EMIT picker->activated(german);
        const auto rowInView = [&] {
            const QRect row(pane->restartRow()->mapTo(form->viewport(), QPoint()),
                            pane->restartRow()->size());
            return pane->restartRow()->isVisible() && form->viewport()->rect().contains(row);
        };
        EXPECT_TRUE(QTest::qWaitFor(rowInView)) << "the row stands outside the visible part of the pane";
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return picker->isVisible() &&
                   form->viewport()->rect().contains(picker->mapTo(form->viewport(), QPoint()));
        })) << "the language that was chosen scrolled away";
        // Once the row has faded in.
        EXPECT_TRUE(QTest::qWaitFor([&] { return pane->restartRow()->graphicsEffect() == nullptr; }));
        UiTest::grab(shown, QString::fromLatin1(c.grab));

        // Back to the language of the start, so the next case offers the restart again.
        const int system = picker->findData(static_cast<int>(AppLanguage::system));
        picker->setCurrentIndex(system);
        Q_EMIT picker->activated(system);
        delete window.data();
    }
}

} // namespace
