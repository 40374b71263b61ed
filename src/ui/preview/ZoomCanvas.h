#pragma once

// The zoomable, pannable image canvas: shows one picture, zoomed with Ctrl and the wheel, a pinch
// on the touchpad or its controller's commands, and panned by dragging or scrolling. A picture
// smaller than the visible area stays centred in it; a new picture fades in over the old one; the
// first picture opens at actual size, or fitted when it is larger.
//
// Drawing is from the decoded picture at full resolution (or its nearest halved copy when drawn
// small), smoothly filtered at the device pixel ratio, and only where the screen needs it; the
// canvas decodes and renders nothing itself.
//
// An overlay (the recognised text) can lie over the canvas: it covers the visible area and is
// told how image pixels map to its coordinates whenever the zoom or the scroll position changes.
// A press on the overlay goes to it only where its hit test wants it (on text); everywhere else the
// canvas takes the press and pans.

#include "ui/preview/ZoomImage.h"

#include <QAbstractScrollArea>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>

class QVariantAnimation;
class ZoomController;

class ZoomCanvas : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // How long a new picture takes to fade in over the old one.
    static constexpr int fadeMilliseconds = 200;

    // `overlayPoint` is in the overlay's coordinates, which are the viewport's.
    using HitTest = std::function<bool(const QPoint& overlayPoint)>;

    // Registers itself with the controller, which may be none.
    explicit ZoomCanvas(ZoomController* controller, QWidget* parent = nullptr);
    ~ZoomCanvas() override;

    // Shows the picture (none shows nothing). The same picture again changes nothing; another one
    // fades in and keeps the zoom and the scroll position, and the first one is fitted once laid
    // out.
    void setImage(std::shared_ptr<const ZoomImage> image);
    const std::shared_ptr<const ZoomImage>& image() const { return m_image; }
    // Whether a fade from an earlier picture is running.
    bool isFading() const;

    double magnification() const { return m_magnification; }
    // The document point at the viewport's top-left corner.
    QPointF origin() const { return m_origin; }
    // The shown picture's size in device-independent pixels; empty without a picture.
    QSizeF documentSize() const;
    QSizeF viewportSize() const;
    // The area a document is fitted to: the whole canvas, without room for scroll bars.
    QSizeF fitSize() const;
    // The document point at the centre of the visible area.
    QPointF visibleCentre() const;

    // Sets the magnification at once (clamped), keeping `anchor` (a document point; the centre of
    // the visible area when none) where it is on screen.
    void setMagnification(double magnification, std::optional<QPointF> anchor = std::nullopt);
    // Scrolls so that `origin` is at the top-left corner, as far as the document allows.
    void setOrigin(const QPointF& origin);
    // The animated zoom of the controller's commands, about the centre of the visible area.
    void zoomTo(double magnification);

    // Maps a pixel of the shown picture's full-resolution image to viewport coordinates.
    QTransform imageTransform() const;
    // Where the document lies in the viewport.
    QRectF documentRect() const;

    // Lays `overlay` over the visible area (the canvas takes it as a child of its viewport). Presses
    // where `wantsHit` is false pan instead; `onPress` runs for every press the canvas takes (the
    // overlay clears its selection then). Another call replaces the overlay; none removes it.
    void setOverlay(QWidget* overlay, HitTest wantsHit = {}, std::function<void()> onPress = {});
    QWidget* overlay() const { return m_overlay; }

    bool isPanning() const { return m_panning; }

    // For tests: the zoom animation's and the fade's durations (0 applies changes at once).
    void setAnimationDurations(int zoomMilliseconds, int fadeMilliseconds);

Q_SIGNALS:
    // The mapping of imageTransform() changed: zoom, scroll, resize or a picture of another size.
    void imageTransformChanged(const QTransform& transform);
    void magnificationChanged(double magnification);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drawPicture(QPainter& painter, const ZoomImage& picture, const QRectF& exposed,
                     double opacity) const;
    QRectF pictureRect(const ZoomImage& picture) const;
    void fitAfterImageChange();
    bool zoomByGesture(QEvent* event);
    void applyGeometry();
    void syncScrollBars();
    void stopPanning();

    QPointer<ZoomController> m_controller;
    std::shared_ptr<const ZoomImage> m_image;
    // The picture fading out while the new one fades in.
    std::shared_ptr<const ZoomImage> m_previous;
    double m_fade = 1.0;
    QVariantAnimation* m_fadeAnimation;
    QVariantAnimation* m_zoomAnimation;
    // The document point the running zoom animation keeps in place.
    QPointF m_zoomAnchor;

    double m_magnification = 1.0;
    QPointF m_origin;
    // The visible area's size as last laid out, to keep its centre when it changes.
    QSizeF m_lastViewportSize;
    // Set while the scroll bars are being moved to match the origin, so that their moves are not
    // taken as the user's.
    bool m_syncingScrollBars = false;

    bool m_panning = false;
    QPointF m_lastPanPosition;

    QPointer<QWidget> m_overlay;
    HitTest m_wantsHit;
    std::function<void()> m_onPress;
};
