/*
 * Keeps a set of selected entry ids on top of Qt's row-based selection model, and turns clicks,
 * band drags and arrow keys into changes of it. The grid's rules work out a new set and pass it to
 * setSelection(), which splits it into rows and ids without a row. The table changes the selection
 * model directly. Both ways end in readSelection(), which rebuilds the set and emits only when it
 * differs. When rows leave, arrive or are reset, ids move between the rows and `unlisted`, so the
 * set itself survives.
 */
#include "JournalSelection.h"

#include "ui/journal/JournalEntriesModel.h"

#include <QItemSelectionModel>
#include <QtMath>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

bool extendsRange(Qt::KeyboardModifiers modifiers)
{
    return modifiers.testFlag(Qt::ShiftModifier);
}

bool toggles(Qt::KeyboardModifiers modifiers)
{
    return modifiers.testFlag(Qt::ControlModifier);
}

// The ids from position a to position b, inclusive, in either order.
QSet<QUuid> range(const QList<QUuid>& ids, qsizetype a, qsizetype b)
{
    // Both positions must lie within the list, which the callers check first. Positions 4 and 2
    // give the ids at 2, 3 and 4.
    QSet<QUuid> result;
    for (qsizetype i = std::min(a, b); i <= std::max(a, b); ++i)
        result.insert(ids.at(i));
    return result;
}

QUuid idAt(const QAbstractItemModel& model, int row)
{
    return model.index(row, 0).data(JournalEntriesModel::IdRole).toUuid();
}

} // namespace

// The selection model of the Journal's views, with the selected ids that no row shows. A selection
// that starts afresh replaces those ids as well: a plain click in the table, or setSelection, which
// hands over the ids without a row that its selection keeps.
class JournalSelectionModel : public QItemSelectionModel
{
public:
    using QItemSelectionModel::QItemSelectionModel;
    using QItemSelectionModel::select;

    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override
    {
        // Compared before the swap below, which overwrites one side and empties the other.
        const bool replaced = command.testFlag(Clear) && unlisted != nextUnlisted;
        // Must come before the base call: that one emits selectionChanged, and readSelection()
        // then reads `unlisted`. `nextUnlisted` is empty unless setSelection() or reset() has just
        // filled it, so a plain click in the table drops the ids without a row.
        if (command.testFlag(Clear))
            unlisted = std::exchange(nextUnlisted, {});
        QItemSelectionModel::select(selection, command);
        // The rows alone tell nothing when only these ids went.
        if (replaced && changed)
            changed();
    }

    // A reset of the model drops every row, and so does each view over it as it resets: the
    // selection waits as ids without a row meanwhile and selects the rows it finds afterwards.
    void reset() override
    {
        // Taken from the last reading, because the rows of a model that was reset no longer lead
        // to the old ids.
        nextUnlisted = selectedIds();
        QItemSelectionModel::reset();
        // Without a selected row nothing was cleared, and the ids are added here.
        unlisted.unite(std::exchange(nextUnlisted, {}));
        afterReset();
    }

    // Selected ids that match no row.
    QSet<QUuid> unlisted;
    // What the next clearing selection leaves as `unlisted`.
    QSet<QUuid> nextUnlisted;
    // The selection's hooks: what is selected, as ids; `unlisted` changed; the model was reset.
    std::function<QSet<QUuid>()> selectedIds;
    std::function<void()> changed;
    std::function<void()> afterReset;
};

JournalSelection::JournalSelection(QAbstractItemModel& model, QObject* parent)
    : QObject(parent), m_model(model)
{
    // Connected before the selection model is made, so that this runs before it lets go of the rows:
    // their ids stay selected while no row shows them.
    connect(&m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { keepRows(first, last); });

    m_selectionModel = new JournalSelectionModel(&m_model, this);
    // Set only after construction, which is why select() tests `changed` before calling it.
    m_selectionModel->selectedIds = [this] { return m_selection; };
    m_selectionModel->changed = [this] { readSelection(); };
    m_selectionModel->afterReset = [this] { reselect(); };
    // Covers changes of rows, while the `changed` hook covers changes of `unlisted` alone. When
    // both fire, the second reading finds nothing new.
    connect(m_selectionModel, &QItemSelectionModel::selectionChanged, this, &JournalSelection::readSelection);

    // Ids whose row comes (back) into the model select it again.
    connect(&m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                if (m_selectionModel->unlisted.isEmpty())
                    return;
                QItemSelection rows;
                for (int row = first; row <= last; ++row) {
                    // The id leaves `unlisted` just before its row is selected below, so the next
                    // reading finds the same set and nothing is emitted.
                    if (m_selectionModel->unlisted.remove(idAt(m_model, row)))
                        rows.select(m_model.index(row, 0), m_model.index(row, 0));
                }
                if (!rows.isEmpty())
                    m_selectionModel->select(rows, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            });
}

QItemSelectionModel& JournalSelection::selectionModel() const
{
    return *m_selectionModel;
}

QHash<QUuid, int> JournalSelection::rowsById() const
{
    // Built anew on each call with one pass over the model, so that looking up a large selection
    // does not search the rows once per id.
    QHash<QUuid, int> rows;
    const int count = m_model.rowCount();
    rows.reserve(count);
    for (int row = 0; row < count; ++row)
        rows.insert(idAt(m_model, row), row);
    return rows;
}

void JournalSelection::keepRows(int first, int last)
{
    // Runs while the rows still exist. The selection model then drops them and reports it, and
    // readSelection() finds their ids in `unlisted`, so the set stays as it was.
    for (int row = first; row <= last; ++row) {
        if (m_selectionModel->isRowSelected(row))
            m_selectionModel->unlisted.insert(idAt(m_model, row));
    }
}

void JournalSelection::reselect()
{
    const QHash<QUuid, int> rows = rowsById();
    QList<int> listed;
    // The loop header has no step because erase() already returns the next element. Ids that still
    // have no row stay for a later insert or reset.
    for (auto id = m_selectionModel->unlisted.begin(); id != m_selectionModel->unlisted.end();) {
        const auto row = rows.constFind(*id);
        if (row == rows.cend()) {
            ++id;
            continue;
        }
        listed.append(*row);
        id = m_selectionModel->unlisted.erase(id);
    }
    // Adds without the Clear flag, so the ids left in `unlisted` are not dropped.
    m_selectionModel->select(rowRanges(listed), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    readSelection();
}

QItemSelection JournalSelection::rowRanges(QList<int> rows) const
{
    // Runs of neighbouring rows make one range each: Select All is one range, however long the list.
    std::sort(rows.begin(), rows.end());
    QItemSelection ranges;
    // Rows 7, 2, 3 and 4 become the ranges 2 to 4 and 7 to 7. Comparing with "at most one more"
    // also lets a repeated row join its run. The ranges cover column 0, and the callers' Rows flag
    // widens them to whole rows.
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype end = i;
        while (end + 1 < rows.size() && rows.at(end + 1) <= rows.at(end) + 1)
            ++end;
        ranges.append(QItemSelectionRange(m_model.index(rows.at(i), 0), m_model.index(rows.at(end), 0)));
        i = end + 1;
    }
    return ranges;
}

void JournalSelection::readSelection()
{
    QSet<QUuid> ids = m_selectionModel->unlisted;
    for (const QItemSelectionRange& range : m_selectionModel->selection()) {
        if (!range.isValid())
            continue;
        for (int row = range.top(); row <= range.bottom(); ++row)
            ids.insert(idAt(m_model, row));
    }
    // One change can lead here several times, through the signal, the hook and the direct call in
    // setSelection(). Only the first reading that differs gets past this.
    if (ids == m_selection)
        return;
    m_selection = ids;
    Q_EMIT selectionChanged();
}

void JournalSelection::setSelection(const QSet<QUuid>& selection)
{
    if (selection == m_selection)
        return;
    // With A in row 0, B in row 1 and C in no row, rows 0 and 1 are selected as one range and C
    // goes to `unlisted`.
    const QHash<QUuid, int> rows = rowsById();
    QList<int> listed;
    QSet<QUuid> unlisted;
    for (const QUuid& id : selection) {
        const auto row = rows.constFind(id);
        if (row != rows.cend())
            listed.append(*row);
        else
            unlisted.insert(id);
    }
    // Has to be set right before the clearing select() below, which moves it into `unlisted`.
    m_selectionModel->nextUnlisted = unlisted;
    m_selectionModel->select(rowRanges(listed),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    readSelection();
}

void JournalSelection::setAnchor(const std::optional<QUuid>& anchor)
{
    if (anchor == m_anchor)
        return;
    m_anchor = anchor;
    Q_EMIT anchorChanged();
}

void JournalSelection::setReveal(const std::optional<QUuid>& reveal)
{
    if (reveal == m_reveal)
        return;
    m_reveal = reveal;
    Q_EMIT revealChanged();
}

std::optional<QUuid> JournalSelection::takeReveal()
{
    // Clearing the request lets the same entry be asked for again, since setReveal() ignores a
    // value equal to the current one. It also emits revealChanged a second time, now with no
    // entry, so receivers must accept an empty request.
    const std::optional<QUuid> reveal = m_reveal;
    setReveal(std::nullopt);
    return reveal;
}

void JournalSelection::selectAll(const QList<QUuid>& visible)
{
    setSelection(QSet<QUuid>(visible.cbegin(), visible.cend()));
}

void JournalSelection::pruneTo(const QList<QUuid>& visible)
{
    const QSet<QUuid> shown(visible.cbegin(), visible.cend());
    // Works on a copy, because intersect() changes its set in place and setSelection() compares
    // against m_selection.
    setSelection(QSet<QUuid>(m_selection).intersect(shown));
}

std::optional<QUuid> JournalSelection::focusedEntry(const QList<QUuid>& visible) const
{
    // The anchor can lie outside the selection: a Ctrl-click that deselects a card still makes it
    // the anchor.
    if (m_anchor && m_selection.contains(*m_anchor) && visible.contains(*m_anchor))
        return m_anchor;
    for (const QUuid& id : visible) {
        if (m_selection.contains(id))
            return id;
    }
    return std::nullopt;
}

QSet<QUuid> JournalSelection::menuTargets(const QUuid& card) const
{
    return m_selection.contains(card) ? m_selection : QSet<QUuid>{card};
}

void JournalSelection::click(const QUuid& id, const QList<QUuid>& ids, Qt::KeyboardModifiers modifiers,
                             GridState& state)
{
    state.cursor = id;
    // With cards A to E and the anchor on B, Shift-click on D selects B, C and D, and a further
    // Shift-click on A selects A and B. The early return leaves the anchor in place for that. If
    // the anchor is not among the visible ids, the click counts as a plain or Ctrl click and sets
    // a new one.
    if (extendsRange(modifiers) && m_anchor) {
        const qsizetype a = ids.indexOf(*m_anchor);
        const qsizetype b = ids.indexOf(id);
        if (a >= 0 && b >= 0) {
            QSet<QUuid> selection = range(ids, a, b);
            if (toggles(modifiers))
                selection.unite(m_selection);
            setSelection(selection);
            return;
        }
    }
    if (toggles(modifiers)) {
        QSet<QUuid> selection = m_selection;
        if (!selection.remove(id))
            selection.insert(id);
        setSelection(selection);
    } else {
        setSelection({id});
    }
    setAnchor(id);
}

void JournalSelection::clickBackground(Qt::KeyboardModifiers modifiers)
{
    // The anchor stays, so a later Shift-click still measures its range from it.
    if (!extendsRange(modifiers) && !toggles(modifiers))
        setSelection({});
}

void JournalSelection::dragBand(const QPointF& start, const QPointF& current, const Frames& frames,
                                const QList<QUuid>& ids, Qt::KeyboardModifiers modifiers, GridState& state)
{
    // The absence of a band marks the start of a drag. The base is fixed here, and each change
    // rebuilds the selection from it, so cards the band has left are dropped again: with base A, a
    // band that reaches B and C and then shrinks to B leaves A and B.
    if (!state.band)
        state.bandBase = extendsRange(modifiers) || toggles(modifiers) ? m_selection : QSet<QUuid>();
    state.band = bandRect(start, current);

    const Frames hits = bandHits(frames, QSet<QUuid>(ids.cbegin(), ids.cend()), *state.band);
    QSet<QUuid> selection = state.bandBase;
    std::optional<QUuid> last;
    for (auto hit = hits.cbegin(); hit != hits.cend(); ++hit) {
        selection.insert(hit.key());
        last = hit.key();
    }
    setSelection(selection);
    // Any card the band touches will do as the anchor; the last one the hit map yields is as good
    // as another.
    if (last)
        setAnchor(last);
}

void JournalSelection::endBand(GridState& state)
{
    // Lets the next dragBand() take a fresh base. The old bandBase may stay, as it is overwritten
    // then.
    state.band.reset();
}

void JournalSelection::move(Move direction, const QList<QUuid>& ids, const Frames& frames,
                            Qt::KeyboardModifiers modifiers, GridState& state)
{
    if (ids.isEmpty())
        return;
    // The starting card is the cursor, else the anchor, else the first selected card in display
    // order. Each is passed over when it is not visible.
    qsizetype current = -1;
    if (state.cursor)
        current = ids.indexOf(*state.cursor);
    if (current < 0 && m_anchor)
        current = ids.indexOf(*m_anchor);
    if (current < 0) {
        const auto first = std::find_if(ids.cbegin(), ids.cend(),
                                        [this](const QUuid& id) { return m_selection.contains(id); });
        if (first != ids.cend())
            current = first - ids.cbegin();
    }
    // With no starting point, any arrow key selects the first card, and Shift is ignored.
    if (current < 0) {
        moveTo(ids.first(), ids, false, state);
        return;
    }

    // Seven cards in rows of three: from position 6 its own row counts 1 and the row of position 5
    // counts 3, so there are three columns and Up goes to position 3. In the first row the
    // position before is negative, for which rowCount() gives 1.
    const int c = int(current);
    const int rowAtCurrent = rowCount(c, ids, frames);
    // The row before decides on a partly filled last row.
    const int columns = std::max({rowAtCurrent, rowCount(c - rowAtCurrent, ids, frames), 1});
    moveTo(ids.at(target(direction, c, int(ids.size()), columns)), ids, extendsRange(modifiers), state);
}

void JournalSelection::moveTo(const QUuid& target, const QList<QUuid>& ids, bool extend, GridState& state)
{
    const qsizetype to = ids.indexOf(target);
    // When extending, the anchor stays and only the cursor moves, so ranges can shrink again: from
    // B, Shift+Right twice selects B to D, and Shift+Left then leaves B and C. Without a visible
    // anchor the target is selected alone and becomes the anchor.
    const qsizetype from = extend && m_anchor ? ids.indexOf(*m_anchor) : -1;
    if (extend && from >= 0 && to >= 0) {
        setSelection(range(ids, from, to));
    } else {
        setSelection({target});
        setAnchor(target);
    }
    state.cursor = target;
    setReveal(target);
}

JournalSelection::Frames JournalSelection::bandHits(const Frames& frames, const QSet<QUuid>& shown,
                                                    const QRectF& band)
{
    Frames hits;
    for (auto frame = frames.cbegin(); frame != frames.cend(); ++frame) {
        // Frames of entries outside `shown` are passed over, so a card filtered out of the list
        // cannot be caught.
        if (shown.contains(frame.key()) && intersects(frame.value(), band))
            hits.insert(frame.key(), frame.value());
    }
    return hits;
}

bool JournalSelection::intersects(const QRectF& a, const QRectF& b)
{
    // Compared by hand because QRectF::intersects() is false for a rectangle without width or
    // height, and a band dragged straight across has no height.
    const QRectF p = a.normalized();
    const QRectF q = b.normalized();
    return p.left() <= q.right() && q.left() <= p.right() && p.top() <= q.bottom() && q.top() <= p.bottom();
}

QRectF JournalSelection::bandRect(const QPointF& start, const QPointF& current)
{
    // Works for a drag in any direction: from (50, 40) to (20, 70) gives the corner (20, 40) and a
    // size of 30 by 30.
    return QRectF(QPointF(std::min(start.x(), current.x()), std::min(start.y(), current.y())),
                  QSizeF(qAbs(current.x() - start.x()), qAbs(current.y() - start.y())));
}

int JournalSelection::rowCount(int position, const QList<QUuid>& ids, const Frames& frames)
{
    if (position < 0 || position >= ids.size())
        return 1;
    const auto own = frames.constFind(ids.at(position));
    if (own == frames.cend())
        return 1;
    const qreal top = own->top();
    int count = 0;
    for (const QUuid& id : ids) {
        const auto frame = frames.constFind(id);
        // Tops of 100.0 and 100.4 count as one row, 100.0 and 101.0 do not. The card itself is
        // counted too.
        if (frame != frames.cend() && qAbs(frame->top() - top) < 1.0)
            ++count;
    }
    return count;
}

int JournalSelection::target(Move direction, int current, int count, int columns)
{
    switch (direction) {
    case Move::up:
        // In the first row Up stays put instead of jumping to the first card.
        return current - columns >= 0 ? current - columns : current;
    case Move::down:
        // Eight cards in three columns: Down from 4 would be 7, and from 6 it would be 9, which is
        // held to the last position, 7.
        return std::min(current + columns, count - 1);
    case Move::left:
        return std::max(current - 1, 0);
    case Move::right:
        break;
    }
    // Right ends here. Left and Right step through the list, so Right from the end of one row goes
    // to the start of the next.
    return std::min(current + 1, count - 1);
}
