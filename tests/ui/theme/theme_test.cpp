#include "ui/theme/Theme.h"

#include <QGuiApplication>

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

} // namespace
