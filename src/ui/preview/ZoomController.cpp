/*
 * Passes zoom commands and queries to the registered canvas, and works out magnifications and
 * origins in static functions that keep no state. The canvas calls these for its own input too, so
 * commands, wheel and drags obey the same limits.
 */
#include "ui/preview/ZoomController.h"

#include "ui/preview/ZoomCanvas.h"

#include <algorithm>
#include <cmath>

ZoomController::ZoomController(QObject* parent) : QObject(parent) {}

void ZoomController::zoom(double magnification)
{
    if (m_canvas)
        m_canvas->zoomTo(magnification);
}

// A canvas without a picture reports an invalid, negative size, which the static overload turns
// into none.
std::optional<double> ZoomController::fitMagnification() const
{
    if (!m_canvas)
        return std::nullopt;
    return fitMagnification(m_canvas->documentSize(), m_canvas->fitSize());
}

std::optional<double> ZoomController::magnification() const
{
    if (!m_canvas)
        return std::nullopt;
    return m_canvas->magnification();
}

void ZoomController::setCanvas(ZoomCanvas* canvas)
{
    m_canvas = canvas;
}

double ZoomController::clampMagnification(double magnification)
{
    // std::clamp would hand NaN back unchanged. Infinity, too, gives the minimum.
    if (!std::isfinite(magnification))
        return minimumMagnification;
    return std::clamp(magnification, minimumMagnification, maximumMagnification);
}

// Neither capped nor clamped: 200 × 100 in 1000 × 800 gives min(5, 8) = 5.
std::optional<double> ZoomController::fitMagnification(const QSizeF& document, const QSizeF& viewport)
{
    if (document.width() <= 0 || document.height() <= 0 || viewport.width() <= 0 || viewport.height() <= 0)
        return std::nullopt;
    return std::min(viewport.width() / document.width(), viewport.height() / document.height());
}

// Both forms are exponential, so opposite deltas cancel out. Two lines give 1.15² = 1.3225, a
// precise delta of 10 about 1.105.
double ZoomController::scrollFactor(double delta, bool precise)
{
    return precise ? std::exp(delta * preciseZoomRate) : std::pow(lineZoomFactor, delta);
}

QPointF ZoomController::constrainedOrigin(const QPointF& origin, const QSizeF& document,
                                          const QSizeF& viewport, double magnification)
{
    const double m = std::max(magnification, 1e-6);
    // Example with a document length of 1000 and a viewport of 800: at 0.5 the visible length is
    // 1600 and the origin -300; at 2 it is 400 and the origin stays within 0 to 600. The first
    // branch also keeps the clamp's upper bound from going negative.
    auto axis = [](double value, double documentLength, double visibleLength) {
        if (visibleLength > documentLength)
            return (documentLength - visibleLength) * 0.5;
        return std::clamp(value, 0.0, documentLength - visibleLength);
    };
    return {axis(origin.x(), document.width(), viewport.width() / m),
            axis(origin.y(), document.height(), viewport.height() / m)};
}

// Example on one axis: anchor 300, origin 100, from 2 to 4. The anchor sits at 400 pixels, so the
// origin becomes 300 - 400 / 4 = 200.
QPointF ZoomController::originKeeping(const QPointF& anchor, const QPointF& origin, double from, double to)
{
    // Where the anchor sits in the viewport now, in viewport pixels; it must sit there afterwards.
    const QPointF inViewport = (anchor - origin) * from;
    return anchor - inViewport / std::max(to, 1e-6);
}

// Dragging 30 pixels right at magnification 2 lowers the origin by 15; the caller constrains the
// result.
QPointF ZoomController::pannedOrigin(const QPointF& origin, const QPointF& delta, double magnification)
{
    return origin - delta / std::max(0.01, magnification);
}

// One axis is enough; constrainedOrigin holds the other in place.
bool ZoomController::canPan(const QSizeF& document, const QSizeF& viewport, double magnification)
{
    return document.width() * magnification - viewport.width() > panSlack ||
           document.height() * magnification - viewport.height() > panSlack;
}
