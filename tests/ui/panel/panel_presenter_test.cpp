// Where the panel opens and how a tray click toggles it: next to the icon (below a top panel, above
// a bottom one), at the pointer's corner without an icon's position, always on the screen; one
// panel at a time, gone when closed; the click that took the panel's focus does not reopen it; and
// a second launch's panel is an ordinary window.

#include "harness/EngineHarness.h"
#include "ui/panel/PanelPresenter.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace EngineTest;

namespace {

struct PlacementCase
{
    const char* name;
    QRect anchor;
    QPoint pointer;
    QPoint origin;
};

const QRect screen(0, 0, 1920, 1080);
const QSize panelSize(340, 500);
constexpr int m = ShieldPanel::screenMargin;

const PlacementCase placementCases[] = {
    {"icon in a top panel: under it, centred", QRect(1000, 0, 24, 24), {}, {1011 - 170, 24 + m}},
    {"icon at the top right corner: kept on the screen",
     QRect(1890, 0, 24, 24),
     {},
     {1920 - m - 340, 24 + m}},
    {"icon in a bottom panel: above it", QRect(1800, 1050, 24, 30), {}, {1920 - m - 340, 1050 - m - 500}},
    {"icon at the far left", QRect(0, 0, 24, 24), {}, {m, 24 + m}},
    {"a click position only", QRect(900, 5, 1, 1), {}, {900 - 170, 6 + m}},
    {"nothing known, pointer top right", QRect(), {1900, 10}, {1920 - m - 340, m}},
    {"nothing known, pointer bottom left", QRect(), {10, 1070}, {m, 1080 - m - 500}},
};

TEST(PanelPresenter, PlacesThePanelNextToTheIconOrInThePointersCorner)
{
    for (const PlacementCase& c : placementCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShieldPanel::placement(c.anchor, c.pointer, screen, panelSize), c.origin);
    }
    // A screen too small for the panel: its top left corner stays on the screen.
    EXPECT_EQ(ShieldPanel::placement(QRect(), {300, 300}, QRect(0, 0, 320, 400), panelSize), QPoint(m, m));
}

class PanelPresenterTest : public ::testing::Test
{
protected:
    PanelPresenterTest()
    {
        harness.makeEngine();
        presenter = std::make_unique<PanelPresenter>(harness.engine(), ShieldPanel::Actions{});
    }

    EngineHarness harness;
    std::unique_ptr<PanelPresenter> presenter;
};

TEST_F(PanelPresenterTest, AClickTogglesOnePanelThatIsGoneWhenClosed)
{
    presenter->toggle(QRect(1000, 0, 24, 24));
    QPointer<ShieldPanel> first = presenter->panel();
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->presentation(), ShieldPanel::Presentation::trayPanel);
    EXPECT_EQ(first->pos().y(), 24 + m);

    presenter->toggle(QRect(1000, 0, 24, 24));
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }));
    EXPECT_EQ(presenter->panel(), nullptr);

    presenter->toggle(QRect());
    ASSERT_NE(presenter->panel(), nullptr);
    EXPECT_TRUE(presenter->panel()->isVisible());
    QPointer<ShieldPanel> second = presenter->panel();
    presenter.reset();
    // The presenter takes its panel with it.
    EXPECT_TRUE(second.isNull());
}

TEST_F(PanelPresenterTest, TheClickThatTookThePanelsFocusDoesNotReopenIt)
{
    presenter->toggle(QRect());
    QPointer<ShieldPanel> panel = presenter->panel();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.data()));
    // The tray click takes the focus first, then asks to toggle.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.isNull(); }));
    presenter->toggle(QRect());
    EXPECT_EQ(presenter->panel(), nullptr);
    // A later click opens it again.
    presenter->toggle(QRect());
    EXPECT_NE(presenter->panel(), nullptr);
}

TEST_F(PanelPresenterTest, ASecondLaunchShowsThePanelAsAnOrdinaryWindow)
{
    presenter->toggle(QRect());
    QPointer<ShieldPanel> trayPanel = presenter->panel();
    presenter->showAsWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return trayPanel.isNull(); }));
    ShieldPanel* window = presenter->panel();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->presentation(), ShieldPanel::Presentation::window);
    EXPECT_FALSE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kelvane"));
    // Asked again, the same window comes forward.
    presenter->showAsWindow();
    EXPECT_EQ(presenter->panel(), window);
}

} // namespace
