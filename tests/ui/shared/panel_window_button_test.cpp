/*
 * Clicks panel buttons and records the windows they ask for. A PanelHandle tells the button which
 * panel to close; it is shared by pointer and may hold no window at all. The first test gives it a
 * visible panel and expects that panel to be gone before the open callback runs, the second leaves
 * it empty or with a deleted panel and expects only the callback.
 */
#include "harness/WindowGrabs.h"
#include "ui/shared/PanelBackground.h"
#include "ui/shared/PanelHandle.h"
#include "ui/shared/PanelWindowButton.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Opened
{
    AppWindow window;
    // Taken inside the callback, since a look after the click could not tell which came first.
    bool panelVisible;
};

TEST(PanelWindowButton, ClosesThePanelFirstThenOpensItsWindow)
{
    auto panel = std::make_unique<PanelBackground>();
    panel->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    auto handle = std::make_shared<PanelHandle>();
    handle->window = panel.get();

    QList<Opened> opened;
    auto* layout = new QVBoxLayout(panel.get());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(new QLabel(u"Latest catch"_qs));
    auto* button = new PanelWindowButton(
        AppWindow::journal, u"Open Journal"_qs,
        [&](AppWindow window) {
            opened.append({window, panel->isVisible()});
        },
        handle);
    layout->addWidget(button);
    panel->resize(340, 100);
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    UiTest::grab(*panel, u"panel-background"_qs);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Open Journal"_qs);

    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].window, AppWindow::journal);
    EXPECT_FALSE(opened[0].panelVisible);
}

TEST(PanelWindowButton, WithoutAPanelItOnlyOpensItsWindow)
{
    // A button made without a handle closes nothing as long as the default one holds no window.
    EXPECT_TRUE(PanelHandle::defaultHandle()->window.isNull());
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QList<AppWindow> opened;
    auto* fromDefault =
        new PanelWindowButton(AppWindow::settings, u"Settings"_qs, [&](AppWindow w) { opened.append(w); });
    layout->addWidget(fromDefault);

    // A handle whose panel has gone holds no window either.
    auto handle = std::make_shared<PanelHandle>();
    handle->window = new QWidget;
    // The handle's pointer clears itself when the widget is deleted, so the click below finds no
    // window instead of a dangling one.
    delete handle->window.data();
    auto* fromGonePanel = new PanelWindowButton(
        AppWindow::viewer, u"Preview"_qs, [&](AppWindow w) { opened.append(w); }, handle);
    layout->addWidget(fromGonePanel);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(fromDefault, Qt::LeftButton);
    QTest::mouseClick(fromGonePanel, Qt::LeftButton);
    EXPECT_EQ(opened, (QList<AppWindow>{AppWindow::settings, AppWindow::viewer}));
    // The button's own window is not the panel of either handle, so it stays open.
    EXPECT_TRUE(window.isVisible());
}

} // namespace
