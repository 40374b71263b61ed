#pragma once

// One line of recognised text with its place on the image. Everything here is in pixels of the
// decoded image, top-left origin, y growing downwards; text positions are UTF-16 code units.

#include "core/TextRange.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class OCRLine
{
public:
    using Range = TextRange;

    OCRLine() = default;
    OCRLine(QString text, QRectF box, QList<QRectF> characterBoxes = {});

    // The recognizer's text for the line, exactly as returned.
    QString text;
    // The bounding box of the whole line.
    QRectF box;
    // The recognizer's box of each UTF-16 code unit of `text`, in the same order. A null rectangle
    // marks a unit the recognizer gave no box for (a space it inserted, the second half of a
    // surrogate pair). An empty list means the recognizer gave no boxes at all.
    QList<QRectF> characterBoxes;

    // The rectangle to cover for `range`, found with the recognizer's boxes where they are plausible
    // and by proportion otherwise. Always finite; never fails.
    QRectF rect(Range range, QSizeF imageSize) const;
    // `range` widened to the whitespace-delimited word or words that contain it.
    Range wordRange(Range range) const;
    // The recognizer's box for `range`: the union of its character boxes, or nothing when the range
    // does not fall on whole characters or none of its units has a box.
    std::optional<QRectF> boundingBox(Range range) const;

    // Stable sort into reading order: rows top to bottom, left to right within a row.
    static void sortInReadingOrder(QList<OCRLine>& lines);
    // Whether `a` comes before `b` in reading order.
    static bool readsBefore(const OCRLine& a, const OCRLine& b);
};
