#include "ui/shared/SpringAnimation.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SpringAnimation, LastsAboutTheTimeTheSpringTakesToSettle)
{
    // The panel's spring (0.5 s, 0.85) settles in about 0.43 s; the copy button's (0.25 s) in half.
    EXPECT_NEAR(SpringAnimation::settlingTime(0.5, 0.85), 430, 15);
    EXPECT_NEAR(SpringAnimation::settlingTime(0.25, 0.85), 215, 10);
    SpringAnimation panel;
    EXPECT_EQ(panel.duration(), SpringAnimation::settlingTime(0.5, 0.85));
}

TEST(SpringAnimation, StartsAtZeroEndsExactlyOnTargetAndBarelyOvershoots)
{
    struct Case
    {
        double response, damping, maximumOvershoot;
    };
    for (const Case c :
         {Case{0.5, 0.85, 0.01}, Case{0.25, 0.85, 0.01}, Case{0.5, 1.0, 0.0}, Case{0.5, 0.5, 0.2}}) {
        SCOPED_TRACE(c.damping);
        EXPECT_EQ(SpringAnimation::position(0.0, c.response, c.damping), 0.0);
        EXPECT_EQ(SpringAnimation::position(1.0, c.response, c.damping), 1.0);
        double highest = 0.0;
        double previous = 0.0;
        for (int step = 1; step <= 100; ++step) {
            const double at = SpringAnimation::position(step / 100.0, c.response, c.damping);
            highest = std::max(highest, at);
            if (step <= 20)
                EXPECT_GT(at, previous); // it sets off at once
            previous = at;
        }
        EXPECT_LE(highest, 1.0 + c.maximumOvershoot + 1e-9);
        // More than half way there by a third of the time: a spring sets off fast, unlike an ease in.
        EXPECT_GT(SpringAnimation::position(1.0 / 3.0, c.response, c.damping), 0.5);
    }
}

TEST(SpringAnimation, AnInterruptedRunContinuesFromWhereItWas)
{
    SpringAnimation spring(nullptr, 0.25, 0.85);
    spring.setStartValue(0.0);
    spring.setEndValue(0.0);
    spring.animateTo(1.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spring.currentValue().toDouble() > 0.3; }, 2000));
    ASSERT_EQ(spring.state(), QAbstractAnimation::Running);
    const double reached = spring.currentValue().toDouble();
    spring.animateTo(0.0);
    EXPECT_NEAR(spring.startValue().toDouble(), reached, 0.2);
    EXPECT_GT(spring.startValue().toDouble(), 0.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spring.state() == QAbstractAnimation::Stopped; }, 2000));
    EXPECT_EQ(spring.currentValue().toDouble(), 0.0);
    // After a finished run the next one starts from where that one ended.
    spring.animateTo(1.0);
    EXPECT_EQ(spring.startValue().toDouble(), 0.0);
}

} // namespace
