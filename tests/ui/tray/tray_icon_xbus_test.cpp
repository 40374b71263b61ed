// The tray icon on a real X server with a plain X11 tray (trayer, which embeds icons by XEmbed) and
// a private session bus: with no StatusNotifierWatcher the icon embeds in the tray and a click on it
// reports the icon's geometry; a watcher that appears later takes over and the X11 icon goes.

#include "harness/EngineHarness.h"
#include "support/Skips.h"
#include "support/TestStatusNotifierWatcher.h"
#include "ui/tray/StatusNotifierItem.h"
#include "ui/tray/TrayIcon.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTest>

#include <gtest/gtest.h>

using namespace EngineTest;

namespace {

class TrayIconX11Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("trayer").isEmpty() ||
            QStandardPaths::findExecutable("xdotool").isEmpty())
            KELVANE_SKIP_UNLESS_INSTALLED("trayer and xdotool are needed");
        tray.setProgram("trayer");
        tray.setArguments({"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "32",
                           "--SetDockType", "false"});
        tray.start();
        ASSERT_TRUE(tray.waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 5000));
        harness.makeEngine();
    }

    void TearDown() override
    {
        if (tray.state() != QProcess::NotRunning) {
            tray.terminate();
            tray.waitForFinished(2000);
        }
    }

    QProcess tray;
    EngineHarness harness;
};

TEST_F(TrayIconX11Test, EmbedsWithoutAWatcherAndGivesWayToOneThatComesLater)
{
    TrayIcon icon(harness.engine(), QDBusConnection::sessionBus());
    ASSERT_NE(icon.fallbackIcon(), nullptr);
    // Embedded: the tray (top right) has taken the icon and placed it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return icon.fallbackIcon()->geometry().left() > 0; }, 5000));
    EXPECT_TRUE(icon.isVisibleSomewhere());

    // A click on the embedded icon, as the user makes it, reports where the icon is.
    QSignalSpy activated(&icon, &TrayIcon::activated);
    const QRect geometry = icon.fallbackIcon()->geometry();
    const QPoint centre = geometry.center();
    QProcess::execute("xdotool",
                      {"mousemove", QString::number(centre.x()), QString::number(centre.y()), "click", "1"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !activated.isEmpty(); }, 5000));
    EXPECT_EQ(activated.first().at(0).toRect(), geometry);

    TestStatusNotifierWatcher watcher(QStringLiteral("late-watcher"));
    ASSERT_TRUE(watcher.start());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return icon.item()->registration() == StatusNotifierItem::Registration::registered; }, 5000));
    EXPECT_EQ(watcher.registeredItems(), QStringList{icon.item()->serviceName()});
    EXPECT_FALSE(icon.fallbackIcon()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return icon.isVisibleSomewhere(); }, 5000));
}

} // namespace
