/*
 * Holds copies of the Journal's matching entries in m_entries and turns the Journal's signals into
 * the row signals Qt views expect. isShown() decides what gets in and lessThan() where it stands.
 * The row-wise handlers find places by binary search, so m_entries must be sorted by the current
 * m_sortOrder whenever insertionRow() runs. Changes to m_entries after construction sit between
 * the matching begin and end calls, or are followed by dataChanged. data() reads the copies,
 * except for the image paths, which it asks of the Journal.
 */
#include "JournalEntriesModel.h"

#include "engine/ShieldEngine.h"
#include "stores/Journal.h"
#include "ui/UiLog.h"
#include "ui/journal/JournalDates.h"
#include "ui/shared/SearchQuery.h"
#include "ui/shared/ThumbnailCache.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

JournalEntriesModel::JournalEntriesModel(ShieldEngine& engine, QObject* parent)
    : QAbstractTableModel(parent), m_engine(engine)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(QLocale().bcp47Name().toStdString(), status);
    m_collator.reset(
        icu::Collator::createInstance(U_SUCCESS(status) ? locale : icu::Locale::getRoot(), status));
    if (U_SUCCESS(status)) {
        // Secondary strength tells base letters and accents apart but not upper and lower case.
        // "shot" and "Shot" therefore compare equal and are ordered by the tie rule in lessThan().
        m_collator->setStrength(icu::Collator::SECONDARY);
        m_collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    } else {
        qCWarning(lcUi) << "No collator for the names; they sort by code point:" << u_errorName(status);
        // A null collator is what compareNames() tests for; it then compares the names with
        // QString, ignoring case.
        m_collator.reset();
    }

    const Journal& journal = engine.journal();
    // Insertions are handled after the fact and removals before it, because each handler looks up
    // the affected entries in the Journal by row.
    connect(&journal, &Journal::entriesInserted, this, &JournalEntriesModel::journalInserted);
    connect(&journal, &Journal::entriesAboutToBeRemoved, this, &JournalEntriesModel::journalAboutToRemove);
    connect(&journal, &Journal::entryChanged, this, &JournalEntriesModel::journalEntryChanged);
    connect(&journal, &Journal::entriesReset, this, [this] {
        beginResetModel();
        rebuild();
        endResetModel();
    });
    // This signal can also come when the number of entries is the same. The remembered count
    // filters those out: 12 entries before and after emit nothing, 12 and then 13 emit once.
    connect(&journal, &Journal::entriesChanged, this, [this] {
        const int count = int(m_engine.journal().entries().size());
        if (count != m_journalCount) {
            m_journalCount = count;
            Q_EMIT journalCountChanged();
        }
    });
    // No reset signals are needed here, since no view can be attached to the model during
    // construction.
    rebuild();
    m_journalCount = int(journal.entries().size());
}

// Applies the same rule as isShown(), but trims the query on each call. Change the two together,
// or callers of this one will disagree with the list.
bool JournalEntriesModel::matches(const QString& displayName, const QString& query)
{
    const QString trimmed = trimmedQuery(query);
    return trimmed.isEmpty() || displayName.contains(trimmed, Qt::CaseInsensitive);
}

void JournalEntriesModel::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    // The text as typed and the trimmed text are kept apart. Going from "cat" to "cat " changes
    // the property and emits queryChanged(), but the filter is the same, so the list is not
    // rebuilt and views keep their state.
    m_query = query;
    const QString trimmed = trimmedQuery(query);
    if (trimmed != m_trimmedQuery) {
        // Must be set before rebuild(), which filters by it through isShown().
        m_trimmedQuery = trimmed;
        beginResetModel();
        rebuild();
        endResetModel();
    }
    Q_EMIT queryChanged();
}

void JournalEntriesModel::setSortOrder(const JournalSortOrder& order)
{
    if (order == m_sortOrder)
        return;
    m_sortOrder = order;

    // One layout change, so that the views keep their persistent indexes (the table's current row).
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // A persistent index knows a row number, and the sort gives that number to another entry. The
    // ids are noted while the old rows still hold, and looked up again after the sort.
    const QModelIndexList before = persistentIndexList();
    QList<QUuid> beforeIds;
    beforeIds.reserve(before.size());
    for (const QModelIndex& index : before)
        beforeIds << m_entries.at(index.row()).id;
    std::sort(m_entries.begin(), m_entries.end(),
              [this](const JournalEntry& a, const JournalEntry& b) { return lessThan(a, b); });
    QModelIndexList after;
    after.reserve(before.size());
    // The column stays and the row is looked up by id. The sort neither adds nor drops entries, so
    // rowOf() finds each id. Its linear scan is run once for each persistent index, not for each
    // entry.
    for (qsizetype i = 0; i < before.size(); ++i)
        after << index(rowOf(beforeIds.at(i)), before.at(i).column());
    // Has to come before layoutChanged(), after which the views read their persistent indexes
    // again.
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    Q_EMIT sortOrderChanged();
}

// The counterpart of columnForSortOrder(): a column that gets a key here needs the way back there,
// or the header would mark the wrong column.
std::optional<JournalSortOrder> JournalEntriesModel::sortOrderForColumn(int column, Qt::SortOrder order)
{
    switch (column) {
    case NameColumn:
        return JournalSortOrder{JournalSortOrder::Key::displayName, order};
    case SecretsColumn:
        return JournalSortOrder{JournalSortOrder::Key::findingCount, order};
    case DateColumn:
        return JournalSortOrder{JournalSortOrder::Key::date, order};
    default:
        return std::nullopt;
    }
}

int JournalEntriesModel::columnForSortOrder(const JournalSortOrder& order)
{
    switch (order.key) {
    case JournalSortOrder::Key::displayName:
        return NameColumn;
    case JournalSortOrder::Key::findingCount:
        return SecretsColumn;
    case JournalSortOrder::Key::date:
        break;
    }
    return DateColumn;
}

void JournalEntriesModel::sort(int column, Qt::SortOrder order)
{
    if (const auto sortOrder = sortOrderForColumn(column, order))
        setSortOrder(*sortOrder);
}

// A linear scan of the shown entries, so an entry the search hides gives -1 even though the
// Journal holds it. If an id stands twice, the upper row wins.
int JournalEntriesModel::rowOf(const QUuid& id) const
{
    for (qsizetype row = 0; row < m_entries.size(); ++row) {
        if (m_entries.at(row).id == id)
            return int(row);
    }
    return -1;
}

// Returns a copy, which stays good after the list changes; the references from entryAt() and
// entries() do not promise that.
std::optional<JournalEntry> JournalEntriesModel::entry(const QUuid& id) const
{
    const int row = rowOf(id);
    if (row < 0)
        return std::nullopt;
    return m_entries.at(row);
}

QList<QUuid> JournalEntriesModel::ids() const
{
    QList<QUuid> ids;
    ids.reserve(m_entries.size());
    for (const JournalEntry& entry : m_entries)
        ids << entry.id;
    return ids;
}

// Reads the Journal directly. m_journalCount serves just to notice a change, and can lag behind
// this value until the Journal emits entriesChanged.
int JournalEntriesModel::journalCount() const
{
    return int(m_engine.journal().entries().size());
}

QString JournalEntriesModel::symbolName(RedactionState state)
{
    switch (state) {
    case RedactionState::partial:
        return QStringLiteral("shield.lefthalf.filled");
    case RedactionState::none:
        return QStringLiteral("arrow.uturn.backward.circle");
    case RedactionState::full:
        break;
    }
    return QStringLiteral("checkmark.shield.fill");
}

QString JournalEntriesModel::symbolName(CaptureSource source)
{
    switch (source) {
    case CaptureSource::clipboard:
        return QStringLiteral("doc.on.clipboard");
    case CaptureSource::demo:
        return QStringLiteral("testtube.2");
    case CaptureSource::imported:
        return QStringLiteral("square.and.arrow.down");
    case CaptureSource::file:
        break;
    }
    return QStringLiteral("photo");
}

// The revision is part of the key, so an entry with a new revision asks for a new thumbnail
// instead of finding the one cached for the old image.
QString JournalEntriesModel::thumbnailKey(const JournalEntry& entry)
{
    return ThumbnailCache::cleanVersionKey(entry.id, entry.revisionValue());
}

// A table has no rows below its cells, so Qt expects 0 for a valid parent. Returning the full
// count there would make the model look like an endless tree.
int JournalEntriesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int JournalEntriesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant JournalEntriesModel::data(const QModelIndex& index, int role) const
{
    // Turns away invalid indexes, those of another model and rows or columns out of range, so that
    // the at() below has a valid row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const JournalEntry& entry = m_entries.at(index.row());
    // The model's own roles are answered before the column is looked at. Qt's standard roles fall
    // through to the second switch, where the column decides.
    switch (role) {
    case IdRole:
        return entry.id;
    case DateRole:
        return entry.date;
    case DisplayNameRole:
        return entry.displayName;
    case FindingCountRole:
        return int(entry.secretCount());
    case ActiveFindingCountRole:
        return int(entry.coveredSecretCount());
    case RedactionStateRole:
        return QVariant::fromValue(entry.redactionState());
    case SourceRole:
        return QVariant::fromValue(entry.source);
    case RevisionRole:
        return entry.revisionValue();
    case CleanPathRole:
        return m_engine.journal().cleanImagePath(entry.id);
    case OriginalPathRole:
        return m_engine.journal().originalImagePath(entry.id);
    case ThumbnailKeyRole:
        return thumbnailKey(entry);
    case SummaryRole:
        return entry.summary();
    case EntryRole:
        return QVariant::fromValue(entry);
    case StateSymbolRole:
        return symbolName(entry.redactionState());
    case SourceSymbolRole:
        return symbolName(entry.source);
    default:
        break;
    }

    switch (index.column()) {
    case NameColumn:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return entry.displayName;
        break;
    case SecretsColumn:
        if (role == Qt::DisplayRole)
            return entry.summary();
        if (role == Qt::ToolTipRole) {
            QStringList titles;
            for (const Finding& finding : entry.findings)
                titles << finding.title;
            return titles.join(QStringLiteral(", "));
        }
        break;
    // The narrow columns cut their text short when the list is narrow: the tooltip says it whole.
    case StatusColumn:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return title(entry.redactionState());
        // The decoration is the symbol's name as a string, not an icon. Qt's standard delegate
        // draws nothing for a string, so the view has to draw the symbol itself.
        if (role == Qt::DecorationRole)
            return symbolName(entry.redactionState());
        break;
    case SourceColumn:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return title(entry.source);
        if (role == Qt::DecorationRole)
            return symbolName(entry.source);
        break;
    case DateColumn:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return JournalDates::tableDate(entry.date);
        break;
    default:
        break;
    }
    return {};
}

QVariant JournalEntriesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn:
        return tr("Name");
    case SecretsColumn:
        return tr("Secrets");
    case StatusColumn:
        return tr("Status");
    case SourceColumn:
        return tr("Source");
    case DateColumn:
        return tr("Date");
    default:
        // An empty text, for the thumbnail column. The base class would number the section instead
        // and show "1" above column 0.
        return QString();
    }
}

QHash<int, QByteArray> JournalEntriesModel::roleNames() const
{
    // Starting from the base names keeps Qt's own roles, such as "display", available beside the
    // model's.
    QHash<int, QByteArray> names = QAbstractTableModel::roleNames();
    names.insert({
        {IdRole, "id"},
        {DateRole, "date"},
        {DisplayNameRole, "displayName"},
        {FindingCountRole, "findingCount"},
        {ActiveFindingCountRole, "activeFindingCount"},
        {RedactionStateRole, "redactionState"},
        {SourceRole, "source"},
        {RevisionRole, "revision"},
        {CleanPathRole, "cleanPath"},
        {OriginalPathRole, "originalPath"},
        {ThumbnailKeyRole, "thumbnailKey"},
        {SummaryRole, "summary"},
        {EntryRole, "entry"},
        {StateSymbolRole, "stateSymbol"},
        {SourceSymbolRole, "sourceSymbol"},
    });
    return names;
}

// Negative, zero or positive as a comes before, equals or follows b. Zero does not mean the same
// text: names that differ just in case give it too.
int JournalEntriesModel::compareNames(const QString& a, const QString& b) const
{
    if (!m_collator)
        return a.compare(b, Qt::CaseInsensitive);
    UErrorCode status = U_ZERO_ERROR;
    // Both QChar and char16_t hold one UTF-16 unit, so the text is passed without conversion. The
    // lengths go along, so ICU does not look for a terminator.
    const UCollationResult result =
        m_collator->compare(reinterpret_cast<const char16_t*>(a.utf16()), int32_t(a.size()),
                            reinterpret_cast<const char16_t*>(b.utf16()), int32_t(b.size()), status);
    return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
}

// A strict ordering, as std::sort and std::upper_bound require: an entry is never less than
// itself.
bool JournalEntriesModel::lessThan(const JournalEntry& a, const JournalEntry& b) const
{
    const bool ascending = m_sortOrder.order == Qt::AscendingOrder;
    int comparison = 0;
    switch (m_sortOrder.key) {
    case JournalSortOrder::Key::date:
        comparison = a.date < b.date ? -1 : (b.date < a.date ? 1 : 0);
        break;
    case JournalSortOrder::Key::displayName:
        comparison = compareNames(a.displayName, b.displayName);
        break;
    case JournalSortOrder::Key::findingCount:
        comparison = a.secretCount() < b.secretCount() ? -1 : (b.secretCount() < a.secretCount() ? 1 : 0);
        break;
    }
    // The direction picks the sign to test instead of negating the result, which would turn
    // "equal" into "less". Sorted by findings, descending, 3 against 1 gives comparison 1, and 1 >
    // 0 puts the entry with 3 first.
    if (comparison != 0)
        return ascending ? comparison < 0 : comparison > 0;
    // Ties: newest first, then by id, whatever the direction, so the order is total and the same
    // after a rebuild as after a run of single insertions.
    if (a.date != b.date)
        return a.date > b.date;
    return a.id < b.id;
}

bool JournalEntriesModel::isShown(const JournalEntry& entry) const
{
    return m_trimmedQuery.isEmpty() || entry.displayName.contains(m_trimmedQuery, Qt::CaseInsensitive);
}

// A binary search, valid just while m_entries is sorted by the current order. The result runs from
// 0 to the size of the list, the latter meaning the end. When an entry is being placed anew, its
// old copy must be out of the list first.
int JournalEntriesModel::insertionRow(const JournalEntry& entry) const
{
    const auto at =
        std::upper_bound(m_entries.cbegin(), m_entries.cend(), entry,
                         [this](const JournalEntry& a, const JournalEntry& b) { return lessThan(a, b); });
    return int(at - m_entries.cbegin());
}

// Emits nothing itself: once views are attached, callers have to wrap it in beginResetModel() and
// endResetModel().
void JournalEntriesModel::rebuild()
{
    m_entries.clear();
    const QList<JournalEntry>& all = m_engine.journal().entries();
    for (const JournalEntry& entry : all) {
        if (isShown(entry))
            m_entries << entry;
    }
    std::sort(m_entries.begin(), m_entries.end(),
              [this](const JournalEntry& a, const JournalEntry& b) { return lessThan(a, b); });
}

void JournalEntriesModel::insertSorted(const JournalEntry& entry)
{
    // The row must be known before beginInsertRows() announces it, and the list may not change
    // until then.
    const int row = insertionRow(entry);
    beginInsertRows({}, row, row);
    m_entries.insert(row, entry);
    endInsertRows();
}

void JournalEntriesModel::journalInserted(int first, int last)
{
    const QList<JournalEntry>& all = m_engine.journal().entries();
    // One insertion is announced for each entry, because neighbours in the Journal can land far
    // apart in the sort order. The second bound keeps the loop inside the Journal's list.
    for (int row = first; row <= last && row < all.size(); ++row) {
        const JournalEntry& entry = all.at(row);
        // A restore brings entries back under their old ids; never show one twice.
        if (isShown(entry) && rowOf(entry.id) < 0)
            insertSorted(entry);
    }
}

void JournalEntriesModel::journalAboutToRemove(int first, int last)
{
    // The Journal still reads as before: collect the rows of the leaving entries, then remove them
    // from the bottom up in contiguous runs.
    const QList<JournalEntry>& all = m_engine.journal().entries();
    // Rows of this model, not of the Journal. Entries hidden by the search add none, and if the
    // whole range is hidden no signal is sent.
    QList<int> rows;
    for (int row = first; row <= last && row < all.size(); ++row) {
        const QUuid& id = all.at(row).id;
        // An id may stand twice only in a hand-edited index; the Journal removes every copy.
        for (qsizetype visible = 0; visible < m_entries.size(); ++visible) {
            if (m_entries.at(visible).id == id)
                rows << int(visible);
        }
    }
    std::sort(rows.begin(), rows.end());
    // If an id stands twice in the leaving range, both passes collect the same visible rows.
    // Without this they would be removed twice, taking innocent neighbours along.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    while (!rows.isEmpty()) {
        // Rows 2, 3 and 7 go as 7 to 7 and then 2 to 3. Starting at the bottom keeps the numbers
        // of the remaining rows right after each removal.
        const int end = rows.takeLast();
        int begin = end;
        while (!rows.isEmpty() && rows.last() == begin - 1)
            begin = rows.takeLast();
        beginRemoveRows({}, begin, end);
        m_entries.remove(begin, end - begin + 1);
        endRemoveRows();
    }
}

// Compares what was shown with what should be: hidden and still hidden does nothing, newly
// matching inserts, no longer matching removes, and shown both times updates the entry and moves
// it if its place changed.
void JournalEntriesModel::journalEntryChanged(int journalRow, const QUuid& id)
{
    const QList<JournalEntry>& all = m_engine.journal().entries();
    // The row and the id have to agree. A row that meanwhile holds another entry is ignored, so
    // the wrong entry is not copied over.
    if (journalRow < 0 || journalRow >= all.size() || all.at(journalRow).id != id)
        return;
    const JournalEntry& changed = all.at(journalRow);
    const int row = rowOf(id);
    const bool shown = isShown(changed);
    if (row < 0) {
        if (shown)
            insertSorted(changed);
        return;
    }
    if (!shown) {
        beginRemoveRows({}, row, row);
        m_entries.removeAt(row);
        endRemoveRows();
        return;
    }

    // Where it belongs among the others: a rescan can change its number of findings.
    const JournalEntry previous = m_entries.takeAt(row);
    // Searched while the old copy is out of the list, so target is the final row. The old copy
    // then goes back, because until beginMoveRows() the views must find the list as they know it.
    const int target = insertionRow(changed);
    m_entries.insert(row, previous);
    if (target != row) {
        // Qt counts the destination before the row is taken out, while QList::move() takes the
        // final row. Moving row 1 to row 3 needs destination 4; moving row 3 up to row 1 needs 1.
        // Qt refuses a destination equal to the row or one past it, which target != row rules out.
        const int destination = target > row ? target + 1 : target;
        beginMoveRows({}, row, row, {}, destination);
        m_entries.move(row, target);
        endMoveRows();
    }
    // The new content goes in after the move, so the move concerns the place alone and dataChanged
    // covers the content. This runs even when the row stays where it was.
    m_entries[target] = changed;
    Q_EMIT dataChanged(index(target, 0), index(target, ColumnCount - 1));
}
