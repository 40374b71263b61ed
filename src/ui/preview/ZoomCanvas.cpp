/*
 * Draws a picture from two pieces of state, the magnification and the document point at the
 * viewport's top-left corner. Zooming, dragging and resizing change that pair and end in
 * applyGeometry, which brings the origin back into bounds, moves the scroll bars to match,
 * repaints and announces the new transform. Scroll bar moves run the other way, from the bars to
 * the origin, in scrollContentsBy. Painting and imageTransform both take their position from
 * pictureRect, so an overlay stays aligned with the picture. Mouse, wheel and pinch input arrives
 * either through the viewport or through the filter on the overlay, and both ways end in the same
 * handlers.
 */
#include "ui/preview/ZoomCanvas.h"

#include "ui/preview/ZoomController.h"
#include "ui/theme/ReducedMotion.h"

#include <QEasingCurve>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <cmath>

ZoomCanvas::ZoomCanvas(ZoomController* controller, QWidget* parent)
    : QAbstractScrollArea(parent), m_controller(controller), m_fadeAnimation(new QVariantAnimation(this)),
      m_zoomAnimation(new QVariantAnimation(this))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The owner's background shows around a picture smaller than the visible area.
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);

    m_fadeAnimation->setDuration(fadeMilliseconds);
    m_fadeAnimation->setStartValue(0.0);
    m_fadeAnimation->setEndValue(1.0);
    connect(m_fadeAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_fade = value.toDouble();
        viewport()->update();
    });
    connect(m_fadeAnimation, &QVariantAnimation::finished, this, [this] {
        m_previous.reset();
        m_fade = 1.0;
        viewport()->update();
    });

    m_zoomAnimation->setDuration(ZoomController::animationMilliseconds);
    m_zoomAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    // Each step zooms about the anchor stored when the zoom began. Taking the current centre
    // instead would let it drift whenever a step's origin is pushed back inside the document.
    connect(m_zoomAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setMagnification(value.toDouble(), m_zoomAnchor); });

    if (m_controller)
        m_controller->setCanvas(this);
}

ZoomCanvas::~ZoomCanvas()
{
    // The override cursor belongs to the whole application, so a canvas destroyed in mid-drag
    // would otherwise leave the closed hand behind.
    stopPanning();
}

// A fade needs an old picture, a new one and a duration above 0; otherwise the change shows at
// once. "First picture" means that none was shown just before, so clearing the canvas and then
// setting a picture fits it anew and gives up the earlier zoom.
void ZoomCanvas::setImage(std::shared_ptr<const ZoomImage> image)
{
    if (image == m_image)
        return;
    const bool hadImage = m_image != nullptr;
    // Read before m_image is replaced, since documentSize() answers for the current picture.
    const QSizeF oldSize = documentSize();
    m_fadeAnimation->stop();
    // When a fade is interrupted, the picture that was fading in becomes the old one, and the one
    // before it is dropped.
    m_previous = hadImage && image && m_fadeAnimation->duration() > 0 ? m_image : nullptr;
    m_image = std::move(image);
    if (m_previous) {
        m_fade = 0.0;
        ReducedMotion::start(m_fadeAnimation);
    } else {
        m_fade = 1.0;
    }
    if (documentSize() != oldSize)
        applyGeometry();
    else
        viewport()->update();
    // The first picture is fitted once the window has been laid out, on the next turn.
    if (!hadImage && m_image)
        QTimer::singleShot(0, this, &ZoomCanvas::fitAfterImageChange);
}

bool ZoomCanvas::isFading() const
{
    return m_previous != nullptr;
}

QSizeF ZoomCanvas::documentSize() const
{
    return m_image ? m_image->size() : QSizeF();
}

QSizeF ZoomCanvas::viewportSize() const
{
    return viewport()->size();
}

QSizeF ZoomCanvas::fitSize() const
{
    // The whole area, as if no scroll bar showed: a document fitted to it needs none.
    return maximumViewportSize();
}

// Example: origin (100, 50), viewport 800 × 600 and magnification 2 give (100 + 800 / 4, 50 + 600
// / 4) = (300, 200).
QPointF ZoomCanvas::visibleCentre() const
{
    return m_origin + QPointF(viewportSize().width(), viewportSize().height()) / (2.0 * m_magnification);
}

// The anchor can still move on screen when applyGeometry has to centre the document or keep its
// edge at the viewport's. The signal is sent last, so a listener reads the new magnification and
// origin, and not at all when clamping leaves the value as it was.
void ZoomCanvas::setMagnification(double magnification, std::optional<QPointF> anchor)
{
    const double target = ZoomController::clampMagnification(magnification);
    // The default anchor and the new origin both depend on the old magnification, so they are
    // worked out before it is overwritten.
    const QPointF fixed = anchor.value_or(visibleCentre());
    m_origin = ZoomController::originKeeping(fixed, m_origin, m_magnification, target);
    const bool changed = target != m_magnification;
    m_magnification = target;
    applyGeometry();
    if (changed)
        Q_EMIT magnificationChanged(m_magnification);
}

void ZoomCanvas::setOrigin(const QPointF& origin)
{
    m_origin = origin;
    applyGeometry();
}

// A command given during a running zoom starts from the magnification reached so far and takes a
// new anchor. The target is clamped first, so asking for 20 while at 16 counts as no change and
// starts no animation.
void ZoomCanvas::zoomTo(double magnification)
{
    const double target = ZoomController::clampMagnification(magnification);
    m_zoomAnimation->stop();
    m_zoomAnchor = visibleCentre();
    if (m_zoomAnimation->duration() <= 0 || target == m_magnification) {
        setMagnification(target, m_zoomAnchor);
        return;
    }
    m_zoomAnimation->setStartValue(m_magnification);
    m_zoomAnimation->setEndValue(target);
    ReducedMotion::start(m_zoomAnimation);
}

// Built from pictureRect, so it includes the rounding to device pixels. Example: an image 2000
// pixels wide drawn 1000 wide gives a horizontal scale of 0.5. Without a picture it is the
// identity.
QTransform ZoomCanvas::imageTransform() const
{
    if (!m_image)
        return {};
    const QRectF document = pictureRect(*m_image);
    QTransform transform;
    transform.translate(document.left(), document.top());
    transform.scale(document.width() / m_image->full().width(), document.height() / m_image->full().height());
    return transform;
}

QRectF ZoomCanvas::documentRect() const
{
    return m_image ? pictureRect(*m_image) : QRectF();
}

void ZoomCanvas::setOverlay(QWidget* overlay, HitTest wantsHit, std::function<void()> onPress)
{
    if (m_overlay && m_overlay != overlay)
        m_overlay->removeEventFilter(this);
    m_overlay = overlay;
    m_wantsHit = std::move(wantsHit);
    m_onPress = std::move(onPress);
    if (!overlay)
        return;
    // Changing a widget's parent hides it, hence the show() below. From here on the viewport owns
    // the overlay, and m_overlay, a QPointer, turns null if it is destroyed.
    overlay->setParent(viewport());
    overlay->setGeometry(viewport()->rect());
    overlay->installEventFilter(this);
    overlay->show();
}

// Takes effect at the next start: zoomTo and setImage check for a duration of 0 and then skip the
// animation.
void ZoomCanvas::setAnimationDurations(int zoomMilliseconds, int fadeMilliseconds)
{
    m_zoomAnimation->setDuration(zoomMilliseconds);
    m_fadeAnimation->setDuration(fadeMilliseconds);
}

void ZoomCanvas::paintEvent(QPaintEvent* event)
{
    if (!m_image)
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF exposed = event->rect();
    // During a fade the two opacities add up to 1: at m_fade 0.25 the old picture is drawn at 0.75
    // and the new one over it at 0.25. Each has its own rectangle, as their sizes may differ.
    if (m_previous) {
        drawPicture(painter, *m_previous, exposed, 1.0 - m_fade);
        drawPicture(painter, *m_image, exposed, m_fade);
    } else {
        drawPicture(painter, *m_image, exposed, 1.0);
    }
}

void ZoomCanvas::drawPicture(QPainter& painter, const ZoomImage& picture, const QRectF& exposed,
                             double opacity) const
{
    const QRectF target = pictureRect(picture);
    const QRectF area = target.intersected(exposed);
    // Also keeps the divisions below from meeting a zero width or height, since an empty target
    // has an empty intersection.
    if (area.isEmpty() || opacity <= 0.0)
        return;
    const double devicePixelRatio = viewport()->devicePixelRatioF();
    double levelScale = 1.0;
    // The level is chosen by device pixels drawn per image pixel: a 2000-pixel image drawn 500
    // wide at device pixel ratio 2 asks for 500 × 2 / 2000 = 0.5.
    const QImage& level =
        picture.level(target.width() * devicePixelRatio / picture.full().width(), &levelScale);
    // Only the exposed part of the picture is filtered and drawn.
    const double xScale = level.width() / target.width();
    const double yScale = level.height() / target.height();
    // Converts the exposed area into the chosen level's own pixels. With a level 1000 wide drawn
    // 500 wide the scale is 2, so an area starting 100 from the picture's left edge reads from x =
    // 200.
    const QRectF source((area.left() - target.left()) * xScale, (area.top() - target.top()) * yScale,
                        area.width() * xScale, area.height() * yScale);
    painter.setOpacity(opacity);
    painter.drawImage(area, level, source);
}

QRectF ZoomCanvas::pictureRect(const ZoomImage& picture) const
{
    // Snapped to whole device pixels: at actual size each image pixel then lands on one device
    // pixel, and the picture stays sharp instead of being filtered across two.
    const double devicePixelRatio = viewport()->devicePixelRatioF();
    // Rounding affects the drawn position and not m_origin, so the small steps of a slow drag
    // still add up. Example: origin 10.3 at magnification 1 and ratio 1.5 gives -15.45 device
    // pixels, rounded to -15 and drawn at -10.
    const QPointF topLeft = -m_origin * m_magnification;
    const QPointF snapped(std::round(topLeft.x() * devicePixelRatio) / devicePixelRatio,
                          std::round(topLeft.y() * devicePixelRatio) / devicePixelRatio);
    return {snapped, picture.size() * m_magnification};
}

// Runs one event loop turn after setImage, so the picture may have been taken away again by then.
void ZoomCanvas::fitAfterImageChange()
{
    if (!m_image)
        return;
    // Capped at 1 so that a small picture isn't enlarged: 2000 × 1000 in an area of 1000 × 800
    // opens at 0.5, 200 × 100 at 1. With an empty size there is no fit and the magnification
    // stays.
    if (const std::optional<double> fit = ZoomController::fitMagnification(documentSize(), fitSize()))
        setMagnification(std::min(1.0, *fit));
    // However it is zoomed, the first picture opens centred.
    setOrigin(QPointF(documentSize().width(), documentSize().height()) / 2.0 -
              QPointF(viewportSize().width(), viewportSize().height()) / (2.0 * m_magnification));
}

void ZoomCanvas::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // What was in the middle stays there, also when a scroll bar comes or goes.
    if (m_lastViewportSize.isValid() && m_image) {
        const QPointF centre = m_origin + QPointF(m_lastViewportSize.width(), m_lastViewportSize.height()) /
                                              (2.0 * m_magnification);
        // Example: at magnification 2 and origin 100, a width going from 800 to 600 keeps centre
        // 300, so the origin becomes 300 - 600 / 4 = 150.
        m_origin =
            centre - QPointF(viewportSize().width(), viewportSize().height()) / (2.0 * m_magnification);
    }
    // Stored before applyGeometry, whose new scroll bar ranges can show or hide a bar, resize the
    // viewport and so lead back into this method.
    m_lastViewportSize = viewportSize();
    if (m_overlay)
        m_overlay->setGeometry(viewport()->rect());
    applyGeometry();
}

// The origin is constrained first because the scroll bars and the transform are both derived from
// it. The signal goes out on each call, even if the mapping turns out the same.
void ZoomCanvas::applyGeometry()
{
    if (m_image)
        m_origin =
            ZoomController::constrainedOrigin(m_origin, documentSize(), viewportSize(), m_magnification);
    syncScrollBars();
    viewport()->update();
    Q_EMIT imageTransformChanged(imageTransform());
}

void ZoomCanvas::syncScrollBars()
{
    // setValue calls scrollContentsBy, which would write the bar's whole number back into the
    // origin: 10.3 at magnification 2 is 20.6, the bar holds 21, and the origin would become 10.5.
    m_syncingScrollBars = true;
    const QSizeF content = documentSize() * m_magnification;
    const QSizeF visible = viewportSize();
    // A document that fits the whole canvas needs no scroll bars, even while they still take room.
    const QSizeF full = fitSize();
    const bool fitsWhole = content.width() <= full.width() && content.height() <= full.height();
    auto sync = [fitsWhole](QScrollBar* bar, double contentLength, double visibleLength, double offset) {
        // Rounded up so that the last fraction of a pixel can be reached: content 1200.5 long in a
        // visible 800 gives a range of 401.
        const int range = fitsWhole ? 0 : std::max(0, int(std::ceil(contentLength - visibleLength)));
        bar->setRange(0, range);
        bar->setPageStep(std::max(1, int(visibleLength)));
        bar->setSingleStep(20);
        bar->setValue(range > 0 ? int(std::round(offset)) : 0);
    };
    sync(horizontalScrollBar(), content.width(), visible.width(), m_origin.x() * m_magnification);
    sync(verticalScrollBar(), content.height(), visible.height(), m_origin.y() * m_magnification);
    m_syncingScrollBars = false;
}

// The deltas are ignored, because the bars' values give the position outright: 300 at
// magnification 2 is origin 150. An axis without a range is skipped, as its bar stands at 0 even
// when a centred document has a negative origin. The bars are the source here, so they aren't
// synced again.
void ZoomCanvas::scrollContentsBy(int, int)
{
    if (m_syncingScrollBars)
        return;
    // The user moved a scroll bar, or scrolled: the bars carry the new position.
    QPointF origin = m_origin;
    if (horizontalScrollBar()->maximum() > 0)
        origin.setX(horizontalScrollBar()->value() / m_magnification);
    if (verticalScrollBar()->maximum() > 0)
        origin.setY(verticalScrollBar()->value() / m_magnification);
    m_origin = ZoomController::constrainedOrigin(origin, documentSize(), viewportSize(), m_magnification);
    viewport()->update();
    Q_EMIT imageTransformChanged(imageTransform());
}

// Without Ctrl the base class moves the scroll bars, which ends in scrollContentsBy. With Ctrl the
// event is accepted even when it has no vertical part and so changes nothing.
void ZoomCanvas::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier) || !m_image) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    event->accept();
    // A touchpad reports how far the fingers moved in pixels; a wheel reports notches of 120.
    const bool precise = !event->pixelDelta().isNull();
    const double delta = precise ? event->pixelDelta().y() : event->angleDelta().y() / 120.0;
    if (delta == 0.0)
        return;
    // A zoom still running would overwrite the new magnification at its next step.
    m_zoomAnimation->stop();
    // The document point under the pointer: origin (100, 50), pointer (200, 100) and magnification
    // 2 give (200, 100).
    const QPointF anchor = m_origin + event->position() / m_magnification;
    setMagnification(m_magnification * ZoomController::scrollFactor(delta, precise), anchor);
}

// Returns true when it has used the event, so callers pass on the rest. Each event carries a
// relative change: 0.02 at magnification 2 gives 2.04.
bool ZoomCanvas::zoomByGesture(QEvent* event)
{
    if (event->type() != QEvent::NativeGesture)
        return false;
    auto* gesture = static_cast<QNativeGestureEvent*>(event);
    if (gesture->gestureType() != Qt::ZoomNativeGesture || !m_image)
        return false;
    m_zoomAnimation->stop();
    // Mapped from global coordinates, so it doesn't matter whether the viewport or the overlay
    // received the gesture.
    const QPointF position = viewport()->mapFromGlobal(gesture->globalPosition());
    setMagnification(m_magnification * (1.0 + gesture->value()), m_origin + position / m_magnification);
    event->accept();
    return true;
}

void ZoomCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    event->accept();
    // Comes before the test for panning, so that it also runs when the picture fits or there is
    // none.
    if (m_onPress)
        m_onPress();
    if (!m_image || !ZoomController::canPan(documentSize(), viewportSize(), m_magnification))
        return;
    m_zoomAnimation->stop();
    m_panning = true;
    m_lastPanPosition = event->position();
    // Pushed on the application's cursor stack; stopPanning takes it off again, with m_panning
    // keeping the two calls paired.
    QGuiApplication::setOverrideCursor(Qt::ClosedHandCursor);
}

void ZoomCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_panning) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    event->accept();
    const QPointF delta = event->position() - m_lastPanPosition;
    // Moves on even when the origin is held at an edge, so the picture follows at once when the
    // pointer turns back.
    m_lastPanPosition = event->position();
    setOrigin(ZoomController::pannedOrigin(m_origin, delta, m_magnification));
}

void ZoomCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_panning) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    stopPanning();
}

// Does nothing unless a pan is running, so the destructor can call it without removing someone
// else's override cursor.
void ZoomCanvas::stopPanning()
{
    if (!m_panning)
        return;
    m_panning = false;
    QGuiApplication::restoreOverrideCursor();
}

// Catches a pinch over the bare viewport; one over the overlay comes through eventFilter.
bool ZoomCanvas::viewportEvent(QEvent* event)
{
    if (zoomByGesture(event))
        return true;
    return QAbstractScrollArea::viewportEvent(event);
}

// Returning true keeps an event from the overlay, false lets it through. Moves and releases are
// taken during a pan and otherwise left to the overlay, for example to select text.
bool ZoomCanvas::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_overlay)
        return QAbstractScrollArea::eventFilter(watched, event);
    // The overlay covers the viewport exactly, so its coordinates are the viewport's.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Without a hit test the canvas takes every left press. A double click off the text is
        // swallowed too, but starts no pan and doesn't call m_onPress.
        if (mouse->button() != Qt::LeftButton || (m_wantsHit && m_wantsHit(mouse->position().toPoint())))
            return false;
        if (event->type() == QEvent::MouseButtonPress)
            mousePressEvent(mouse);
        return true;
    }
    case QEvent::MouseMove:
        if (!m_panning)
            return false;
        mouseMoveEvent(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        if (!m_panning)
            return false;
        mouseReleaseEvent(static_cast<QMouseEvent*>(event));
        return true;
    // The canvas takes the wheel everywhere, so scrolling and Ctrl zooming work over text as well.
    case QEvent::Wheel:
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    case QEvent::NativeGesture:
        return zoomByGesture(event);
    default:
        return false;
    }
}
