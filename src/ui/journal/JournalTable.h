#pragma once

// The Journal's list layout: one row per visible entry with its thumbnail, name, secrets, status,
// source and date. The window owns what it shows: the rows come from the shared entries model, its
// selection model is the shared JournalSelection's (the grid selects in the same one), and the sort order is
// the model's, which a click on a sortable header changes for the grid too. Opening and deleting go back to
// the window through two callbacks; the context menu is the owner's to fill.
//
// Thumbnails come from the thumbnail cache, decoded and fitted to the cell off the GUI thread; a row
// keeps its previous picture while a newer revision of its clean image loads. Only the rows on
// screen and a few screens around them keep their pictures. A clean image that is missing or
// unreadable leaves the placeholder.

#include "stores/JournalEntry.h"

#include <QHash>
#include <QImage>
#include <QSet>
#include <QTableView>
#include <QUuid>

#include <functional>
#include <optional>

class JournalEntriesModel;
class JournalSelection;

class JournalTable : public QTableView
{
    Q_OBJECT

public:
    // The thumbnail cell: a 52 × 32 box in a 64 wide column, decoded at most 160 pixels long.
    static constexpr int thumbnailColumnWidth = 64;
    static constexpr QSize thumbnailBox{52, 32};
    static constexpr int thumbnailPixelSize = 160;
    static constexpr int rowHeight = 40;

    using OpenHandler = std::function<void(const JournalEntry&)>;
    using DeleteHandler = std::function<void(const QSet<QUuid>&)>;

    JournalTable(JournalEntriesModel& model, JournalSelection& selection, QWidget* parent = nullptr);

    void setOnOpen(OpenHandler handler) { m_onOpen = std::move(handler); }
    void setOnDelete(DeleteHandler handler) { m_onDelete = std::move(handler); }

    // The column's minimum and ideal widths; the thumbnail column has exactly one width.
    static int minimumWidth(int column);
    static int idealWidth(int column);
    // The column's width in a table `available` wide: the ideal widths when they fit, else every
    // column but the thumbnail narrowed so that together they fill the width.
    static int fittedWidth(int column, int available);

    // What the context menu at a row acts on: the row alone, or the whole selection when the row is
    // selected; nothing for empty space (row -1).
    QSet<QUuid> menuTargets(int row) const;
    // The first visible entry, in display order, whose id is in the set.
    std::optional<JournalEntry> firstEntry(const QSet<QUuid>& ids) const;
    // Opens the first entry of the set in display order; nothing when none is a row.
    void openFirst(const QSet<QUuid>& ids);

    // The picture the row's thumbnail shows now, fitted to the cell (null while only the
    // placeholder shows). Starts loading the entry's current revision when it is not loaded yet.
    QImage thumbnail(const QModelIndex& index);
    // How many rows keep their pictures at most, for the current height.
    int keptThumbnails() const;
    int thumbnailCount() const { return int(m_thumbnails.size()); }
    // The picture scaled to fit the thumbnail box at that pixel ratio, smoothly.
    static QImage fittedThumbnail(const QImage& image, qreal devicePixelRatio);

Q_SIGNALS:
    // The context menu was asked for at `globalPosition`: `entry` is the first of `targets` in
    // display order, none on empty space (the menu then has no items).
    void contextMenuRequested(const std::optional<JournalEntry>& entry, const QSet<QUuid>& targets,
                              const QPoint& globalPosition);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A thumbnail shown or on its way.
    struct Thumbnail
    {
        QImage image;
        // The version key of the image shown, and of the one loading.
        QString shownKey;
        QString loadingKey;
    };

    void anchorAtCurrentRow(Qt::KeyboardModifiers modifiers);
    void followSortOrder();
    void takeReveal(bool animated);
    void fitColumns();
    void enforceMinimumWidth(int column, int oldSize, int newSize);
    void dropDistantThumbnails();

    JournalEntriesModel& m_model;
    JournalSelection& m_selection;
    OpenHandler m_onOpen;
    DeleteHandler m_onDelete;
    QHash<QUuid, Thumbnail> m_thumbnails;
    bool m_dropScheduled = false;
};
