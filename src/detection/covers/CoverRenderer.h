#pragma once

// Draws covers over an image. The pipeline calls it through Redactor::render; the label helpers are
// here for the tests.

#include "detection/covers/RedactionMark.h"
#include "detection/covers/RedactionStyle.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <optional>

namespace CoverRenderer {

// A copy of `image` (8-bit RGBA, premultiplied, in its own RGB colour space or sRGB) with every mark
// covered in `style`, in list order. std::nullopt when the bitmap cannot be made.
std::optional<QImage> render(const QImage& image, const QList<RedactionMark>& marks,
                             const RedactionStyle& style);

// The label's font size for a cover `height` pixels high: half the height, at most 72; below 6 no
// label is drawn.
double labelFontSize(double height);
// Writes `text`, or `fallback` when `text` is too wide, centred in `rectangle` (bitmap pixels) in
// `color`; writes nothing when neither fits or the cover is too low for a readable label.
void drawLabel(const QString& text, const QString& fallback, const QRectF& rectangle, const QColor& color,
               QPainter& painter);

} // namespace CoverRenderer
