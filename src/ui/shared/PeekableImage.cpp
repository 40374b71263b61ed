/*
 * Draws a fitted thumbnail that fades to a second image while the left button is held, with a
 * marker and a badge on top. Setters and finished loads only store state and ask for a repaint;
 * paintEvent then derives the picture from that state. A press starts a timer, whose timeout calls
 * pressingChanged(true), and endPress undoes it. Three animations each drive one number: m_fade
 * for a newly loaded image, m_peek for the original and m_highlightProgress for the marker. Images
 * arrive later from the cache, so each one carries the path or key it was asked for and is checked
 * against the current entry before it shows.
 */
#include "ui/shared/PeekableImage.h"

#include "core/Continuation.h"
#include "ui/shared/AccessibleRole.h"
#include "ui/shared/ThumbnailCache.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/ColorAlpha.h"
#include "ui/theme/ReducedMotion.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <cmath>

namespace {

// Layout of the badge, in device-independent pixels.
constexpr qreal badgeMargin = 6.0;
constexpr qreal badgeHorizontalPadding = 7.0;
constexpr qreal badgeVerticalPadding = 3.0;
constexpr qreal badgeIconSpacing = 4.0;
// The badge's caption relative to the view's font (a caption against body text).
constexpr qreal badgeFontScale = 11.0 / 13.0;

constexpr qreal borderWidth = 0.5;
constexpr qreal markerCornerRadius = 4.0;
constexpr qreal markerLineWidth = 2.0;
constexpr qreal markerFillOpacity = 0.18;
constexpr qreal markerGrowth = 0.3;

// A window colour in the darker half of the 0 to 255 lightness range counts as dark.
bool isDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

// The colours of the view, all from the palette but the badge's orange, which has no palette role.
QColor placeholderFill(const QPalette& palette)
{
    return withAlpha(palette.color(QPalette::WindowText), 0.1);
}
QColor separator(const QPalette& palette)
{
    return withAlpha(palette.color(QPalette::WindowText), 0.18);
}
QColor secondaryText(const QPalette& palette)
{
    return withAlpha(palette.color(QPalette::WindowText), 0.62);
}
QColor orange(const QPalette& palette)
{
    return isDark(palette) ? QColor(0xFF, 0x9F, 0x0A) : QColor(0xD9, 0x6C, 0x00);
}
QColor badgeBackground(const QPalette& palette)
{
    return withAlpha(palette.color(QPalette::Window), 0.86);
}

// Centres the largest rectangle of the size's proportions within the bounds: 1600 x 900 in a 320 x
// 200 view becomes 320 x 180 at (0, 10). An empty size or empty bounds give an empty rectangle,
// which callers test for.
QRectF fitInto(const QSizeF& size, const QRectF& bounds)
{
    if (size.isEmpty() || bounds.isEmpty())
        return {};
    const QSizeF scaled = size.scaled(bounds.size(), Qt::KeepAspectRatio);
    return QRectF(bounds.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled);
}

QPainterPath rounded(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

} // namespace

// The animations are children of the widget and are deleted with it. Their callbacks only copy the
// value into a member and ask for a repaint, so painting never reads an animation directly.
PeekableImage::PeekableImage(QWidget* parent)
    : QWidget(parent), m_highlightAnimation(new QVariantAnimation(this)),
      m_fadeAnimation(new QVariantAnimation(this)), m_peekAnimation(new QVariantAnimation(this))
{
    // A picture, not a control: screen readers announce it as a graphic with its name and hint.
    AccessibleRole::assign(staticMetaObject, QAccessible::Graphic);

    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_fadeAnimation->setDuration(crossFadeMilliseconds);
    m_fadeAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_fadeAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_fade = value.toReal();
        update();
    });
    // Only a fade that runs to its end drops the old layer. Stopping an animation early does not
    // emit finished, so setLoaded can restart a fade without losing the layer it has just stored.
    connect(m_fadeAnimation, &QVariantAnimation::finished, this, [this] {
        m_fadingOut.reset();
        update();
    });
    m_peekAnimation->setDuration(peekFadeMilliseconds);
    m_peekAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_peekAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_peek = value.toReal();
        update();
    });

    m_highlightAnimation->setDuration(highlightMilliseconds);
    m_highlightAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    m_highlightAnimation->setStartValue(0.0);
    m_highlightAnimation->setEndValue(1.0);
    connect(m_highlightAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_highlightProgress = value.toReal();
        update();
    });

    m_holdTimer.setSingleShot(true);
    m_holdTimer.setInterval(holdMilliseconds);
    // The peek begins here rather than on the press, so a short click never shows the original.
    // m_holding records that the timeout was reached, which tells endPress whether there is a peek
    // to end.
    connect(&m_holdTimer, &QTimer::timeout, this, [this] {
        if (!m_pressed)
            return;
        m_holding = true;
        pressingChanged(true);
    });
    retranslate();
}

PeekableImage::~PeekableImage() = default;

// A changed original path alone starts no load: the original is fetched on a held press, and one
// kept from another entry is ignored because its key no longer matches. The members are set before
// load(), which reads them.
void PeekableImage::setEntry(const QString& cleanPath, const QString& originalPath, const QString& imageKey)
{
    const bool cleanChanged = cleanPath != m_cleanPath || imageKey != m_imageKey;
    m_cleanPath = cleanPath;
    m_originalPath = originalPath;
    m_imageKey = imageKey;
    if (cleanChanged) {
        m_loadPending = true;
        // While hidden, only the pending flag is kept. Several entries set in a row then cost one
        // load, for the last of them, when showEvent runs.
        if (isVisible())
            load();
    }
    update();
}

void PeekableImage::setMaxPixelSize(int pixels)
{
    m_maxPixelSize = pixels;
}

void PeekableImage::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    update();
}

// The accessible description depends on this flag, so retranslate() runs again to add or remove
// the hint.
void PeekableImage::setCanPeek(bool canPeek)
{
    if (m_canPeek == canPeek)
        return;
    m_canPeek = canPeek;
    retranslate();
    update();
}

// Only a change of the rectangle moves the marker; a new pixel size for the same rectangle applies
// at once.
void PeekableImage::setHighlight(const std::optional<QRectF>& highlight,
                                 const std::optional<QSize>& pixelSize)
{
    if (highlight != m_highlight && isVisible()) {
        // The marker follows the hovered finding: it moves from where it is drawn now, or fades in
        // or out where there was or will be none.
        const std::optional<ShownMarker> shown = shownMarker();
        // The start is taken before m_highlight changes, because shownMarker() still has to
        // describe the old state. A change in the middle of a move therefore continues from the
        // in-between rectangle instead of jumping back.
        m_highlightFrom = shown && shown->opacity > 0.0 ? std::optional<QRectF>(shown->rect) : std::nullopt;
        m_highlightAnimation->stop();
        m_highlightProgress = 0.0;
        m_highlight = highlight;
        m_pixelSize = pixelSize;
        ReducedMotion::start(m_highlightAnimation);
    } else {
        // A hidden view has no visible marker to move, and an unchanged rectangle needs no move,
        // so the values are just stored.
        m_highlight = highlight;
        m_pixelSize = pixelSize;
    }
    update();
}

// Works out the marker's rectangle and opacity, in image pixels, from the progress p. With both a
// start and a target it slides at full opacity: from x = 100 to x = 200, p = 0.25 gives 125. With
// a target only it fades in at opacity p, and with a start only it fades out at 1 - p.
std::optional<PeekableImage::ShownMarker> PeekableImage::shownMarker() const
{
    const qreal p = std::clamp(m_highlightProgress, 0.0, 1.0);
    // At p = 1 the start no longer counts, so a removed marker is gone and a moved one rests
    // exactly on its target.
    const std::optional<QRectF>& from = p < 1.0 ? m_highlightFrom : std::nullopt;
    if (m_highlight && from) {
        const QRectF& to = *m_highlight;
        const auto mix = [p](qreal a, qreal b) { return a + (b - a) * p; };
        return ShownMarker{QRectF(mix(from->x(), to.x()), mix(from->y(), to.y()),
                                  mix(from->width(), to.width()), mix(from->height(), to.height())),
                           1.0};
    }
    if (m_highlight)
        return ShownMarker{*m_highlight, p};
    if (from)
        return ShownMarker{*from, 1.0 - p};
    return std::nullopt;
}

// Empty when nothing is loaded. A real identity contains at least the separator, so the first load
// always differs from it and counts as a new layer.
QString PeekableImage::loadedIdentity() const
{
    return m_loaded ? m_loaded->path + u'|' + m_loaded->key : QString();
}

// Picks the image for the current entry from what is loaded and what the cache already holds. A
// null result means the placeholder is drawn. It is worked out anew on each call, so the answer
// can change as soon as the cache gains an image, even before setLoaded runs.
QImage PeekableImage::shownThumbnail() const
{
    const ThumbnailCache& cache = ThumbnailCache::shared();
    // Nothing loaded yet, or loaded for another entry: only this entry's cached image may show.
    if (!m_loaded || m_loaded->path != m_cleanPath)
        return cache.cachedThumbnail(m_cleanPath, m_imageKey);
    // A new revision of the same entry: the previous one stays until the new one is there.
    if (m_loaded->key != m_imageKey) {
        const QImage newer = cache.cachedThumbnail(m_cleanPath, m_imageKey);
        return newer.isNull() ? m_loaded->image : newer;
    }
    return m_loaded->image;
}

// Becomes null as soon as the peek ends, although painting goes on using the loaded original until
// its fade-out is over.
QImage PeekableImage::shownOriginal() const
{
    if (!m_isPeeking || !m_loadedOriginal || m_loadedOriginal->key != m_originalPath)
        return {};
    return m_loadedOriginal->image;
}

QRectF PeekableImage::fitted(const QImage& image) const
{
    return fitInto(image.size(), QRectF(rect()));
}

QRectF PeekableImage::thumbnailRect() const
{
    return fitted(shownThumbnail());
}

// For example, a 100 x 20 finding at (200, 100) in an image 1000 pixels wide, fitted 500 wide at
// (0, 10), has scale 0.5 and growth 6. It grows to 112 x 32, is scaled to 56 x 16, and its centre
// (250, 110) lands on (125, 65). The pixel width must be above 0, which both callers check first.
QRectF PeekableImage::markerRect(const QRectF& highlight, const QSize& pixelSize, const QRectF& fittedImage)
{
    const qreal scale = fittedImage.width() / pixelSize.width();
    const qreal growth = markerGrowth * highlight.height();
    const QRectF grown = highlight.adjusted(-growth, -growth, growth, growth);
    QRectF marker(0, 0, grown.width() * scale, grown.height() * scale);
    marker.moveCenter(fittedImage.topLeft() + grown.center() * scale);
    return marker;
}

// Uses the highlight itself, not the in-between rectangle of shownMarker(), so during a move this
// is the place where the marker will come to rest.
std::optional<QRectF> PeekableImage::highlightMarkerRect() const
{
    if (!m_highlight || !m_pixelSize || m_pixelSize->width() <= 0 || m_isPeeking)
        return std::nullopt;
    const QRectF image = thumbnailRect();
    if (image.isEmpty())
        return std::nullopt;
    return markerRect(*m_highlight, *m_pixelSize, image);
}

// The marker's own animation is not counted.
bool PeekableImage::isAnimating() const
{
    return m_fadeAnimation->state() == QAbstractAnimation::Running ||
           m_peekAnimation->state() == QAbstractAnimation::Running;
}

QSize PeekableImage::sizeHint() const
{
    return {320, 200};
}

QSize PeekableImage::minimumSizeHint() const
{
    return {80, 50};
}

// The path and key are copied into the callback because the members may name another entry by the
// time the image arrives. A null image is dropped, which leaves the current picture in place.
void PeekableImage::load()
{
    m_loadPending = false;
    if (m_cleanPath.isEmpty())
        return;
    const QString path = m_cleanPath;
    const QString key = m_imageKey;
    // A load for an entry shown before still lands in `m_loaded`: the path and key it carries keep
    // its image off another entry, and a later revision of this entry replaces it.
    Continuation::then(this, ThumbnailCache::shared().loadThumbnail(path, key, m_maxPixelSize),
                       [this, path, key](const QImage& image) {
                           if (!image.isNull())
                               setLoaded({path, key, image});
                       });
}

// The old identity is compared before m_loaded is replaced; afterwards the two would always match.
// A fade starts only if the identity is new, something has been painted, and the painted image is
// not the one that would show now.
void PeekableImage::setLoaded(Loaded loaded)
{
    const bool newLayer = loadedIdentity() != loaded.path + u'|' + loaded.key;
    m_loaded = std::move(loaded);
    // What fades out is what was last on screen: the cache already holds the new image by now. The
    // same picture need not fade into itself (an image shown from the cache before its load came
    // back), and a view not painted yet has nothing to fade from.
    if (newLayer && m_painted && m_painted->cacheKey() != shownThumbnail().cacheKey()) {
        m_fadingOut = *m_painted;
        m_fadeAnimation->stop();
        m_fade = 0.0;
        m_fadeAnimation->setStartValue(0.0);
        m_fadeAnimation->setEndValue(1.0);
        ReducedMotion::start(m_fadeAnimation);
    }
    update();
}

// Starts or ends the peek, then loads the original if a starting peek needs it. Nothing happens
// while peeking is not allowed. The fade starts at once and does not wait for the load.
void PeekableImage::pressingChanged(bool pressing)
{
    if (!m_canPeek)
        return;
    if (m_isPeeking != pressing) {
        m_isPeeking = pressing;
        m_peekAnimation->stop();
        // Starting from the current value keeps a quick release smooth: let go at 0.4 and the fade
        // runs from 0.4 back to 0.
        m_peekAnimation->setStartValue(m_peek);
        m_peekAnimation->setEndValue(pressing ? 1.0 : 0.0);
        ReducedMotion::start(m_peekAnimation);
        // Sent after m_isPeeking is set, so a receiver that calls isPeeking() gets the new state.
        Q_EMIT peekingChanged(pressing);
        update();
    }
    if (!pressing)
        return;
    // The original stays loaded across presses: only the first press on an entry loads it.
    if (m_loadedOriginal && m_loadedOriginal->key == m_originalPath)
        return;
    const QString path = m_originalPath;
    if (path.isEmpty())
        return;
    // Not tied to the press: the original finishes loading even when the press is already over.
    Continuation::then(
        this,
        ThumbnailCache::shared().loadThumbnail(path, ThumbnailCache::originalVersionKey(), m_maxPixelSize),
        [this, path](const QImage& image) {
            if (image.isNull())
                return;
            m_loadedOriginal = LoadedOriginal{path, image};
            update();
        });
}

// Shared by release and by wandering off. Stopping the timer cancels a hold that has not yet been
// reached; only a reached one has a peek to end. A second call does nothing more, since both flags
// are already cleared.
void PeekableImage::endPress()
{
    m_holdTimer.stop();
    m_pressed = false;
    if (m_holding) {
        m_holding = false;
        pressingChanged(false);
    }
}

void PeekableImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Accepting the press makes this widget receive the moves and the release that belong to it.
    event->accept();
    m_pressed = true;
    m_holding = false;
    m_pressPosition = event->position();
    m_holdTimer.start();
}

// The distance is measured in a straight line from where the press began: 18 across and 24 down is
// exactly 30 and still holds, while 20 and 24 is about 31.2 and ends the press.
void PeekableImage::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    event->accept();
    const QPointF moved = event->position() - m_pressPosition;
    // Wandering off ends the press for good, held or not; a new press starts over.
    if (std::hypot(moved.x(), moved.y()) > holdTolerance)
        endPress();
}

// After the press has ended by wandering off, m_pressed is false and the release goes to the base
// class.
void PeekableImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    endPress();
}

// Picks up the load that setEntry put off while the view was hidden.
void PeekableImage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_loadPending)
        load();
}

void PeekableImage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void PeekableImage::retranslate()
{
    setAccessibleName(tr("Screenshot preview"));
    setAccessibleDescription(m_canPeek ? tr("Press and hold to see the original") : QString());
    update();
}

// Gives the area for the clip and the border. A layer that is fading must be included, or it would
// be cut to the shape of the other: with a placeholder fading out, the area stays the whole view
// until the fade ends.
QRectF PeekableImage::stackRect() const
{
    // The placeholder takes the whole view; images take their fitted size. While one layer fades
    // into another, the stack holds both.
    auto layerRect = [this](const QImage& image) { return image.isNull() ? QRectF(rect()) : fitted(image); };
    QRectF stack = layerRect(shownThumbnail());
    if (m_fadingOut)
        stack = stack.united(layerRect(*m_fadingOut));
    // Tests m_peek rather than m_isPeeking, so the original still counts while it fades out after
    // the release.
    const QImage original =
        m_loadedOriginal && m_loadedOriginal->key == m_originalPath ? m_loadedOriginal->image : QImage();
    if (!original.isNull() && m_peek > 0.0)
        stack = stack.united(fitted(original));
    return stack;
}

// Draws the outgoing clean layer, the current one and then the original, each with its own
// opacity, and leaves clipping and composition mode to the caller. For images the opacities add up
// to 1: with m_fade 0.25 and peek 0.5 they are 0.375, 0.125 and 0.5.
void PeekableImage::paintStack(QPainter& painter, qreal peek)
{
    const QPalette& colours = palette();
    const QImage clean = shownThumbnail();
    // The clean layer: the image goes transparent while peeking; the placeholder does not.
    auto paintCleanLayer = [&](const QImage& image, qreal opacity, bool marked) {
        if (image.isNull()) {
            painter.setOpacity(opacity);
            painter.fillRect(rect(), placeholderFill(colours));
            return;
        }
        painter.setOpacity(opacity * (1.0 - peek));
        const QRectF target = fitted(image);
        painter.drawImage(target, image);
        const std::optional<ShownMarker> shown = shownMarker();
        if (marked && shown && shown->opacity > 0.0 && m_pixelSize && m_pixelSize->width() > 0) {
            painter.setOpacity(opacity * (1.0 - peek) * shown->opacity);
            const QRectF marker = markerRect(shown->rect, *m_pixelSize, target);
            // A line is centred on its path, so moving in by half its width keeps the outline
            // within the filled marker. The corner radius shrinks by the same amount, from 4 to 3,
            // to keep the curves parallel.
            const QRectF stroked = marker.adjusted(markerLineWidth / 2, markerLineWidth / 2,
                                                   -markerLineWidth / 2, -markerLineWidth / 2);
            const QColor accent = colours.color(QPalette::Highlight);
            painter.setPen(Qt::NoPen);
            painter.setBrush(withAlpha(accent, markerFillOpacity));
            painter.drawRoundedRect(marker, markerCornerRadius, markerCornerRadius);
            painter.setPen(QPen(accent, markerLineWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(stroked, markerCornerRadius - markerLineWidth / 2,
                                    markerCornerRadius - markerLineWidth / 2);
        }
    };
    // The outgoing layer gets no marker, since the highlight and pixel size describe the current
    // image and drawing both would show it twice.
    if (m_fadingOut)
        paintCleanLayer(*m_fadingOut, 1.0 - m_fade, false);
    paintCleanLayer(clean, m_fadingOut ? m_fade : 1.0, true);

    const QImage original =
        m_loadedOriginal && m_loadedOriginal->key == m_originalPath ? m_loadedOriginal->image : QImage();
    if (!original.isNull() && peek > 0.0) {
        painter.setOpacity(peek);
        painter.drawImage(fitted(original), original);
    }
    painter.setOpacity(1.0);
}

void PeekableImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Recorded on each paint so that setLoaded can later fade from what was really on screen; by
    // then the cache may already return the new image.
    m_painted = shownThumbnail();
    const QRectF stack = stackRect();
    const QPainterPath clip = rounded(stack, m_cornerRadius);

    // The marker is hidden while peeking, and fades with the clean image.
    const bool fading = m_fadingOut.has_value() || (m_peek > 0.0 && m_peek < 1.0);
    // With a single layer at full strength, painting goes straight to the widget and needs no
    // extra image.
    if (!fading) {
        painter.save();
        painter.setClipPath(clip);
        paintStack(painter, m_peek);
        painter.restore();
    } else {
        // Layers fading over each other are added up off screen, so that two opaque pictures
        // cross-fading never let the background show through halfway.
        const qreal ratio = painter.device()->devicePixelRatioF();
        // The layer is sized in physical pixels, so a 320 x 200 view at ratio 2 gets 640 x 400.
        // Setting the ratio on it lets the same view coordinates be used for drawing and keeps it
        // sharp.
        QImage layer((size() * ratio), QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(ratio);
        layer.fill(Qt::transparent);
        {
            // The inner block ends this painter before the layer is drawn on the widget.
            QPainter layerPainter(&layer);
            layerPainter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            // Added up, two opaque layers at 0.75 and 0.25 give full coverage. Painted over each
            // other in the normal way they would reach only about 0.81.
            layerPainter.setCompositionMode(QPainter::CompositionMode_Plus);
            paintStack(layerPainter, m_peek);
        }
        painter.save();
        painter.setClipPath(clip);
        painter.drawImage(QPointF(0, 0), layer);
        painter.restore();
    }

    painter.setPen(QPen(separator(palette()), borderWidth));
    painter.setBrush(Qt::NoBrush);
    // Half the line width inwards, so the border lies wholly inside the stack's edge. It is drawn
    // after the clip is restored, and so is not cut by it.
    const qreal inset = borderWidth / 2;
    painter.drawRoundedRect(stack.adjusted(inset, inset, -inset, -inset), m_cornerRadius - inset,
                            m_cornerRadius - inset);

    if (m_canPeek)
        paintBadge(painter);
}

// Sizes the badge from its caption, with the symbol's space added only if there is one. Label,
// symbol and colour switch with m_isPeeking at once; only the symbol's growth and opacity follow
// m_peek.
void PeekableImage::paintBadge(QPainter& painter)
{
    const QPalette& colours = palette();
    const QString title = m_isPeeking ? tr("Original") : tr("Hold to peek");
    const QString symbol = m_isPeeking ? QStringLiteral("eye.fill") : QStringLiteral("eye");
    const QColor foreground = m_isPeeking ? orange(colours) : secondaryText(colours);

    QFont caption = font();
    caption.setPointSizeF(caption.pointSizeF() * badgeFontScale);
    caption.setWeight(QFont::Medium);
    const QFontMetricsF metrics(caption);
    const qreal iconSide = std::round(metrics.height());
    const QPixmap icon = Symbols::pixmap(symbol, QSize(int(iconSide), int(iconSide)), foreground,
                                         painter.device()->devicePixelRatioF());
    const qreal textWidth = metrics.horizontalAdvance(title);
    const qreal contentWidth = textWidth + (icon.isNull() ? 0.0 : iconSide + badgeIconSpacing);
    const qreal height = metrics.height() + 2 * badgeVerticalPadding;
    const qreal width = contentWidth + 2 * badgeHorizontalPadding;
    // QRect's right() and bottom() are one less than the true edge, hence the + 1. In a 320 x 200
    // view a 100 x 20 badge lands at (214, 174). One wider than the view starts at the left edge,
    // so the beginning of its text stays visible.
    const QRectF badge(width > rect().width() ? 0.0 : rect().right() + 1 - badgeMargin - width,
                       rect().bottom() + 1 - badgeMargin - height, width, height);

    painter.setPen(Qt::NoPen);
    painter.setBrush(badgeBackground(colours));
    painter.drawRoundedRect(badge, height / 2, height / 2);

    qreal x = badge.left() + badgeHorizontalPadding;
    if (!icon.isNull()) {
        // The symbol is replaced on the peek's own ease-out: the new one grows in from 0.7 and
        // fades in as the peek changes.
        const qreal arrived = std::clamp(m_isPeeking ? m_peek : 1.0 - m_peek, 0.0, 1.0);
        // Halfway, a 14-wide symbol is drawn 11.9 wide, centred in its full square.
        const qreal side = iconSide * (0.7 + 0.3 * arrived);
        painter.save();
        painter.setOpacity(arrived);
        painter.drawPixmap(QRectF(x + (iconSide - side) / 2, badge.top() + (height - side) / 2, side, side),
                           icon, QRectF(icon.rect()));
        painter.restore();
        // Moves on by the full symbol size, not the animated one, so the title stands still while
        // the symbol grows.
        x += iconSide + badgeIconSpacing;
    }
    painter.setFont(caption);
    painter.setPen(foreground);
    painter.drawText(QRectF(x, badge.top(), textWidth + 1, height), Qt::AlignVCenter | Qt::AlignLeft, title);
}
