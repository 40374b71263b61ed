// Reading order, word ranges and the rectangle of a hit inside a recognised line.

#include "detection/recognition/OCRLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A line of monospaced text: `pitch` pixels per character, each character with a box of its own
// (spaces included, as a recognizer that boxes every character would give them).
OCRLine monospacedLine(const QString& text, QPointF origin = {100, 50}, double pitch = 10, double height = 20)
{
    QList<QRectF> boxes;
    for (qsizetype i = 0; i < text.size(); ++i)
        boxes << QRectF(origin.x() + pitch * double(i), origin.y(), pitch, height);
    return OCRLine(text, QRectF(origin, QSizeF(pitch * double(text.size()), height)), boxes);
}

bool isFinite(const QRectF& r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) &&
           std::isfinite(r.height());
}

const QSizeF imageSize(1920, 1080);

} // namespace

TEST(OCRLineReadingOrder, RowsTopToBottomAndLeftToRightWithinARow)
{
    struct Case
    {
        const char* name;
        QRectF a;
        QRectF b;
        bool aFirst;
    };
    const Case cases[] = {
        // Centres 4 apart, half the smaller height is 10: one row, so left to right even though
        // the right one starts higher.
        {"same row, right one higher", QRectF(10, 104, 50, 20), QRectF(100, 100, 50, 20), true},
        {"same row, reversed", QRectF(100, 100, 50, 20), QRectF(10, 104, 50, 20), false},
        // Centres 10 apart: not one row, so by top edge whatever the x.
        {"next row, further left", QRectF(10, 110, 50, 20), QRectF(100, 100, 50, 20), false},
        {"row above, further right", QRectF(300, 100, 50, 20), QRectF(10, 110, 50, 20), true},
        // The smaller height decides: a tall box beside a short one.
        {"short beside tall", QRectF(200, 100, 50, 10), QRectF(10, 90, 50, 60), false},
    };
    for (const Case& c : cases) {
        const OCRLine a(QStringLiteral("a"), c.a);
        const OCRLine b(QStringLiteral("b"), c.b);
        EXPECT_EQ(OCRLine::readsBefore(a, b), c.aFirst) << c.name;
    }
}

TEST(OCRLineReadingOrder, SortIsStableAndSurvivesNonTransitiveRows)
{
    // Equal keys keep the recognizer's order.
    QList<OCRLine> twins{OCRLine("first", QRectF(0, 0, 10, 10)), OCRLine("second", QRectF(0, 0, 10, 10))};
    OCRLine::sortInReadingOrder(twins);
    EXPECT_EQ(twins.at(0).text, "first");
    EXPECT_EQ(twins.at(1).text, "second");

    // a shares a row with b and b with c, but a and c are on different rows.
    QList<OCRLine> lines{OCRLine("c", QRectF(200, 118, 50, 20)), OCRLine("b", QRectF(100, 109, 50, 20)),
                         OCRLine("a", QRectF(0, 100, 50, 20)), OCRLine("below", QRectF(0, 300, 50, 20))};
    OCRLine::sortInReadingOrder(lines);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.at(3).text, "below");
    // Each neighbouring pair that shares a row reads left to right.
    for (qsizetype i = 0; i + 1 < 3; ++i)
        EXPECT_FALSE(OCRLine::readsBefore(lines.at(i + 1), lines.at(i))) << i;
}

TEST(OCRLineWordRange, WidensToWhitespaceDelimitedWords)
{
    struct Case
    {
        QString text;
        TextRange range;
        TextRange expected;
    };
    const QString surrogate = QString::fromUcs4(U"\U0001F511");
    const Case cases[] = {
        {"API_KEY=abc123 tail", {8, 6}, {0, 14}},      // value part of a word
        {"abc123 tail", {0, 6}, {0, 6}},               // starts the line, ends at a space
        {"one two three", {5, 5}, {4, 9}},             // spans two words
        {"a\tbcd\te", {3, 1}, {2, 3}},                 // tabs are whitespace
        {"key" + surrogate + "value", {6, 2}, {5, 5}}, // a character outside the BMP ends a word
        {"", {0, 0}, {0, 0}},
        {"word", {4, 0}, {0, 4}}, // empty range at the end
    };
    for (const Case& c : cases) {
        const OCRLine line(c.text, QRectF(0, 0, 100, 10));
        EXPECT_EQ(line.wordRange(c.range), c.expected) << c.text.toStdString();
    }
}

TEST(OCRLineRect, ValueInsideAWordIsItsProportionalShareOfTheWordBox)
{
    // "KEY=" then the value, no spaces: the recognizer is asked for the whole word.
    const OCRLine line = monospacedLine("KEY=0123456789 rest");
    const QRectF r = line.rect({4, 10}, imageSize);
    // Word 0..14 spans x 100..240, one unit 10 px; the value starts at unit 4, widened by 5 px.
    EXPECT_DOUBLE_EQ(r.left(), 100 + 40 - 5);
    EXPECT_DOUBLE_EQ(r.width(), 100 + 10);
    EXPECT_DOUBLE_EQ(r.top(), 50);
    EXPECT_DOUBLE_EQ(r.height(), 20);
}

TEST(OCRLineRect, ValueInsideAWordFollowsItsOwnGlyphBoxesInProportionalType)
{
    // "ill=" in narrow glyphs, then a value of wide ones: the value's share of the word's width
    // would start it 16 px too far left.
    QList<QRectF> boxes;
    double x = 100;
    for (double width : {4.0, 4.0, 4.0, 8.0, 14.0, 14.0, 14.0, 14.0}) {
        boxes << QRectF(x, 50, width, 20);
        x += width;
    }
    const OCRLine line("ill=WMWM", QRectF(100, 50, x - 100, 20), boxes);
    const QRectF r = line.rect({4, 4}, imageSize);
    // The value's glyphs span 120..176; half of their mean width (7 px) on each side, clipped 2 px
    // beyond the line.
    EXPECT_DOUBLE_EQ(r.left(), 120 - 7);
    EXPECT_DOUBLE_EQ(r.right(), 176 + 2);
}

TEST(OCRLineRect, WholeWordUsesTheRecognizersBoxWidenedAndClipped)
{
    // The recognizer's boxes are narrower than the line's proportional share and sit a little
    // higher: the rectangle follows them, widened by half a unit, clipped to the line box + 2 px.
    QList<QRectF> boxes;
    for (int i = 0; i < 6; ++i)
        boxes << QRectF(103 + 8 * i, 47, 8, 22);
    boxes << QRectF() << QRectF(160, 50, 8, 20);
    const OCRLine line("secret x", QRectF(100, 50, 80, 20), boxes);
    const QRectF r = line.rect({0, 6}, imageSize);
    EXPECT_DOUBLE_EQ(r.left(), 103 - 4);
    EXPECT_DOUBLE_EQ(r.right(), 103 + 48 + 4);
    EXPECT_DOUBLE_EQ(r.top(), 47);    // the higher top
    EXPECT_DOUBLE_EQ(r.height(), 22); // the larger height, not the span of both

    // Widening at the line's left edge stops 2 px outside the box.
    QList<QRectF> edge = boxes;
    for (int i = 0; i < 6; ++i)
        edge[i] = QRectF(100 + 8 * i, 50, 8, 20);
    const OCRLine atEdge("secret x", QRectF(100, 50, 80, 20), edge);
    EXPECT_DOUBLE_EQ(atEdge.rect({0, 6}, imageSize).left(), 98);
}

TEST(OCRLineRect, ImplausibleRecognizerBoxesFallBackToTheEstimate)
{
    const QRectF lineBox(100, 50, 100, 20);
    // Chars 0..6 of 10: 60 px, widened by half a unit on each side, clipped 2 px left of the line.
    const QRectF estimate(98, 50, 60 + 5 + 2, 20);
    struct Case
    {
        const char* name;
        QList<QRectF> boxes;
    };
    QList<QRectF> far, thin, wrongCount, none;
    for (int i = 0; i < 10; ++i) {
        far << QRectF(500 + 10 * i, 50, 10, 20);    // more than 4 px away from the line box
        thin << QRectF(100 + 0.1 * i, 50, 0.1, 20); // 1 px wide or less for the word
        none << QRectF();                           // no box for any character
    }
    wrongCount << QRectF(100, 50, 10, 20); // not one box per character
    const Case cases[] = {{"far", far}, {"thin", thin}, {"wrong count", wrongCount}, {"none", none}};
    for (const Case& c : cases) {
        const OCRLine line("abcdef ghi", lineBox, c.boxes);
        EXPECT_EQ(line.rect({0, 6}, imageSize), estimate) << c.name;
    }
}

TEST(OCRLineRect, StaysFiniteAndWithinTwoPixelsOfTheLine)
{
    // Whatever the boxes, the rectangle stays within the line box grown by 2 px sideways and is
    // never less tall than the line.
    QList<QRectF> wide;
    for (int i = 0; i < 5; ++i)
        wide << QRectF(80 + 20 * i, 45, 30, 30);
    const OCRLine line("abcde", QRectF(100, 50, 50, 20), wide);
    for (qsizetype start = 0; start < 5; ++start) {
        for (qsizetype length = 0; start + length <= 5; ++length) {
            const QRectF r = line.rect({start, length}, imageSize);
            EXPECT_GE(r.left(), 98) << start << "," << length;
            EXPECT_LE(r.right(), 152) << start << "," << length;
            EXPECT_GE(r.height(), 20) << start << "," << length;
        }
    }

    // Empty text: a divisor of 1. Out-of-range ranges and non-finite boxes: still finite.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const OCRLine empty("", QRectF(10, 10, 40, 12));
    EXPECT_TRUE(isFinite(empty.rect({0, 0}, imageSize)));
    EXPECT_TRUE(isFinite(line.rect({3, 99}, imageSize)));
    EXPECT_TRUE(isFinite(line.rect({-5, 2}, imageSize)));
    const OCRLine broken("abc", QRectF(nan, 10, inf, 12),
                         {QRectF(nan, 0, 5, 5), QRectF(0, inf, 5, 5), QRectF()});
    EXPECT_TRUE(isFinite(broken.rect({0, 3}, imageSize)));
    EXPECT_TRUE(isFinite(broken.rect({1, 1}, imageSize)));

    // A trusted box just above the line: no area in common with it, yet a finite rectangle with
    // the recognizer's horizontal extent.
    QList<QRectF> above;
    for (int i = 0; i < 3; ++i)
        above << QRectF(100 + 10 * i, 30, 10, 17);
    const OCRLine shifted("abc", QRectF(100, 50, 30, 20), above);
    const QRectF r = shifted.rect({0, 3}, imageSize);
    EXPECT_TRUE(isFinite(r));
    EXPECT_DOUBLE_EQ(r.left(), 98);
    EXPECT_DOUBLE_EQ(r.right(), 132);
}

TEST(OCRLineBoundingBox, UnitesCharacterBoxesAndRefusesSplitSurrogates)
{
    const QString pair = QString::fromUcs4(U"\U0001F511");
    const OCRLine line("a" + pair + "b", QRectF(0, 0, 40, 10),
                       {QRectF(0, 0, 10, 10), QRectF(10, 0, 20, 10), QRectF(), QRectF(30, 0, 10, 10)});
    EXPECT_EQ(line.boundingBox({0, 4}), QRectF(0, 0, 40, 10));
    EXPECT_EQ(line.boundingBox({3, 1}), QRectF(30, 0, 10, 10));
    EXPECT_FALSE(line.boundingBox({2, 1})); // starts on the low surrogate
    EXPECT_FALSE(line.boundingBox({0, 2})); // ends inside the pair
    EXPECT_FALSE(line.boundingBox({0, 0}));
    EXPECT_FALSE(line.boundingBox({3, 5}));
}
