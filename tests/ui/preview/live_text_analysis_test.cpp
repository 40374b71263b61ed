// Where the recognised characters sit, which of them a point falls on, and what words and lines
// are: the arithmetic behind selecting text over an image.

#include "ui/preview/LiveTextAnalysis.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <gtest/gtest.h>

namespace {

constexpr qreal charWidth = 20;
constexpr qreal lineHeight = 30;

// A line as the recognizer reports it: a box per character, none for the spaces it inserted.
OCRLine recognised(const QString& text, QPointF origin, bool withCharacterBoxes = true)
{
    QList<QRectF> boxes;
    if (withCharacterBoxes) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            boxes.append(text.at(i).isSpace() ? QRectF()
                                              : QRectF(origin.x() + charWidth * qreal(i) + 2, origin.y() + 3,
                                                       charWidth - 4, lineHeight - 6));
        }
    }
    return OCRLine(text, QRectF(origin, QSizeF(charWidth * qreal(text.size()), lineHeight)), boxes);
}

// "alpha beta" at (100, 50), "gamma" at (100, 100).
LiveTextAnalysis twoLines(bool withCharacterBoxes = true)
{
    return LiveTextAnalysis({recognised(u"alpha beta"_qs, {100, 50}, withCharacterBoxes),
                             recognised(u"gamma"_qs, {100, 100}, withCharacterBoxes)});
}

// The middle of character i of a line starting at (100, y).
QPointF middleOf(int i, qreal y)
{
    return {100 + charWidth * (qreal(i) + 0.5), y + lineHeight / 2};
}

TEST(LiveTextAnalysisTest, LinesAreJoinedByLineFeedsAndBlankLinesLeftOut)
{
    const LiveTextAnalysis analysis({recognised(u"alpha beta"_qs, {100, 50}),
                                     recognised(u"   "_qs, {100, 80}), recognised(u"gamma"_qs, {100, 100})});
    EXPECT_EQ(analysis.text(), u"alpha beta\ngamma"_qs);
    EXPECT_EQ(analysis.text({6, 10}), u"beta\ngamma"_qs);
    // Ranges beyond the text are cut to it.
    EXPECT_EQ(analysis.text({14, 40}), u"ma"_qs);
    EXPECT_TRUE(LiveTextAnalysis({recognised(u" "_qs, {0, 0})}).isEmpty());
}

TEST(LiveTextAnalysisTest, CharacterBoxesAreTheRecognizersOrAShareOfTheirWord)
{
    for (const bool withBoxes : {true, false}) {
        SCOPED_TRACE(withBoxes ? "with character boxes" : "without character boxes");
        const LiveTextAnalysis analysis = twoLines(withBoxes);
        // "l": the recognizer's box horizontally, the line's height vertically.
        const QRectF l = analysis.characterRect(1);
        EXPECT_NEAR(l.left(), withBoxes ? 122 : 120, 0.01);
        EXPECT_NEAR(l.width(), withBoxes ? 16 : 20, 0.01);
        EXPECT_EQ(l.top(), 50);
        EXPECT_EQ(l.height(), lineHeight);
        // The space spans the gap between "alpha" and "beta".
        const QRectF space = analysis.characterRect(5);
        EXPECT_NEAR(space.left(), analysis.characterRect(4).right(), 0.01);
        EXPECT_NEAR(space.right(), analysis.characterRect(6).left(), 0.01);
        // The line feed sits at the end of its line, without width.
        const QRectF feed = analysis.characterRect(10);
        EXPECT_EQ(feed.left(), 300);
        EXPECT_EQ(feed.width(), 0);
    }
}

TEST(LiveTextAnalysisTest, ImplausibleBoxesFallBackToShares)
{
    // The recognizer placed "beta"'s characters far below the line: not believed.
    OCRLine line = recognised(u"alpha beta"_qs, {100, 50});
    for (int i = 6; i < 10; ++i)
        line.characterBoxes[i].translate(0, 400);
    const LiveTextAnalysis analysis({line});
    EXPECT_NEAR(analysis.characterRect(6).left(), 220, 0.01);
    EXPECT_NEAR(analysis.characterRect(6).width(), 20, 0.01);
    EXPECT_EQ(analysis.characterRect(6).top(), 50);
    // A box count that does not match the text is no set of character boxes at all.
    line = recognised(u"alpha beta"_qs, {100, 50});
    line.characterBoxes.removeLast();
    EXPECT_NEAR(LiveTextAnalysis({line}).characterRect(1).left(), 120, 0.01);
}

TEST(LiveTextAnalysisTest, PointsFindTheNearestCaretOffset)
{
    const LiveTextAnalysis analysis = twoLines();
    struct Case
    {
        const char* what;
        QPointF point;
        qsizetype offset;
    };
    const Case cases[] = {
        {"left half of 'a'", {103, 65}, 0},
        {"right half of 'a'", {117, 65}, 1},
        {"left of the line", {20, 65}, 0},
        {"right of the line", {600, 65}, 10},
        {"above the first line, over 'b'", {225, 0}, 6},
        {"just below the first line, nearer to it", {145, 84}, 2},
        {"just above the second line, nearer to it", {145, 96}, 13},
        {"below everything", {130, 500}, 13},
        // Level with the short second line, though the first one's end is nearer.
        {"right of the second line", {600, 115}, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(analysis.offsetAt(c.point), c.offset);
    }
    EXPECT_EQ(LiveTextAnalysis().offsetAt({10, 10}), 0);

    // The character under a point, for double-clicks and screen readers: not the caret beside it.
    EXPECT_EQ(analysis.characterAt({103, 65}), 0);
    EXPECT_EQ(analysis.characterAt({117, 65}), 0);
    EXPECT_EQ(analysis.characterAt(middleOf(5, 50)), 5);
    EXPECT_EQ(analysis.characterAt({600, 65}), 9);
    EXPECT_EQ(analysis.characterAt({20, 115}), 11);
}

TEST(LiveTextAnalysisTest, TextIsHitOnItsLinesOnly)
{
    const LiveTextAnalysis analysis = twoLines();
    EXPECT_TRUE(analysis.hasTextAt(middleOf(0, 50)));
    // The gap between two words belongs to the line.
    EXPECT_TRUE(analysis.hasTextAt(middleOf(5, 50)));
    // A few pixels beside a line still count, the empty image around it does not.
    EXPECT_TRUE(analysis.hasTextAt({98, 65}));
    EXPECT_FALSE(analysis.hasTextAt({60, 65}));
    EXPECT_FALSE(analysis.hasTextAt({150, 90}));
    EXPECT_FALSE(analysis.hasTextAt({400, 115}));
    EXPECT_FALSE(LiveTextAnalysis().hasTextAt({0, 0}));
}

TEST(LiveTextAnalysisTest, WordsAndLinesAroundAnOffset)
{
    const LiveTextAnalysis analysis = twoLines();
    struct Case
    {
        qsizetype offset;
        TextRange word;
        TextRange line;
    };
    const Case cases[] = {
        {0, {0, 5}, {0, 10}},
        {3, {0, 5}, {0, 10}},
        // Just after a word (a click on the right half of its last letter) is still that word.
        {5, {0, 5}, {0, 10}},
        {6, {6, 4}, {0, 10}},
        {10, {6, 4}, {0, 10}},
        {11, {11, 5}, {11, 5}},
        {16, {11, 5}, {11, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(analysis.wordAt(c.offset), c.word);
        EXPECT_EQ(analysis.lineAt(c.offset), c.line);
    }
    // On a space between two spaces there is no word.
    const LiveTextAnalysis spaced({recognised(u"a   b"_qs, {0, 0})});
    EXPECT_EQ(spaced.wordAt(2), (TextRange{2, 0}));
}

TEST(LiveTextAnalysisTest, RangesAreDrawnAsOneRectanglePerLine)
{
    const LiveTextAnalysis analysis = twoLines(false);
    EXPECT_TRUE(analysis.rects({3, 0}).isEmpty());
    // "ta\nga": from "t" to the end of the first line, then the start of the second.
    const QList<QRectF> rects = analysis.rects({8, 5});
    ASSERT_EQ(rects.size(), 2);
    EXPECT_EQ(rects.at(0), QRectF(260, 50, 40, lineHeight));
    EXPECT_EQ(rects.at(1), QRectF(100, 100, 40, lineHeight));
    // "lph" within one line.
    EXPECT_EQ(analysis.rects({1, 3}), QList<QRectF>{QRectF(120, 50, 60, lineHeight)});
}

} // namespace
