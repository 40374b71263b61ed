#pragma once

// The Journal's grid of cards. It paints the cards of the visible entries itself, only those on
// screen, in as many columns of 200 to 280 wide as the width allows, 16 apart, and handles the
// desktop's selection gestures over them through the window's JournalSelection: click, Ctrl-click,
// Shift-click, a rubber band on the empty area, the arrow keys. It scrolls a requested entry into
// view, opens an entry on a double click, Return or Space, asks for the selection to be deleted on
// Delete, drags a card out as its exported image, and lets its owner fill a card's context menu.
//
// The entries come from the window's JournalEntriesModel, so the grid follows every change of the
// Journal and of the search and sort. Thumbnails come from the shared ThumbnailCache: decoded off
// the GUI thread, fitted to the card once when they arrive (off the GUI thread too), and dropped
// again for cards far from the screen, so that scrolling through thousands of entries only draws
// images already of the card's size.
//
// A card's hover and selection looks come and go with a short ease-out; with reduced motion they
// change at once.
//
// Screen readers see a list with one item per visible entry, named by its file name, selectable,
// with "Preview" as a second action.

#include "ui/journal/JournalSelection.h"

#include <QAbstractScrollArea>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

class JournalEntriesModel;
class ShieldEngine;
class SpringAnimation;
class QDrag;
class QVariantAnimation;
class QMenu;
class QMimeData;
struct JournalEntry;

class JournalGrid : public QAbstractScrollArea
{
    Q_OBJECT

public:
    static constexpr int minimumCardWidth = 200;
    static constexpr int maximumCardWidth = 280;
    static constexpr int columnSpacing = 16;
    static constexpr int rowSpacing = 16;
    static constexpr int contentPadding = 20;
    // The longer side asked of the thumbnail cache.
    static constexpr int thumbnailPixelSize = 520;
    // How long a card's hover and selection looks take to come and go.
    static constexpr int cardMotionMilliseconds = 120;

    using OpenHandler = std::function<void(const JournalEntry& entry)>;
    using DeleteHandler = std::function<void(const QSet<QUuid>& ids)>;
    // Fills the context menu of a card: the card's entry and the ids the menu acts on (the
    // selection when it holds the card, else the card alone). An empty menu is not shown.
    using ContextMenuHandler =
        std::function<void(QMenu& menu, const JournalEntry& entry, const QSet<QUuid>& targets)>;

    JournalGrid(ShieldEngine& engine, JournalEntriesModel& model, JournalSelection& selection,
                QWidget* parent = nullptr);
    ~JournalGrid() override;

    void setOnOpen(OpenHandler handler) { m_onOpen = std::move(handler); }
    void setOnDelete(DeleteHandler handler) { m_onDelete = std::move(handler); }
    void setContextMenuHandler(ContextMenuHandler handler) { m_contextMenu = std::move(handler); }

    // The layout, in content coordinates (scrolling does not move them).
    int columnCount() const;
    QSizeF cardSize() const;
    // The frame of the card in that row of the model.
    QRectF cardRect(int row) const;
    // Every visible entry's frame.
    const JournalSelection::Frames& frames() const;
    // The row of the card under a point of the viewport, or -1.
    int rowAt(const QPoint& viewportPoint) const;
    QPointF toContent(const QPoint& viewportPoint) const;
    QPoint toViewport(const QPointF& contentPoint) const;

    const JournalSelection::GridState& gridState() const { return m_state; }
    std::optional<QUuid> hoveredEntry() const { return m_hovered; }
    // How far the card shows its hover and its selection look: 0 not at all, 1 fully, in between
    // while the change animates.
    qreal hoverAmount(const QUuid& id) const;
    qreal selectionAmount(const QUuid& id) const;
    // The image loaded for a card; null while its placeholder shows.
    QImage thumbnail(const QUuid& id) const;
    // Whether the card shows that image, fitted to it.
    bool isThumbnailShown(const QUuid& id) const;
    // Whether the card's clean image could not be loaded (its placeholder says so).
    bool isImageMissing(const QUuid& id) const;
    // Cards whose thumbnail the grid holds now (on screen and near it).
    qsizetype heldThumbnailCount() const { return m_thumbnails.size(); }
    // Whether a reveal scroll is still running.
    bool isScrolling() const;

    JournalEntriesModel& model() const { return m_model; }
    JournalSelection& selection() const { return m_selection; }
    // What a screen reader's actions do: press runs the plain click rule on the card, preview opens it.
    void pressCard(const QUuid& id);
    void openCard(const QUuid& id);

    // The drag data of the card with that id (its exported copy and its id), or null when it is not
    // listed. A drag carries only the dragged card, whatever else is selected. The copy made for a
    // press on that card is taken when it is of the entry's current revision.
    QMimeData* dragData(const QUuid& id);

Q_SIGNALS:
    // After the reveal scroll to that entry has been set off.
    void revealed(const QUuid& id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // Runs the drag; tests replace it to look at the drag without a nested event loop.
    virtual void execDrag(QDrag& drag);

private:
    struct Thumbnail
    {
        QString key;
        QImage image;
        // The image fitted to the card, made once per image and card size; what it was made from.
        QImage fitted;
        qint64 fittedFrom = 0;
        QSizeF fittedFor;
        qreal fittedRatio = 0;
        // The fit under way, so that a repaint meanwhile does not ask for it again.
        qint64 fittingFrom = 0;
        QSizeF fittingFor;
        qreal fittingRatio = 0;
        // The last load came back with nothing and nothing is shown.
        bool missing = false;
    };

    void modelChanged();
    void invalidateLayout();
    void ensureLayout() const;
    void updateScrollBars();
    // The rows on screen now, first to last; empty when none.
    std::pair<int, int> visibleRows() const;
    void requestThumbnail(const JournalEntry& entry);
    // The thumbnail fitted to the card as it is on screen now, or null. When the image or the card
    // changed, asks for a new fit off the GUI thread and meanwhile returns the last one.
    const QImage& fittedThumbnail(const QUuid& id, const QRectF& card);
    // Lets go of thumbnails of cards far from the screen.
    void dropDistantThumbnails();
    void updateCard(const QUuid& id);
    void setHovered(const std::optional<QUuid>& id);
    // The cards' looks under way, by entry id; a card without one shows its state in full.
    using CardMotions = QHash<QUuid, QVariantAnimation*>;
    // Sets off the card's look towards `on` from where it stands now.
    void animateCard(CardMotions& motions, const QUuid& id, bool on);
    static qreal amount(const CardMotions& motions, const QUuid& id, bool on);
    // Animates the cards on screen whose selection changed, and takes the new selection as shown.
    void followSelection();
    // Every card's look lands at its state.
    void settleCards();
    void takeReveal(bool animated);
    void scrollToEntry(const QUuid& id, bool animated);
    void openFocusedEntry(QKeyEvent* event);
    void startDrag(const QUuid& id);

    ShieldEngine& m_engine;
    JournalEntriesModel& m_model;
    JournalSelection& m_selection;
    OpenHandler m_onOpen;
    DeleteHandler m_onDelete;
    ContextMenuHandler m_contextMenu;

    JournalSelection::GridState m_state;
    std::optional<QUuid> m_hovered;
    CardMotions m_hoverMotions;
    CardMotions m_selectionMotions;
    // The selection as the cards last took it.
    QSet<QUuid> m_shownSelection;

    // The layout, worked out again after a change of the entries, the width or the font.
    mutable bool m_layoutValid = false;
    mutable int m_columns = 1;
    mutable QSizeF m_cardSize;
    mutable qreal m_left = contentPadding;
    mutable JournalSelection::Frames m_frames;

    // The press that may become a click, a band or a drag.
    std::optional<QPointF> m_pressPoint;
    std::optional<QUuid> m_pressedCard;
    bool m_dragging = false;
    // The export copy a press starts on the pool, so that a drag that follows has its file ready
    // without copying on the GUI thread.
    struct PreparedDrag
    {
        QUuid id;
        qint64 revision = 0;
        QFuture<std::optional<QString>> copy;
    };
    std::optional<PreparedDrag> m_preparedDrag;
    void prepareDrag(const QUuid& id);

    QHash<QUuid, Thumbnail> m_thumbnails;
    SpringAnimation* m_scroll = nullptr;
};
