#include "detection/recognition/AccentMarks.h"

#include "detection/recognition/InkImage.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The rows of the line's x-height, from the tops and feet of its glyphs. Lower-case letters without
// ascenders are the commonest glyphs of most text and share one top; capitals, digits and
// ascenders stand higher, accented letters higher still: nearly the lowest top is the x-height's,
// even where most letters carry accents. In a line of capitals and digits the
// "x-height" is the height of the capitals, and only marks above them count.
struct Body
{
    int top = 0;
    int bottom = 0;
    int height() const { return bottom - top; }
};

// The grey at or below which a pixel counts as ink, for each column of the line: halfway from the
// cores of the strokes to white, on each stretch of the line between wide gaps (a label, a value, a
// tab's title). Grey text on a light page never gets as dark as black text, and at a fixed level its
// thin strokes break apart: the top of an "e" or an "s" comes loose and floats above the letter
// like an accent, and every line of a settings page would be read a second time. A grey value
// beside a black label keeps a level of its own. Black text gets a level a little darker than the
// recognizer's, which keeps an accent apart from its letter.
std::vector<int> inkLevelsOf(const QImage& picture, const QRect& line)
{
    const int width = line.width();
    std::vector<int> levels(size_t(width), InkImage::inkLevel);
    std::vector<char> inked(size_t(width), 0);
    for (int y = line.top(); y <= line.bottom(); ++y) {
        const uchar* row = picture.constScanLine(y) + line.left();
        for (int x = 0; x < width; ++x)
            inked[size_t(x)] |= row[x] <= InkImage::inkLevel;
    }
    // Wider than the room between the letters of a word, even where a light stroke has a gap.
    const int gap = std::max(2, line.height() / 3);
    for (int x = 0; x < width;) {
        if (!inked[size_t(x)]) {
            ++x;
            continue;
        }
        const int start = x;
        int end = x;
        for (int blank = 0; x < width && blank < gap; ++x) {
            if (inked[size_t(x)]) {
                end = x;
                blank = 0;
            } else {
                ++blank;
            }
        }
        std::array<int, InkImage::inkLevel + 1> histogram{};
        int count = 0;
        for (int y = line.top(); y <= line.bottom(); ++y) {
            const uchar* row = picture.constScanLine(y) + line.left();
            for (int c = start; c <= end; ++c) {
                if (row[c] <= InkImage::inkLevel) {
                    ++histogram[row[c]];
                    ++count;
                }
            }
        }
        // The darkest tenth of the ink: the cores of the strokes, not their anti-aliased edges.
        int core = 0;
        for (int seen = 0; core < InkImage::inkLevel; ++core) {
            seen += histogram[size_t(core)];
            if (seen * 10 >= count)
                break;
        }
        std::fill(levels.begin() + start, levels.begin() + end + 1, std::clamp((core + 255) / 2, 110, 200));
    }
    return levels;
}

Body xHeightRows(const QImage& picture, const QRect& line, const std::vector<int>& inkLevels)
{
    std::vector<int> tops, bottoms;
    int clusterTop = -1, clusterBottom = -1;
    auto close = [&] {
        if (clusterTop >= 0 && clusterBottom - clusterTop + 1 >= line.height() * 35 / 100) {
            tops.push_back(clusterTop);
            bottoms.push_back(clusterBottom + 1);
        }
        clusterTop = clusterBottom = -1;
    };
    for (int x = line.left(); x <= line.right(); ++x) {
        int top = -1, bottom = -1;
        for (int y = line.top(); y <= line.bottom(); ++y) {
            if (picture.constScanLine(y)[x] <= inkLevels[size_t(x - line.left())]) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
        if (top < 0) {
            close();
            continue;
        }
        clusterTop = clusterTop < 0 ? top : std::min(clusterTop, top);
        clusterBottom = std::max(clusterBottom, bottom);
    }
    close();
    Body body;
    if (tops.size() < 3)
        return body;
    std::sort(tops.begin(), tops.end());
    std::sort(bottoms.begin(), bottoms.end());
    body.top = tops[tops.size() * 85 / 100];
    body.bottom = bottoms[bottoms.size() / 2];
    return body;
}

// How many of the marks above the letters a character accounts for.
int marksOfText(const QString& text)
{
    int marks = 0;
    for (const QChar c : text) {
        switch (c.unicode()) {
        // The English model reads the i of a token as I, l, 1 or | now and then; its dot is no accent.
        case u'i':
        case u'j':
        case u'I':
        case u'l':
        case u'1':
        case u'|':
        case u'\'':
        case u'`':
        case u'^':
        case u'*':
        case u'~':
        case u'°':
        // The stroke of a $ stands above its S and, in thin type, comes apart from it.
        case u'$':
            marks += 1;
            break;
        case u'"':
        // The ring of an @ is thinnest at its top, where a piece or two of it can come loose.
        case u'@':
            marks += 2;
            break;
        default:
            break;
        }
    }
    return marks;
}

} // namespace

QList<QRect> AccentMarks::marks(const QImage& picture, const QRect& lineBox)
{
    QList<QRect> found;
    const QRect line = lineBox.intersected(picture.rect());
    if (line.isEmpty())
        return found;
    const std::vector<int> inkLevels = inkLevelsOf(picture, line);
    const Body body = xHeightRows(picture, line, inkLevels);
    const int xHeight = body.height();
    if (xHeight < 4)
        return found;

    // From above the accents of capitals down into the x-height: a mark lies wholly inside; the
    // ascenders and capitals reach the bottom edge, the descenders of the line above the top edge.
    // In a line of capitals and digits alone (its "x-height" nearly all of its height) the accents
    // stand less than half a capital's height above it; a capital's height would reach into the
    // line above, whose commas, dots and underscores then float there.
    const bool capitalsOnly = xHeight * 100 >= line.height() * 85;
    const int top = std::max(0, body.top - (capitalsOnly ? xHeight / 2 : xHeight));
    const int bottom = std::min(picture.height(), body.top + xHeight * 4 / 10);
    const int left = line.left();
    const int right = line.right() + 1;
    const int width = right - left;
    const int height = bottom - top;
    if (width <= 0 || height <= 0)
        return found;
    auto ink = [&](int x, int y) { return picture.constScanLine(top + y)[left + x] <= inkLevels[size_t(x)]; };

    // A mark ends above the x-height (the upper dot of a colon reaches into it) and is small.
    const int lowestMarkRow = body.top - std::max(1, xHeight / 20) - top;
    const int largest = xHeight * 12 / 10;
    // No accent is as wide as a letter or much wider than tall: a flat stroke that long is an
    // underscore or a rule of the line above.
    const int widest = xHeight * 8 / 10;
    // Nor is it a dot of a pixel or two, or a scrap one pixel high where the picture is scaled up
    // for small text: an accent is drawn at least a pixel high on the screen, which the scale makes
    // two or more here. What is left of a stroke after anti-aliasing can be that thin.
    auto scrap = [&](int markWidth, int markHeight) {
        return markWidth * markHeight <= 2 || (markHeight == 1 && xHeight >= 10);
    };

    std::vector<char> seen(size_t(width) * size_t(height), 0);
    std::vector<std::pair<int, int>> stack;
    for (int y0 = 0; y0 < height; ++y0) {
        for (int x0 = 0; x0 < width; ++x0) {
            if (seen[size_t(y0) * size_t(width) + size_t(x0)] || !ink(x0, y0))
                continue;
            int minX = x0, maxX = x0, minY = y0, maxY = y0;
            stack.assign(1, {x0, y0});
            seen[size_t(y0) * size_t(width) + size_t(x0)] = 1;
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                            continue;
                        char& visited = seen[size_t(ny) * size_t(width) + size_t(nx)];
                        if (visited || !ink(nx, ny))
                            continue;
                        visited = 1;
                        stack.push_back({nx, ny});
                    }
                }
            }
            const bool cut = minY == 0 || maxY == height - 1 || minX == 0 || maxX == width - 1;
            const int markWidth = maxX - minX + 1;
            const int markHeight = maxY - minY + 1;
            if (!cut && maxY <= lowestMarkRow && markWidth <= widest && markHeight < largest &&
                markWidth <= 4 * markHeight + 2 && !scrap(markWidth, markHeight))
                found << QRect(left + minX, top + minY, maxX - minX + 1, maxY - minY + 1);
        }
    }
    return found;
}

bool AccentMarks::unexplained(const QImage& picture, const QRect& line, const QList<ReadCharacter>& read)
{
    return !unexplainedMarks(picture, line, read).isEmpty();
}

QList<QRect> AccentMarks::unexplainedMarks(const QImage& picture, const QRect& line,
                                           const QList<ReadCharacter>& read)
{
    QList<QRect> left;
    std::vector<int> owed;
    for (const ReadCharacter& character : read)
        owed.push_back(marksOfText(character.text));
    // Where each character may lie. The recognizer now and then squeezes the boxes of a few
    // characters of a long token to a pixel or two at a word break it made up, and widens the next
    // one over them: such a character lies anywhere from its neighbour before to its neighbour after.
    std::vector<double> widths;
    for (const ReadCharacter& character : read)
        widths.push_back(character.right - character.left);
    std::vector<double> sorted = widths;
    std::nth_element(sorted.begin(), sorted.begin() + qsizetype(sorted.size() / 2), sorted.end());
    const double usual = sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
    auto squeezed = [&](qsizetype i) { return widths[size_t(i)] * 4 < usual; };
    std::vector<std::pair<double, double>> extents;
    for (qsizetype i = 0; i < read.size(); ++i) {
        if (!squeezed(i)) {
            extents.emplace_back(read.at(i).left, read.at(i).right);
            continue;
        }
        qsizetype before = i - 1, after = i + 1;
        while (before >= 0 && squeezed(before))
            --before;
        while (after < read.size() && squeezed(after))
            ++after;
        extents.emplace_back(before >= 0 ? read.at(before).left : read.at(i).left,
                             after < read.size() ? read.at(after).right : read.at(i).right);
    }
    for (const QRect& mark : marks(picture, line)) {
        const double centre = mark.center().x() + 0.5;
        // The nearest character that has a mark left to give, within a little of its extent.
        qsizetype owner = -1;
        double nearest = 0;
        for (qsizetype i = 0; i < read.size(); ++i) {
            if (owed[size_t(i)] == 0)
                continue;
            const ReadCharacter& character = read.at(i);
            const auto [from, to] = extents[size_t(i)];
            // A dot read as part of an I or an l must lie right over it.
            const bool confusable =
                character.text.size() == 1 && QStringLiteral("Il1|").contains(character.text);
            const double slack = confusable ? 0.0 : std::max(2.0, (character.right - character.left) * 0.5);
            const double distance = std::max({0.0, from - centre, centre - to});
            if (distance <= slack && (owner < 0 || distance < nearest)) {
                owner = i;
                nearest = distance;
            }
        }
        if (owner < 0)
            left << mark;
        else
            --owed[size_t(owner)];
    }
    return left;
}
