#pragma once

// The Journal window's list of entries as its grid and its table show it: the engine's Journal
// narrowed by the search text and put in the window's sort order. Both views read this one model;
// the table uses its columns directly, the grid reads entries() and the roles.
//
// The model follows the Journal row by row (a catch inserts one row, a delete removes rows, an edit
// changes one row or moves it when its sort key changed), so a Journal of thousands of entries is
// never sorted again because one entry came or went. A new search text or a reset of the Journal
// rebuilds the list; a new sort order rearranges it as one layout change.
//
// Entries that compare equal in the sort order stand newest first, then by id, so the order is
// the same however the list was reached.

#include "stores/JournalEntry.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>

#include <unicode/coll.h>

#include <memory>
#include <optional>

class ShieldEngine;

// One comparator: the field the list is sorted by and its direction. The table's header sets it;
// it stays in force for the grid until the window closes.
struct JournalSortOrder
{
    enum class Key {
        date,
        displayName,
        findingCount,
    };
    Key key = Key::date;
    Qt::SortOrder order = Qt::DescendingOrder;

    bool operator==(const JournalSortOrder& other) const = default;
};

class JournalEntriesModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)

public:
    // The table's columns, in order. Only name, secrets and date sort.
    enum Column {
        ThumbnailColumn, // no header; the table draws the thumbnail from CleanPathRole/ThumbnailKeyRole
        NameColumn,      // "Name": displayName
        SecretsColumn,   // "Secrets": the summary; tooltip: every finding title, joined by ", "
        StatusColumn,    // "Status": the redaction state's title; decoration: its symbol name
        SourceColumn,    // "Source": the capture source's title; decoration: its symbol name
        DateColumn,      // "Date": day, abbreviated month, hour and minute
        ColumnCount
    };

    // The same in every column of a row.
    enum Role {
        IdRole = Qt::UserRole + 1, // QUuid
        DateRole,                  // QDateTime
        DisplayNameRole,           // QString
        FindingCountRole,          // int: every secret (a key block is one), covered or not
        ActiveFindingCountRole,    // int: the secrets still covered
        RedactionStateRole,        // RedactionState
        SourceRole,                // CaptureSource
        RevisionRole,              // qint64, 0 when absent
        CleanPathRole,             // QString: the entry's clean.png (may be missing)
        OriginalPathRole,          // QString: the entry's original.png (may be missing)
        ThumbnailKeyRole,          // QString: the clean image's version key in the thumbnail cache
        SummaryRole,               // QString: JournalEntry::summary()
        EntryRole,                 // JournalEntry
        StateSymbolRole,           // QString: the symbol name of the redaction state
        SourceSymbolRole,          // QString: the symbol name of the capture source
    };

    explicit JournalEntriesModel(ShieldEngine& engine, QObject* parent = nullptr);

    // As typed; the filter matches the query trimmed as every search field's (ui/shared/SearchQuery).
    QString query() const { return m_query; }
    void setQuery(const QString& query);
    // Whether an entry with that display name is shown for the query (trimmed or not): a
    // case-insensitive substring match; an empty query shows everything.
    static bool matches(const QString& displayName, const QString& query);

    JournalSortOrder sortOrder() const { return m_sortOrder; }
    void setSortOrder(const JournalSortOrder& order);
    // The sort order a header click on that column asks for; none for the columns that do not sort.
    static std::optional<JournalSortOrder> sortOrderForColumn(int column, Qt::SortOrder order);
    // The column that shows the sort order's key.
    static int columnForSortOrder(const JournalSortOrder& order);

    // The visible entries in display order.
    const QList<JournalEntry>& entries() const { return m_entries; }
    const JournalEntry& entryAt(int row) const { return m_entries.at(row); }
    // The row of the entry with that id, or -1.
    int rowOf(const QUuid& id) const;
    std::optional<JournalEntry> entry(const QUuid& id) const;
    // The visible ids in display order.
    QList<QUuid> ids() const;
    // How many entries the Journal holds, shown or not.
    int journalCount() const;

    // The symbol names of the views (the card's badge, the table's cells).
    static QString symbolName(RedactionState state);
    static QString symbolName(CaptureSource source);
    // The card's and the table's thumbnail key of the entry: "<UUID>-<revision>".
    static QString thumbnailKey(const JournalEntry& entry);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The header's sort: sets the sort order for the columns that sort, ignores the others.
    void sort(int column, Qt::SortOrder order) override;

Q_SIGNALS:
    void queryChanged();
    void sortOrderChanged();
    // The Journal's own count changed (shown or not): the window's subtitle and empty state follow it.
    void journalCountChanged();

private:
    // The display order: the sort key, then newest first, then the id.
    int compareNames(const QString& a, const QString& b) const;
    bool lessThan(const JournalEntry& a, const JournalEntry& b) const;
    bool isShown(const JournalEntry& entry) const;
    // Where an entry goes in the current list.
    int insertionRow(const JournalEntry& entry) const;
    void rebuild();
    void insertSorted(const JournalEntry& entry);

    void journalAboutToRemove(int first, int last);
    void journalInserted(int first, int last);
    void journalEntryChanged(int row, const QUuid& id);

    ShieldEngine& m_engine;
    QString m_query;
    QString m_trimmedQuery;
    JournalSortOrder m_sortOrder;
    // Names sort as a person reads them: "Shot 9" before "Shot 10", letter case not deciding. ICU's
    // own collator, since Qt's compares code points under the C locale.
    std::unique_ptr<icu::Collator> m_collator;
    QList<JournalEntry> m_entries;
    int m_journalCount = 0;
};
