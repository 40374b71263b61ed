// The on/off switch's focus ring: round like the track it surrounds, never cut square by the
// widget's edge, and shown when the keyboard brought the focus, as for every other control.

#include "harness/WindowGrabs.h"
#include "ui/panel/ProtectionSwitch.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QImage drawn(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(widget.palette().color(QPalette::Window));
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST(ProtectionSwitch, TheFocusRingFollowsTheRoundTrackInsideTheWidget)
{
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* before = new QPushButton(u"Before"_s);
    auto* toggle = new ProtectionSwitch;
    row->addWidget(before);
    row->addWidget(toggle);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QColor background = window.palette().color(QPalette::Window);

    // Focus by a click: no ring.
    toggle->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(toggle->hasFocus());
    const QImage clicked = drawn(*toggle);
    const int middle = toggle->height() / 2;
    EXPECT_EQ(clicked.pixelColor(0, middle), background);

    // Focus by Tab: a ring, which reaches out beside the track's round end inside the widget ...
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(toggle->hasFocus());
    const QImage tabbed = drawn(*toggle);
    const int trackLeft = (toggle->width() - ProtectionSwitch::trackWidth) / 2;
    ASSERT_GE(trackLeft, 2) << "no room for the ring beside the track";
    EXPECT_NE(tabbed.pixelColor(trackLeft - 2, middle), background);
    // ... and stays round: the widget's corners, outside the ring's curve, stay clear.
    for (const QPoint corner : {QPoint(0, 0), QPoint(toggle->width() - 1, 0), QPoint(0, toggle->height() - 1),
                                QPoint(toggle->width() - 1, toggle->height() - 1)})
        EXPECT_EQ(tabbed.pixelColor(corner), background) << corner.x() << "," << corner.y();
    UiTest::grab(window, u"protection-switch-keyboard-focus"_s);
}

} // namespace
