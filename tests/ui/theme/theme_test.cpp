#include "harness/WindowGrabs.h"
#include "ui/theme/Theme.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(Theme, AppliesOurPalettesAndGoesBackToTheDesktops)
{
    const QColor desktopWindow = QGuiApplication::palette().color(QPalette::Window);
    ASSERT_FALSE(Theme::palette(AppAppearance::system));
    const QColor lightWindow = Theme::palette(AppAppearance::light)->color(QPalette::Window);
    const QColor darkWindow = Theme::palette(AppAppearance::dark)->color(QPalette::Window);
    ASSERT_NE(desktopWindow, darkWindow);
    ASSERT_NE(lightWindow, darkWindow);

    Theme::apply(AppAppearance::dark);
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window), darkWindow);
    Theme::apply(AppAppearance::light);
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window), lightWindow);
    Theme::apply(AppAppearance::system);
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window), desktopWindow);
}

TEST(Theme, GrabsShowTheViewInBothPalettesAtBothScales)
{
    QLabel label(QStringLiteral("Kelvane"));
    label.setAutoFillBackground(true);
    label.resize(120, 30);
    const QStringList paths = UiTest::grab(label, QStringLiteral("theme-label"));
    ASSERT_EQ(paths.size(), 4);
    const QImage light(paths[0]), dark(paths[2]), light2x(paths[1]);
    EXPECT_EQ(light.size(), QSize(120, 30));
    EXPECT_EQ(light2x.size(), QSize(240, 60));
    EXPECT_LT(qGray(dark.pixel(2, 2)), qGray(light.pixel(2, 2)));
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window),
              Theme::palette(AppAppearance::light)->color(QPalette::Window));
}

} // namespace
