#pragma once

// The Journal window's selection: the set of selected entry ids, the anchor (the fixed end of Shift
// ranges) and the request to scroll an entry into view. The window owns one; its grid, table and
// inspectors read it and change it through the calls below, and follow its signals.
//
// The selected entries are held by one QItemSelectionModel over the window's entries model, the
// one the table uses as its own, so the table's clicks and keys and the grid's rules below change
// the same selection and nothing is copied between views. The ids are read from the model's
// IdRole. An id can be selected while no row shows it (a selection request for an entry that is
// gone, a row leaving the model as the Journal changes): the selection model keeps such ids beside
// its rows and selects their row again should one appear, until a selection that clears replaces
// them. `selection()` is read from it, so it is the selection model's rows and those ids together.
//
// It also holds the grid's selection rules, apart from any widget so that they can be tested with
// tables of clicks and keys: a click, Ctrl-click and Shift-click with the anchor, the rubber band
// (added to what was selected when Shift or Ctrl was held as it started), the arrow keys in a grid
// whose columns are read from the cards' frames, Select All and pruning to the visible entries.
// The grid's own part of that state (the keyboard cursor and the band) lives in GridState, which
// the grid keeps and starts afresh each time it is shown.
//
// Every rule takes the ids of the visible entries in display order; ids that are selected but not
// visible may stay in the selection (they count in the subtitle, nothing else shows them).

#include <QHash>
#include <QItemSelection>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QUuid>

#include <optional>

class QAbstractItemModel;
class QItemSelectionModel;
class JournalSelectionModel;

class JournalSelection : public QObject
{
    Q_OBJECT

public:
    enum class Move {
        up,
        down,
        left,
        right,
    };

    // The grid's own state beside the window's selection.
    struct GridState
    {
        // The keyboard position: the entry last clicked or moved to. It may name an entry that is
        // no longer visible; moves then start from the anchor, then from the selection.
        std::optional<QUuid> cursor;
        // The selection that band hits are added to, taken when a band starts.
        QSet<QUuid> bandBase;
        // The band while one is being dragged, in the grid's content coordinates.
        std::optional<QRectF> band;
    };

    // The cards' frames in the grid's content coordinates (they scroll with the content).
    using Frames = QHash<QUuid, QRectF>;

    // A press that moves less than this is a click, not a band.
    static constexpr qreal bandThreshold = 3.0;

    // Selects rows of `model`, whose IdRole holds each row's entry id.
    explicit JournalSelection(QAbstractItemModel& model, QObject* parent = nullptr);

    // The one selection model: item views over the same model take it as theirs.
    QItemSelectionModel& selectionModel() const;

    const QSet<QUuid>& selection() const { return m_selection; }
    void setSelection(const QSet<QUuid>& selection);
    bool isSelected(const QUuid& id) const { return m_selection.contains(id); }

    std::optional<QUuid> anchor() const { return m_anchor; }
    void setAnchor(const std::optional<QUuid>& anchor);

    // An entry the grid or the table is to scroll into view. The view that shows it takes it at
    // once (takeReveal) and scrolls on the next turn of the event loop.
    std::optional<QUuid> reveal() const { return m_reveal; }
    void setReveal(const std::optional<QUuid>& reveal);
    std::optional<QUuid> takeReveal();

    // The window's operations.
    // The selection becomes exactly the visible ids; the anchor stays.
    void selectAll(const QList<QUuid>& visible);
    // Keeps only the visible ids.
    void pruneTo(const QList<QUuid>& visible);
    // The entry Space and Preview open: the anchor when it is selected and visible, else the first
    // selected entry in visible order.
    std::optional<QUuid> focusedEntry(const QList<QUuid>& visible) const;
    // What a card's context menu acts on: the selection when it holds the card, else the card alone.
    QSet<QUuid> menuTargets(const QUuid& card) const;

    // The grid's rules. `ids` are the visible ids in display order.
    // A click on a card.
    void click(const QUuid& id, const QList<QUuid>& ids, Qt::KeyboardModifiers modifiers, GridState& state);
    // A click on the empty area: clears the selection unless Shift or Ctrl is held.
    void clickBackground(Qt::KeyboardModifiers modifiers);
    // Each change of a band drag from `start` to `current`. The modifiers count only on the first
    // change of a drag (when the state has no band yet).
    void dragBand(const QPointF& start, const QPointF& current, const Frames& frames, const QList<QUuid>& ids,
                  Qt::KeyboardModifiers modifiers, GridState& state);
    void endBand(GridState& state);
    // An arrow key.
    void move(Move direction, const QList<QUuid>& ids, const Frames& frames, Qt::KeyboardModifiers modifiers,
              GridState& state);
    // Moves the cursor to `target`, selecting it, or the range from the anchor when extending;
    // asks for the target to be revealed.
    void moveTo(const QUuid& target, const QList<QUuid>& ids, bool extend, GridState& state);

    // The band hit test: the frames whose id is shown and whose rectangle meets the band, edges
    // that only touch included (a band of no height still catches what it crosses).
    static Frames bandHits(const Frames& frames, const QSet<QUuid>& shown, const QRectF& band);
    // Whether two rectangles meet, touching edges included.
    static bool intersects(const QRectF& a, const QRectF& b);
    // The rectangle spanned by two points.
    static QRectF bandRect(const QPointF& start, const QPointF& current);
    // How many cards share the row of the card at `position` (frames whose top differs by less than
    // one point); 1 when the position is outside the list or the card has no frame.
    static int rowCount(int position, const QList<QUuid>& ids, const Frames& frames);
    // The position an arrow key moves to from `current` in a list of `count` cards in rows of
    // `columns`.
    static int target(Move direction, int current, int count, int columns);

Q_SIGNALS:
    void selectionChanged();
    void anchorChanged();
    void revealChanged();

private:
    // The ids of the selected rows and the selected ids without a row, read anew after every change
    // of the selection model; emits selectionChanged when they differ from the last reading.
    void readSelection();
    // The rows of the model by entry id.
    QHash<QUuid, int> rowsById() const;
    // Keeps the ids of selected rows about to leave the model.
    void keepRows(int first, int last);
    // Selects the rows that the model has now of the selected ids without a row.
    void reselect();
    // The rows as ranges of neighbouring rows.
    QItemSelection rowRanges(QList<int> rows) const;

    QAbstractItemModel& m_model;
    JournalSelectionModel* m_selectionModel;
    // What the selection model held, as ids: what selection() returns.
    QSet<QUuid> m_selection;
    std::optional<QUuid> m_anchor;
    std::optional<QUuid> m_reveal;
};
