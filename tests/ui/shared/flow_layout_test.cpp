/*
 * Pins down how FlowLayout breaks widgets into rows, first on bare sizes through the static rows
 * function, then on real widgets through sizeThatFits, heightForWidth and setGeometry. The numbers
 * follow one rule: a row is the sum of its widths plus a spacing between neighbours, and it breaks
 * only when the next item would push it past the limit. The layout is measured again after widgets
 * change size or are hidden.
 */
#include "ui/shared/FlowLayout.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

using Row = FlowLayout::Row;

struct RowsCase
{
    const char* name;
    QList<QSize> sizes;
    std::optional<int> maximumWidth;
    // Each row is written as the indices of its items, its width with the spacing inside, and its
    // height.
    QList<Row> expected;
};

TEST(FlowLayout, RowsBreakOnlyWhenTheRowWouldBeStrictlyWider)
{
    const int spacing = 6;
    // With a spacing of 6, two widths of 50 make 106: a limit of 106 keeps them together, 105
    // parts them. In the last case 60 + 6 + 60 is 126; a third item would make 192, past 130, so
    // it opens the second row at 60 + 6 + 20 = 86.
    const RowsCase cases[] = {
        {"nothing to place", {}, 300, {}},
        {"no limit keeps one row", {{80, 20}, {90, 20}, {500, 20}}, std::nullopt, {{{0, 1, 2}, 682, 20}}},
        {"ending exactly at the edge stays", {{50, 20}, {50, 20}}, 106, {{{0, 1}, 106, 20}}},
        {"one point over breaks", {{50, 20}, {50, 20}}, 105, {{{0}, 50, 20}, {{1}, 50, 20}}},
        {"a row is as tall as its tallest", {{40, 18}, {40, 30}, {40, 22}}, 200, {{{0, 1, 2}, 132, 30}}},
        {"too wide gets a row of its own, unshrunk",
         {{40, 20}, {400, 24}, {40, 20}},
         100,
         {{{0}, 40, 20}, {{1}, 400, 24}, {{2}, 40, 20}}},
        {"the first item is never pushed to a row of its own", {{400, 20}}, 100, {{{0}, 400, 20}}},
        {"a new row starts from the item that broke",
         {{60, 20}, {60, 20}, {60, 20}, {20, 20}},
         130,
         {{{0, 1}, 126, 20}, {{2, 3}, 86, 20}}},
    };
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FlowLayout::rows(c.sizes, c.maximumWidth, spacing), c.expected);
    }
}

// A widget that wants a fixed size.
QWidget* block(QWidget* parent, int width, int height)
{
    auto* widget = new QWidget(parent);
    widget->setFixedSize(width, height);
    return widget;
}

TEST(FlowLayout, TakesTheWholeProposedWidthAndStacksRowsWithSpacing)
{
    QWidget host;
    auto* layout = new FlowLayout(&host, 6);
    layout->setContentsMargins(0, 0, 0, 0);
    EXPECT_EQ(layout->sizeThatFits(std::nullopt), QSize(0, 0));
    EXPECT_EQ(layout->sizeThatFits(300), QSize(300, 0));

    layout->addWidget(block(&host, 60, 20));
    layout->addWidget(block(&host, 54, 16));
    // 120 points of chips in 300 offered: the layout still reports 300.
    EXPECT_EQ(layout->sizeThatFits(300), QSize(300, 20));
    EXPECT_EQ(layout->sizeThatFits(std::nullopt), QSize(120, 20));
    // Two rows: 20 + 6 + 16.
    EXPECT_EQ(layout->sizeThatFits(100), QSize(100, 42));
    EXPECT_EQ(layout->heightForWidth(100), 42);
}

TEST(FlowLayout, PlacesWidgetsTopAlignedFromTheLeftAtTheirIdealSize)
{
    QWidget host;
    auto* layout = new FlowLayout(&host, 6);
    layout->setContentsMargins(4, 4, 4, 4);
    QWidget* tall = block(&host, 50, 30);
    QWidget* flat = block(&host, 50, 12);
    QWidget* next = block(&host, 70, 18);
    layout->addWidget(tall);
    layout->addWidget(flat);
    layout->addWidget(next);
    // 4 + 50 + 6 + 50 = 110 fits in 120 - 4; the third breaks.
    layout->setGeometry(QRect(0, 0, 120, 100));
    EXPECT_EQ(tall->geometry(), QRect(4, 4, 50, 30));
    EXPECT_EQ(flat->geometry(), QRect(60, 4, 50, 12));
    // The second row starts below the taller widget of the first: 4 + 30 + 6 = 40.
    EXPECT_EQ(next->geometry(), QRect(4, 40, 70, 18));

    // A hidden widget takes no room.
    flat->hide();
    layout->setGeometry(QRect(0, 0, 140, 100));
    // The hidden widget takes its spacing with it: 4 + 50 + 6 = 60, not 66.
    EXPECT_EQ(next->geometry(), QRect(60, 4, 70, 18));
}

TEST(FlowLayout, MeasuresItsWidgetsAnewOnEveryPass)
{
    QWidget host;
    auto* layout = new FlowLayout(&host, 6);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* first = block(&host, 40, 20);
    layout->addWidget(first);
    layout->addWidget(block(&host, 40, 20));
    EXPECT_EQ(layout->sizeThatFits(100).height(), 20);
    first->setFixedSize(80, 20);
    // 80 + 6 + 40 is 126 and no longer fits in 100, so the height becomes 20 + 6 + 20. A size kept
    // from the pass before would still give 20.
    EXPECT_EQ(layout->sizeThatFits(100).height(), 46);
}

TEST(FlowLayout, AWindowGivesItTheHeightItsWidthNeeds)
{
    QWidget window;
    auto* layout = new FlowLayout(&window, 6);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 5; ++i)
        layout->addWidget(block(&window, 50, 20));
    window.resize(170, 10);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // 50 + 6 + 50 + 6 + 50 = 162: three to a row, two rows.
    EXPECT_EQ(layout->heightForWidth(170), 46);
    EXPECT_EQ(layout->rows(170).size(), 2);
}

} // namespace
