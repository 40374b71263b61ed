#include "harness/WindowGrabs.h"
#include "ui/preview/ZoomCanvas.h"
#include "ui/preview/ZoomController.h"

#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr QSize viewportSize{800, 600};

// A picture whose every pixel can be told from its neighbours: a one-pixel checkerboard of two
// colours, with a coloured block in the top-left corner to find where it lies.
QImage checkerboard(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = (x + y) % 2 ? qRgb(20, 20, 20) : qRgb(235, 235, 235);
    }
    return image;
}

QImage plain(int width, int height, const QColor& color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

class ZoomCanvasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        canvas = std::make_unique<ZoomCanvas>(&controller);
        canvas->setAnimationDurations(0, 0);
        canvas->resize(viewportSize);
        canvas->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
    }

    // Shows the picture and lets the first fit run and the scroll bars follow it.
    void show(const QImage& image)
    {
        canvas->setImage(ZoomImage::make(image, {}, QString::number(image.cacheKey())));
        QTest::qWait(0);
        ASSERT_TRUE(settled(*canvas));
    }

    // The scroll bars come and go a turn after the range changes.
    static bool settled(ZoomCanvas& canvas)
    {
        return QTest::qWaitFor([&] {
            const auto matches = [](const QScrollBar* bar) {
                return bar->isVisible() == (bar->maximum() > 0);
            };
            return matches(canvas.horizontalScrollBar()) && matches(canvas.verticalScrollBar());
        });
    }

    void wheel(QPointF position, QPoint angleDelta, QPoint pixelDelta, Qt::KeyboardModifiers modifiers)
    {
        QWheelEvent event(position, canvas->viewport()->mapToGlobal(position), pixelDelta, angleDelta,
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(canvas->viewport(), &event);
    }

    ZoomController controller;
    std::unique_ptr<ZoomCanvas> canvas;
};

TEST_F(ZoomCanvasTest, TheFirstPictureOpensAtActualSizeWhenItFitsAndFittedWhenLarger)
{
    show(plain(400, 300, Qt::darkCyan));
    EXPECT_DOUBLE_EQ(canvas->magnification(), 1.0);
    EXPECT_EQ(canvas->origin(), QPointF(-200, -150));
    EXPECT_EQ(canvas->documentRect(), QRectF(200, 150, 400, 300));

    ZoomCanvas larger(&controller);
    larger.setAnimationDurations(0, 0);
    larger.resize(viewportSize);
    larger.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&larger));
    larger.setImage(ZoomImage::make(plain(1600, 1200, Qt::darkCyan), {}, QStringLiteral("large")));
    QTest::qWait(0);
    ASSERT_TRUE(settled(larger));
    EXPECT_DOUBLE_EQ(larger.magnification(), 0.5);
    EXPECT_EQ(larger.documentRect(), QRectF(0, 0, 800, 600));
}

TEST_F(ZoomCanvasTest, ALaterPictureFadesInAndKeepsZoomAndScrollPosition)
{
    canvas->setAnimationDurations(0, ZoomCanvas::fadeMilliseconds);
    const auto first = ZoomImage::make(plain(1600, 1200, Qt::darkCyan), {}, QStringLiteral("first"));
    canvas->setImage(first);
    QTest::qWait(0);
    canvas->setMagnification(2.0);
    canvas->setOrigin({300, 200});
    const QPointF origin = canvas->origin();

    // The same picture again: nothing happens.
    canvas->setImage(first);
    EXPECT_FALSE(canvas->isFading());

    canvas->setImage(ZoomImage::make(plain(1600, 1200, Qt::darkRed), {}, QStringLiteral("second")));
    EXPECT_TRUE(canvas->isFading());
    EXPECT_DOUBLE_EQ(canvas->magnification(), 2.0);
    EXPECT_EQ(canvas->origin(), origin);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !canvas->isFading(); }, 2000));
    QTest::qWait(50);
    EXPECT_DOUBLE_EQ(canvas->magnification(), 2.0);
    EXPECT_EQ(canvas->origin(), origin);
}

TEST_F(ZoomCanvasTest, AtActualSizeEveryImagePixelLandsOnOneScreenPixel)
{
    // A one-pixel checkerboard survives only when it is neither filtered nor shifted by a
    // fraction of a pixel; the canvas also ends up at a fractional origin after zooming.
    show(checkerboard(1200, 900));
    canvas->setMagnification(1.37, QPointF(333.3, 251.7));
    canvas->setMagnification(1.0, QPointF(333.3, 251.7));
    canvas->setOrigin({100.4, 50.6});
    ASSERT_DOUBLE_EQ(canvas->magnification(), 1.0);
    ASSERT_EQ(canvas->origin(), QPointF(100.4, 50.6));
    const QImage shown = canvas->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect area =
        canvas->documentRect().toAlignedRect().intersected(shown.rect()).adjusted(2, 2, -2, -2);
    ASSERT_FALSE(area.isEmpty());
    int blurred = 0;
    for (int y = area.top(); y < area.bottom(); y += 7) {
        for (int x = area.left(); x < area.right(); ++x) {
            const int grey = qGray(shown.pixel(x, y));
            if (grey > 30 && grey < 225)
                ++blurred;
        }
    }
    EXPECT_EQ(blurred, 0);
}

TEST_F(ZoomCanvasTest, CtrlWheelZoomsAboutThePointerAndPlainWheelScrolls)
{
    show(plain(1600, 1200, Qt::darkCyan));
    ASSERT_DOUBLE_EQ(canvas->magnification(), 0.5);
    const QPointF pointer(600, 150);
    const QPointF under = canvas->origin() + pointer / canvas->magnification();

    wheel(pointer, {0, 120}, {}, Qt::ControlModifier);
    EXPECT_NEAR(canvas->magnification(), 0.5 * 1.15, 1e-9);
    const QPointF stillUnder = canvas->origin() + pointer / canvas->magnification();
    EXPECT_NEAR(stillUnder.x(), under.x(), 1e-6);
    EXPECT_NEAR(stillUnder.y(), under.y(), 1e-6);

    // A touchpad's precise delta.
    wheel(pointer, {0, 40}, {0, 10}, Qt::ControlModifier);
    EXPECT_NEAR(canvas->magnification(), 0.5 * 1.15 * std::exp(0.1), 1e-9);

    // No vertical delta: consumed, nothing changes.
    const double before = canvas->magnification();
    wheel(pointer, {120, 0}, {}, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(canvas->magnification(), before);

    // Without Ctrl the wheel scrolls.
    const QPointF origin = canvas->origin();
    wheel(pointer, {0, -120}, {}, Qt::NoModifier);
    EXPECT_DOUBLE_EQ(canvas->magnification(), before);
    EXPECT_GT(canvas->origin().y(), origin.y());
}

TEST_F(ZoomCanvasTest, APinchZoomsAboutItsPosition)
{
    show(plain(1600, 1200, Qt::darkCyan));
    const QPointF position(200, 300);
    const QPointF under = canvas->origin() + position / canvas->magnification();
    QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, position,
                              position, canvas->viewport()->mapToGlobal(position), 0.5, {}, 0);
    QCoreApplication::sendEvent(canvas->viewport(), &pinch);
    EXPECT_NEAR(canvas->magnification(), 0.75, 1e-9);
    const QPointF stillUnder = canvas->origin() + position / canvas->magnification();
    EXPECT_NEAR(stillUnder.x(), under.x(), 1e-6);
    EXPECT_NEAR(stillUnder.y(), under.y(), 1e-6);
}

TEST_F(ZoomCanvasTest, DraggingPansALargerDocumentAndNeverOneThatFits)
{
    show(plain(400, 300, Qt::darkCyan));
    QWidget* viewport = canvas->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_FALSE(canvas->isPanning());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QTest::mouseMove(viewport, QPoint(450, 320));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(450, 320));
    EXPECT_EQ(canvas->origin(), QPointF(-200, -150));

    canvas->setMagnification(4.0);
    const QPointF origin = canvas->origin();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_TRUE(canvas->isPanning());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ClosedHandCursor);
    QMouseEvent move(QEvent::MouseMove, QPointF(440, 320), viewport->mapToGlobal(QPointF(440, 320)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    EXPECT_NEAR(canvas->origin().x(), origin.x() - 10, 1e-9);
    EXPECT_NEAR(canvas->origin().y(), origin.y() - 5, 1e-9);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(440, 320));
    EXPECT_FALSE(canvas->isPanning());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ZoomCanvasTest, PressesOnTheOverlayGoToItOnlyWhereItWantsThem)
{
    // An overlay that wants presses in its left half, as recognised text would.
    class Overlay : public QWidget
    {
    public:
        int presses = 0;

    protected:
        void mousePressEvent(QMouseEvent*) override { ++presses; }
    };
    auto* overlay = new Overlay;
    int canvasPresses = 0;
    canvas->setOverlay(
        overlay, [](const QPoint& point) { return point.x() < 400; }, [&] { ++canvasPresses; });
    EXPECT_EQ(overlay->parentWidget(), canvas->viewport());
    EXPECT_EQ(overlay->geometry(), canvas->viewport()->rect());

    QTransform told;
    QObject::connect(canvas.get(), &ZoomCanvas::imageTransformChanged, canvas.get(),
                     [&](const QTransform& transform) { told = transform; });
    show(plain(3200, 2400, Qt::darkCyan));
    // Half a pixel of the 3200-pixel image per viewport pixel at the fitted 0.25.
    EXPECT_DOUBLE_EQ(told.m11(), 0.25);
    EXPECT_EQ(told.map(QPointF(3200, 2400)), QPointF(800, 600));
    canvas->setMagnification(1.0);

    QTest::mousePress(overlay, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(overlay->presses, 1);
    EXPECT_EQ(canvasPresses, 0);

    const QPointF origin = canvas->origin();
    QTest::mousePress(overlay, Qt::LeftButton, {}, QPoint(600, 300));
    EXPECT_EQ(overlay->presses, 1);
    EXPECT_EQ(canvasPresses, 1);
    EXPECT_TRUE(canvas->isPanning());
    QMouseEvent move(QEvent::MouseMove, QPointF(650, 300), overlay->mapToGlobal(QPointF(650, 300)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(overlay, &move);
    EXPECT_NEAR(canvas->origin().x(), origin.x() - 50, 1e-9);
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, QPoint(650, 300));
    EXPECT_FALSE(canvas->isPanning());
    EXPECT_EQ(told, canvas->imageTransform());
}

TEST_F(ZoomCanvasTest, AnimatedZoomEndsOnItsTarget)
{
    show(plain(1600, 1200, Qt::darkCyan));
    canvas->setAnimationDurations(ZoomController::animationMilliseconds, 0);
    const QPointF centre = canvas->visibleCentre();
    controller.zoom(2.0);
    EXPECT_LT(canvas->magnification(), 2.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return canvas->magnification() == 2.0; }, 2000));
    EXPECT_NEAR(canvas->visibleCentre().x(), centre.x(), 1e-6);
    EXPECT_NEAR(canvas->visibleCentre().y(), centre.y(), 1e-6);
    controller.zoom(100.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return canvas->magnification() == 16.0; }, 2000));
}

TEST_F(ZoomCanvasTest, HalvedCopiesKeepALargePictureCheapToDrawSmall)
{
    const auto picture = ZoomImage::make(plain(4096, 2048, Qt::darkCyan), {}, QStringLiteral("wide"));
    ASSERT_TRUE(picture);
    // 4096, 2048, 1024, 512, 256 on the longer side.
    EXPECT_EQ(picture->levelCount(), 5);
    double scale = 0;
    EXPECT_EQ(picture->level(1.0, &scale).width(), 4096);
    EXPECT_EQ(picture->level(0.6, &scale).width(), 4096);
    EXPECT_EQ(picture->level(0.5, &scale).width(), 2048);
    EXPECT_DOUBLE_EQ(scale, 0.5);
    EXPECT_EQ(picture->level(0.1, &scale).width(), 512);
    EXPECT_EQ(picture->level(0.001, &scale).width(), 256);
    EXPECT_EQ(ZoomImage::make(QImage(), {}, QString()), nullptr);
}

} // namespace
