// Rebuilding a recognised line from its symbols on a rendered line of text: spaces from the
// blank columns between glyphs rather than the recognizer's word breaks, underscores put back,
// doubled glyphs dropped, words stretched over their ink.

#include "detection/recognition/InkImage.h"
#include "detection/recognition/LineAssembler.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// One line of text drawn light on a dark terminal, with the box of every glyph's ink as a
// recognizer would report it.
struct RenderedLine
{
    QImage image;
    QRectF lineBox;
    QList<LineAssembler::Symbol> symbols;
    QRectF inkOf(qsizetype from, qsizetype to) const;
    QString text;
    QList<QRectF> glyphs; // one per character of text, null for spaces
};

// A stretch of a line set in one typeface.
struct Run
{
    QString family;
    QString text;
};

RenderedLine render(const QList<Run>& runs, int pixelSize)
{
    RenderedLine out;
    double width = 0;
    for (const Run& run : runs) {
        QFont font(run.family);
        font.setPixelSize(pixelSize);
        width += QFontMetricsF(font).horizontalAdvance(run.text);
        out.text += run.text;
    }
    out.image = QImage(int(width) + 40, pixelSize * 3, QImage::Format_RGB32);
    out.image.fill(QColor("#1e1e1e"));
    QPainter painter(&out.image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QColor("#d4d4d4"));
    const double baseline = pixelSize * 1.8;
    double x = 20;
    for (const Run& run : runs) {
        QFont font(run.family);
        font.setPixelSize(pixelSize);
        const QFontMetricsF metrics(font);
        painter.setFont(font);
        painter.drawText(QPointF(x, baseline), run.text);
        for (qsizetype i = 0; i < run.text.size(); ++i) {
            const qsizetype at = out.glyphs.size();
            if (run.text.at(i) == u' ') {
                out.glyphs << QRectF();
                continue;
            }
            QPainterPath path;
            path.addText(QPointF(x + metrics.horizontalAdvance(run.text.left(i)), baseline), font,
                         QString(run.text.at(i)));
            const QRectF ink = path.boundingRect();
            out.glyphs << ink;
            out.lineBox = out.lineBox.isNull() ? ink : out.lineBox.united(ink);
            out.symbols << LineAssembler::Symbol{QString(run.text.at(i)), ink,
                                                 at == 0 || out.text.at(at - 1) == u' ', 90};
        }
        x += metrics.horizontalAdvance(run.text);
    }
    return out;
}

RenderedLine render(const QString& text, const QString& family, int pixelSize)
{
    return render({{family, text}}, pixelSize);
}

QRectF RenderedLine::inkOf(qsizetype from, qsizetype to) const
{
    QRectF united;
    for (qsizetype i = from; i < to; ++i)
        if (!glyphs.at(i).isNull())
            united = united.isNull() ? glyphs.at(i) : united.united(glyphs.at(i));
    return united;
}

QRectF unitedBoxes(const OCRLine& line, qsizetype from, qsizetype to)
{
    QRectF united;
    for (qsizetype i = from; i < to; ++i)
        if (!line.characterBoxes.at(i).isNull())
            united = united.isNull() ? line.characterBoxes.at(i) : united.united(line.characterBoxes.at(i));
    return united;
}

const QString token = QStringLiteral("sk_live_") + "4eC39HqLyjWDarjtT1zdp7dcW2xQ";

} // namespace

TEST(LineAssembler, SpacesComeFromBlankCellsNotFromWordBreaks)
{
    const QString text = "export STRIPE_KEY=" + token + " done";
    RenderedLine line = render(text, "DejaVu Sans Mono", 24);
    // The recognizer breaks the token in two and misses the break before "done".
    const qsizetype inside = text.indexOf(token) + 12;
    for (qsizetype i = 0, s = 0; i < text.size(); ++i) {
        if (text.at(i) == u' ')
            continue;
        line.symbols[s].startsWord = (i == inside) || (i == 0);
        ++s;
    }
    const InkImage ink(line.image);
    const OCRLine out = LineAssembler(ink).assemble(line.symbols, line.lineBox);
    EXPECT_EQ(out.text, text);
    ASSERT_EQ(out.characterBoxes.size(), out.text.size());
    EXPECT_TRUE(out.characterBoxes.at(6).isNull()); // the space
    // The token's boxes cover its ink.
    const qsizetype at = text.indexOf(token);
    const QRectF boxes = unitedBoxes(out, at, at + token.size());
    const QRectF glyphs = line.inkOf(at, at + token.size());
    EXPECT_LE(boxes.left(), glyphs.left() + 0.5);
    EXPECT_GE(boxes.right(), glyphs.right() - 0.5);
}

TEST(LineAssembler, UnderscoresTheRecognizerLostArePutBack)
{
    const QString text = "API_KEY=" + token;
    for (const char* family : {"DejaVu Sans Mono", "Liberation Mono"}) {
        RenderedLine line = render(text, family, 24);
        // Binarisation lost every underscore: no symbol for them, and word breaks in their place.
        QList<LineAssembler::Symbol> seen;
        for (qsizetype i = 0, s = 0; i < text.size(); ++i) {
            if (text.at(i) == u' ')
                continue;
            LineAssembler::Symbol symbol = line.symbols.at(s++);
            if (text.at(i) == u'_')
                continue;
            symbol.startsWord = i > 0 && text.at(i - 1) == u'_';
            seen << symbol;
        }
        const InkImage ink(line.image);
        const OCRLine out = LineAssembler(ink).assemble(seen, line.lineBox);
        EXPECT_EQ(out.text, text) << family;
        EXPECT_EQ(out.characterBoxes.size(), out.text.size()) << family;
    }
}

TEST(LineAssembler, ProportionalTextKeepsItsWordsAndItsTokens)
{
    const QString text = "Your key is " + token + " keep it";
    RenderedLine line = render(text, "DejaVu Sans", 26);
    // A false break inside the token, where the glyphs stand close together.
    const qsizetype inside = text.indexOf(token) + 10;
    for (qsizetype i = 0, s = 0; i < text.size(); ++i) {
        if (text.at(i) == u' ')
            continue;
        if (i == inside)
            line.symbols[s].startsWord = true;
        ++s;
    }
    const InkImage ink(line.image);
    const OCRLine out = LineAssembler(ink).assemble(line.symbols, line.lineBox);
    EXPECT_EQ(out.text, text);
}

TEST(LineAssembler, AGlyphReadTwiceIsKeptOnce)
{
    const QString text = "SK0123456789abcdef";
    RenderedLine line = render(text, "DejaVu Sans Mono", 24);
    // "K" also read as a less certain "k" on the same cell.
    QList<LineAssembler::Symbol> seen = line.symbols;
    LineAssembler::Symbol doubled = seen.at(1);
    doubled.text = "k";
    doubled.confidence = 40;
    doubled.box.translate(1, 0);
    seen.insert(2, doubled);
    const InkImage ink(line.image);
    EXPECT_EQ(LineAssembler(ink).assemble(seen, line.lineBox).text, text);
}

TEST(LineAssembler, WordsStretchOverTheirInkWhenBoxesDrift)
{
    const QString text = "TOKEN=" + token;
    RenderedLine line = render(text, "DejaVu Sans Mono", 24);
    // The recognizer's boxes fall behind along the line, and it skipped the last glyph.
    QList<LineAssembler::Symbol> seen;
    for (qsizetype i = 0; i < line.symbols.size() - 1; ++i) {
        LineAssembler::Symbol symbol = line.symbols.at(i);
        symbol.box.translate(-0.25 * double(i), 0);
        seen << symbol;
    }
    const InkImage ink(line.image);
    const OCRLine out = LineAssembler(ink).assemble(seen, line.lineBox);
    const QRectF glyphs = line.inkOf(0, text.size());
    EXPECT_GE(out.box.right(), glyphs.right() - 1);
    EXPECT_GE(unitedBoxes(out, 0, out.text.size()).right(), glyphs.right() - 1);
}

TEST(LineAssembler, BoxesBeyondThePictureAreReadWithoutLeavingIt)
{
    // A recognizer should not give such boxes, but the assembler reads the picture's rows around
    // them and must stay inside it; a line below the last row once had it read one row past the end.
    const QString text = "key=abc123";
    const RenderedLine line = render(text, "DejaVu Sans Mono", 20);
    const InkImage ink(line.image);
    const double width = line.image.width();
    const double height = line.image.height();
    const struct
    {
        const char* name;
        std::function<QRectF(const QRectF&)> move;
    } cases[] = {
        {"below the last row", [&](const QRectF& box) { return box.translated(0, height + 20); }},
        {"on the last row, no height",
         [&](const QRectF& box) { return QRectF(box.left(), height, box.width(), 0); }},
        {"above the first row", [&](const QRectF& box) { return box.translated(0, -height - 20); }},
        {"right of the last column", [&](const QRectF& box) { return box.translated(width + 10, 0); }},
        {"left of the first column", [&](const QRectF& box) { return box.translated(-width - 10, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<LineAssembler::Symbol> symbols = line.symbols;
        for (LineAssembler::Symbol& symbol : symbols)
            symbol.box = c.move(symbol.box);
        const OCRLine out = LineAssembler(ink).assemble(symbols, c.move(line.lineBox));
        EXPECT_FALSE(out.text.isEmpty());
        EXPECT_EQ(out.characterBoxes.size(), out.text.size());
    }
}

namespace {

// The symbol drawn for the character at `at` of the line's text.
LineAssembler::Symbol& symbolAt(RenderedLine& line, qsizetype at)
{
    qsizetype s = 0;
    for (qsizetype i = 0; i < at; ++i)
        s += line.text.at(i) != u' ';
    return line.symbols[s];
}

// A key in the shape of a cloud provider's secret: forty characters, with a narrow "j" before an
// "r" whose bearings leave a wide blank between them.
const QString cloudSecret = QStringLiteral("Rz8qGNj") + "rRbKMtIXqLqE3fSKcIEI8upuRJCvBOrF";

// A page whose other lines are in proportional type.
const LineAssembler::Surroundings proportionalColumn{false, std::nullopt};

} // namespace

TEST(LineAssembler, AMonospacedTokenInProportionalTypeKeepsWhole)
{
    // A web console shows a key in a code font within its own type, and the recognizer breaks the key
    // where two narrow glyphs leave a wide blank between them.
    const struct
    {
        const char* proportional;
        const char* monospaced;
        int pixelSize;
    } cases[] = {
        {"DejaVu Sans", "DejaVu Sans Mono", 12},    {"DejaVu Sans", "DejaVu Sans Mono", 13},
        {"DejaVu Sans", "DejaVu Sans Mono", 16},    {"Liberation Sans", "Liberation Mono", 13},
        {"Liberation Sans", "Liberation Mono", 18}, {"DejaVu Sans", "JetBrains Mono", 14},
        {"Liberation Serif", "Fira Code", 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.monospaced) + " " + std::to_string(c.pixelSize));
        RenderedLine line = render(
            {{c.proportional, "Copy the secret access key: "}, {c.monospaced, cloudSecret}}, c.pixelSize);
        const qsizetype at = line.text.indexOf(cloudSecret);
        symbolAt(line, at + cloudSecret.indexOf(u'r')).startsWord = true;
        const InkImage ink(line.image);
        const OCRLine out = LineAssembler(ink).assemble(line.symbols, line.lineBox, proportionalColumn);
        EXPECT_EQ(out.text, line.text);
        EXPECT_EQ(out.characterBoxes.size(), out.text.size());
    }
}

TEST(LineAssembler, ProportionalWordsKeepTheirSpaces)
{
    // Words of proportional type that happen to fall near a common pitch stay apart: phrases are
    // found by the spaces between their words.
    const QString phrases[] = {
        "Kundennummer Müller Hamburg",
        "is the one failing tenant",
        "rotated the deployment credentials yesterday",
        "Access keys Instance ID created",
        "Copy the secret access key",
        "Kontonummer 1234 5678 9012",
    };
    const char* families[] = {"DejaVu Sans", "Liberation Sans", "Liberation Serif", "DejaVu Serif"};
    for (const char* family : families) {
        for (int pixelSize : {11, 13, 16, 20, 26}) {
            for (const QString& phrase : phrases) {
                SCOPED_TRACE(std::string(family) + " " + std::to_string(pixelSize));
                const RenderedLine line = render(phrase, family, pixelSize);
                const InkImage ink(line.image);
                EXPECT_EQ(LineAssembler(ink).assemble(line.symbols, line.lineBox).text, phrase);
            }
        }
    }
}

TEST(LineAssembler, SpacesBetweenMonospacedWordsInProportionalTypeStay)
{
    // A command in a code font within a sentence: a whole empty cell between its words is a space,
    // whether or not the recognizer saw a word break there.
    const QString command = "deploy --token " + cloudSecret + " --force";
    for (int pixelSize : {12, 14, 18}) {
        SCOPED_TRACE(pixelSize);
        RenderedLine line = render({{"DejaVu Sans", "Then run "}, {"DejaVu Sans Mono", command}}, pixelSize);
        symbolAt(line, line.text.indexOf("--force")).startsWord = false;
        const InkImage ink(line.image);
        EXPECT_EQ(LineAssembler(ink).assemble(line.symbols, line.lineBox, proportionalColumn).text,
                  line.text);
    }
}
