#pragma once

// An entry's clean thumbnail that shows the original while the user presses and holds on it, with
// an optional marker over one finding. The latest catch in the panel and the inspector embed it.
// Its images come from the thumbnail cache; it never reads a file itself. The previous entry's
// image is never shown for another entry: until the new one is cached or loaded, a placeholder is.

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>

class QVariantAnimation;

class PeekableImage : public QWidget
{
    Q_OBJECT

public:
    // How long a press is held before the original shows, and how far it may wander meanwhile and
    // while held.
    static constexpr int holdMilliseconds = 150;
    static constexpr qreal holdTolerance = 30.0;
    // A newly loaded image cross-fades in; peeking fades the two images over each other.
    static constexpr int crossFadeMilliseconds = 200;
    static constexpr int peekFadeMilliseconds = 180;
    // The finding marker follows a change of the marked finding in this long.
    static constexpr int highlightMilliseconds = 120;

    explicit PeekableImage(QWidget* parent = nullptr);
    ~PeekableImage() override;

    // The entry to show: its clean and original files, and the clean image's version key in the
    // thumbnail cache. A new clean path or key loads the clean image again; nothing else does.
    void setEntry(const QString& cleanPath, const QString& originalPath, const QString& imageKey);
    // The size in pixels asked of the cache, for both images; set it before the entry, as it is
    // read when a load starts.
    void setMaxPixelSize(int pixels);
    void setCornerRadius(qreal radius);
    // Owners pass true when the entry has no findings or at least one is still covered.
    void setCanPeek(bool canPeek);
    // A rectangle in image pixels (top-left origin) to mark, and the image's size in pixels that
    // places it. The marker shows only with both, a pixel width above 0, and while not peeking.
    void setHighlight(const std::optional<QRectF>& highlight, const std::optional<QSize>& pixelSize);

    QString cleanPath() const { return m_cleanPath; }
    QString originalPath() const { return m_originalPath; }
    QString imageKey() const { return m_imageKey; }
    bool canPeek() const { return m_canPeek; }
    bool isPeeking() const { return m_isPeeking; }

    // The clean image drawn now; null while the placeholder shows.
    QImage shownThumbnail() const;
    // The original drawn now: only while peeking, once it has loaded for this entry.
    QImage shownOriginal() const;
    // Where the shown clean image is drawn, fitted into the view; empty with the placeholder.
    QRectF thumbnailRect() const;
    // Where the marker is drawn now, in view coordinates; nothing when it is not drawn.
    std::optional<QRectF> highlightMarkerRect() const;
    // How far the drawn marker has followed the last change of the highlight: 1 once it stands.
    qreal markerProgress() const { return m_highlightProgress; }
    // Whether a cross-fade or a peek fade is still running.
    bool isAnimating() const;

    // The marker for a finding: the finding grown on every side by 0.3 of its own height, in image
    // pixels, then scaled by the fitted image's width over the image's pixel width and placed in
    // the fitted image's rectangle.
    static QRectF markerRect(const QRectF& highlight, const QSize& pixelSize, const QRectF& fittedImage);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void peekingChanged(bool peeking);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Loaded
    {
        QString path;
        QString key;
        QImage image;
    };
    struct LoadedOriginal
    {
        QString key; // the original file's path
        QImage image;
    };

    void load();
    void setLoaded(Loaded loaded);
    void pressingChanged(bool pressing);
    void endPress();
    void retranslate();
    QString loadedIdentity() const;
    void paintStack(QPainter& painter, qreal peek);
    void paintBadge(QPainter& painter);
    QRectF fitted(const QImage& image) const;
    QRectF stackRect() const;

    QString m_cleanPath;
    QString m_originalPath;
    QString m_imageKey;
    int m_maxPixelSize = 900;
    qreal m_cornerRadius = 8.0;
    bool m_canPeek = true;
    std::optional<QRectF> m_highlight;
    std::optional<QSize> m_pixelSize;
    // The marker's 0.12 s move from the finding marked before (none: it fades in or out).
    struct ShownMarker
    {
        QRectF rect;
        qreal opacity = 1.0;
    };
    std::optional<ShownMarker> shownMarker() const;
    std::optional<QRectF> m_highlightFrom;
    qreal m_highlightProgress = 1.0;
    QVariantAnimation* m_highlightAnimation = nullptr;

    std::optional<Loaded> m_loaded;
    std::optional<LoadedOriginal> m_loadedOriginal;
    bool m_isPeeking = false;
    bool m_loadPending = false;

    // The clean layer that is fading out (a null image for the placeholder) while a newly loaded
    // image fades in.
    std::optional<QImage> m_fadingOut;
    // The clean layer painted last (a null image for the placeholder).
    std::optional<QImage> m_painted;
    qreal m_fade = 1.0;
    qreal m_peek = 0.0;
    QVariantAnimation* m_fadeAnimation = nullptr;
    QVariantAnimation* m_peekAnimation = nullptr;

    QTimer m_holdTimer;
    bool m_pressed = false;
    bool m_holding = false;
    QPointF m_pressPosition;
};
