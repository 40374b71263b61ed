/*
 * Builds the picture of made-up words that lies on blur and mosaic covers. fakeTextImage runs the
 * steps in order: layout derives all measures from the cover's size and line height, draw paints
 * sharp bars or blocks with them, and a filter then softens or pixellates the result. All
 * variation comes from one generator, so the order in which numbers are taken from it is part of
 * the picture.
 */
#include "detection/covers/FillerText.h"

#include "core/SplitMix64.h"
#include "detection/covers/ImageFilters.h"

#include <QColorSpace>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A cover is never larger than its image, which the decoder has bounded already; this bound keeps a
// mark built in code from asking for a huge bitmap.
constexpr double maximumPixels = double(1 << 28);

} // namespace

std::optional<FillerText> FillerText::layout(double width, double height, double lineHeight)
{
    // The area is multiplied in double, where it cannot overflow as a product of ints could. The
    // limit equals 16384 × 16384 pixels.
    if (!std::isfinite(width) || !std::isfinite(height) ||
        std::ceil(width) * std::ceil(height) > maximumPixels)
        return std::nullopt;
    FillerText text;
    text.width = int(std::ceil(width));
    text.height = int(std::ceil(height));
    if (text.width <= 0 || text.height <= 0)
        return std::nullopt;
    // At least 1, because the row count is found by dividing by it.
    text.lineHeight = std::isfinite(lineHeight) ? std::max(1.0, lineHeight) : 1.0;
    const double h = text.lineHeight;
    // The rows are stretched or squeezed to fill the height evenly: a height of 50 with lines of
    // 20 gives round(2.5) = 3 rows of 16.67 pixels each.
    text.rows = int(std::max(1.0, std::round(double(text.height) / h)));
    text.rowHeight = double(text.height) / double(text.rows);
    text.glyphWidth = 0.55 * h;
    // In a very narrow cover this falls below startX, and draw then leaves the plain background:
    // width 10 with lines of 20 gives a limit of -1 and a start of 0.8.
    text.rightLimit = double(text.width) - text.glyphWidth;
    text.startX = std::min(text.glyphWidth, 0.08 * double(text.width));
    text.barHeight = 0.5 * h;
    // The filters take their parameters in single precision.
    text.blurRadius = double(float(std::max(0.3 * h, 2.0)));
    text.pixellateScale = double(float(std::max(0.34 * h, 4.0)));
    return text;
}

QImage FillerText::draw(const CoverColors& colors, RedactionKind kind, qint64 seed) const
{
    QImage image(width, height, QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull())
        return {};
    image.setColorSpace(QColorSpace::SRgb);
    image.fill(colors.background.toQColor());

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QColor ink = colors.ink.toQColor();
    const double g = glyphWidth;
    const double r = rightLimit;
    // Leaves a fifth of a glyph between blocks. A block that starts just before the right limit
    // still ends inside the image, which continues a full glyph beyond it.
    const double blockWidth = 0.8 * g;
    const double radius = barHeight / 3;
    SplitMix64 generator(seed);

    // Rows are counted from the bottom edge up, each centred on its own line.
    for (int i = 0; i < rows && startX < r; ++i) {
        const double cy = double(height) - (i + 0.5) * rowHeight;
        double x = startX;
        // The outer loop has checked that startX lies before the limit, so each word begins with
        // room left and its width stays positive.
        do {
            const quint64 glyphs = 2 + generator.next(8);
            if (kind == RedactionKind::mosaic) {
                for (quint64 n = 0; n < glyphs; ++n) {
                    // Once x has reached the limit it no longer moves, so the rest of the word
                    // draws nothing and takes no numbers from the generator.
                    if (x >= r)
                        continue;
                    const double percent = double(35 + generator.next(36));
                    const double opacity = double(45 + generator.next(56)) / 100.0;
                    QColor block = ink;
                    block.setAlphaF(float(opacity));
                    const double blockHeight = percent * lineHeight / 100.0;
                    painter.fillRect(QRectF(x, cy - blockHeight / 2, blockWidth, blockHeight), block);
                    x += g;
                }
            } else {
                // The last word of a row is cut off at the right limit.
                const double wordWidth = std::min(double(glyphs) * g, r - x);
                painter.setBrush(ink);
                painter.drawRoundedRect(QRectF(x, cy - barHeight / 2, wordWidth, barHeight), radius, radius);
                x += wordWidth;
            }
            x += double(1 + generator.next(2)) * g;
        } while (x < r);
    }
    return image;
}

namespace CoverRenderer {

qint64 noiseSeed(const QRectF& rectangle)
{
    auto rounded = [](double value) -> quint64 {
        // Halves away from zero; a number beyond 64 bits (never a real cover) counts as 0.
        if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
            return 0;
        return quint64(std::llround(value));
    };
    const quint64 x = rounded(rectangle.x());
    const quint64 y = rounded(rectangle.y());
    const quint64 w = rounded(rectangle.width());
    // Unsigned arithmetic lets large products and negative coordinates wrap in a defined way. For
    // x 1, y 0 and width 3 the seed is 73856093 ^ 3 = 73856094.
    return qint64((x * 73856093ull) ^ (y * 19349663ull) ^ w);
}

std::optional<QImage> fakeTextImage(const CoverColors& colors, RedactionKind kind, double width,
                                    double height, double lineHeight, qint64 seed)
{
    const auto text = FillerText::layout(width, height, lineHeight);
    if (!text)
        return std::nullopt;
    const QImage unfiltered = text->draw(colors, kind, seed);
    if (unfiltered.isNull())
        return std::nullopt;
    QImage filtered = kind == RedactionKind::mosaic
                          ? ImageFilters::pixellate(unfiltered, text->pixellateScale)
                          : ImageFilters::gaussianBlur(unfiltered, text->blurRadius);
    if (filtered.isNull())
        return std::nullopt;
    return filtered;
}

} // namespace CoverRenderer
