#pragma once

// The parts of drawing covers that the rest of the system does not call directly.

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace Redactor {

// The label's font size for a cover `height` pixels high: half the height, at most 72; below 6 no
// label is drawn.
double labelFontSize(double height);
// Writes `text`, or `fallback` when `text` is too wide, centred in `rectangle` (bitmap pixels) in
// `color`; writes nothing when neither fits or the cover is too low for a readable label.
void drawLabel(const QString& text, const QString& fallback, const QRectF& rectangle, const QColor& color,
               QPainter& painter);

} // namespace Redactor
