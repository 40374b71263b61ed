/*
 * Paints the covers onto a converted copy of the image, one mark after another. Each mark gets its
 * geometry, then its colours, an opaque fill, made-up text for blur and mosaic, and last its
 * label, so each layer lies over the one before. Colours are worked out in sRGB and pass through
 * one ColorMapper just before painting. The input image is never drawn on, and colours are sampled
 * from it rather than from the half-finished bitmap.
 */
#include "detection/covers/CoverRenderer.h"

#include "detection/covers/CoverColors.h"
#include "detection/covers/CoverGeometry.h"
#include "detection/covers/CoversLog.h"
#include "detection/covers/FillerText.h"

#include <QColorSpace>
#include <QColorTransform>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The bitmap keeps the input's RGB colour space; anything else (none, grey) is drawn as sRGB.
QColorSpace outputColorSpace(const QImage& image)
{
    const QColorSpace space = image.colorSpace();
    return space.isValid() ? space : QColorSpace(QColorSpace::SRgb);
}

// Colours are chosen in sRGB; this puts them into the bitmap's colour space.
class ColorMapper
{
public:
    // m_identity must stay declared before m_transform: members are initialised in declaration
    // order, and the transform's initialiser reads it.
    explicit ColorMapper(const QColorSpace& target)
        : m_identity(target == QColorSpace(QColorSpace::SRgb)),
          m_transform(m_identity ? QColorTransform()
                                 : QColorSpace(QColorSpace::SRgb).transformationToColorSpace(target)),
          m_target(target)
    {
    }

    QColor map(const QColor& color) const { return m_identity ? color : m_transform.map(color); }
    QImage map(QImage image) const
    {
        if (!m_identity)
            image.convertToColorSpace(m_target);
        return image;
    }

private:
    bool m_identity;
    QColorTransform m_transform;
    QColorSpace m_target;
};

// For example, 24 pixels on a device of 96 dots per inch become 24 * 72 / 96 = 18 points. The
// lower bound of 1 keeps a device that reports no resolution from causing a division by zero.
QFont labelFont(double size, const QPaintDevice& device)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setWeight(QFont::Bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    // The device's resolution turns points into pixels; the label is sized in pixels.
    font.setPointSizeF(size * 72.0 / std::max(1, device.logicalDpiY()));
    return font;
}

} // namespace

namespace CoverRenderer {

// The cap takes effect from a cover height of 144 pixels; drawLabel applies the lower limit, which
// corresponds to a height of 12.
double labelFontSize(double height)
{
    return std::min(0.5 * height, 72.0);
}

void drawLabel(const QString& text, const QString& fallback, const QRectF& rectangle, const QColor& color,
               QPainter& painter)
{
    const double size = labelFontSize(rectangle.height());
    // Written as a negated comparison so that a NaN size is turned away too.
    if (!(size >= 6) || painter.device() == nullptr)
        return;
    const QFont font = labelFont(size, *painter.device());
    const QFontMetricsF metrics(font, painter.device());
    // The margin is shared by both sides: at size 20 the text must leave 16 pixels free, 8 on the
    // left and 8 on the right.
    const double margin = 0.8 * size;

    QString chosen;
    QRectF bounds;
    // The first candidate that is not empty and fits wins, so an empty text also leads to the
    // fallback.
    for (const QString& candidate : {text, fallback}) {
        const QRectF measured = metrics.tightBoundingRect(candidate);
        if (!candidate.isEmpty() && rectangle.width() - margin >= measured.width()) {
            chosen = candidate;
            bounds = measured;
            break;
        }
    }
    if (chosen.isEmpty())
        return;

    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    // drawText places the baseline, while the bounds are relative to it, so their left and top are
    // subtracted to centre the ink itself. With a centre of (100, 50) and bounds of left 1, top
    // -15, width 60 and height 15, the origin is (69, 57.5).
    const QPointF origin(rectangle.center().x() - bounds.width() / 2 - bounds.left(),
                         rectangle.center().y() - bounds.height() / 2 - bounds.top());
    painter.drawText(origin, chosen);
    painter.restore();
}

std::optional<QImage> render(const QImage& image, const QList<RedactionMark>& marks,
                             const RedactionStyle& style)
{
    if (image.isNull())
        return std::nullopt;
    QImage bitmap = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (bitmap.isNull())
        return std::nullopt;
    const QColorSpace space = outputColorSpace(image);
    // This only labels the pixels with the colour space; it does not convert their values.
    bitmap.setColorSpace(space);
    if (marks.isEmpty())
        return bitmap;
    // Marks are in pixels; a painter on an image with a device pixel ratio would scale them.
    bitmap.setDevicePixelRatio(1);

    const ColorMapper mapper(space);
    const QSizeF imageSize(image.width(), image.height());
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);

    bool fillerFailed = false;
    for (const RedactionMark& mark : marks) {
        const auto geometry = CoverGeometry::make(mark.rect, imageSize, style);
        if (!geometry)
            continue;
        const QRectF& cover = geometry->cover;
        QPainterPath path;
        path.addRoundedRect(cover, geometry->cornerRadius, geometry->cornerRadius);

        CoverColors colors{style.color, style.color};
        // Sampling reads the untouched input, so an earlier cover that overlaps this one cannot
        // influence its colours.
        if (style.kind != RedactionKind::solid)
            colors = sampleColors(image, cover);
        const RedactionColor fill = colors.background;
        painter.fillPath(path, mapper.map(fill.toQColor()));

        if (style.kind == RedactionKind::blur || style.kind == RedactionKind::mosaic) {
            const auto text = fakeTextImage(colors, style.kind, cover.width(), cover.height(),
                                            geometry->lineHeight, noiseSeed(cover));
            if (text) {
                painter.save();
                painter.setClipPath(path);
                // The filler has whole pixels and is scaled into the exact cover: 101 pixels are
                // squeezed into a width of 100.4. The clip keeps its square corners inside the
                // rounded path.
                painter.drawImage(cover, mapper.map(*text));
                painter.restore();
            } else if (!fillerFailed) {
                // The cover's fill already hides the secret; only its look suffers.
                fillerFailed = true;
                qCWarning(lcCovers)
                    << "The filler text of a cover could not be drawn; the cover is left plain";
            }
        }

        if (style.label != RedactionLabel::none) {
            const QString label = style.label == RedactionLabel::redacted
                                      ? QCoreApplication::translate("CoverRenderer", "REDACTED")
                                      : mark.title;
            // Dark text goes on light fills and light text on dark ones. The default style's
            // colour has a luminance of about 0.07 and so gets white at 85 % opacity.
            QColor color = fill.luminance() > 0.5 ? QColor(0, 0, 0) : QColor(255, 255, 255);
            color.setAlphaF(fill.luminance() > 0.5 ? 0.72f : 0.85f);
            drawLabel(label, title(mark.category), cover, mapper.map(color), painter);
        }
    }
    // Painting has to end before the bitmap is changed and returned, as the painter still refers
    // to it.
    painter.end();
    bitmap.setDevicePixelRatio(image.devicePixelRatio());
    return bitmap;
}

} // namespace CoverRenderer
