#include "ui/journal/JournalTable.h"

#include "core/Continuation.h"
#include "ui/journal/JournalEntriesModel.h"
#include "ui/journal/JournalSelection.h"
#include "ui/shared/SpringAnimation.h"
#include "ui/shared/ThumbnailCache.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/SystemColors.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr qreal thumbnailCornerRadius = 4.0;
constexpr qreal placeholderOpacity = 0.5;
constexpr int symbolSize = 14;
// How many screens of rows above and below the visible ones keep their thumbnails.
constexpr int keptScreens = 2;

struct ColumnWidths
{
    int minimum;
    int ideal;
};

constexpr ColumnWidths columnWidths[JournalEntriesModel::ColumnCount] = {
    {JournalTable::thumbnailColumnWidth, JournalTable::thumbnailColumnWidth},
    {160, 260},
    {120, 220},
    {110, 130},
    {110, 130},
    {110, 140},
};

// Draws the thumbnail column from the table's pictures, the state and source columns with their
// symbols, and the supporting columns in the secondary colour.
class JournalTableDelegate : public QStyledItemDelegate
{
public:
    explicit JournalTableDelegate(JournalTable* table) : QStyledItemDelegate(table), m_table(table) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() != JournalEntriesModel::ThumbnailColumn) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The selection's background, then the picture.
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        background.icon = {};
        background.features &= ~QStyleOptionViewItem::HasDecoration;
        const QWidget* widget = option.widget;
        widget->style()->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

        const QRectF box(QPointF(option.rect.center()) - QPointF(JournalTable::thumbnailBox.width() / 2.0,
                                                                 JournalTable::thumbnailBox.height() / 2.0),
                         QSizeF(JournalTable::thumbnailBox));
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(box, thumbnailCornerRadius, thumbnailCornerRadius);
        painter->setClipPath(clip);
        QColor placeholder = SystemColors::quaternary(option.palette);
        placeholder.setAlphaF(placeholder.alphaF() * float(placeholderOpacity));
        painter->fillPath(clip, placeholder);
        // Already fitted to the box off the GUI thread: drawn without scaling.
        const QImage image = m_table->thumbnail(index);
        if (!image.isNull()) {
            const QSizeF fitted = image.deviceIndependentSize();
            const QRectF target(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
            painter->drawImage(target, image);
        }
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QPalette& palette = option->palette;
        QColor text = SystemColors::secondary(palette);
        switch (index.column()) {
        case JournalEntriesModel::NameColumn:
            option->textElideMode = Qt::ElideMiddle;
            return;
        case JournalEntriesModel::StatusColumn: {
            const auto state = index.data(JournalEntriesModel::RedactionStateRole).value<RedactionState>();
            if (state != RedactionState::full)
                text = SystemColors::orange(palette);
            setSymbol(option, index.data(JournalEntriesModel::StateSymbolRole).toString(), text);
            break;
        }
        case JournalEntriesModel::SourceColumn:
            setSymbol(option, index.data(JournalEntriesModel::SourceSymbolRole).toString(), text);
            break;
        default:
            break;
        }
        option->textElideMode = Qt::ElideRight;
        // Selected rows keep the highlight's own text colour.
        option->palette.setColor(QPalette::Text, text);
    }

private:
    static void setSymbol(QStyleOptionViewItem* option, const QString& name, const QColor& color)
    {
        option->icon = Symbols::icon(name, color);
        option->decorationSize = QSize(symbolSize, symbolSize);
        option->features |= QStyleOptionViewItem::HasDecoration;
    }

    JournalTable* m_table;
};

} // namespace

JournalTable::JournalTable(JournalEntriesModel& model, JournalSelection& selection, QWidget* parent)
    : QTableView(parent), m_model(model), m_selection(selection)
{
    setModel(&model);
    setItemDelegate(new JournalTableDelegate(this));
    setAccessibleName(tr("Screenshots"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);

    QHeaderView* header = horizontalHeader();
    header->setHighlightSections(false);
    header->setSectionsMovable(false);
    header->setStretchLastSection(true);
    header->setMinimumSectionSize(thumbnailColumnWidth);
    for (int column = 0; column < JournalEntriesModel::ColumnCount; ++column)
        header->resizeSection(column, idealWidth(column));
    header->setSectionResizeMode(JournalEntriesModel::ThumbnailColumn, QHeaderView::Fixed);
    connect(header, &QHeaderView::sectionResized, this, &JournalTable::enforceMinimumWidth);
    setSortingEnabled(true);
    followSortOrder();
    // A click on a header that does not sort must not move the indicator away from the real order.
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this] { followSortOrder(); });
    connect(&m_model, &JournalEntriesModel::sortOrderChanged, this, &JournalTable::followSortOrder);

    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] {
        // Pictures of entries that left the list are let go.
        const QList<QUuid> ids = m_model.ids();
        const QSet<QUuid> shown(ids.cbegin(), ids.cend());
        m_thumbnails.removeIf([&](auto it) { return !shown.contains(it.key()); });
    });
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (m_thumbnails.size() > m_model.rowCount() * 2) {
            const QList<QUuid> ids = m_model.ids();
            const QSet<QUuid> shown(ids.cbegin(), ids.cend());
            m_thumbnails.removeIf([&](auto it) { return !shown.contains(it.key()); });
        }
    });

    // The window's one selection model is the table's own: its clicks and keys select in it.
    QItemSelectionModel* own = selectionModel();
    setSelectionModel(&m_selection.selectionModel());
    delete own;
    connect(&m_selection, &JournalSelection::revealChanged, this, [this] { takeReveal(true); });

    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { openFirst(menuTargets(index.row())); });
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        const QSet<QUuid> targets = menuTargets(indexAt(position).row());
        Q_EMIT contextMenuRequested(firstEntry(targets), targets, viewport()->mapToGlobal(position));
    });
}

int JournalTable::minimumWidth(int column)
{
    return column >= 0 && column < JournalEntriesModel::ColumnCount ? columnWidths[column].minimum : 0;
}

int JournalTable::idealWidth(int column)
{
    return column >= 0 && column < JournalEntriesModel::ColumnCount ? columnWidths[column].ideal : 0;
}

QSet<QUuid> JournalTable::menuTargets(int row) const
{
    if (row < 0 || row >= m_model.rowCount())
        return {};
    const QUuid id = m_model.entryAt(row).id;
    if (m_selection.isSelected(id))
        return m_selection.selection();
    return {id};
}

std::optional<JournalEntry> JournalTable::firstEntry(const QSet<QUuid>& ids) const
{
    if (ids.isEmpty())
        return std::nullopt;
    for (const JournalEntry& entry : m_model.entries()) {
        if (ids.contains(entry.id))
            return entry;
    }
    return std::nullopt;
}

void JournalTable::openFirst(const QSet<QUuid>& ids)
{
    if (const std::optional<JournalEntry> entry = firstEntry(ids); entry && m_onOpen)
        m_onOpen(*entry);
}

QImage JournalTable::fittedThumbnail(const QImage& image, qreal devicePixelRatio)
{
    if (image.isNull())
        return {};
    const QSize pixels =
        (QSizeF(image.size()).scaled(QSizeF(thumbnailBox) * devicePixelRatio, Qt::KeepAspectRatio))
            .toSize()
            .expandedTo(QSize(1, 1));
    QImage fitted = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    fitted.setDevicePixelRatio(devicePixelRatio);
    return fitted;
}

QImage JournalTable::thumbnail(const QModelIndex& index)
{
    const QUuid id = index.data(JournalEntriesModel::IdRole).toUuid();
    const QString key = index.data(JournalEntriesModel::ThumbnailKeyRole).toString();
    const QString path = index.data(JournalEntriesModel::CleanPathRole).toString();
    const qreal ratio = devicePixelRatioF();
    Thumbnail& thumbnail = m_thumbnails[id];
    if (thumbnail.loadingKey == key ||
        (thumbnail.shownKey == key && thumbnail.image.devicePixelRatio() == ratio))
        return thumbnail.image;
    thumbnail.loadingKey = key;
    if (m_thumbnails.size() > keptThumbnails() && !m_dropScheduled) {
        m_dropScheduled = true;
        QTimer::singleShot(0, this, &JournalTable::dropDistantThumbnails);
    }
    ThumbnailCache& cache = ThumbnailCache::shared();
    // The cache's picture may be the grid's, up to 520 pixels long: smooth scaling it to the cell on
    // every paint would cost a scrolled frame several milliseconds per row, so it is fitted once, on
    // the pool, and only the fitted picture is kept.
    const QImage cached = cache.cachedThumbnail(path, key);
    const auto fit = [ratio](const QImage& image) { return fittedThumbnail(image, ratio); };
    QFuture<QImage> fitted =
        cached.isNull()
            ? cache.loadThumbnail(path, key, thumbnailPixelSize).then(QtFuture::Launch::Async, fit)
            : QtConcurrent::run(fit, cached);
    Continuation::then(this, fitted, [this, id, key](const QImage& image) {
        auto it = m_thumbnails.find(id);
        // A newer revision started loading meanwhile: its own load sets the picture.
        if (it == m_thumbnails.end() || it->loadingKey != key)
            return;
        it->image = image;
        it->shownKey = key;
        it->loadingKey.clear();
        const int row = m_model.rowOf(id);
        if (row >= 0)
            update(m_model.index(row, JournalEntriesModel::ThumbnailColumn));
    });
    return thumbnail.image;
}

int JournalTable::keptThumbnails() const
{
    const int shown = std::max(1, viewport()->height() / rowHeight + 1);
    return shown * (1 + 2 * keptScreens);
}

void JournalTable::dropDistantThumbnails()
{
    m_dropScheduled = false;
    // The rows on screen and a few screens either side keep their pictures; the rest load again
    // when they come back into view.
    const int shown = std::max(1, viewport()->height() / rowHeight + 1);
    const int top = std::max(0, rowAt(0));
    const QList<QUuid> ids = m_model.ids();
    const int first = std::max(0, top - shown * keptScreens);
    const int last = std::min(int(ids.size()) - 1, top + shown * (1 + keptScreens) - 1);
    QSet<QUuid> kept;
    for (int row = first; row <= last; ++row)
        kept.insert(ids.at(row));
    m_thumbnails.removeIf(
        [&](const QHash<QUuid, Thumbnail>::iterator& it) { return !kept.contains(it.key()); });
}

void JournalTable::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openFirst(m_selection.selection());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
    anchorAtCurrentRow(event->modifiers());
}

void JournalTable::mousePressEvent(QMouseEvent* event)
{
    // The press that opens the context menu leaves the selection as it is: the menu acts on the
    // selection when the row is in it, else on the row alone.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        anchorAtCurrentRow(event->modifiers());
}

void JournalTable::anchorAtCurrentRow(Qt::KeyboardModifiers modifiers)
{
    // The row the user clicked or moved to is where Space and Preview start, as a click anchors in
    // the grid; a Shift range keeps the anchor where it was.
    const QModelIndex current = currentIndex();
    if (modifiers.testFlag(Qt::ShiftModifier) || !current.isValid())
        return;
    const QUuid id = m_model.entryAt(current.row()).id;
    if (m_selection.isSelected(id))
        m_selection.setAnchor(id);
}

void JournalTable::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    takeReveal(false);
}

void JournalTable::followSortOrder()
{
    const JournalSortOrder order = m_model.sortOrder();
    QHeaderView* header = horizontalHeader();
    const int column = JournalEntriesModel::columnForSortOrder(order);
    if (header->sortIndicatorSection() == column && header->sortIndicatorOrder() == order.order)
        return;
    const QSignalBlocker blocker(header);
    header->setSortIndicator(column, order.order);
    header->viewport()->update();
}

void JournalTable::takeReveal(bool animated)
{
    if (!isVisible())
        return;
    const std::optional<QUuid> id = m_selection.takeReveal();
    if (!id)
        return;
    // On the next turn, once the rows are laid out; an id that is no row scrolls nowhere.
    QTimer::singleShot(0, this, [this, id = *id, animated] {
        const int row = m_model.rowOf(id);
        if (row < 0)
            return;
        QScrollBar* bar = verticalScrollBar();
        const int before = bar->value();
        scrollTo(m_model.index(row, JournalEntriesModel::NameColumn), QAbstractItemView::EnsureVisible);
        const int after = bar->value();
        if (!animated || before == after)
            return;
        bar->setValue(before);
        auto* spring = new SpringAnimation(this);
        spring->setStartValue(double(before));
        spring->setEndValue(double(before));
        connect(spring, &QVariantAnimation::valueChanged, bar,
                [bar](const QVariant& value) { bar->setValue(int(std::lround(value.toDouble()))); });
        connect(spring, &QVariantAnimation::finished, spring, &QObject::deleteLater);
        spring->animateTo(double(after));
    });
}

int JournalTable::fittedWidth(int column, int available)
{
    if (column == JournalEntriesModel::ThumbnailColumn)
        return thumbnailColumnWidth;
    int minimum = 0;
    int ideal = 0;
    for (int c = 0; c < JournalEntriesModel::ColumnCount; ++c) {
        minimum += minimumWidth(c);
        ideal += idealWidth(c);
    }
    if (available >= ideal)
        return idealWidth(column);
    // Between the sums of the minimum and the ideal widths each column gives up the same share of
    // what it has beyond its minimum; below the minimums they all shrink in proportion.
    if (available >= minimum)
        return minimumWidth(column) +
               (idealWidth(column) - minimumWidth(column)) * (available - minimum) / (ideal - minimum);
    const int shared = std::max(0, available - thumbnailColumnWidth);
    return minimumWidth(column) * shared / (minimum - thumbnailColumnWidth);
}

void JournalTable::fitColumns()
{
    // Every column stays in view without scrolling sideways at the window's default size, also
    // with the inspector open and with longer headers.
    const int available = viewport()->width();
    for (int column = 0; column < JournalEntriesModel::ColumnCount; ++column)
        horizontalHeader()->resizeSection(column, fittedWidth(column, available));
}

void JournalTable::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

void JournalTable::enforceMinimumWidth(int column, int, int newSize)
{
    // A column the user narrows stops at its minimum, or where the fit put it when the table is
    // narrower than the minimums.
    const int floor = std::min(minimumWidth(column), fittedWidth(column, viewport()->width()));
    if (newSize < floor)
        horizontalHeader()->resizeSection(column, floor);
}
