// The tray icon's state read from a real engine: the symbol for pause and scans, the accessibility
// value, and one bounce for every catch.

#include "engine/ShieldEngine.h"
#include "harness/EngineHarness.h"
#include "harness/WindowGrabs.h"
#include "stores/Preferences.h"
#include "ui/symbols/Symbols.h"
#include "ui/tray/MenuBarIcon.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace EngineTest;

namespace {

class MenuBarIconTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        harness.recognizer->setLines(secretLines());
        harness.makeEngine();
        icon = std::make_unique<MenuBarIcon>(engine());
    }

    ShieldEngine& engine() { return harness.engine(); }
    // Writes a screenshot and waits until its recognition is held at the gate.
    void startHeldScan(const QString& name)
    {
        const int waiting = harness.recognizer->waitingCount();
        writeFile(harness.shot(name), encode(screenshot(), "PNG"));
        ASSERT_TRUE(waitFor([&] { return harness.recognizer->waitingCount() == waiting + 1; }));
        ASSERT_GT(engine().activeScans(), 0);
    }

    EngineHarness harness;
    std::unique_ptr<MenuBarIcon> icon;
};

TEST_F(MenuBarIconTest, TheSymbolAndValueFollowPauseAndScans)
{
    QSignalSpy appearance(icon.get(), &MenuBarIcon::appearanceChanged);
    EXPECT_EQ(MenuBarIcon::accessibilityLabel(), "Kelvane");
    EXPECT_EQ(icon->symbolName(), "shield");
    EXPECT_EQ(icon->accessibilityValue(), title(engine().protectionLevel()));

    harness.recognizer->closeGate();
    startHeldScan("Scan.png");
    EXPECT_EQ(icon->symbolName(), "shield.lefthalf.filled");
    EXPECT_EQ(icon->accessibilityValue(), "Checking an image");
    EXPECT_EQ(appearance.size(), 1);

    // Paused while a scan runs: the slashed shield, and still "Checking an image".
    engine().preferences().setIsPaused(true);
    EXPECT_EQ(icon->symbolName(), "shield.slash");
    EXPECT_EQ(icon->accessibilityValue(), "Checking an image");

    harness.recognizer->openGate();
    ASSERT_TRUE(waitFor([&] { return engine().activeScans() == 0; }));
    EXPECT_EQ(icon->symbolName(), "shield.slash");
    EXPECT_EQ(icon->accessibilityValue(), "Paused");

    engine().preferences().setIsPaused(false);
    EXPECT_EQ(icon->symbolName(), "shield");
    EXPECT_EQ(icon->accessibilityValue(), title(engine().protectionLevel()));
}

TEST_F(MenuBarIconTest, EachCatchStartsOneBounce)
{
    QSignalSpy bounces(icon.get(), &MenuBarIcon::bounceStarted);
    QSignalSpy frames(icon.get(), &MenuBarIcon::frameChanged);
    EXPECT_FALSE(icon->isBouncing());

    harness.catchFile("One.png", encode(screenshot(), "PNG"));
    ASSERT_EQ(engine().catchCount(), 1);
    EXPECT_EQ(bounces.size(), 1);
    EXPECT_TRUE(icon->isBouncing());
    // The bounce lifts the symbol and sets it down again, a frame at a time.
    qreal highest = icon->bounceLift();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            highest = qMax(highest, icon->bounceLift());
            return !icon->isBouncing();
        },
        2000));
    EXPECT_EQ(highest, 1.0);
    EXPECT_EQ(icon->bounceLift(), 0.0);
    EXPECT_GE(frames.size(), MenuBarIcon::bounceFrameCount);

    // A test shot is no catch: the count stays, and nothing bounces.
    harness.testShot();
    settle(MenuBarIcon::bounceFrameMs * 2);
    EXPECT_EQ(engine().catchCount(), 1);
    EXPECT_EQ(bounces.size(), 1);
    EXPECT_FALSE(icon->isBouncing());

    harness.catchFile("Two.png", encode(screenshot(), "PNG"));
    EXPECT_EQ(bounces.size(), 2);
}

// Pictures at every size the tray may ask for, even with no symbol to draw (a transparent square
// then, and nothing breaks).
TEST_F(MenuBarIconTest, ImagesComeAtEverySize)
{
    const QList<QImage> images = icon->images();
    ASSERT_EQ(images.size(), MenuBarIcon::sizes.size());
    for (qsizetype i = 0; i < images.size(); ++i)
        EXPECT_EQ(images.at(i).size(), QSize(MenuBarIcon::sizes.at(i), MenuBarIcon::sizes.at(i)));
}

// With the symbols drawn: the shield shows in the panel colour, inside the picture, and the bounce
// lifts it.
TEST_F(MenuBarIconTest, TheBounceLiftsTheSymbol)
{
    ASSERT_TRUE(Symbols::contains(icon->symbolName()));
    const auto topRow = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0)
                    return y;
        return -1;
    };
    const QImage rest = icon->image(32);
    const int restTop = topRow(rest);
    // On a light and a dark panel, to look at.
    const auto keep = [](const QImage& image, const QString& name) {
        for (const auto& [panel, colour] :
             {std::pair{"light", QColor(0xF0, 0xF0, 0xF0)}, {"dark", QColor(0x20, 0x20, 0x22)}}) {
            QImage onPanel(image.size(), QImage::Format_ARGB32_Premultiplied);
            onPanel.fill(colour);
            QPainter(&onPanel).drawImage(0, 0, image);
            onPanel.save(UiTest::grabFolder() + QStringLiteral("/tray-icon-%1-%2.png").arg(name, panel));
        }
    };
    keep(rest, "rest");
    engine().preferences().setIsPaused(true);
    keep(icon->image(32), "paused");
    engine().preferences().setIsPaused(false);
    ASSERT_GE(restTop, 0);
    // The symbol is drawn in its own colour (its rim in another), whatever the symbol's shape.
    const auto drawsInSymbolColour = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).rgba() == MenuBarIcon::symbolColor.rgba())
                    return true;
        return false;
    };
    EXPECT_TRUE(drawsInSymbolColour(rest));

    harness.catchFile("One.png", encode(screenshot(), "PNG"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return icon->bounceLift() == 1.0; }, 2000));
    const QImage lifted = icon->image(32);
    EXPECT_LT(topRow(lifted), restTop);
    keep(lifted, "lifted");
}

} // namespace
