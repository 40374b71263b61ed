// The application's one answer to "reduce motion?": who decides in which order, that a change is
// told, and that an animation started through it lands at once while motion is reduced.

#include "platform/MotionSettings.h"
#include "ui/theme/ReducedMotion.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Stands in for the desktop's setting, with an answer the test can change at will. It emits the
// signal on every set, even when the value is the same, so filtering out repeats is left to
// ReducedMotion.
class FakeDesktop final : public MotionSettings
{
public:
    std::optional<bool> reducesMotion() const override { return m_reduces; }
    void set(std::optional<bool> reduces)
    {
        // Stored before the signal goes out, so a directly connected listener that asks
        // reducesMotion() again reads the new value.
        m_reduces = reduces;
        Q_EMIT reducesMotionChanged();
    }

private:
    // Empty until set, which means the desktop has no opinion.
    std::optional<bool> m_reduces;
};

class ReducedMotionTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The shared object and Qt's effect flag outlive each test, so both are put back here. The
        // override ends as false, not empty: full motion is then forced whatever the flag says.
        ReducedMotion::shared().setDesktop(nullptr);
        ReducedMotion::shared().setOverride(false);
        QApplication::setEffectEnabled(Qt::UI_General, false);
    }
};

TEST_F(ReducedMotionTest, TheTestSwitchThenTheDesktopThenQtsEffectsDecide)
{
    ReducedMotion& motion = ReducedMotion::shared();
    auto desktop = std::make_shared<FakeDesktop>();
    motion.setDesktop(desktop);
    // Each row sets all three sources. In the fourth, the desktop's false wins although Qt's
    // effects are off, which alone would mean reduced; in the fifth, the switch's false wins over
    // the desktop's true.
    const struct
    {
        const char* what;
        std::optional<bool> testSwitch;
        std::optional<bool> desktop;
        bool qtEffects;
        bool reduces;
    } cases[] = {
        {"the desktop says nothing, Qt's effects on", {}, {}, true, false},
        {"the desktop says nothing, Qt's effects off", {}, {}, false, true},
        {"the desktop asks for reduced motion", {}, true, true, true},
        {"the desktop says animations are on", {}, false, false, false},
        {"the test switch over the desktop", false, true, false, false},
        {"the test switch on", true, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QApplication::setEffectEnabled(Qt::UI_General, c.qtEffects);
        motion.setOverride(c.testSwitch);
        desktop->set(c.desktop);
        EXPECT_EQ(ReducedMotion::isOn(), c.reduces);
    }
}

TEST_F(ReducedMotionTest, ADesktopChangeIsToldOnce)
{
    ReducedMotion& motion = ReducedMotion::shared();
    auto desktop = std::make_shared<FakeDesktop>();
    desktop->set(false);
    // An empty override lets the desktop decide; the false left by an earlier TearDown would hide
    // its changes.
    motion.setOverride(std::nullopt);
    motion.setDesktop(desktop);
    // Attached after the desktop is in place, so only the three calls below can count: false to
    // true tells, true to true does not, true to false tells, which makes two.
    QSignalSpy changed(&motion, &ReducedMotion::changed);
    desktop->set(true);
    desktop->set(true);
    desktop->set(false);
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.at(0).at(0).toBool(), true);
    EXPECT_EQ(changed.at(1).at(0).toBool(), false);
}

TEST_F(ReducedMotionTest, AnAnimationLandsAtOnceOnlyWhileMotionIsReduced)
{
    for (const bool reduces : {true, false}) {
        SCOPED_TRACE(reduces ? "reduced" : "full motion");
        ReducedMotion::shared().setOverride(reduces);
        QVariantAnimation animation;
        animation.setDuration(200);
        animation.setStartValue(0.0);
        animation.setEndValue(1.0);
        QList<double> values;
        QObject::connect(&animation, &QVariantAnimation::valueChanged, &animation,
                         [&](const QVariant& value) { values.append(value.toDouble()); });
        QSignalSpy finished(&animation, &QAbstractAnimation::finished);
        ReducedMotion::start(&animation);
        if (reduces) {
            EXPECT_EQ(finished.size(), 1) << "it has finished before start returns";
            ASSERT_FALSE(values.isEmpty());
            EXPECT_EQ(values.last(), 1.0);
            EXPECT_LE(values.size(), 2) << "no frames in between";
        } else {
            // Still running after start returns; the wait below spins the event loop that drives
            // it to its end.
            EXPECT_EQ(animation.state(), QAbstractAnimation::Running);
            ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() == 1; }));
            EXPECT_EQ(values.last(), 1.0);
        }
    }

    // An endless animation (a pulse) does not run at all while motion is reduced.
    ReducedMotion::shared().setOverride(true);
    QVariantAnimation pulse;
    pulse.setDuration(100);
    // Minus one repeats forever, so there is no end value to land on.
    pulse.setLoopCount(-1);
    ReducedMotion::start(&pulse);
    EXPECT_EQ(pulse.state(), QAbstractAnimation::Stopped);
}

} // namespace
