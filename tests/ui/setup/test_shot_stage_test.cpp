// The test shot stage against a real engine. With the real recognizer (Tesseract) the fake
// terminal's four planted credentials are found at 1x and at 2x and recorded as "Test shot". With
// the fake recognizer the playback is followed step by step: the reset and "Reading the text
// on-device..." while detection runs, the boxes growing in one by one, the chips with the last box,
// the clean image last; the texts for no finding, one finding and a failure; a new run dropping
// what the earlier one still had to play. The cover boxes' geometry is checked on a table of
// styles. Each state is grabbed in light and dark.

#include "detection/recognition/TextRecognizer.h"
#include "harness/EngineHarness.h"
#include "harness/MotionSwitch.h"
#include "harness/WindowGrabs.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"
#include "ui/setup/TestShotCanvas.h"
#include "ui/setup/TestShotStage.h"
#include "ui/shared/DemoTerminal.h"
#include "ui/shared/FindingChips.h"

#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace EngineTest;
using namespace Qt::StringLiterals;

namespace {

// Steps short enough not to slow the tests, long enough to be seen one after another.
constexpr TestShotStage::Timing quick{.flashRise = 10,
                                      .flashHold = 10,
                                      .flashFall = 10,
                                      .firstBoxDelay = 10,
                                      .boxInterval = 10,
                                      .outputDelay = 10,
                                      .outputFade = 10};

class TestShotStageTest : public ::testing::Test
{
protected:
    ~TestShotStageTest() override
    {
        delete stage.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TestShotStage& show(const TestShotStage::Timing& timing = quick)
    {
        stage = new TestShotStage(harness.engine());
        stage->setTiming(timing);
        stage->resize(480, 500);
        stage->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(stage.data()));
        return *stage;
    }

    bool runToEnd(TestShotStage& shown, int timeoutMs = 5000)
    {
        QSignalSpy finished(&shown, &TestShotStage::runFinished);
        QTest::mouseClick(shown.button(), Qt::LeftButton);
        return QTest::qWaitFor([&] { return !finished.isEmpty(); }, timeoutMs);
    }

    static QStringList chipTexts(TestShotStage& shown)
    {
        QStringList texts;
        for (FindingChip* chip : shown.chips()->chips())
            texts.append(chip->text());
        return texts;
    }

    EngineHarness harness;
    QPointer<TestShotStage> stage;
};

TEST_F(TestShotStageTest, TheRealRecognizerFindsTheFourSecretsAtOneAndTwoTimes)
{
    ShieldEngine::Dependencies dependencies = harness.dependencies();
    dependencies.recognizer = TextRecognizer::standard();
    harness.makeEngine(std::move(dependencies));
    TestShotStage& shown = show();
    for (const qreal scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        shown.setRenderer([scale] { return DemoTerminal::renderToImage(DemoTerminal::designWidth, scale); });
        ASSERT_TRUE(runToEnd(shown, 60000));
        ASSERT_TRUE(shown.result());
        QStringList rules;
        for (const Finding& finding : shown.result()->findings)
            rules.append(finding.ruleID);
        EXPECT_EQ(rules, (QStringList{u"pay.stripe"_s, u"ai.anthropic"_s, u"scm.github"_s, u"db.url"_s}));
        EXPECT_EQ(shown.result()->pixelSize.width(), DemoTerminal::designWidth * scale);
        EXPECT_TRUE(shown.subtitle().startsWith(u"4 secrets blacked out in "_s))
            << shown.subtitle().toStdString();
        EXPECT_EQ(shown.chips()->chips().size(), 4);
        EXPECT_EQ(shown.button()->text(), u"Run Again"_s);
        // Recorded as the latest entry.
        const std::optional<JournalEntry> latest = harness.engine().latestEntry();
        ASSERT_TRUE(latest);
        EXPECT_EQ(latest->displayName, u"Test shot"_s);
        EXPECT_EQ(latest->findings.size(), 4);
    }
    EXPECT_EQ(harness.engine().journal().entries().size(), 2);
    UiTest::grab(shown, u"setup-test-shot-tesseract"_s);
}

TEST_F(TestShotStageTest, BeforeTheFirstRunTheLiveTerminalShows)
{
    harness.makeEngine();
    TestShotStage& shown = show();
    EXPECT_EQ(shown.titleLabel()->text(), u"Try it on a fake .env file"_s);
    EXPECT_EQ(shown.subtitle(), u"These keys are made up. Nothing leaves your computer."_s);
    EXPECT_EQ(shown.button()->text(), u"Take Test Shot"_s);
    EXPECT_EQ(shown.button()->accessibleName(), u"Take Test Shot"_s);
    EXPECT_EQ(shown.button()->toolTip(),
              u"Run the real detector on this fake terminal. Nothing leaves your computer."_s);
    EXPECT_TRUE(shown.terminal()->isVisible());
    EXPECT_FALSE(shown.chips()->isVisible());
    UiTest::grab(shown, u"setup-test-shot-before"_s);
}

TEST_F(TestShotStageTest, PlaysTheResultBackBoxByBoxThenTheCleanImage)
{
    harness.recognizer->setLines(secretLines());
    harness.makeEngine();
    TestShotStage& shown = show();
    harness.recognizer->closeGate();
    QTest::mouseClick(shown.button(), Qt::LeftButton);

    // Detection running: the rendered card shows, the button waits.
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness.recognizer->waitingCount() == 1; }));
    EXPECT_TRUE(shown.isRunning());
    EXPECT_EQ(shown.subtitle(), u"Reading the text on-device..."_s);
    EXPECT_EQ(shown.subtitleLabel()->text(), shown.subtitle());
    EXPECT_FALSE(shown.button()->isEnabled());
    EXPECT_EQ(shown.button()->text(), u"Take Test Shot"_s);
    EXPECT_FALSE(shown.sample().isNull());
    EXPECT_TRUE(shown.canvas()->isVisible());
    EXPECT_FALSE(shown.terminal()->isVisible());
    UiTest::grab(shown, u"setup-test-shot-reading"_s);

    // Every step in order, each seen once.
    QList<int> revealed;
    bool chipsBeforeLastBox = false;
    bool outputBeforeLastBox = false;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (revealed.isEmpty() || revealed.last() != shown.revealedBoxes())
            revealed.append(shown.revealedBoxes());
        const bool allBoxes = shown.result() && shown.revealedBoxes() == shown.result()->findings.size();
        chipsBeforeLastBox |= shown.chips()->isVisible() && !allBoxes;
        outputBeforeLastBox |= shown.showsOutput() && !allBoxes;
    });
    QSignalSpy finished(&shown, &TestShotStage::runFinished);
    watch.start();
    harness.recognizer->openGate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isRunning(); }));
    EXPECT_TRUE(shown.button()->isEnabled());
    EXPECT_EQ(shown.button()->text(), u"Run Again"_s);
    ASSERT_TRUE(shown.result());
    const qsizetype count = shown.result()->findings.size();
    ASSERT_EQ(count, 2);
    // The time is written as the locale writes numbers ("1,139" when the run took that long).
    EXPECT_EQ(shown.subtitle(),
              u"2 secrets blacked out in %1 ms. This is exactly what your clipboard gets."_s.arg(
                  QLocale().toString(shown.result()->durationMs)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }));
    watch.stop();
    EXPECT_EQ(revealed, (QList<int>{0, 1, 2}));
    EXPECT_FALSE(chipsBeforeLastBox);
    EXPECT_FALSE(outputBeforeLastBox);
    EXPECT_TRUE(shown.showsOutput());
    EXPECT_DOUBLE_EQ(shown.canvas()->outputOpacity(), 1.0);
    EXPECT_TRUE(shown.chips()->isVisible());
    EXPECT_EQ(chipTexts(shown), (QStringList{u"GitHub token"_s, u"Stripe secret key"_s}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.canvas()->flash() == 0.0; }));
    QTest::qWait(500);
    UiTest::grab(shown, u"setup-test-shot-done"_s);
}

TEST_F(TestShotStageTest, WithReducedMotionOneFadeBringsTheBoxesTheChipsAndTheCleanImageTogether)
{
    const MotionSwitch reduced(true);
    harness.recognizer->setLines(secretLines());
    harness.makeEngine();
    // The stage's own steps, so a flash would be long enough to be seen.
    TestShotStage& shown = show(TestShotStage::Timing{});

    qreal highestFlash = 0.0;
    QList<int> revealed;
    bool resultWithoutEverything = false;
    bool fadeSeenMidway = false;
    bool grabbed = false;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        highestFlash = std::max(highestFlash, shown.canvas()->flash());
        if (revealed.isEmpty() || revealed.last() != shown.revealedBoxes())
            revealed.append(shown.revealedBoxes());
        if (!shown.result())
            return;
        resultWithoutEverything |= !shown.chips()->isVisible() || !shown.showsOutput() ||
                                   shown.revealedBoxes() != shown.result()->findings.size();
        const qreal output = shown.canvas()->outputOpacity();
        if (output > 0.0 && output < 1.0) {
            fadeSeenMidway = true;
            if (!grabbed && output > 0.3) {
                grabbed = true;
                UiTest::grab(shown, u"setup-test-shot-reduced-midway"_s);
            }
        }
    });
    watch.start();
    ASSERT_TRUE(runToEnd(shown));
    watch.stop();
    EXPECT_EQ(highestFlash, 0.0) << "no flash";
    EXPECT_EQ(revealed, (QList<int>{0, 2})) << "every box at once";
    EXPECT_FALSE(resultWithoutEverything) << "the result line, the chips and the clean image come together";
    EXPECT_TRUE(fadeSeenMidway) << "in one ease-in-out, not at once";
    EXPECT_DOUBLE_EQ(shown.canvas()->outputOpacity(), 1.0);
    EXPECT_EQ(chipTexts(shown), (QStringList{u"GitHub token"_s, u"Stripe secret key"_s}));
}

TEST_F(TestShotStageTest, TheCountLineForNoneAndForOneFinding)
{
    harness.makeEngine();
    TestShotStage& shown = show();

    harness.recognizer->setLines(harmlessLines());
    ASSERT_TRUE(runToEnd(shown));
    ASSERT_TRUE(shown.result());
    EXPECT_TRUE(shown.subtitle().startsWith(u"0 secrets blacked out in "_s));
    EXPECT_FALSE(shown.chips()->isVisible());
    EXPECT_TRUE(shown.canvas()->boxes().isEmpty());
    EXPECT_FALSE(shown.result()->redactedImage);
    // Nothing found, nothing recorded.
    EXPECT_TRUE(harness.engine().journal().entries().isEmpty());
    UiTest::grab(shown, u"setup-test-shot-nothing-found"_s);

    QList<OCRLine> one = secretLines();
    one.removeLast();
    harness.recognizer->setLines(one);
    ASSERT_TRUE(runToEnd(shown));
    EXPECT_EQ(shown.subtitle(),
              u"1 secret blacked out in %1 ms. This is exactly what your clipboard gets."_s.arg(
                  QLocale().toString(shown.result()->durationMs)));
    EXPECT_EQ(shown.chips()->chips().size(), 1);
}

TEST_F(TestShotStageTest, FailuresEndTheRunWithTheTextsOfTheStart)
{
    harness.recognizer->setLines(secretLines());
    harness.makeEngine();
    TestShotStage& shown = show();
    ASSERT_TRUE(runToEnd(shown));
    const QImage earlier = shown.sample();

    // The card cannot be drawn: the earlier sample stays, without its result.
    shown.setRenderer([] { return QImage(); });
    ASSERT_TRUE(runToEnd(shown));
    EXPECT_FALSE(shown.result());
    EXPECT_FALSE(shown.isRunning());
    EXPECT_EQ(shown.subtitle(), u"These keys are made up. Nothing leaves your computer."_s);
    EXPECT_EQ(shown.button()->text(), u"Take Test Shot"_s);
    EXPECT_TRUE(shown.button()->isEnabled());
    EXPECT_EQ(shown.sample(), earlier);
    EXPECT_TRUE(shown.canvas()->boxes().isEmpty());
    EXPECT_FALSE(shown.chips()->isVisible());

    // Detection fails: the fresh sample shows without boxes.
    shown.setRenderer(&TestShotStage::renderTerminal);
    harness.recognizer->setFailing(true);
    ASSERT_TRUE(runToEnd(shown));
    EXPECT_FALSE(shown.result());
    EXPECT_EQ(shown.subtitle(), u"These keys are made up. Nothing leaves your computer."_s);
    EXPECT_EQ(shown.button()->text(), u"Take Test Shot"_s);
    EXPECT_FALSE(shown.sample().isNull());
    EXPECT_TRUE(shown.canvas()->boxes().isEmpty());
}

TEST_F(TestShotStageTest, RunningAgainStartsCleanAndDropsTheEarlierPlayback)
{
    harness.recognizer->setLines(secretLines());
    harness.makeEngine();
    TestShotStage::Timing slow = quick;
    slow.firstBoxDelay = 200;
    slow.boxInterval = 200;
    TestShotStage& shown = show(slow);
    QTest::mouseClick(shown.button(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.revealedBoxes() == 1; }));

    // Pressed again halfway through the reveal.
    harness.recognizer->closeGate();
    QTest::mouseClick(shown.button(), Qt::LeftButton);
    EXPECT_FALSE(shown.result());
    EXPECT_EQ(shown.revealedBoxes(), 0);
    EXPECT_FALSE(shown.showsOutput());
    EXPECT_FALSE(shown.chips()->isVisible());
    EXPECT_TRUE(shown.canvas()->boxes().isEmpty());
    EXPECT_EQ(shown.button()->text(), u"Take Test Shot"_s);
    // The earlier run's next box would have come by now; it does not.
    QTest::qWait(450);
    EXPECT_EQ(shown.revealedBoxes(), 0);
    EXPECT_FALSE(shown.showsOutput());

    QSignalSpy finished(&shown, &TestShotStage::runFinished);
    harness.recognizer->openGate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }));
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(shown.revealedBoxes(), 2);
}

struct BoxCase
{
    const char* name;
    QRectF rect;
    RedactionKind kind;
    double roundness;
    double padding;
    QRectF expected;
    qreal radius;
    bool solid;
};

TEST(TestShotCanvasTest, BoxesGrowByThePaddingAndScaleToTheView)
{
    // An image of 800 x 400 pixels shown at half size.
    const QSizeF pixels(800, 400);
    const QSizeF view(400, 200);
    const BoxCase cases[] = {
        // pad 20 * 0.14 = 2.8 to the sides; above and below min(2.8, max(2, 3.2)) = 2.8.
        {"solid default",
         {100, 100, 200, 20},
         RedactionKind::solid,
         0.25,
         0.14,
         {(100 - 2.8) / 2, (100 - 2.8) / 2, (200 + 5.6) / 2, (20 + 5.6) / 2},
         (20 + 5.6) / 2 * 0.25 * 0.5,
         true},
        // No padding: at least 2 pixels all round.
        {"no padding", {100, 100, 200, 10}, RedactionKind::solid, 1.0, 0.0, {49, 49, 102, 7}, 7 * 0.5, true},
        // A large padding reaches far to the sides but only 0.16 of the height above and below.
        {"tall mark, large padding",
         {0, 0, 100, 50},
         RedactionKind::blur,
         0.0,
         0.6,
         {-15, -4, 80, 33},
         0,
         false},
        {"mosaic",
         {10, 10, 40, 20},
         RedactionKind::mosaic,
         0.5,
         0.14,
         {(10 - 2.8) / 2, (10 - 2.8) / 2, (40 + 5.6) / 2, (20 + 5.6) / 2},
         (20 + 5.6) / 2 * 0.5 * 0.5,
         false},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        RedactionStyle style;
        style.kind = c.kind;
        style.roundness = c.roundness;
        style.padding = c.padding;
        style.color = {0.9, 0.1, 0.2};
        const Finding finding = Finding::make(u"rule"_s, u"Title"_s, RuleCategory::custom, c.rect);
        const TestShotCanvas::Box box = TestShotCanvas::box(finding, pixels, view, style);
        EXPECT_NEAR(box.rect.x(), c.expected.x(), 1e-9);
        EXPECT_NEAR(box.rect.y(), c.expected.y(), 1e-9);
        EXPECT_NEAR(box.rect.width(), c.expected.width(), 1e-9);
        EXPECT_NEAR(box.rect.height(), c.expected.height(), 1e-9);
        EXPECT_NEAR(box.cornerRadius, c.radius, 1e-9);
        if (c.solid) {
            EXPECT_EQ(box.fill, style.color.toQColor());
        } else {
            EXPECT_NEAR(box.fill.alphaF(), TestShotCanvas::greyBoxOpacity, 0.01);
            EXPECT_NE(box.fill.rgb(), style.color.toQColor().rgb());
        }
    }
}

} // namespace
