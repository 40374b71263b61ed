/*
 * Checks the zoom and pan arithmetic of ZoomController, then its commands on a live canvas. The
 * arithmetic tests call static functions with plain sizes, points and magnifications, so they need
 * no window and share no state. The last test has an order to keep: the controller exists first, a
 * ZoomCanvas is built on it, shown and given an image, and is then destroyed while the controller
 * lives on. Commands sent before and after the canvas's life must have no effect.
 */
#include "ui/preview/ZoomCanvas.h"
#include "ui/preview/ZoomController.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

namespace {

// The arithmetic of zooming and panning. Document and viewport sizes are in device-independent
// pixels; y grows downwards.

struct FitCase
{
    const char* name;
    QSizeF document;
    QSizeF viewport;
    // No value means that no magnification fits, as when a side of the document or viewport is 0.
    std::optional<double> fit;
};

TEST(ZoomControllerTest, FitMagnificationIsTheSmallerRatioAndNoneForEmptySizes)
{
    // The smaller of the two side ratios wins: 1000 x 1000 in 800 x 600 gives 0.8 and 0.6, so 0.6;
    // 500 x 3000 gives 1.6 and 0.2, so 0.2.
    const FitCase cases[] = {
        {"small image, room to spare", {400, 300}, {800, 600}, 2.0},
        {"twice the viewport", {1600, 1200}, {800, 600}, 0.5},
        {"square document, the height decides", {1000, 1000}, {800, 600}, 0.6},
        {"tall document", {500, 3000}, {800, 600}, 0.2},
        {"empty document", {0, 300}, {800, 600}, std::nullopt},
        {"empty viewport", {400, 300}, {800, 0}, std::nullopt},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<double> fit = ZoomController::fitMagnification(c.document, c.viewport);
        // Stops the test on a mismatch, because the comparison below dereferences both optionals
        // after testing just one.
        ASSERT_EQ(fit.has_value(), c.fit.has_value());
        if (fit) {
            EXPECT_DOUBLE_EQ(*fit, *c.fit);
        }
    }
}

struct FactorCase
{
    const char* name;
    double magnification;
    // Counted in wheel lines, or in finer units when precise is set; the sign gives the direction.
    double delta;
    bool precise;
    double expected;
};

TEST(ZoomControllerTest, CtrlWheelFactorsAndTheirBounds)
{
    // Lines multiply rather than add: two give 1.15 * 1.15 = 1.3225. A precise delta d gives exp(d
    // / 100). The bounds apply to the product: 15 * 1.15 = 17.25 becomes 16, and 0.055 / 1.15,
    // about 0.048, becomes 0.05.
    const FactorCase cases[] = {
        {"one line up zooms in by 15 %", 1.0, 1.0, false, 1.15},
        {"one line down zooms out by the same ratio", 1.0, -1.0, false, 1.0 / 1.15},
        {"two lines", 1.0, 2.0, false, 1.15 * 1.15},
        {"a precise delta of 10", 1.0, 10.0, true, std::exp(0.1)},
        {"stops at the largest magnification", 15.0, 1.0, false, 16.0},
        {"stops at the smallest magnification", 0.055, -1.0, false, 0.05},
    };
    for (const FactorCase& c : cases) {
        SCOPED_TRACE(c.name);
        const double result = ZoomController::clampMagnification(
            c.magnification * ZoomController::scrollFactor(c.delta, c.precise));
        EXPECT_NEAR(result, c.expected, 1e-9);
    }
}

struct OriginCase
{
    const char* name;
    // The document point at the viewport's top left corner, in document pixels. It is negative
    // where the document is smaller than the visible part.
    QPointF origin;
    QSizeF document;
    QSizeF viewport;
    double magnification;
    QPointF expected;
};

TEST(ZoomControllerTest, ConstrainingCentresASmallDocumentAndKeepsALargeOneInView)
{
    // The visible part is the viewport divided by the magnification. At 0.25 it is 3200 x 2400, so
    // a 1600 x 1200 document is centred at (1600 - 3200) / 2 = -800 and (1200 - 2400) / 2 = -600.
    // At 2.0 it is 400 x 300, so the origin may go up to (1200, 900): y is cut from 1000 to 900
    // and x stays.
    const OriginCase cases[] = {
        {"small document centred", {0, 0}, {400, 300}, {800, 600}, 1.0, {-200, -150}},
        {"centred whatever the proposed origin", {123, -45}, {400, 300}, {800, 600}, 1.0, {-200, -150}},
        {"centred at the smaller magnification", {0, 0}, {1600, 1200}, {800, 600}, 0.25, {-800, -600}},
        {"large document: inside stays", {100, 50}, {1600, 1200}, {800, 600}, 1.0, {100, 50}},
        {"large document: not before its start", {-40, -10}, {1600, 1200}, {800, 600}, 1.0, {0, 0}},
        {"large document: not past its end", {900, 700}, {1600, 1200}, {800, 600}, 1.0, {800, 600}},
        {"each axis on its own", {500, 500}, {1600, 300}, {800, 600}, 1.0, {500, -150}},
        {"the visible part shrinks as it zooms in", {1000, 1000}, {1600, 1200}, {800, 600}, 2.0, {1000, 900}},
    };
    for (const OriginCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QPointF origin =
            ZoomController::constrainedOrigin(c.origin, c.document, c.viewport, c.magnification);
        EXPECT_NEAR(origin.x(), c.expected.x(), 1e-9);
        EXPECT_NEAR(origin.y(), c.expected.y(), 1e-9);
    }
}

TEST(ZoomControllerTest, ZoomingKeepsTheAnchorWhereItIsOnScreen)
{
    const struct
    {
        QPointF anchor;
        QPointF origin;
        double from;
        double to;
    } cases[] = {
        {{500, 400}, {100, 100}, 1.0, 2.0},
        {{500, 400}, {100, 100}, 2.0, 0.5},
        {{0, 0}, {-200, -150}, 1.0, 1.15},
        {{1234.5, 17.25}, {1000, 0}, 0.3, 16.0},
    };
    for (const auto& c : cases) {
        const QPointF origin = ZoomController::originKeeping(c.anchor, c.origin, c.from, c.to);
        // A document point's place on screen is its distance from the origin times the
        // magnification. In the first case that is (400, 300); at 2.0 the origin has to become
        // (300, 250) to keep it there.
        const QPointF before = (c.anchor - c.origin) * c.from;
        const QPointF after = (c.anchor - origin) * c.to;
        EXPECT_NEAR(after.x(), before.x(), 1e-9);
        EXPECT_NEAR(after.y(), before.y(), 1e-9);
    }
}

TEST(ZoomControllerTest, DraggingMovesTheDocumentWithThePointer)
{
    // Dragging right and down by (30, 10) at magnification 2 moves the visible part left and up
    // by half as many document pixels.
    EXPECT_EQ(ZoomController::pannedOrigin({100, 100}, {30, 10}, 2.0), QPointF(85, 95));
    // Below 1 a drag covers more document than screen: -30 / 0.5 = -60, and 100 + 60 = 160.
    EXPECT_EQ(ZoomController::pannedOrigin({100, 100}, {-30, -10}, 0.5), QPointF(160, 120));
}

TEST(ZoomControllerTest, ADragPansOnlyADocumentMoreThanOnePixelLarger)
{
    // The scaled document is what counts, and one larger axis is enough: 801 is over by exactly
    // one pixel and stays put, 802 pans, and 1600 * 0.6 = 960 pans.
    const struct
    {
        QSizeF document;
        double magnification;
        bool pans;
    } cases[] = {
        {{800, 600}, 1.0, false}, {{801, 600}, 1.0, false},   {{802, 600}, 1.0, true},
        {{800, 602}, 1.0, true},  {{1600, 1200}, 0.5, false}, {{1600, 1200}, 0.6, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoomController::canPan(c.document, {800, 600}, c.magnification), c.pans)
            << c.document.width() << "x" << c.document.height() << " at " << c.magnification;
}

TEST(ZoomControllerTest, CommandsReachTheCanvasAndDoNothingOnceItIsGone)
{
    // Declared before the canvas, which is given its address, so that it outlives the canvas even
    // if an assertion ends the test early.
    ZoomController controller;
    EXPECT_FALSE(controller.magnification());
    EXPECT_FALSE(controller.fitMagnification());
    controller.zoom(2.0);

    auto canvas = std::make_unique<ZoomCanvas>(&controller);
    // Without animation a zoom is complete when the next line reads the magnification.
    canvas->setAnimationDurations(0, 0);
    canvas->resize(800, 600);
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::gray);
    canvas->setImage(ZoomImage::make(image, {}, QStringLiteral("gray")));
    canvas->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
    ASSERT_TRUE(controller.fitMagnification());
    EXPECT_DOUBLE_EQ(*controller.fitMagnification(), 2.0);

    // Repeated steps of 1.25 from actual size, up to the bound.
    double expected = 1.0;
    controller.zoom(1.0);
    for (int step = 0; step < 16; ++step) {
        // 1.25 to the 12th is about 14.55 and to the 13th about 18.19, so the 13th step is the
        // first to be cut to 16 and the last three stay there.
        expected = std::min(16.0, expected * 1.25);
        // zoom() takes the magnification to reach, not a factor, hence the product with the
        // current one.
        controller.zoom(*controller.magnification() * 1.25);
        EXPECT_NEAR(*controller.magnification(), expected, 1e-9);
    }
    EXPECT_DOUBLE_EQ(*controller.magnification(), 16.0);

    // From here the controller must no longer use the canvas it was driving.
    canvas.reset();
    EXPECT_FALSE(controller.magnification());
    EXPECT_FALSE(controller.fitMagnification());
    controller.zoom(0.5);
}

} // namespace
