#include "ui/preview/LiveTextAnalysis.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// How far around a line's box a point still counts as on the text, relative to the line's height
// and at least a few pixels, so that small text stays easy to hit.
constexpr qreal hitMarginRatio = 0.2;
constexpr qreal minimumHitMargin = 3.0;
// A recognizer's word box further than this from its line's box is not believed.
constexpr qreal plausibleDistance = 4.0;

bool isSpace(QChar unit)
{
    return unit.isSpace();
}

bool isFinite(const QRectF& rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width()) &&
           std::isfinite(rect.height());
}

qreal distance(QPointF point, const QRectF& rect)
{
    const qreal dx = std::max({rect.left() - point.x(), 0.0, point.x() - rect.right()});
    const qreal dy = std::max({rect.top() - point.y(), 0.0, point.y() - rect.bottom()});
    return std::hypot(dx, dy);
}

qreal hitMargin(const QRectF& box)
{
    return std::max(minimumHitMargin, box.height() * hitMarginRatio);
}

} // namespace

LiveTextAnalysis::LiveTextAnalysis(const QList<OCRLine>& lines)
{
    for (const OCRLine& source : lines) {
        if (source.text.trimmed().isEmpty() || !isFinite(source.box))
            continue;
        Line line = layOut(source);
        if (!m_lines.isEmpty())
            m_text += u'\n';
        line.start = m_text.size();
        m_text += line.text;
        m_lines.append(std::move(line));
    }
}

LiveTextAnalysis::Line LiveTextAnalysis::layOut(const OCRLine& source)
{
    Line line;
    line.text = source.text;
    line.box = source.box.normalized();
    const qsizetype n = line.text.size();
    line.characters.resize(n);

    // Words first: the recognizer's box for the word where it lies on the line, else the word's
    // share of the line by its number of characters.
    QList<std::pair<qsizetype, qsizetype>> words; // start, end
    for (qsizetype i = 0; i < n;) {
        if (isSpace(line.text.at(i))) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < n && !isSpace(line.text.at(end)))
            ++end;
        words.append({i, end});
        i = end;
    }
    const qreal share = line.box.width() / qreal(std::max<qsizetype>(1, n));
    const QRectF near =
        line.box.adjusted(-plausibleDistance, -plausibleDistance, plausibleDistance, plausibleDistance);
    for (const auto& [start, end] : words) {
        QRectF word(line.box.left() + share * qreal(start), line.box.top(), share * qreal(end - start),
                    line.box.height());
        if (const auto found = source.boundingBox({start, end - start})) {
            if (isFinite(*found) && found->width() > 1 && found->intersects(near))
                word = found->normalized();
        }
        const qreal unit = word.width() / qreal(end - start);
        for (qsizetype i = start; i < end; ++i) {
            QRectF box(word.left() + unit * qreal(i - start), line.box.top(), unit, line.box.height());
            // The recognizer's own box of the character, where it gave one inside the word.
            if (source.characterBoxes.size() == n) {
                const QRectF own = source.characterBoxes.at(i).normalized();
                if (!own.isNull() && isFinite(own) && own.width() > 0 && own.intersects(near) &&
                    own.left() >= word.left() - 1 && own.right() <= word.right() + 1)
                    box.setCoords(own.left(), line.box.top(), own.right(), line.box.bottom());
            }
            line.characters[i] = box;
        }
    }

    // Spaces fill the gap between their neighbours; at either end of the line they reach its edge.
    for (qsizetype i = 0; i < n; ++i) {
        if (!isSpace(line.text.at(i)))
            continue;
        qsizetype end = i;
        while (end < n && isSpace(line.text.at(end)))
            ++end;
        const qreal left = i > 0 ? line.characters.at(i - 1).right() : line.box.left();
        const qreal right = end < n ? line.characters.at(end).left() : line.box.right();
        const qreal unit = std::max(0.0, right - left) / qreal(end - i);
        for (qsizetype j = i; j < end; ++j)
            line.characters[j] = QRectF(left + unit * qreal(j - i), line.box.top(), unit, line.box.height());
        i = end - 1;
    }
    return line;
}

QString LiveTextAnalysis::text(TextRange range) const
{
    const qsizetype start = std::clamp<qsizetype>(range.location, 0, m_text.size());
    const qsizetype end = std::clamp<qsizetype>(range.end(), start, m_text.size());
    return m_text.mid(start, end - start);
}

bool LiveTextAnalysis::hasTextAt(QPointF point) const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [&](const Line& line) {
        const qreal margin = hitMargin(line.box);
        return line.box.adjusted(-margin, -margin, margin, margin).contains(point);
    });
}

int LiveTextAnalysis::nearestLine(QPointF point) const
{
    // A line level with the point wins over any other, however far beside it the point is, as in
    // an editor; elsewhere (above, below, between rows) the nearest line does.
    int nearest = -1;
    bool level = false;
    qreal best = std::numeric_limits<qreal>::infinity();
    for (int i = 0; i < m_lines.size(); ++i) {
        const QRectF& box = m_lines.at(i).box;
        const bool isLevel = point.y() >= box.top() && point.y() <= box.bottom();
        if (level && !isLevel)
            continue;
        const qreal d = distance(point, box);
        if (d < best || (isLevel && !level)) {
            best = d;
            nearest = i;
            level = isLevel;
        }
    }
    return nearest;
}

qsizetype LiveTextAnalysis::offsetAt(QPointF point) const
{
    const int index = nearestLine(point);
    if (index < 0)
        return 0;
    const Line& line = m_lines.at(index);
    for (qsizetype i = 0; i < line.characters.size(); ++i) {
        if (point.x() < line.characters.at(i).center().x())
            return line.start + i;
    }
    return line.start + line.text.size();
}

qsizetype LiveTextAnalysis::characterAt(QPointF point) const
{
    const int index = nearestLine(point);
    if (index < 0)
        return 0;
    const Line& line = m_lines.at(index);
    for (qsizetype i = 0; i + 1 < line.characters.size(); ++i) {
        if (point.x() < line.characters.at(i).right())
            return line.start + i;
    }
    return line.start + std::max<qsizetype>(0, line.text.size() - 1);
}

int LiveTextAnalysis::lineIndexAt(qsizetype offset) const
{
    // The last line starting at or before the offset; a line's line feed belongs to it.
    const auto after = std::upper_bound(m_lines.begin(), m_lines.end(), offset,
                                        [](qsizetype value, const Line& line) { return value < line.start; });
    return after == m_lines.begin() ? -1 : int(after - m_lines.begin()) - 1;
}

TextRange LiveTextAnalysis::wordAt(qsizetype offset) const
{
    const int index = lineIndexAt(offset);
    if (index < 0)
        return {offset, 0};
    const Line& line = m_lines.at(index);
    const qsizetype n = line.text.size();
    qsizetype local = offset - line.start;
    // A caret just after a word (a click on the right half of its last character) means that word.
    if (local >= n || isSpace(line.text.at(local))) {
        if (local > 0 && local <= n && !isSpace(line.text.at(local - 1)))
            --local;
        else
            return {offset, 0};
    }
    qsizetype start = local;
    qsizetype end = local;
    while (start > 0 && !isSpace(line.text.at(start - 1)))
        --start;
    while (end < n && !isSpace(line.text.at(end)))
        ++end;
    return {line.start + start, end - start};
}

TextRange LiveTextAnalysis::lineAt(qsizetype offset) const
{
    const int index = lineIndexAt(offset);
    if (index < 0)
        return {offset, 0};
    return {m_lines.at(index).start, m_lines.at(index).text.size()};
}

QList<QRectF> LiveTextAnalysis::rects(TextRange range) const
{
    QList<QRectF> result;
    if (range.length <= 0)
        return result;
    for (const Line& line : m_lines) {
        const qsizetype n = line.text.size();
        const qsizetype from = std::max(range.location, line.start) - line.start;
        const qsizetype to = std::min(range.end(), line.start + n + 1) - line.start;
        if (from >= to || from >= n)
            continue;
        qreal left = std::numeric_limits<qreal>::infinity();
        qreal right = -std::numeric_limits<qreal>::infinity();
        for (qsizetype i = from; i < std::min(to, n); ++i) {
            left = std::min(left, line.characters.at(i).left());
            right = std::max(right, line.characters.at(i).right());
        }
        // A selection running on into the next line reaches the end of this one, as in an editor.
        if (to > n)
            right = std::max(right, line.box.right());
        result.append(QRectF(QPointF(left, line.box.top()), QPointF(right, line.box.bottom())));
    }
    return result;
}

QRectF LiveTextAnalysis::characterRect(qsizetype offset) const
{
    const int index = lineIndexAt(offset);
    if (index < 0)
        return {};
    const Line& line = m_lines.at(index);
    const qsizetype local = offset - line.start;
    if (local < line.characters.size())
        return line.characters.at(local);
    return QRectF(line.box.right(), line.box.top(), 0, line.box.height());
}
