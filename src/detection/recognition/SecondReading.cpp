#include "detection/recognition/SecondReading.h"

#include "detection/recognition/AccentMarks.h"
#include "detection/recognition/InkImage.h"

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

// The rows of [top, bottom) that hold ink between columns left and right: a line read on its own
// gives its symbols the height of the whole rectangle.
void fitRowsToInk(const QImage& picture, int left, int right, int& top, int& bottom)
{
    left = std::clamp(left, 0, picture.width());
    right = std::clamp(right, left, picture.width());
    auto inked = [&](int y) {
        const uchar* row = picture.constScanLine(y);
        for (int x = left; x < right; ++x)
            if (row[x] <= InkImage::inkLevel)
                return true;
        return false;
    };
    int first = std::max(0, top);
    int last = std::min(picture.height(), bottom) - 1;
    while (first <= last && !inked(first))
        ++first;
    while (last >= first && !inked(last))
        --last;
    if (first <= last) {
        top = first;
        bottom = last + 1;
    }
}

// The symbols of what `engine` read in its rectangle, in image pixels. `rows`: the rows the line's
// own ink may take, which the rectangle read exceeds.
QList<LineAssembler::Symbol> readSymbols(tesseract::TessBaseAPI& engine, const QImage& picture,
                                         SecondReading::Placement placement, const QRect& rectangle,
                                         const QRect& rows, QRectF* lineBox)
{
    QList<LineAssembler::Symbol> symbols;
    engine.SetRectangle(rectangle.x(), rectangle.y(), rectangle.width(), rectangle.height());
    if (engine.Recognize(nullptr) != 0)
        return symbols;
    const double inverse = 1.0 / placement.scale;
    auto toImage = [&](int left, int top, int right, int bottom) {
        return QRectF(left * inverse, placement.top + top * inverse, (right - left) * inverse,
                      (bottom - top) * inverse);
    };
    std::unique_ptr<tesseract::ResultIterator> it(engine.GetIterator());
    if (!it)
        return symbols;
    it->Begin();
    do {
        std::unique_ptr<char[]> utf8(it->GetUTF8Text(tesseract::RIL_SYMBOL));
        int l, t, r, b;
        if (!utf8 || !it->BoundingBox(tesseract::RIL_SYMBOL, &l, &t, &r, &b))
            continue;
        t = std::max(t, rows.top());
        b = std::min(b, rows.bottom() + 1);
        fitRowsToInk(picture, l, r, t, b);
        const QRectF box = toImage(l, t, r, b);
        *lineBox = lineBox->united(box);
        // Some models give a letter and its accents as separate code points.
        symbols << LineAssembler::Symbol{
            QString::fromUtf8(utf8.get()).normalized(QString::NormalizationForm_C), box,
            it->IsAtBeginningOf(tesseract::RIL_WORD), it->Confidence(tesseract::RIL_SYMBOL)};
    } while (it->Next(tesseract::RIL_SYMBOL));
    return symbols;
}

QString textOf(const QList<LineAssembler::Symbol>& symbols)
{
    QString text;
    for (const LineAssembler::Symbol& symbol : symbols)
        text += symbol.text;
    return text;
}

// A run of a dozen ASCII letters and digits with a digit among them is a token, not a word: the
// other models now and then see an accent in a token ("9JXŤHo" for "9JXfHo"), and the first
// reading of a token is kept whole.
bool tokenLike(const QString& word)
{
    int alphanumeric = 0;
    bool digit = false;
    for (const QChar c : word) {
        if (c.unicode() < 0x80 && c.isLetterOrNumber())
            ++alphanumeric;
        digit |= c.isDigit();
    }
    return digit && alphanumeric >= 12;
}

// The symbols of a line, word by word (a word starts at each symbol that starts one).
QList<QList<LineAssembler::Symbol>> wordsOf(const QList<LineAssembler::Symbol>& symbols)
{
    QList<QList<LineAssembler::Symbol>> words;
    for (const LineAssembler::Symbol& symbol : symbols) {
        if (words.isEmpty() || symbol.startsWord)
            words.append(QList<LineAssembler::Symbol>());
        words.last() << symbol;
    }
    return words;
}

// The horizontal extent of a word's symbols: left and right.
std::pair<double, double> extentOf(const QList<LineAssembler::Symbol>& word)
{
    double left = word.first().box.left();
    double right = word.first().box.right();
    for (const LineAssembler::Symbol& symbol : word) {
        left = std::min(left, symbol.box.left());
        right = std::max(right, symbol.box.right());
    }
    return {left, right};
}

// Whether `mark` (in picture pixels) lies within a word of the first reading that another reading
// cannot better: a token, whose first reading is kept whatever a second finds, or a number, which has
// no letter to carry an accent. A stray mark over one (a misread glyph's ink, the flag of a 1 in an
// editor's line numbers) is no reason to read a line again: on a line of keys that second reading
// cost more than the rest of the line's recognition.
bool overWordWithoutAccents(const QRect& mark, const QList<LineAssembler::Symbol>& symbols, double scale)
{
    const double centre = (mark.left() + mark.right() + 1) / 2.0;
    for (const QList<LineAssembler::Symbol>& word : wordsOf(symbols)) {
        const auto [left, right] = extentOf(word);
        if (centre < left * scale || centre > right * scale)
            continue;
        const QString text = textOf(word);
        return tokenLike(text) ||
               std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    }
    return false;
}

// The first reading with the words of the second that hold what it gained put in place of the
// symbols they stand over. The first reading's other words stay: the English model reads the
// tokens of secrets better than the others, and a token beside an accented word must come out
// exactly as before.
QList<LineAssembler::Symbol> merged(const QList<LineAssembler::Symbol>& first,
                                    const QList<LineAssembler::Symbol>& second,
                                    const std::function<bool(const QString&)>& gained)
{
    QList<LineAssembler::Symbol> out = first;
    for (const QList<LineAssembler::Symbol>& word : wordsOf(second)) {
        if (!gained(textOf(word)) || tokenLike(textOf(word)))
            continue;
        const auto [left, right] = extentOf(word);
        out.removeIf([&](const LineAssembler::Symbol& symbol) {
            const double centre = symbol.box.center().x();
            return centre >= left && centre <= right;
        });
        qsizetype at = 0;
        while (at < out.size() && out.at(at).box.center().x() < left)
            ++at;
        for (qsizetype k = 0; k < word.size(); ++k)
            out.insert(at + k, word.at(k));
        // The first reading's symbol after the word starts a word of its own.
        if (at + word.size() < out.size())
            out[at + word.size()].startsWord = true;
    }
    return out;
}

} // namespace

namespace {

struct Pass
{
    QString models;
    std::function<bool(const QString&)> gained;
    std::function<bool(const QRect&, const QList<LineAssembler::Symbol>&)> wanted;
};

QList<Pass> passesFor(const QImage& picture, SecondReading::Placement placement,
                      const RecognitionLanguages& languages)
{
    QList<Pass> passes;
    if (languages.readsCJK())
        passes << Pass{languages.cjkModels(), &RecognitionLanguages::hasCJK,
                       [](const QRect&, const QList<LineAssembler::Symbol>&) { return true; }};
    passes << Pass{RecognitionLanguages::accentModels(), &RecognitionLanguages::hasAccentedLetter,
                   [picture, placement](const QRect& box, const QList<LineAssembler::Symbol>& symbols) {
                       QList<AccentMarks::ReadCharacter> read;
                       for (const LineAssembler::Symbol& symbol : symbols)
                           read << AccentMarks::ReadCharacter{symbol.text,
                                                              symbol.box.left() * placement.scale,
                                                              symbol.box.right() * placement.scale};
                       const QList<QRect> marks = AccentMarks::unexplainedMarks(picture, box, read);
                       return std::any_of(marks.begin(), marks.end(), [&](const QRect& mark) {
                           return !overWordWithoutAccents(mark, symbols, placement.scale);
                       });
                   }};
    return passes;
}

} // namespace

struct SecondReading::Lines::State
{
    QImage picture;
    Placement placement;
    QList<Pass> passes;
    QList<Column> columns;
    // Lines a pass has read again are left alone by the passes after it.
    std::vector<std::vector<bool>> replaced;
    // The pass under way, and its next line to look at.
    qsizetype pass = 0;
    qsizetype column = 0;
    qsizetype line = 0;
    // Whether that line is known to be wanted: looking at a line again would cost its accent
    // marks again.
    bool atWanted = false;

    // Moves to the next line of the pass under way that it wants to read again, or past its end.
    bool findWanted()
    {
        if (atWanted)
            return true;
        const Pass& current = passes.at(pass);
        for (; column < columns.size(); ++column, line = 0) {
            const Column& lines = columns.at(column);
            for (; line < lines.lines.size(); ++line)
                if (!replaced[size_t(column)][size_t(line)] &&
                    current.wanted(lines.boxes.at(line), lines.lines.at(line).symbols))
                    return atWanted = true;
        }
        return false;
    }

    void nextLine()
    {
        ++line;
        atWanted = false;
    }

    void nextPass()
    {
        ++pass;
        column = 0;
        line = 0;
        atWanted = false;
    }

    void readLine(tesseract::TessBaseAPI& engine)
    {
        const Pass& current = passes.at(pass);
        LineAssembler::RawLine& raw = columns[column].lines[line];
        // Room above for the accents of capitals, which the first reading may have left out of the
        // line; the line's own ink keeps to a little less.
        const QRect box = columns.at(column).boxes.at(line);
        const int h = box.height();
        const QRect rectangle = box.adjusted(-h / 3, -h * 4 / 10, h / 3, h / 10).intersected(picture.rect());
        const QRect rows = box.adjusted(0, -h / 5, 0, 0);
        QRectF lineBox = raw.box;
        QList<LineAssembler::Symbol> symbols =
            readSymbols(engine, picture, placement, rectangle, rows, &lineBox);
        if (!current.gained(textOf(symbols)))
            return;
        // Words of these scripts are not parted by spaces: only a gap as wide as one parts them,
        // never the recognizer's word breaks between two of their characters. Where the script
        // changes a word may end, and the gap decides.
        for (qsizetype k = 1; k < symbols.size(); ++k) {
            const bool here = RecognitionLanguages::hasCJK(symbols.at(k).text);
            const bool before = RecognitionLanguages::hasCJK(symbols.at(k - 1).text);
            if (here && before)
                symbols[k].startsWord = false;
            else if (here != before)
                symbols[k].startsWord = true;
        }
        raw = LineAssembler::RawLine{merged(raw.symbols, symbols, current.gained), lineBox};
        replaced[size_t(column)][size_t(line)] = true;
    }
};

SecondReading::Lines::Lines(const QImage& picture, Placement placement, const RecognitionLanguages& languages,
                            QList<Column> columns)
    : d(std::make_unique<State>())
{
    d->picture = picture;
    d->placement = placement;
    d->passes = passesFor(picture, placement, languages);
    d->columns = std::move(columns);
    for (const Column& column : std::as_const(d->columns))
        d->replaced.emplace_back(size_t(column.lines.size()), false);
}

SecondReading::Lines::~Lines() = default;
SecondReading::Lines::Lines(Lines&&) noexcept = default;
SecondReading::Lines& SecondReading::Lines::operator=(Lines&&) noexcept = default;

QString SecondReading::Lines::nextModels()
{
    for (; d->pass < d->passes.size(); d->nextPass())
        if (d->findWanted())
            return d->passes.at(d->pass).models;
    return QString();
}

void SecondReading::Lines::read(tesseract::TessBaseAPI& engine)
{
    if (nextModels().isEmpty())
        return;
    engine.SetImage(d->picture.constBits(), d->picture.width(), d->picture.height(), 1,
                    int(d->picture.bytesPerLine()));
    engine.SetSourceResolution(300);
    do {
        d->readLine(engine);
        d->nextLine();
    } while (d->findWanted());
    d->nextPass();
}

void SecondReading::Lines::skip()
{
    if (nextModels().isEmpty())
        return;
    d->nextPass();
}

QList<SecondReading::Column> SecondReading::Lines::takeColumns()
{
    return std::exchange(d->columns, {});
}
