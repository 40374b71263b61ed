// The status row and the select-all control for each coverage of an entry: their texts, symbols and
// the state of "Black Out All", worked out from plain entries. "Black Out All" has one look whether
// some secrets or all of them are visible.

#include "harness/EngineHarness.h"
#include "harness/WindowGrabs.h"
#include "ui/journal/SelectAllButton.h"
#include "ui/journal/StatusRow.h"

#include <QImage>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace EngineTest;
using namespace Qt::StringLiterals;

namespace {

// Builds entries with a chosen number of findings, the first few disabled, and checks what
// StatusRow and SelectAllButton make of them. A disabled finding is one left visible, so
// entryWith(5, 2) disables findings 0 and 1 and leaves three covered. The table test builds a new
// row and button for each entry, while the second test hands one shown row a new entry through
// setEntry and compares its button before and after. In both, the harness is declared before the
// widgets, so its engine outlives them.
JournalEntry entryWith(int findings, int visible)
{
    JournalEntry entry;
    entry.id = QUuid::createUuid();
    QSet<QUuid> disabled;
    for (int index = 0; index < findings; ++index) {
        // The rectangles are 20 high and start 30 apart, so they never overlap: finding 0 covers y
        // 0 to 20, finding 1 y 30 to 50.
        entry.findings.append(
            Finding::make(u"rule"_s, u"Token"_s, RuleCategory::tokens, QRectF(0, index * 30, 100, 20)));
        // The id is read back from the appended finding because the set must hold the very ids the
        // entry carries. With visible at 0 nothing is disabled.
        if (index < visible)
            disabled.insert(entry.findings.last().id);
    }
    entry.disabledFindingIDs = disabled;
    return entry;
}

} // namespace

TEST(StatusRow, EachCoverageHasItsTextsSymbolsAndButton)
{
    EngineHarness harness;
    ShieldEngine& engine = harness.makeEngine();
    const struct
    {
        const char* name;
        int findings, visible;
        QString headline, caption, symbol;
        // One flag stands for both enabled and visible: the button is offered exactly when at
        // least one secret shows, and is otherwise hidden as well as disabled.
        bool button;
        // The label offers "Select All" as soon as one secret is visible. The symbol tells the two
        // such cases apart: a minus for some visible, an empty square for all.
        QString selectAll, selectAllSymbol;
    } cases[] = {
        {"one-covered", 1, 0, u"1 secret blacked out"_s, u"Safe to share. The file matches this preview."_s,
         u"checkmark.shield.fill"_s, false, u"Deselect All"_s, u"checkmark.square.fill"_s},
        {"three-covered", 3, 0, u"All 3 secrets blacked out"_s,
         u"Safe to share. The file matches this preview."_s, u"checkmark.shield.fill"_s, false,
         u"Deselect All"_s, u"checkmark.square.fill"_s},
        {"two-of-five-visible", 5, 2, u"2 of 5 left visible"_s,
         u"The file shows exactly what you see here."_s, u"eye"_s, true, u"Select All"_s,
         u"minus.square.fill"_s},
        {"original", 2, 2, u"Showing the original"_s, u"The file and copied image contain every secret."_s,
         u"exclamationmark.triangle.fill"_s, true, u"Select All"_s, u"square"_s},
        {"no-findings", 0, 0, u"All 0 secrets blacked out"_s,
         u"Safe to share. The file matches this preview."_s, u"checkmark.shield.fill"_s, false,
         u"Deselect All"_s, u"checkmark.square.fill"_s},
    };
    for (const auto& c : cases) {
        const JournalEntry entry = entryWith(c.findings, c.visible);
        StatusRow row(engine, nullptr, entry);
        // As tall as the inspector makes it: a caption that wraps makes the row taller.
        row.resize(328, std::max(StatusRow::rowHeight, row.heightForWidth(328)));
        EXPECT_EQ(row.headlineText(), c.headline) << c.name;
        EXPECT_EQ(row.captionText(), c.caption) << c.name;
        EXPECT_EQ(row.toolTip(), c.caption) << c.name;
        // The symbol is worked out from the entry's redaction state rather than read from the row,
        // so this checks the mapping alone.
        EXPECT_EQ(StatusRow::symbol(entry.redactionState()), c.symbol) << c.name;
        EXPECT_EQ(row.blackOutAllButton()->isEnabled(), c.button) << c.name;
        // The row is never shown by this test itself, so isVisible() could not be relied on;
        // isVisibleTo() asks whether the button would show once the row does.
        EXPECT_EQ(row.blackOutAllButton()->isVisibleTo(&row), c.button) << c.name;
        UiTest::grab(row, u"status-row-"_s + QLatin1String(c.name));

        SelectAllButton selectAll(engine, nullptr, entry);
        EXPECT_EQ(selectAll.text(), c.selectAll) << c.name;
        EXPECT_EQ(selectAll.symbolName(), c.selectAllSymbol) << c.name;
        // The expected tooltip follows from the label, so the two cannot disagree. An entry
        // without findings counts as fully covered and gets the "Show every secret" text.
        EXPECT_EQ(selectAll.toolTip(), c.selectAll == u"Select All"_s
                                           ? u"Black out every secret"_s
                                           : u"Show every secret (restores the original)"_s)
            << c.name;
    }
}

TEST(StatusRow, BlackOutAllLooksTheSameWhetherSomeOrAllSecretsShow)
{
    EngineHarness harness;
    ShieldEngine& engine = harness.makeEngine();
    StatusRow row(engine, nullptr, entryWith(5, 2));
    row.resize(328, StatusRow::rowHeight);
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    const QImage partly = row.blackOutAllButton()->grab().toImage();
    // The same row takes the second entry, so size, palette and window stay equal and a difference
    // between the grabs can only come from the coverage.
    row.setEntry(entryWith(5, 5));
    // Proves the row has moved on to the new entry; otherwise the two images could match simply
    // because nothing was updated.
    ASSERT_EQ(row.headlineText(), u"Showing the original"_s);
    const QImage original = row.blackOutAllButton()->grab().toImage();
    EXPECT_EQ(partly, original);
    // Drawn as the main action: filled with the accent colour, beside its label.
    const QColor fill = original.pixelColor(4, original.height() / 2);
    const QColor accent = row.palette().color(QPalette::Highlight);
    const QColor plain = row.palette().color(QPalette::Button);
    // Sums the differences of the three channels: a fill of (10, 20, 30) is 3 + 2 + 0 = 5 away
    // from (13, 18, 30).
    const auto distance = [&fill](const QColor& other) {
        return std::abs(fill.red() - other.red()) + std::abs(fill.green() - other.green()) +
               std::abs(fill.blue() - other.blue());
    };
    // Asks only which colour is nearer, so a style that shades the accent a little still passes.
    EXPECT_LT(distance(accent), distance(plain));
}
