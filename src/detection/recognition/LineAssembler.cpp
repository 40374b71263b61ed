#include "detection/recognition/LineAssembler.h"

#include "detection/recognition/TokenRepair.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

bool isXHeightLetter(const QString& text)
{
    return text.size() == 1 && QStringLiteral("acemnorsuvwxz").contains(text.at(0));
}

// Whether the glyph centres sit on a grid of one pitch, and that pitch. Each centre is taken as a
// phase of the candidate pitch: on a grid the phases agree, in proportional text they spread round
// the circle. Single wrong boxes only weaken the agreement a little.
struct Grid
{
    enum Certainty { Undecided, Weak, Strong };
    bool monospaced = false;
    double pitch = 0;
    Certainty certainty = Undecided;
    // Steps beside wide letters over steps beside narrow ones, when the line has enough of both.
    std::optional<double> ratio;
};

Grid monospacedPitch(const QList<LineAssembler::Symbol>& symbols)
{
    std::vector<double> centres;
    for (const LineAssembler::Symbol& symbol : symbols)
        centres.push_back(symbol.box.center().x());
    std::vector<double> steps;
    for (size_t i = 1; i < centres.size(); ++i)
        steps.push_back(centres[i] - centres[i - 1]);
    const double typical = median(steps);
    if (centres.size() < 6 || typical <= 1)
        return {false, typical, Grid::Undecided, std::nullopt};
    double bestPitch = typical;
    double bestAgreement = 0;
    for (double factor = 0.9; factor <= 1.1; factor += 0.004) {
        const double pitch = typical * factor;
        double re = 0, im = 0;
        for (double c : centres) {
            const double angle = 2 * M_PI * c / pitch;
            re += std::cos(angle);
            im += std::sin(angle);
        }
        const double agreement = std::hypot(re, im) / double(centres.size());
        if (agreement > bestAgreement) {
            bestAgreement = agreement;
            bestPitch = pitch;
        }
    }

    // The surest sign: in proportional type a step beside a wide letter is much longer than one
    // between narrow letters; in monospaced type they are the same.
    std::vector<double> wideSteps, narrowSteps;
    static const QString wide = QStringLiteral("mwMW@%");
    static const QString narrow = QStringLiteral("iljtfrI1!.:;'|");
    for (qsizetype i = 1; i < symbols.size(); ++i) {
        const QString pair = symbols.at(i - 1).text + symbols.at(i).text;
        if (pair.size() != 2 || steps[size_t(i - 1)] <= 0)
            continue;
        const bool anyWide = wide.contains(pair.at(0)) || wide.contains(pair.at(1));
        const bool anyNarrow = narrow.contains(pair.at(0)) || narrow.contains(pair.at(1));
        if (anyWide && !anyNarrow)
            wideSteps.push_back(steps[size_t(i - 1)]);
        else if (anyNarrow && !anyWide)
            narrowSteps.push_back(steps[size_t(i - 1)]);
    }
    std::optional<double> ratio;
    if (wideSteps.size() >= 3 && narrowSteps.size() >= 3 && median(narrowSteps) > 0)
        ratio = median(wideSteps) / median(narrowSteps);
    if (ratio && *ratio < 1.15)
        return {true, bestPitch, Grid::Strong, ratio};
    if (ratio && *ratio > 1.45)
        return {false, bestPitch, Grid::Strong, ratio};
    // A few glyphs agree by chance more easily than many.
    if (centres.size() < 10)
        return {bestAgreement >= 0.85, bestPitch, bestAgreement >= 0.85 ? Grid::Weak : Grid::Undecided,
                ratio};
    return {bestAgreement >= 0.7, bestPitch, Grid::Weak, ratio};
}

// Where points sit within the cells of a grid of `pitch`, in turns of a cell, and how closely they
// agree on it, from 0 (spread evenly round the cell) to 1 (all on one spot).
struct Phase
{
    double turns = 0;
    double agreement = 0;
};

Phase phaseOn(const std::vector<double>& centres, double pitch)
{
    double re = 0, im = 0;
    for (double centre : centres) {
        const double angle = 2 * M_PI * centre / pitch;
        re += std::cos(angle);
        im += std::sin(angle);
    }
    return {std::atan2(im, re) / (2 * M_PI),
            centres.empty() ? 0 : std::hypot(re, im) / double(centres.size())};
}

// The centres of glyphs given as runs of ink [left, right). Wide glyphs of monospaced type touch
// their neighbours in small sizes ("AA"): ink well over a cell wide is as many glyphs as cells it spans.
std::vector<double> glyphCentres(const std::vector<std::pair<int, int>>& inks, double pitch)
{
    std::vector<double> centres;
    for (const auto& [left, right] : inks) {
        const int glyphs =
            pitch > 0 && right - left >= pitch * 1.6 ? int(std::round((right - left) / pitch)) : 1;
        for (int k = 0; k < glyphs; ++k)
            centres.push_back(left + (right - left) * (k + 0.5) / glyphs);
    }
    return centres;
}

// The pitch near the typical step between the glyphs on which they keep to a grid best.
double pitchOf(const std::vector<std::pair<int, int>>& inks)
{
    double pitch = 0;
    // Once more with the pitch found: glyphs that touch are then counted apart.
    for (int round = 0; round < 2; ++round) {
        const std::vector<double> centres = glyphCentres(inks, pitch);
        std::vector<double> steps;
        for (size_t i = 1; i < centres.size(); ++i)
            steps.push_back(centres[i] - centres[i - 1]);
        const double typical = median(steps);
        double bestAgreement = 0;
        for (double factor = 0.9; factor <= 1.1; factor += 0.004) {
            const double agreement = phaseOn(centres, typical * factor).agreement;
            if (agreement > bestAgreement) {
                bestAgreement = agreement;
                pitch = typical * factor;
            }
        }
    }
    return pitch;
}

// Whether the glyphs either side of a gap of `gap` columns, given as runs of ink, are one run of
// monospaced type: a token in a code font within a line of proportional type, where the bearings
// around a narrow glyph and the recognizer's word break make a space of what is no empty cell. The
// ink is read rather than the recognizer's boxes, which in small sizes stray by a fair part of a
// cell.
bool oneMonospacedRun(const std::vector<std::pair<int, int>>& before,
                      const std::vector<std::pair<int, int>>& after, int gap)
{
    // A few glyphs keep to some grid by chance.
    if (before.size() + after.size() < 10 || std::max(before.size(), after.size()) < 6 ||
        std::min(before.size(), after.size()) < 3)
        return false;
    // The glyphs nearest the gap: the grid of a long token is read where it meets the other word.
    constexpr size_t reach = 10;
    const std::vector<std::pair<int, int>> left(before.end() - std::ptrdiff_t(std::min(before.size(), reach)),
                                                before.end());
    const std::vector<std::pair<int, int>> right(
        after.begin(), after.begin() + std::ptrdiff_t(std::min(after.size(), reach)));
    // The grid of the longer side; the other side's glyphs must fall on it too.
    const double pitch = pitchOf(left.size() >= right.size() ? left : right);
    if (pitch <= 1 || gap >= pitch * 0.9)
        return false;
    // A space of proportional type moves the glyphs after it by about half a cell (a space is half
    // as wide as a figure in most typefaces); a space of monospaced type is a whole empty cell,
    // which the gap above rules out.
    const Phase first = phaseOn(glyphCentres(left, pitch), pitch);
    const Phase second = phaseOn(glyphCentres(right, pitch), pitch);
    const double apart = std::abs(std::remainder(first.turns - second.turns, 1.0));
    return first.agreement >= 0.92 && second.agreement >= 0.92 && apart <= 0.1;
}

} // namespace

// Which columns of the line hold ink: in the body of the line (above the baseline, where the
// spacing between glyphs is read) and just below it (where underscores lie).
struct LineAssembler::Profile
{
    int left = 0;
    std::vector<char> body;
    std::vector<int> low;
    int lowRows = 0;

    bool blank(int x) const { return x < left || x >= left + int(body.size()) || !body[size_t(x - left)]; }
    // The longest run of blank body columns strictly between x0 and x1.
    std::pair<int, int> widestGap(double x0, double x1) const
    {
        int bestStart = 0, bestLength = 0;
        int start = -1;
        for (int x = int(std::ceil(x0)); x <= int(std::floor(x1)); ++x) {
            if (blank(x)) {
                if (start < 0)
                    start = x;
                if (x - start + 1 > bestLength) {
                    bestLength = x - start + 1;
                    bestStart = start;
                }
            } else {
                start = -1;
            }
        }
        return {bestStart, bestLength};
    }
    // Whether the columns [x0, x0 + length) carry a thin stroke below the body across most of them.
    bool underscore(int x0, int length) const
    {
        if (length < 2 || lowRows == 0)
            return false;
        int inked = 0;
        for (int x = x0; x < x0 + length; ++x) {
            const size_t i = size_t(x - left);
            if (i >= low.size() || low[i] == 0)
                continue;
            // A stroke, not the tail of a descender or the top of the next line.
            if (low[i] > maxStroke)
                return false;
            ++inked;
        }
        return inked >= length * 6 / 10;
    }
    int maxStroke = 2;

    // Runs of body ink joined across gaps narrower than `joinGap`, as [left, right). Below the
    // baseline the next line's capitals may already begin when lines are set tight.
    std::vector<std::pair<int, int>> clusters(int joinGap) const
    {
        std::vector<std::pair<int, int>> out;
        int start = -1;
        int lastInk = -1;
        for (size_t i = 0; i < body.size(); ++i) {
            if (!body[i])
                continue;
            const int x = left + int(i);
            if (start >= 0 && x - lastInk - 1 >= joinGap) {
                out.push_back({start, lastInk + 1});
                start = -1;
            }
            if (start < 0)
                start = x;
            lastInk = x;
        }
        if (start >= 0)
            out.push_back({start, lastInk + 1});
        return out;
    }
};

QRectF LineAssembler::fitToInk(const QRectF& box, int top, int bottom) const
{
    const int x0 = std::clamp(int(std::floor(box.left())), 0, m_ink.width());
    const int x1 = std::clamp(int(std::ceil(box.right())), x0, m_ink.width());
    // A line whose box lies on or below the picture's last row has no rows here to look at.
    const int y0 = std::clamp(top, 0, m_ink.height());
    const int y1 = std::clamp(bottom, y0, m_ink.height());
    int first = -1;
    int last = -1;
    for (int x = x0; x < x1; ++x) {
        for (int y = y0; y < y1; ++y) {
            if (m_ink.at(x, y) <= InkImage::inkLevel) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    if (first < 0)
        return box;
    return QRectF(first, box.top(), last + 1 - first, box.height());
}

std::optional<OCRLine> LineAssembler::assembleOnCells(const QList<Symbol>& symbols, const QRectF& lineBox,
                                                      const Profile& profile, double pitch) const
{
    // Monospaced text is a row of cells of one pitch. Every cell with ink holds one glyph, an empty
    // cell is a space, a cell with only a stroke below the baseline an underscore. The recognizer's
    // symbols are matched to the cells in order, which undoes what its boxes get wrong: a box a
    // glyph away from its glyph, one glyph read as two, an underscore or a glyph not read at all.
    const qsizetype n = symbols.size();
    // The pitch and phase of the grid, fitted to where the glyphs' ink sits: over a long line a
    // pitch a fraction of a percent off puts the last glyphs a cell away.
    auto resultant = [&](double p, double* phase) {
        double re = 0, im = 0;
        for (const Symbol& symbol : symbols) {
            const double angle = 2 * M_PI * symbol.box.center().x() / p;
            re += std::cos(angle);
            im += std::sin(angle);
        }
        if (phase)
            *phase = std::atan2(im, re);
        return std::hypot(re, im);
    };
    const double coarse = pitch;
    double best = resultant(coarse, nullptr);
    for (double factor = 0.985; factor <= 1.015; factor += 0.0005) {
        const double value = resultant(coarse * factor, nullptr);
        if (value > best) {
            best = value;
            pitch = coarse * factor;
        }
    }
    double phase = 0;
    resultant(pitch, &phase);
    const double origin = phase / (2 * M_PI) * pitch;
    const int profileRight = profile.left + int(profile.body.size());
    double lowest = symbols.first().box.center().x(), highest = lowest;
    for (const Symbol& symbol : symbols) {
        lowest = std::min(lowest, symbol.box.center().x());
        highest = std::max(highest, symbol.box.center().x());
    }
    int firstCell = int(std::floor((lowest - origin) / pitch)) - 3;
    int lastCell = int(std::ceil((highest - origin) / pitch)) + 3;
    while (origin + (firstCell - 0.5) * pitch < profile.left)
        ++firstCell;
    while (origin + (lastCell + 0.5) * pitch > profileRight)
        --lastCell;
    if (lastCell < firstCell)
        return std::nullopt;

    enum Kind { Blank, Glyph, Underscore };
    struct Cell
    {
        double centre;
        Kind kind;
    };
    std::vector<Cell> cells;
    for (int k = firstCell; k <= lastCell; ++k) {
        const double centre = origin + k * pitch;
        const int x0 = int(std::round(centre - pitch / 2));
        const int x1 = int(std::round(centre + pitch / 2));
        // Ink in the middle of the cell, not what a neighbour's wide glyph spills over its edges.
        const int inner0 = int(std::round(centre - pitch * 0.35));
        const int inner1 = int(std::round(centre + pitch * 0.35));
        bool body = false;
        for (int x = inner0; x < inner1 && !body; ++x)
            body = !profile.blank(x);
        Kind kind = body ? Glyph : Blank;
        if (!body && profile.underscore(x0, x1 - x0))
            kind = Underscore;
        cells.push_back({centre, kind});
    }
    const qsizetype m = qsizetype(cells.size());

    // Least cost to match the first i symbols with the first j cells.
    constexpr double skipSymbol = 1.2;
    auto skipCell = [](Kind kind) { return kind == Blank ? 0.0 : kind == Underscore ? 0.1 : 1.0; };
    // Where a symbol stands: its centre, or for a box stretched over several glyphs its first cell.
    auto position = [&](qsizetype i) {
        const QRectF& box = symbols.at(i).box;
        return box.width() > pitch * 1.3 ? box.left() + pitch / 2 : box.center().x();
    };
    auto assign = [&](qsizetype i, qsizetype j) {
        // A box far off still more likely belongs to the next glyph in line than to none: the
        // distance counts only up to a little under the cost of dropping a symbol and a glyph.
        const double distance = std::min(1.8, std::abs(position(i) - cells[size_t(j)].centre) / pitch);
        const bool underscore = symbols.at(i).text == u"_";
        const Kind kind = cells[size_t(j)].kind;
        const double misfit = kind == Glyph        ? (underscore ? 1.0 : 0.0)
                              : kind == Underscore ? (underscore ? 0.0 : 1.0)
                                                   : (underscore ? 0.5 : 1.5);
        return distance + misfit;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    std::vector<double> cost(size_t((n + 1) * (m + 1)), infinity);
    std::vector<char> step(size_t((n + 1) * (m + 1)), 0);
    auto at = [&](qsizetype i, qsizetype j) { return size_t(i * (m + 1) + j); };
    cost[at(0, 0)] = 0;
    for (qsizetype i = 0; i <= n; ++i) {
        for (qsizetype j = 0; j <= m; ++j) {
            const double here = cost[at(i, j)];
            if (here == infinity)
                continue;
            if (j < m && here + skipCell(cells[size_t(j)].kind) < cost[at(i, j + 1)]) {
                cost[at(i, j + 1)] = here + skipCell(cells[size_t(j)].kind);
                step[at(i, j + 1)] = 'c';
            }
            if (i < n && here + skipSymbol < cost[at(i + 1, j)]) {
                cost[at(i + 1, j)] = here + skipSymbol;
                step[at(i + 1, j)] = 's';
            }
            if (i < n && j < m) {
                const double through = here + assign(i, j);
                if (through < cost[at(i + 1, j + 1)]) {
                    cost[at(i + 1, j + 1)] = through;
                    step[at(i + 1, j + 1)] = 'a';
                }
            }
        }
    }
    std::vector<qsizetype> symbolOfCell(size_t(m), -1);
    for (qsizetype i = n, j = m; i > 0 || j > 0;) {
        const char how = step[at(i, j)];
        if (how == 'a') {
            symbolOfCell[size_t(j - 1)] = i - 1;
            --i;
            --j;
        } else if (how == 'c') {
            --j;
        } else if (how == 's') {
            --i;
        } else {
            return std::nullopt;
        }
    }
    qsizetype first = -1, last = -1;
    for (qsizetype j = 0; j < m; ++j) {
        if (symbolOfCell[size_t(j)] < 0)
            continue;
        if (first < 0)
            first = j;
        last = j;
    }
    if (first < 0)
        return std::nullopt;

    OCRLine line;
    line.box = lineBox;
    auto cellBox = [&](qsizetype j) {
        return QRectF(cells[size_t(j)].centre - pitch / 2, lineBox.top(), pitch, lineBox.height());
    };
    bool pendingSpace = false;
    for (qsizetype j = first; j <= last; ++j) {
        const qsizetype symbol = symbolOfCell[size_t(j)];
        const Kind kind = cells[size_t(j)].kind;
        if (symbol < 0 && kind == Blank) {
            pendingSpace = true;
            continue;
        }
        if (symbol < 0 && kind == Glyph) {
            // A glyph the recognizer did not read: nothing to put in its place, but its ink joins
            // the character before it so that a cover over the word reaches it.
            if (!pendingSpace && !line.characterBoxes.isEmpty() && !line.characterBoxes.last().isNull())
                line.characterBoxes.last() = line.characterBoxes.last().united(cellBox(j));
            continue;
        }
        if (pendingSpace) {
            line.text += u' ';
            line.characterBoxes << QRectF();
            pendingSpace = false;
        }
        const QString text = symbol >= 0 ? symbols.at(symbol).text : QStringLiteral("_");
        for (QChar unit : text) {
            line.text += unit;
            line.characterBoxes << cellBox(j);
        }
        line.box = line.box.united(cellBox(j));
    }
    // Glyphs the recognizer skipped at either end still belong to the line, and to the first or
    // last character beside them.
    for (qsizetype j = first - 1; j >= 0 && cells[size_t(j)].kind == Glyph; --j) {
        line.box = line.box.united(cellBox(j));
        line.characterBoxes.first() = line.characterBoxes.first().united(cellBox(j));
    }
    for (qsizetype j = last + 1; j < m && cells[size_t(j)].kind == Glyph; ++j) {
        line.box = line.box.united(cellBox(j));
        line.characterBoxes.last() = line.characterBoxes.last().united(cellBox(j));
    }
    return line;
}

void LineAssembler::fitWordsToInk(OCRLine& line, const std::vector<std::pair<int, int>>& clusters)
{
    // The recognizer's boxes drift along a long line, a few glyphs behind by its end, and a glyph
    // it skipped has no box at all. Each word is stretched over the ink it stands on: the runs of
    // ink that overlap it most.
    struct Word
    {
        qsizetype first, last;
        double left, right;
        double inkLeft = 0, inkRight = 0;
        bool found = false;
    };
    std::vector<Word> words;
    for (qsizetype i = 0; i < line.text.size();) {
        if (line.text.at(i) == u' ') {
            ++i;
            continue;
        }
        qsizetype j = i;
        QRectF united;
        while (j < line.text.size() && line.text.at(j) != u' ') {
            const QRectF& box = line.characterBoxes.at(j);
            if (!box.isNull())
                united = united.isNull() ? box : united.united(box);
            ++j;
        }
        if (!united.isNull())
            words.push_back({i, j, united.left(), united.right()});
        i = j;
    }
    for (const auto& [left, right] : clusters) {
        Word* owner = nullptr;
        double best = 0;
        for (Word& word : words) {
            const double overlap = std::min<double>(right, word.right) - std::max<double>(left, word.left);
            if (overlap > best) {
                best = overlap;
                owner = &word;
            }
        }
        if (!owner)
            continue;
        owner->inkLeft = owner->found ? std::min<double>(owner->inkLeft, left) : left;
        owner->inkRight = owner->found ? std::max<double>(owner->inkRight, right) : right;
        owner->found = true;
    }
    for (Word& word : words) {
        if (!word.found || word.right - word.left <= 0)
            continue;
        // Only ever wider: a glyph with no ink in the body (an underscore at the end of a word)
        // keeps its place.
        word.inkLeft = std::min(word.inkLeft, word.left);
        word.inkRight = std::max(word.inkRight, word.right);
        const double scale = (word.inkRight - word.inkLeft) / (word.right - word.left);
        for (qsizetype i = word.first; i < word.last; ++i) {
            QRectF& box = line.characterBoxes[i];
            if (box.isNull())
                continue;
            const double l = word.inkLeft + (box.left() - word.left) * scale;
            const double r = word.inkLeft + (box.right() - word.left) * scale;
            box = QRectF(l, box.top(), std::max(0.0, r - l), box.height());
        }
        line.box = line.box.united(
            QRectF(word.inkLeft, line.box.top(), word.inkRight - word.inkLeft, line.box.height()));
    }
}

void LineAssembler::dropDoubles(QList<Symbol>& symbols, bool monospaced, double pitch)
{
    // The recognizer now and then reads one monospaced glyph as two ("SkK" for "SK"): two symbols
    // on one cell keep the surer one.
    if (!monospaced || pitch <= 1)
        return;
    auto cellsApart = [&](qsizetype i, qsizetype j) {
        return std::round(std::abs(symbols.at(i).box.center().x() - symbols.at(j).box.center().x()) / pitch);
    };
    for (qsizetype i = 1; i < symbols.size();) {
        bool twice = cellsApart(i - 1, i) == 0;
        if (twice) {
            // Both one cell from the same neighbour: one glyph. A box the recognizer merely placed
            // badly has a glyph of its own, two cells from the neighbour on the far side.
            const qsizetype neighbour = i + 1 < symbols.size() ? i + 1 : i - 2;
            twice = neighbour >= 0 && cellsApart(i - 1, neighbour) == 1 && cellsApart(i, neighbour) == 1;
        }
        if (!twice) {
            ++i;
            continue;
        }
        symbols.removeAt(symbols.at(i - 1).confidence >= symbols.at(i).confidence ? i : i - 1);
    }
}

QRectF LineAssembler::cellOf(const QList<Symbol>& symbols, qsizetype i, bool monospaced, double pitch,
                             double xHeight)
{
    // The box a character occupies, not only its ink: a monospaced cell, or in proportional text the
    // ink widened to halfway to its neighbours. Covers then reach the edges of thin glyphs.
    const QRectF ink = symbols.at(i).box;
    if (monospaced)
        return QRectF(ink.center().x() - pitch / 2, ink.top(), pitch, ink.height());
    const double reach = xHeight * 0.15;
    double left = ink.left() - reach;
    double right = ink.right() + reach;
    if (i > 0)
        left = std::max(left, std::min(ink.left(), (symbols.at(i - 1).box.right() + ink.left()) / 2));
    if (i + 1 < symbols.size())
        right = std::min(right, std::max(ink.right(), (symbols.at(i + 1).box.left() + ink.right()) / 2));
    return QRectF(left, ink.top(), right - left, ink.height());
}

QList<OCRLine> LineAssembler::assemble(const QList<RawLine>& lines) const
{
    // The lines of one column are nearly always in one kind of type: the lines that show their kind
    // clearly decide for the others.
    std::vector<double> pitches;
    int strong = 0;
    int strongMono = 0;
    for (const RawLine& raw : lines) {
        const Grid grid = monospacedPitch(raw.symbols);
        if (grid.certainty == Grid::Undecided)
            continue;
        if (grid.monospaced)
            pitches.push_back(grid.pitch);
        if (grid.certainty == Grid::Strong) {
            ++strong;
            strongMono += grid.monospaced;
        }
    }
    LineAssembler::Surroundings around;
    if (strong >= 2 && strongMono * 4 >= strong * 3)
        around.monospaced = true;
    else if (strong >= 2 && strongMono * 4 <= strong)
        around.monospaced = false;
    if (!pitches.empty() && around.monospaced != false)
        around.pitch = median(pitches);
    QList<OCRLine> out;
    for (const RawLine& raw : lines)
        out << assemble(raw.symbols, raw.box, around);
    return out;
}

OCRLine LineAssembler::assemble(QList<Symbol> symbols, const QRectF& lineBox,
                                const Surroundings& around) const
{
    OCRLine line;
    line.box = lineBox;
    if (symbols.isEmpty())
        return line;

    // The x-height and the baseline, from the letters that have neither ascender nor descender.
    std::vector<double> heights, bottoms;
    for (const Symbol& symbol : symbols) {
        bottoms.push_back(symbol.box.bottom());
        if (isXHeightLetter(symbol.text))
            heights.push_back(symbol.box.height());
    }
    const double xHeight = std::max(2.0, heights.size() >= 2 ? median(heights) : lineBox.height() * 0.55);
    const double baseline = median(bottoms);

    Profile profile;
    // The body runs from the ascenders down to the baseline; the line's box may reach up into the
    // descenders of the line above, which would close the gaps.
    const int top =
        std::clamp(int(std::floor(std::max(lineBox.top(), baseline - xHeight * 1.5))), 0, m_ink.height());
    const int bodyBottom = std::clamp(int(std::ceil(baseline)), top, m_ink.height());
    // Underscores lie below the baseline; the feet of letters on it must not count as one.
    const int lowTop = bodyBottom;
    const int lowBottom = std::clamp(int(std::ceil(baseline + xHeight * 0.6)), lowTop, m_ink.height());
    // Reach a little beyond the recognizer's box: a glyph it skipped at either end still belongs to
    // the line's ink.
    const int reach = int(std::ceil(xHeight * 2));
    profile.left = std::clamp(int(std::floor(lineBox.left())) - reach, 0, m_ink.width());
    const int right = std::clamp(int(std::ceil(lineBox.right())) + reach, profile.left, m_ink.width());
    profile.body.assign(size_t(right - profile.left), 0);
    profile.low.assign(size_t(right - profile.left), 0);
    profile.lowRows = lowBottom - lowTop;
    profile.maxStroke = std::max(2, int(std::ceil(xHeight * 0.3)));
    for (int y = top; y < lowBottom; ++y) {
        const uchar* row = m_ink.grey().constScanLine(y);
        for (int x = profile.left; x < right; ++x) {
            if (row[x] > InkImage::inkLevel)
                continue;
            if (y < bodyBottom)
                profile.body[size_t(x - profile.left)] = 1;
            else
                ++profile.low[size_t(x - profile.left)];
        }
    }

    // The kind of type is judged on the recognizer's own boxes, which sit on the cells of
    // monospaced text; boxes fitted to the ink move with the shapes of narrow glyphs.
    Grid grid = monospacedPitch(symbols);
    for (Symbol& symbol : symbols)
        symbol.box = fitToInk(symbol.box, top, std::max(bodyBottom, top + 1));

    // Badly placed boxes can make a monospaced line look proportional, and the other way round;
    // only a clear contrast between wide and narrow letters overrules the column.
    const bool overrules = grid.ratio && (around.monospaced == true ? *grid.ratio > 1.7 : *grid.ratio < 1.1);
    if (around.monospaced && !overrules) {
        // The line takes the kind of type around it.
        grid.monospaced = *around.monospaced;
        if (grid.monospaced && (grid.certainty == Grid::Undecided || grid.pitch <= 1) && around.pitch)
            grid.pitch = *around.pitch;
    } else if (grid.certainty == Grid::Undecided && around.pitch && symbols.size() >= 2) {
        // A short line: monospaced when its glyphs stand a whole number of pitches apart.
        bool fits = true;
        for (qsizetype i = 1; i < symbols.size() && fits; ++i) {
            const double cells =
                (symbols.at(i).box.center().x() - symbols.at(i - 1).box.center().x()) / *around.pitch;
            fits = std::round(cells) >= 1 && std::abs(cells - std::round(cells)) < 0.3;
        }
        if (fits)
            grid = {true, *around.pitch, Grid::Weak, std::nullopt};
    }
    const bool monospaced = grid.monospaced;
    const double pitch = grid.pitch;

    if (monospaced && pitch > 1) {
        if (std::optional<OCRLine> onCells = assembleOnCells(symbols, lineBox, profile, pitch)) {
            TokenRepair::repair(onCells->text, onCells->characterBoxes, m_shapes);
            return *onCells;
        }
    }
    dropDoubles(symbols, monospaced, pitch);

    // What stands between each symbol and the one before it.
    struct Between
    {
        enum Kind { Nothing, Space, Underscore } kind = Nothing;
        int start = 0;
        int length = 0;
    };
    std::vector<Between> between(size_t(symbols.size()));
    for (qsizetype i = 1; i < symbols.size(); ++i) {
        const Symbol& previous = symbols.at(i - 1);
        const Symbol& symbol = symbols.at(i);
        const auto [gapStart, gap] = profile.widestGap(previous.box.center().x(), symbol.box.center().x());
        // An underscore has no body: the gap beside one is its own cell, not a space.
        const bool besideUnderscore = previous.text == u"_" || symbol.text == u"_";
        // In monospaced text a space is a whole empty cell; in proportional text the recognizer's
        // word break counts when the gap is a fair share of the x-height, and a gap of a whole
        // x-height is a space whatever the recognizer thought.
        const double gapNeeded = besideUnderscore ? 1.9 : 0.9;
        const bool space = monospaced ? gap >= pitch * gapNeeded
                                      : gap >= xHeight * (besideUnderscore ? 2 : 1) ||
                                            (symbol.startsWord && !besideUnderscore && gap >= xHeight * 0.4);
        if (space)
            between[size_t(i)] = {profile.underscore(gapStart, gap) ? Between::Underscore : Between::Space,
                                  gapStart, gap};
    }
    if (!monospaced) {
        // A token in a code font keeps to its own grid within proportional type: there too a space
        // is a whole empty cell, and narrower gaps between its words join them. Each word is read as
        // the runs of ink under it.
        const std::vector<std::pair<int, int>> inks = profile.clusters(1);
        auto inkWithin = [&](double from, double to) {
            std::vector<std::pair<int, int>> out;
            for (const auto& ink : inks) {
                const double centre = (ink.first + ink.second) / 2.0;
                if (centre >= from && centre < to)
                    out.push_back(ink);
            }
            return out;
        };
        qsizetype wordStart = 0;
        for (qsizetype i = 1; i < symbols.size(); ++i) {
            Between& gap = between[size_t(i)];
            if (gap.kind != Between::Space)
                continue;
            qsizetype wordEnd = i + 1;
            while (wordEnd < symbols.size() && between[size_t(wordEnd)].kind != Between::Space)
                ++wordEnd;
            if (oneMonospacedRun(inkWithin(symbols.at(wordStart).box.left(), gap.start),
                                 inkWithin(gap.start + gap.length, symbols.at(wordEnd - 1).box.right()),
                                 gap.length))
                gap.kind = Between::Nothing;
            else
                wordStart = i;
        }
    }

    for (qsizetype i = 0; i < symbols.size(); ++i) {
        const Symbol& symbol = symbols.at(i);
        const Between& gap = between[size_t(i)];
        if (gap.kind == Between::Underscore) {
            const Symbol& previous = symbols.at(i - 1);
            line.text += u'_';
            line.characterBoxes << QRectF(gap.start, previous.box.top(), gap.length,
                                          std::max(previous.box.height(), baseline - previous.box.top()));
        } else if (gap.kind == Between::Space) {
            line.text += u' ';
            line.characterBoxes << QRectF();
        }
        const QRectF cell = cellOf(symbols, i, monospaced, pitch, xHeight);
        for (QChar unit : symbol.text) {
            line.text += unit;
            line.characterBoxes << cell;
        }
        line.box = line.box.united(symbol.box);
    }
    fitWordsToInk(line, profile.clusters(int(std::ceil(monospaced ? pitch * 0.8 : xHeight * 0.6))));
    TokenRepair::repair(line.text, line.characterBoxes, m_shapes);
    return line;
}
