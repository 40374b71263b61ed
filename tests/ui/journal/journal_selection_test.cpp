/*
 * Exercises the selection rules of a card grid with made-up frames and a plain item model instead
 * of a window. The tests speak of cards by position; the fixture turns positions into ids before a
 * call and back again to compare. Selection, anchor and reveal live in the JournalSelection, while
 * the cursor and the running band live in a GridState that the caller passes in, so a table of
 * cases has to set up both afresh. The last two tests watch the shared QItemSelectionModel while
 * rows are selected from outside, taken away or reset.
 */
#include "ui/journal/JournalEntriesModel.h"
#include "ui/journal/JournalSelection.h"

#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

namespace {

using Move = JournalSelection::Move;
using Frames = JournalSelection::Frames;
using GridState = JournalSelection::GridState;

constexpr Qt::KeyboardModifiers none = Qt::NoModifier;
constexpr Qt::KeyboardModifiers shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;

// Cards are named by their position in display order; -1 stands for "none".
using Positions = std::vector<int>;

// A list of ids that is replaced as a whole, as the entries model is by a new search.
class ResettingModel : public QAbstractListModel
{
public:
    void setIds(const QList<QUuid>& ids)
    {
        // A reset invalidates all indexes, even if the new list is the same as the old one, so a
        // selection can get over it only by ids and not by rows.
        beginResetModel();
        m_ids = ids;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A list has rows only under the invalid root index.
        return parent.isValid() ? 0 : int(m_ids.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The selection finds out which id a row holds through this role; any other role gets an
        // invalid value.
        return role == JournalEntriesModel::IdRole ? QVariant::fromValue(m_ids.at(index.row())) : QVariant();
    }

private:
    QList<QUuid> m_ids;
};

// Thirteen cards in a grid of five columns, 200 x 180 with 16 between them, as the grid lays them
// out, each a row of the model the selection selects in; plus two cards the search hides, whose
// frames are left over from before and which have no row.
class JournalSelectionTest : public ::testing::Test
{
protected:
    // Thirteen cards in five columns make two full rows and a last one of three, positions 10 to
    // 12. Below 8 and 9 there is therefore no card.
    static constexpr int cardCount = 13;
    static constexpr int columns = 5;

    void SetUp() override
    {
        for (int i = 0; i < cardCount; ++i) {
            ids << QUuid::createUuid();
            frames.insert(ids.last(), frameAt(i));
            // The model takes ownership of the item once it is appended.
            auto* row = new QStandardItem();
            row->setData(ids.last(), JournalEntriesModel::IdRole);
            model.appendRow(row);
        }
        hiddenA = QUuid::createUuid();
        hiddenB = QUuid::createUuid();
        // The leftover frames lie exactly on those of cards 0 and 6, so a band over these cards
        // covers the hidden ones too and has to tell them apart by id.
        frames.insert(hiddenA, frameAt(0));
        frames.insert(hiddenB, frameAt(6));
    }

    // The step from card to card is 216 across and 196 down, the size plus the gap. Position 7 is
    // column 2 of row 1 and starts at x = 20 + 432 = 452, y = 20 + 196 = 216.
    static QRectF frameAt(int position)
    {
        return QRectF(20 + (position % columns) * 216, 20 + (position / columns) * 196, 200, 180);
    }
    // The middle of a card, to start or end a band on.
    static QPointF centre(int position) { return frameAt(position).center(); }

    // Takes real positions only; -1 is not allowed here, as it would index outside the list.
    QSet<QUuid> set(const Positions& positions) const
    {
        QSet<QUuid> result;
        for (int p : positions)
            result.insert(ids.at(p));
        return result;
    }
    std::optional<QUuid> id(int position) const
    {
        // Any negative position becomes "none", so a test that needs a hidden id has to put it in
        // itself.
        return position < 0 ? std::nullopt : std::optional<QUuid>(ids.at(position));
    }
    // The selection as positions, sorted, for readable failures.
    Positions positions(const QSet<QUuid>& selection) const
    {
        // Going through ids in display order makes the result sorted. Ids of hidden cards are left
        // out without notice, so tests that care about them compare the id sets instead.
        Positions result;
        for (int i = 0; i < ids.size(); ++i) {
            if (selection.contains(ids.at(i)))
                result.push_back(i);
        }
        return result;
    }
    // An id that is not among the cards gives -1, just like no id at all.
    int position(const std::optional<QUuid>& value) const { return value ? int(ids.indexOf(*value)) : -1; }

    QList<QUuid> ids;
    Frames frames;
    QUuid hiddenA;
    QUuid hiddenB;
    // Declared before the selection, which is built on it and must be destroyed first.
    QStandardItemModel model;
    JournalSelection selection{model};
    // New for each test, but shared by the cases of a table, so the tests that depend on it empty
    // it before each case.
    GridState state;
};

// Starts each case from a given selection and anchor and makes one click. Shift takes the range
// between anchor and card and leaves the anchor where it is; the other clicks move the anchor to
// the card.
TEST_F(JournalSelectionTest, ClicksFollowTheAnchorAndTheModifiers)
{
    struct Case
    {
        const char* name;
        Positions before;
        int anchor;
        int clicked;
        Qt::KeyboardModifiers modifiers;
        Positions after;
        int anchorAfter;
    };
    // With 8 selected and the anchor on 2, a Shift-click on 5 gives 2 to 5 and drops 8, while
    // Shift-Ctrl keeps 8 as well. In both cases the anchor stays on 2, so a further Shift-click
    // would start from there again.
    const Case cases[] = {
        {"plain click selects only the card", {1, 8}, 1, 4, none, {4}, 4},
        {"plain click on a selected card keeps only it", {1, 4, 8}, 1, 4, none, {4}, 4},
        {"Shift without an anchor is a plain click", {8}, -1, 3, shift, {3}, 3},
        {"Shift from the anchor selects the range and keeps the anchor", {8}, 2, 5, shift, {2, 3, 4, 5}, 2},
        {"Shift range upwards", {}, 5, 2, shift, {2, 3, 4, 5}, 5},
        {"Shift on the anchor itself", {1, 2}, 2, 2, shift, {2}, 2},
        {"Shift-Ctrl adds the range to the selection", {8}, 2, 5, shiftCtrl, {2, 3, 4, 5, 8}, 2},
        {"Ctrl adds an unselected card and makes it the anchor", {1}, 1, 6, ctrl, {1, 6}, 6},
        {"Ctrl on a selected card deselects it and still anchors it", {1, 6}, 1, 6, ctrl, {1}, 6},
        {"Ctrl on the only selected card leaves nothing", {6}, 6, 6, ctrl, {}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selection.setSelection(set(c.before));
        selection.setAnchor(id(c.anchor));
        state = {};
        selection.click(ids.at(c.clicked), ids, c.modifiers, state);
        EXPECT_EQ(positions(selection.selection()), c.after);
        EXPECT_EQ(position(selection.anchor()), c.anchorAfter);
        // The cursor follows the click even where the anchor does not: after a Shift-click from 2
        // to 5 the anchor is 2 and the cursor 5.
        EXPECT_EQ(position(state.cursor), c.clicked);
        // A click never scrolls.
        EXPECT_FALSE(selection.reveal().has_value());
    }
}

TEST_F(JournalSelectionTest, ShiftClickWithAnAnchorTheSearchHidesFallsBackToTheOtherRules)
{
    struct Case
    {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        Positions after;
    };
    const Case cases[] = {
        {"Shift alone: plain click", shift, {5}},
        {"Shift-Ctrl: toggles the card into the selection", shiftCtrl, {1, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selection.setSelection(set({1}));
        // The anchor is an id missing from the displayed list, so no range can be formed. Unlike
        // in a Shift range, the anchor then moves to the clicked card, whichever rule applies.
        selection.setAnchor(hiddenA);
        selection.click(ids.at(5), ids, c.modifiers, state);
        EXPECT_EQ(positions(selection.selection()), c.after);
        EXPECT_EQ(position(selection.anchor()), 5);
    }
}

TEST_F(JournalSelectionTest, ClickOnTheEmptyAreaClearsOnlyWithoutModifiers)
{
    struct Case
    {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        Positions after;
    };
    const Case cases[] = {
        {"plain", none, {}},
        {"Shift keeps", shift, {2, 7}},
        {"Ctrl keeps", ctrl, {2, 7}},
        {"Shift-Ctrl keeps", shiftCtrl, {2, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selection.setSelection(set({2, 7}));
        selection.setAnchor(id(7));
        selection.clickBackground(c.modifiers);
        EXPECT_EQ(positions(selection.selection()), c.after);
        // The anchor stays even when the selection has been emptied, so a later Shift-click can
        // still start from it.
        EXPECT_EQ(position(selection.anchor()), 7);
    }
}

TEST_F(JournalSelectionTest, BandDragsSelectWhatTheyTouch)
{
    // Each case is one drag: its steps are successive changes of the same drag.
    struct Step
    {
        // The band's far corner after this step; the near one is the start of the case and stays
        // fixed.
        QPointF current;
        Qt::KeyboardModifiers modifiers;
        Positions after;
    };
    struct Case
    {
        const char* name;
        Positions before;
        QPointF start;
        std::vector<Step> steps;
    };
    // The gap left of card 0 and above the first row: empty space.
    const QPointF corner(5, 5);
    // In the Ctrl case the band starts at (238, 10). At (552, 110) it reaches cards 1 and 2, at
    // (444, 100) it ends in the gap between them and keeps only 1, and at (232, 12) it lies above
    // the row and hits nothing. Cards 7 and 8 stay throughout, so the selection from before the
    // drag has to be remembered and not built up step by step.
    const Case cases[] = {
        {"without modifiers the band replaces the selection", {7, 8}, corner, {{centre(1), none, {0, 1}}}},
        {
            "with Ctrl the hits are added; shrinking drops only the hits",
            {7, 8},
            QPointF(frameAt(1).left() + 2, 10),
            {{centre(2), ctrl, {1, 2, 7, 8}},
             {QPointF(frameAt(1).right() + 8, 100), ctrl, {1, 7, 8}},
             {QPointF(frameAt(1).left() - 4, 12), ctrl, {7, 8}}},
        },
        {"the modifiers count only when the band starts",
         {7, 8},
         QPointF(frameAt(1).left() + 2, 10),
         {{centre(1), shift, {1, 7, 8}}, {centre(2), none, {1, 2, 7, 8}}}},
        {"a band that starts without modifiers stays a replacing band",
         {7, 8},
         corner,
         {{centre(0), none, {0}}, {centre(1), ctrl, {0, 1}}}},
        {"a band over empty space selects nothing", {3}, corner, {{QPointF(18, 400), none, {}}}},
        {"a band of no height crossing a row catches the cards it crosses",
         {},
         QPointF(5, centre(0).y()),
         {{QPointF(centre(2).x(), centre(0).y()), none, {0, 1, 2}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selection.setSelection(set(c.before));
        selection.setAnchor(std::nullopt);
        // Without a band in the state, the first step counts as the start of a new drag, and its
        // modifiers decide for all the steps that follow.
        state = {};
        for (const Step& step : c.steps) {
            selection.dragBand(c.start, step.current, frames, ids, step.modifiers, state);
            ASSERT_TRUE(state.band.has_value());
            EXPECT_EQ(*state.band, JournalSelection::bandRect(c.start, step.current));
            // Checked after each step, since a wrong step in the middle could be covered up by the
            // next one.
            EXPECT_EQ(positions(selection.selection()), step.after);
        }
        selection.endBand(state);
        EXPECT_FALSE(state.band.has_value());
        // The drag's end changes nothing else.
        EXPECT_EQ(positions(selection.selection()), c.steps.back().after);
    }
}

TEST_F(JournalSelectionTest, ABandAnchorsOnOneOfItsHitsAndLeavesTheCursor)
{
    selection.setAnchor(id(9));
    state.cursor = ids.at(9);
    // The band reaches from (5, 5) to (336, 306), over the first two columns of the first two
    // rows. It also covers the leftover frames of both hidden cards.
    selection.dragBand(QPointF(5, 5), centre(6), frames, ids, none, state);
    const Positions hits{0, 1, 5, 6};
    EXPECT_EQ(positions(selection.selection()), hits);
    // Which of the hits becomes the anchor is left open; it only has to be a card that is shown,
    // so a hidden one would fail here.
    EXPECT_TRUE(selection.anchor() && set(hits).contains(*selection.anchor()));
    EXPECT_EQ(position(state.cursor), 9);

    // No hit: the anchor stays where the last hit put it.
    const std::optional<QUuid> anchor = selection.anchor();
    // Continues the same drag, as endBand has not been called in between. Shrunk to (8, 8), the
    // band ends before the first card at 20.
    selection.dragBand(QPointF(5, 5), QPointF(8, 8), frames, ids, none, state);
    EXPECT_TRUE(selection.selection().isEmpty());
    EXPECT_EQ(selection.anchor(), anchor);
}

TEST_F(JournalSelectionTest, BandHitsTakeOnlyShownCardsThatWereLaidOut)
{
    const QSet<QUuid> shown(ids.cbegin(), ids.cend());
    Frames partial = frames;
    // Card 1 is still shown but has no frame, as if it had not been laid out yet.
    partial.remove(ids.at(1));

    struct Case
    {
        const char* name;
        Frames frames;
        QSet<QUuid> shown;
        QRectF band;
        QSet<QUuid> hits;
    };
    // The third case ends at x = 453, one point into card 2, which begins at 452. The fourth
    // starts exactly on the right edge of card 0 at 220 and ends at 230, before card 1 at 236.
    // QRectF::intersects asks for a real overlap and would miss that edge, as it would a band of
    // no height.
    const Case cases[] = {
        {"no shown entries, no hits", frames, {}, QRectF(0, 0, 2000, 2000), {}},
        {"frames of hidden entries are never hits",
         frames,
         shown,
         frameAt(0).adjusted(10, 10, -10, -10),
         {ids.at(0)}},
        {"two covered and one touched",
         frames,
         shown,
         QRectF(frameAt(0).topLeft(), QPointF(frameAt(2).left() + 1, frameAt(0).bottom())),
         {ids.at(0), ids.at(1), ids.at(2)}},
        {"an edge that only touches counts",
         frames,
         shown,
         QRectF(QPointF(frameAt(0).right(), 40), QSizeF(10, 10)),
         {ids.at(0)}},
        {"a card without a frame is not caught",
         partial,
         shown,
         QRectF(frameAt(0).topLeft(), frameAt(2).bottomRight()),
         {ids.at(0), ids.at(2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Frames hits = JournalSelection::bandHits(c.frames, c.shown, c.band);
        const QList<QUuid> keys = hits.keys();
        // Compared as ids and not as positions, so that a hidden card among the hits would be
        // noticed.
        EXPECT_EQ(QSet<QUuid>(keys.cbegin(), keys.cend()), c.hits);
        // The hits come with their frames, which must be the ones passed in.
        for (auto hit = hits.cbegin(); hit != hits.cend(); ++hit)
            EXPECT_EQ(hit.value(), c.frames.value(hit.key()));
    }
}

TEST_F(JournalSelectionTest, ArrowKeysMoveThroughTheGrid)
{
    struct Case
    {
        const char* name;
        Positions before;
        int anchor;
        // -1 for no cursor and -2 for one on a hidden card; the anchor uses the same two values.
        int cursor;
        Move direction;
        Qt::KeyboardModifiers modifiers;
        Positions after;
        int anchorAfter;
        int target;
    };
    // The move starts from the cursor, failing that from the anchor, failing that from the first
    // selected card, and with none of them it picks card 0. Down from 9 would lead to 14 and stops
    // at 12, the last card. Up from 12 goes back five to 7, the width of the row above; counting
    // the three cards of its own row would lead to 9.
    const Case cases[] = {
        {"nothing selected: Down selects the first card", {}, -1, -1, Move::down, none, {0}, 0, 0},
        {"nothing selected: Up selects the first card", {}, -1, -1, Move::up, none, {0}, 0, 0},
        {"nothing selected: Left with Shift selects the first card",
         {},
         -1,
         -1,
         Move::left,
         shift,
         {0},
         0,
         0},
        {"nothing selected: Right selects the first card", {}, -1, -1, Move::right, none, {0}, 0, 0},
        {"Down from 9 stops on the last card", {9}, 9, 9, Move::down, none, {12}, 12, 12},
        {"Up from the partly filled last row uses the row before", {12}, 12, 12, Move::up, none, {7}, 7, 7},
        {"Up from 11", {11}, 11, 11, Move::up, none, {6}, 6, 6},
        {"Up in the first row stays", {3}, 3, 3, Move::up, none, {3}, 3, 3},
        {"Down from 2", {2}, 2, 2, Move::down, none, {7}, 7, 7},
        {"Right wraps to the next row", {4}, 4, 4, Move::right, none, {5}, 5, 5},
        {"Left wraps to the row before", {5}, 5, 5, Move::left, none, {4}, 4, 4},
        {"Left at the start stays", {0}, 0, 0, Move::left, none, {0}, 0, 0},
        {"Right at the end stays", {12}, 12, 12, Move::right, none, {12}, 12, 12},
        {"the cursor decides over the anchor", {1}, 1, 8, Move::right, none, {9}, 9, 9},
        {"a hidden cursor falls back to the anchor", {1}, 1, -2, Move::right, none, {2}, 2, 2},
        {"no cursor and no anchor: the first selected card", {4, 10}, -1, -1, Move::down, none, {9}, 9, 9},
        {"Shift-Down extends from the anchor and replaces the rest",
         {2, 11},
         2,
         2,
         Move::down,
         shift,
         {2, 3, 4, 5, 6, 7},
         2,
         7},
        {"Shift-Up extends backwards from the anchor", {8}, 8, 8, Move::up, shift, {3, 4, 5, 6, 7, 8}, 8, 3},
        {"Shift with a hidden anchor is a plain move", {4}, -2, 4, Move::right, shift, {5}, 5, 5},
        {"Ctrl is not looked at", {4}, 4, 4, Move::right, ctrl, {5}, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selection.setSelection(set(c.before));
        // -2 stands for an id the search hides.
        selection.setAnchor(c.anchor == -2 ? std::optional<QUuid>(hiddenA) : id(c.anchor));
        state = {};
        state.cursor = c.cursor == -2 ? std::optional<QUuid>(hiddenB) : id(c.cursor);
        selection.move(c.direction, ids, frames, c.modifiers, state);
        EXPECT_EQ(positions(selection.selection()), c.after);
        // A Shift move keeps the anchor while the cursor goes on: from 2 downwards the anchor
        // stays 2, the cursor becomes 7, and the cards between them are selected.
        EXPECT_EQ(position(selection.anchor()), c.anchorAfter);
        EXPECT_EQ(position(state.cursor), c.target);
        // Unlike a click, a move asks for its target to be scrolled into view. Taking the request
        // also clears it for the next case.
        EXPECT_EQ(position(selection.takeReveal()), c.target);
    }
}

TEST_F(JournalSelectionTest, ColumnsComeFromTheFramesOfTheRow)
{
    // Without frames every row counts one card, so Down is the next card.
    selection.setSelection(set({3}));
    selection.setAnchor(id(3));
    // The empty frames are those of a grid that has not been laid out. Down goes from 3 to 4 here,
    // where the full grid would lead to 8.
    selection.move(Move::down, ids, {}, none, state);
    EXPECT_EQ(positions(selection.selection()), Positions{4});

    // Cards in a row whose tops differ by less than a point are one row.
    Frames ragged = frames;
    // Moves the top by 0.6, still within the same row.
    ragged[ids.at(1)].translate(0, 0.6);
    EXPECT_EQ(JournalSelection::rowCount(0, ids, ragged), 5);
    // Now 1.2 off in all, so card 1 no longer counts. Cards 2 to 4 after it still do, which gives
    // 4: the count does not end at the first card that is out of line.
    ragged[ids.at(1)].translate(0, 0.6);
    EXPECT_EQ(JournalSelection::rowCount(0, ids, ragged), 4);
    // Positions before the first and after the last card count as a row of one, so a step taken
    // from the result is never zero.
    EXPECT_EQ(JournalSelection::rowCount(-1, ids, frames), 1);
    EXPECT_EQ(JournalSelection::rowCount(13, ids, frames), 1);
}

TEST_F(JournalSelectionTest, NoMoveWithoutEntries)
{
    // The selected entry is hidden and the displayed list empty, so the move has no target. It
    // must leave the selection alone, without a signal or a reveal.
    selection.setSelection({hiddenA});
    QSignalSpy changes(&selection, &JournalSelection::selectionChanged);
    selection.move(Move::down, {}, frames, none, state);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(selection.reveal().has_value());
}

TEST_F(JournalSelectionTest, WindowOperations)
{
    // Only the first four cards count as visible here, although all thirteen have rows in the
    // model. What these operations go by is the list they are given.
    const QList<QUuid> visible = ids.mid(0, 4);

    selection.setSelection({ids.at(1), hiddenA});
    selection.setAnchor(hiddenA);
    // Replaces the selection instead of adding to it, so the hidden entry drops out, while the
    // anchor stays even though it is hidden.
    selection.selectAll(visible);
    EXPECT_EQ(positions(selection.selection()), (Positions{0, 1, 2, 3}));
    EXPECT_FALSE(selection.selection().contains(hiddenA));
    EXPECT_EQ(selection.anchor(), hiddenA);

    selection.setSelection({ids.at(1), ids.at(7), hiddenA});
    // Card 7 goes although it has a row, because it is not in the visible list.
    selection.pruneTo(visible);
    EXPECT_EQ(positions(selection.selection()), Positions{1});

    struct Case
    {
        const char* name;
        QSet<QUuid> selected;
        std::optional<QUuid> anchor;
        std::optional<QUuid> focused;
    };
    // The first selected one is meant in display order: with 3 and 1 selected the answer is 1. A
    // set has no order of its own, so the visible list must provide it.
    const Case cases[] = {
        {"nothing selected", {}, ids.at(2), std::nullopt},
        {"the anchor when it is selected and visible",
         {ids.at(1), ids.at(2), ids.at(3)},
         ids.at(2),
         ids.at(2)},
        {"the first selected one when the anchor is not selected",
         {ids.at(3), ids.at(1)},
         ids.at(0),
         ids.at(1)},
        {"the first selected one when the anchor is hidden", {ids.at(3), hiddenA}, hiddenA, ids.at(3)},
        {"selected entries that are all hidden", {hiddenA, ids.at(9)}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selection.setSelection(c.selected);
        selection.setAnchor(c.anchor);
        EXPECT_EQ(selection.focusedEntry(visible), c.focused);
    }

    selection.setSelection({ids.at(1), ids.at(2)});
    // For a card within the selection the menu applies to the whole selection, for one outside it
    // to that card alone.
    EXPECT_EQ(selection.menuTargets(ids.at(2)), (QSet<QUuid>{ids.at(1), ids.at(2)}));
    EXPECT_EQ(selection.menuTargets(ids.at(5)), QSet<QUuid>{ids.at(5)});
}

TEST_F(JournalSelectionTest, SignalsOnlyOnChangeAndTheRevealIsTakenOnce)
{
    QSignalSpy selectionChanges(&selection, &JournalSelection::selectionChanged);
    QSignalSpy anchorChanges(&selection, &JournalSelection::anchorChanged);
    QSignalSpy revealChanges(&selection, &JournalSelection::revealChanged);

    selection.click(ids.at(2), ids, none, state);
    // The second click changes neither selection nor anchor, so both counts must stay at one.
    selection.click(ids.at(2), ids, none, state);
    EXPECT_EQ(selectionChanges.count(), 1);
    EXPECT_EQ(anchorChanges.count(), 1);

    selection.setReveal(ids.at(4));
    EXPECT_EQ(revealChanges.count(), 1);
    EXPECT_EQ(selection.takeReveal(), ids.at(4));
    // Taking the reveal clears it, and that is a change as well. The next take finds nothing and
    // stays silent.
    EXPECT_EQ(revealChanges.count(), 2);
    EXPECT_FALSE(selection.takeReveal().has_value());
    EXPECT_EQ(revealChanges.count(), 2);
}

TEST_F(JournalSelectionTest, TheSelectionModelHoldsTheRowsAndTheIdsWithoutARow)
{
    // The model that views share with the selection, used directly from here on as a view would
    // use it.
    QItemSelectionModel& rows = selection.selectionModel();
    QSignalSpy changes(&selection, &JournalSelection::selectionChanged);
    const auto selectedRows = [&] {
        Positions result;
        for (const QModelIndex& index : rows.selectedRows())
            result.push_back(index.row());
        // A selection model does not promise its rows in any order.
        std::sort(result.begin(), result.end());
        return result;
    };

    // Ids without a row stay in the selection beside the selected rows.
    selection.setSelection({ids.at(1), ids.at(4), hiddenA});
    EXPECT_EQ(selectedRows(), (Positions{1, 4}));
    EXPECT_EQ(selection.selection(), (QSet<QUuid>{ids.at(1), ids.at(4), hiddenA}));
    // Two rows and an id without a row go in by one call and must be announced as one change.
    EXPECT_EQ(changes.count(), 1);

    // A view's plain click selects in the same model and replaces them too.
    rows.select(model.index(2, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(positions(selection.selection()), Positions{2});
    EXPECT_FALSE(selection.isSelected(hiddenA));
    EXPECT_EQ(changes.count(), 2);
    // A view's Ctrl-click adds to them.
    selection.setSelection({ids.at(2), hiddenA});
    // Toggle touches only the row it names, so card 2 and the hidden id both stay.
    rows.select(model.index(6, 0), QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
    EXPECT_EQ(selection.selection(), (QSet<QUuid>{ids.at(2), ids.at(6), hiddenA}));

    // A row that leaves the model stays selected as its id, and its row is selected again when
    // it comes back; neither is a change of the selection.
    selection.setSelection({ids.at(3), ids.at(5)});
    changes.clear();
    // takeRow hands the items to the caller, and insertRow gives them back to the model. In
    // between, card 5 sits in row 4 and card 3 is held by its id alone.
    const QList<QStandardItem*> taken = model.takeRow(3);
    EXPECT_EQ(selection.selection(), (QSet<QUuid>{ids.at(3), ids.at(5)}));
    model.insertRow(3, taken);
    EXPECT_EQ(selectedRows(), (Positions{3, 5}));
    EXPECT_EQ(changes.count(), 0);
}

TEST(JournalSelectionResetTest, AResetKeepsTheSelectionAlsoWithAViewOverTheModel)
{
    QList<QUuid> ids;
    for (int i = 0; i < 4; ++i)
        ids << QUuid::createUuid();
    ResettingModel model;
    model.setIds(ids);
    // Declared after the model and before the view, so it outlives the view that uses its
    // selection model.
    JournalSelection selection(model);
    // A view resets its selection model once more after the model has reset.
    QListView view;
    // setModel gives the view a selection model of its own, so the shared one has to be set after
    // it. The view does not delete the one it had before, hence the delete.
    view.setModel(&model);
    QItemSelectionModel* own = view.selectionModel();
    view.setSelectionModel(&selection.selectionModel());
    delete own;

    struct Case
    {
        const char* name;
        QList<QUuid> after;
        // How many of the two selected ids still have a row after the reset.
        int selectedRows;
    };
    // In the new order the ids of cards 1 and 3 sit in rows 2 and 0, so selecting the old row
    // numbers again would pick the wrong cards.
    const Case cases[] = {
        {"the same rows in a new order", {ids.at(3), ids.at(2), ids.at(1), ids.at(0)}, 2},
        {"one selected row gone", {ids.at(0), ids.at(2), ids.at(3)}, 1},
        {"no row left", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings back all four rows, which the case before may have removed, so that both ids have
        // a row when they are selected.
        model.setIds(ids);
        selection.setSelection({ids.at(1), ids.at(3)});
        // Created only after the selection has been set, so it counts nothing but what the reset
        // causes.
        QSignalSpy changes(&selection, &JournalSelection::selectionChanged);
        model.setIds(c.after);
        // Both ids stay selected even where one row or all of them are gone; only the number of
        // selected rows goes down.
        EXPECT_EQ(selection.selection(), (QSet<QUuid>{ids.at(1), ids.at(3)}));
        EXPECT_EQ(selection.selectionModel().selectedRows().size(), c.selectedRows);
        EXPECT_EQ(changes.count(), 0);
    }
}

} // namespace
