// The footer: the window buttons close the panel before they open their window, the More menu's
// test shot and Quit, the update link that shows only while an update waits, and the round icon
// controls' hover and press feedback.

#include "harness/EngineHarness.h"
#include "harness/WindowGrabs.h"
#include "ui/panel/IconButton.h"
#include "ui/panel/PanelFooter.h"
#include "ui/shared/PanelBackground.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace EngineTest;
using namespace Qt::StringLiterals;

namespace {

// Puts a PanelFooter in a real, shown panel and drives it by clicks, triggered actions and sent
// events. The footer gets two callbacks and a shared handle that points at the panel: the first
// callback records each requested window together with the panel's visibility at that moment, the
// second counts quits. The tests read these records to check the order of closing and opening, and
// look at the footer's own controls for layout, names and hover feedback.
class PanelFooterTest : public ::testing::Test
{
protected:
    PanelFooterTest()
    {
        // The engine has to exist before harness.engine() is passed to the footer below.
        harness.makeEngine();
        panel = std::make_unique<PanelBackground>();
        panel->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        handle->window = panel.get();
        auto* layout = new QVBoxLayout(panel.get());
        layout->setContentsMargins(12, 10, 12, 10);
        footer = new PanelFooter(
            harness.engine(),
            [this](AppWindow window) {
                // Visibility is sampled inside the callback, since a check after the click could
                // not tell whether the panel closed before or after the request. False means it
                // was already gone.
                opened.append({window, panel->isVisible()});
            },
            handle, [this] { ++quits; });
        layout->addWidget(footer);
        panel->resize(340, 50);
        panel->show();
        // An EXPECT, because GoogleTest's fatal assertions cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    }

    EngineHarness harness;
    // Declared after the harness and so destroyed before it: the panel takes the footer with it
    // while the engine still exists.
    std::unique_ptr<PanelBackground> panel;
    std::shared_ptr<PanelHandle> handle = std::make_shared<PanelHandle>();
    // Owned by the panel through its layout, so it must not be deleted here.
    PanelFooter* footer = nullptr;
    QList<std::pair<AppWindow, bool>> opened;
    int quits = 0;
};

TEST_F(PanelFooterTest, WithoutAnUpdateTheIconControlsSitAtTheRight)
{
    EXPECT_FALSE(footer->updateLink()->isVisible());
    const int right = footer->width();
    // QRect::right() is the last column inside the rectangle, hence the - 1: in a footer 316 wide,
    // a control flush with the edge ends at 315.
    EXPECT_EQ(footer->moreButton()->geometry().right(), right - 1);
    for (QWidget* control :
         QList<QWidget*>{footer->journalButton(), footer->settingsButton(), footer->moreButton()}) {
        EXPECT_EQ(control->size(), QSize(IconButton::side, IconButton::side));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr);
        // The icons carry no words, so what a screen reader announces must match what the tooltip
        // shows.
        EXPECT_EQ(accessible->text(QAccessible::Name), control->toolTip());
    }
    EXPECT_EQ(footer->journalButton()->accessibleName(), u"Journal"_s);
    EXPECT_EQ(footer->settingsButton()->accessibleName(), u"Settings"_s);
    EXPECT_EQ(footer->moreButton()->accessibleName(), u"More"_s);
    UiTest::grab(*panel, u"panel-footer"_s);
}

TEST_F(PanelFooterTest, WindowButtonsCloseThePanelFirst)
{
    QTest::mouseClick(footer->settingsButton(), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].first, AppWindow::settings);
    EXPECT_FALSE(opened[0].second);
}

TEST_F(PanelFooterTest, TheMoreMenuRunsATestShotOrQuits)
{
    const QList<QAction*> items = footer->moreMenu()->actions();
    QStringList titles;
    // Separators have no text of their own to compare, so a dash marks their place and the order
    // of the whole menu is checked in one go.
    for (QAction* item : items)
        titles << (item->isSeparator() ? u"-"_s : item->text());
    EXPECT_EQ(titles,
              (QStringList{u"Run a Test Shot..."_s, u"Check for Updates..."_s, u"-"_s, u"Quit Kelvane"_s}));

    // Triggering the action directly avoids opening the menu, which would need a popup and its own
    // event handling.
    footer->testShotAction()->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].first, AppWindow::setup);
    EXPECT_FALSE(opened[0].second);

    // Checked before quitting, so the test shot is known not to have called the quit callback.
    EXPECT_EQ(quits, 0);
    footer->quitAction()->trigger();
    EXPECT_EQ(quits, 1);
}

TEST_F(PanelFooterTest, IconControlsLightUpUnderThePointerAndDeepenWhenPressed)
{
    QAbstractButton* button = footer->journalButton();
    auto* look = button->findChild<IconButton*>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->circleOpacity(), 0.0);
    QEvent enter(QEvent::Enter);
    // sendEvent delivers at once, so the hover flag can be read on the next line, while the
    // circle's opacity is waited for. The real pointer is not moved.
    QApplication::sendEvent(button, &enter);
    EXPECT_TRUE(look->isHovered());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return qFuzzyCompare(look->circleOpacity(), IconButton::hoverOpacity); }));
    UiTest::grab(*panel, u"panel-footer-hovered"_s);

    // Held down: the deeper circle and the smaller control.
    handle->window = nullptr;
    // With the handle's window cleared, the click that the release completes has no panel to
    // close, so the button stays on show for the remaining checks.
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return qFuzzyCompare(look->circleOpacity(), IconButton::pressOpacity); }));
    // The scale gets no wait of its own: it must have arrived by the time the opacity has.
    EXPECT_NEAR(look->scale(), IconButton::pressedScale, 1e-9);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return qFuzzyCompare(look->scale(), 1.0); }));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_FALSE(look->isHovered());
    // Compared with == because qFuzzyCompare does not work when one of the values is zero.
    EXPECT_TRUE(QTest::qWaitFor([&] { return look->circleOpacity() == 0.0; }));
}

} // namespace
