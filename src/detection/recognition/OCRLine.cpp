#include "detection/recognition/OCRLine.h"

#include <algorithm>
#include <cmath>

namespace {

// Horizontal spaces and the tab count as word breaks; line breaks never occur inside a line.
bool isWordBreak(QChar unit)
{
    return unit == u'\t' || unit.category() == QChar::Separator_Space;
}

bool endsWord(QChar unit)
{
    return isWordBreak(unit) || unit.isSurrogate();
}

double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

// A rectangle with non-negative size and finite numbers, whatever the recognizer handed over.
QRectF finiteRect(const QRectF& rect)
{
    const QRectF r = rect.normalized();
    const double x = finiteOr(r.x(), 0);
    const double y = finiteOr(r.y(), 0);
    const double w = std::max(0.0, finiteOr(r.width(), 0));
    const double h = std::max(0.0, finiteOr(r.height(), 0));
    return QRectF(x, y, w, h);
}

} // namespace

OCRLine::OCRLine(QString text, QRectF box, QList<QRectF> characterBoxes)
    : text(std::move(text)), box(box), characterBoxes(std::move(characterBoxes))
{
}

OCRLine::Range OCRLine::wordRange(Range range) const
{
    const qsizetype n = text.size();
    qsizetype start = std::clamp<qsizetype>(range.location, 0, n);
    qsizetype end = std::clamp<qsizetype>(range.location + std::max<qsizetype>(0, range.length), start, n);
    while (start > 0 && !endsWord(text.at(start - 1)))
        --start;
    while (end < n && !endsWord(text.at(end)))
        ++end;
    return {start, end - start};
}

std::optional<QRectF> OCRLine::boundingBox(Range range) const
{
    const qsizetype n = text.size();
    if (characterBoxes.size() != n || range.location < 0 || range.length <= 0 || range.end() > n)
        return std::nullopt;
    // A range that cuts a surrogate pair in two is not a range of characters.
    if (text.at(range.location).isLowSurrogate())
        return std::nullopt;
    if (range.end() < n && text.at(range.end()).isLowSurrogate())
        return std::nullopt;

    QRectF united;
    for (qsizetype i = range.location; i < range.end(); ++i) {
        const QRectF& unit = characterBoxes.at(i);
        if (unit.isNull())
            continue;
        united = united.isNull() ? unit.normalized() : united.united(unit.normalized());
    }
    if (united.isNull())
        return std::nullopt;
    return united;
}

QRectF OCRLine::rect(Range range, QSizeF imageSize) const
{
    Q_UNUSED(imageSize) // the character boxes are already in image pixels
    const QRectF line = finiteRect(box);
    const qsizetype length = text.size();
    range.location = std::clamp<qsizetype>(range.location, 0, length);
    range.length = std::clamp<qsizetype>(range.length, 0, length - range.location);
    const Range word = wordRange(range);

    // The proportional estimate for the word range.
    const double n = double(std::max<qsizetype>(1, length));
    const QRectF estimate(line.left() + line.width() * double(word.location) / n, line.top(),
                          line.width() * double(word.length) / n, line.height());

    // The recognizer's own box for a range, when it is plausible.
    const QRectF near = line.adjusted(-4, -4, 4, 4);
    auto plausibleBox = [&](Range part) -> std::optional<QRectF> {
        const std::optional<QRectF> found = boundingBox(part);
        if (!found)
            return std::nullopt;
        const QRectF recognised = finiteRect(*found);
        if (recognised.width() > 1 && recognised.intersects(near))
            return recognised;
        return std::nullopt;
    };

    // The glyph boxes of the hit's own characters, when the recognizer gave them: in proportional
    // type a value's share of a longer word is no measure of where it lies (a run of narrow letters
    // before it moves it by a dozen pixels). Otherwise the word's box, and back from the word to the
    // hit by proportion.
    QRectF chosen = estimate;
    Range measured = word;
    if (const std::optional<QRectF> own = range.length > 0 ? plausibleBox(range) : std::nullopt) {
        chosen = *own;
        measured = range;
    } else if (const std::optional<QRectF> recognised = plausibleBox(word)) {
        chosen = *recognised;
    }

    // Widened by half a code unit on each side.
    const double unit = chosen.width() / double(std::max<qsizetype>(1, measured.length));
    const double x1 = chosen.left() + unit * double(range.location - measured.location);
    const double w1 = unit * double(range.length);
    const double left = x1 - unit / 2;
    const double right = x1 + w1 + unit / 2;

    // Clipped horizontally to the line's box grown by 2 pixels. Only the horizontal extent of the
    // clipped rectangle is used below, so a chosen box just above or below the line still keeps its
    // width; a box beside the line degenerates to an empty width at the nearest edge.
    const double clipLeft = line.left() - 2;
    const double clipRight = line.right() + 2;
    const double x = std::clamp(left, clipLeft, clipRight);
    const double width = std::max(0.0, std::min(right, clipRight) - x);

    const double top = std::min(chosen.top(), line.top());
    const double height = std::max(chosen.height(), line.height());
    return finiteRect(QRectF(x, top, width, height));
}

bool OCRLine::readsBefore(const OCRLine& a, const OCRLine& b)
{
    const double d = std::abs(a.box.center().y() - b.box.center().y());
    const double t = 0.5 * std::min(a.box.height(), b.box.height());
    if (d < t)
        return a.box.left() < b.box.left();
    return a.box.top() < b.box.top();
}

void OCRLine::sortInReadingOrder(QList<OCRLine>& lines)
{
    // An insertion sort: stable, and well defined even where the row test is not transitive (a shares
    // a row with b and b with c while a and c do not). Screens hold at most a few hundred lines.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        qsizetype j = i;
        while (j > 0 && readsBefore(lines.at(i), lines.at(j - 1)))
            --j;
        if (j != i)
            lines.move(i, j);
    }
}
