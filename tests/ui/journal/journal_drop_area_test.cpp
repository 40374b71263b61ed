#include "harness/MotionSwitch.h"
#include "ui/journal/DropOverlay.h"
#include "ui/journal/JournalDropArea.h"

#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QGraphicsOpacityEffect>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(JournalDropAreaTest, TheDropHighlightFadesUnlessMotionIsReduced)
{
    for (const bool reduced : {true, false}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        MotionSwitch motion(reduced);
        JournalDropArea area;
        area.resize(600, 400);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        auto* overlay = area.findChild<DropOverlay*>();
        ASSERT_NE(overlay, nullptr);
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(overlay->graphicsEffect());
        ASSERT_NE(effect, nullptr);

        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/shot.png"))});
        struct Step
        {
            const char* name;
            std::function<void()> change;
            qreal opacity;
            bool visibleAtTheEnd;
        };
        const Step steps[] = {
            {"a drag of files comes in",
             [&] {
                 QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &files, Qt::LeftButton,
                                       Qt::NoModifier);
                 QCoreApplication::sendEvent(&area, &enter);
             },
             1, true},
            {"it leaves",
             [&] {
                 QDragLeaveEvent leave;
                 QCoreApplication::sendEvent(&area, &leave);
             },
             0, false},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            QElapsedTimer clock;
            clock.start();
            step.change();
            if (reduced) {
                EXPECT_EQ(effect->opacity(), step.opacity);
            } else {
                EXPECT_NE(effect->opacity(), step.opacity) << "landed without fading";
                ASSERT_TRUE(QTest::qWaitFor([&] { return effect->opacity() == step.opacity; }));
                EXPECT_GE(clock.elapsed(), JournalDropArea::dropFadeMilliseconds / 2);
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return overlay->isVisible() == step.visibleAtTheEnd; }));
        }
    }
}

} // namespace
