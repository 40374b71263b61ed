#pragma once

// Sends zoom commands to a zoom canvas, and holds the arithmetic of zooming and panning so that it
// can be checked without a widget.
//
// Coordinates: the document is the image at magnification 1, in device-independent pixels; the
// origin is the document point shown at the viewport's top-left corner (negative while the
// document is smaller than the viewport and centred in it); y grows downwards.
//
// Each owner (the Preview window, the style preview) keeps one controller for the life of its
// view; the canvas registers itself when it is made. The canvas is held weakly: once it is gone,
// the commands do nothing.

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>

#include <optional>

class ZoomCanvas;

class ZoomController : public QObject
{
    Q_OBJECT

public:
    static constexpr double minimumMagnification = 0.05;
    static constexpr double maximumMagnification = 16.0;
    // How long an animated zoom takes.
    static constexpr int animationMilliseconds = 180;
    // Ctrl+wheel: a wheel that reports whole lines zooms by this factor per line; a touchpad that
    // reports precise deltas by e^(delta × preciseZoomRate).
    static constexpr double lineZoomFactor = 1.15;
    static constexpr double preciseZoomRate = 0.01;
    // A document must be more than this much larger than the viewport before a drag pans it.
    static constexpr double panSlack = 1.0;

    explicit ZoomController(QObject* parent = nullptr);

    // Animated zoom to `magnification` (clamped to the canvas's bounds), keeping the centre of the
    // visible area where it is. Nothing without a canvas.
    void zoom(double magnification);
    // The magnification at which the whole document fits the viewport; none without a canvas, an
    // image or a viewport.
    std::optional<double> fitMagnification() const;
    // The canvas's magnification now; none without a canvas.
    std::optional<double> magnification() const;

    ZoomCanvas* canvas() const { return m_canvas; }
    // Called by the canvas as it is made.
    void setCanvas(ZoomCanvas* canvas);

    // The arithmetic.
    static double clampMagnification(double magnification);
    // min(viewport width / document width, viewport height / document height); none when either
    // size is empty.
    static std::optional<double> fitMagnification(const QSizeF& document, const QSizeF& viewport);
    // The zoom factor of one Ctrl+wheel event with vertical delta `delta` (in lines, or in points
    // when `precise`).
    static double scrollFactor(double delta, bool precise);
    // The origin brought back inside the document: in an axis where the visible part is larger
    // than the document the document is centred, otherwise the visible part stays within it.
    static QPointF constrainedOrigin(const QPointF& origin, const QSizeF& document, const QSizeF& viewport,
                                     double magnification);
    // The origin after changing the magnification so that the document point `anchor` stays at the
    // same place in the viewport.
    static QPointF originKeeping(const QPointF& anchor, const QPointF& origin, double from, double to);
    // The origin after the pointer moved by `delta` viewport pixels while dragging: the document
    // follows the pointer.
    static QPointF pannedOrigin(const QPointF& origin, const QPointF& delta, double magnification);
    // Whether a drag pans: the document at this magnification is more than panSlack larger than
    // the viewport in either axis.
    static bool canPan(const QSizeF& document, const QSizeF& viewport, double magnification);

private:
    QPointer<ZoomCanvas> m_canvas;
};
