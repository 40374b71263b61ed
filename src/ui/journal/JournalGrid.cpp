/*
 * Draws the Journal's entries as cards in a scroll area, with no widget per card, and turns
 * pointer and keys into calls on the shared selection. The layout is computed on demand in content
 * coordinates, from which the scroll bar's value is subtracted to reach the viewport. Painting a
 * card is what requests its thumbnail; loading and scaling finish later and repaint that card.
 * Results and motions are kept by entry id, because rows shift as the model changes. A press on a
 * card already starts the export copy that a drag will offer.
 */
#include "JournalGrid.h"

#include "core/Continuation.h"
#include "engine/ShieldEngine.h"
#include "stores/Journal.h"
#include "ui/UiLog.h"
#include "ui/journal/JournalCard.h"
#include "ui/journal/JournalEntriesModel.h"
#include "ui/journal/JournalEntryDrag.h"
#include "ui/journal/JournalGridAccessible.h"
#include "ui/shared/SpringAnimation.h"
#include "ui/shared/ThumbnailCache.h"
#include "ui/theme/ColorAlpha.h"
#include "ui/theme/ReducedMotion.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QVariantAnimation>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Thumbnails are kept for this many screens' worth of rows above and below the visible ones, so that
// scrolling back a little finds them, and dropped beyond.
constexpr int keptScreens = 2;
constexpr qreal bandFillOpacity = 0.12;
constexpr qreal bandBorderOpacity = 0.80;

} // namespace

JournalGrid::JournalGrid(ShieldEngine& engine, JournalEntriesModel& model, JournalSelection& selection,
                         QWidget* parent)
    : QAbstractScrollArea(parent), m_engine(engine), m_model(model), m_selection(selection)
{
    JournalGridAccessible::install();
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Without tracking, move events arrive just while a button is held, and hovering would go
    // unnoticed.
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setBackgroundRole(QPalette::Base);
    setAccessibleName(tr("Screenshots"));

    m_scroll = new SpringAnimation(this);
    // The motion drives the scroll bar, so the bar's value remains the single source of the offset
    // that painting and hit testing read.
    connect(m_scroll, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { verticalScrollBar()->setValue(qRound(value.toDouble())); });

    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(&m_model, signal, this, &JournalGrid::modelChanged);
    // Connected apart from the two above, since rowsMoved has another signature and cannot share
    // their list.
    connect(&m_model, &QAbstractItemModel::rowsMoved, this, &JournalGrid::modelChanged);
    connect(&m_model, &QAbstractItemModel::modelReset, this, &JournalGrid::modelChanged);
    connect(&m_model, &QAbstractItemModel::layoutChanged, this, &JournalGrid::modelChanged);
    // A card's size does not depend on its entry, so a repaint is enough. It also notices a new
    // revision and asks for the new thumbnail.
    connect(&m_model, &QAbstractItemModel::dataChanged, this, [this] { viewport()->update(); });

    // The selection as the cards last showed it. followSelection() compares against it to find the
    // cards that turned.
    m_shownSelection = m_selection.selection();
    connect(&m_selection, &JournalSelection::selectionChanged, this, [this] {
        followSelection();
        QAccessibleEvent event(this, QAccessible::SelectionWithin);
        QAccessible::updateAccessibility(&event);
    });
    // A hidden grid leaves the request where it is; showEvent() takes it up later.
    connect(&m_selection, &JournalSelection::revealChanged, this, [this] {
        if (isVisible())
            takeReveal(true);
    });
}

JournalGrid::~JournalGrid()
{
    // The copy reads the Journal, which the engine keeps only as long as its windows need it.
    if (m_preparedDrag)
        m_preparedDrag->copy.waitForFinished();
}

// Layout

void JournalGrid::invalidateLayout()
{
    // Cleared first, because updateScrollBars() asks for the columns and the card size and so
    // computes the layout anew. If the scroll bar then comes or goes, the viewport's width changes
    // and resizeEvent() leads back here.
    m_layoutValid = false;
    updateScrollBars();
    viewport()->update();
}

void JournalGrid::modelChanged()
{
    invalidateLayout();
    // Tells assistive tools that the grid's children were added, removed or rearranged.
    QAccessibleEvent event(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

void JournalGrid::ensureLayout() const
{
    if (m_layoutValid)
        return;
    // Set before the work is done: cardRect() below calls ensureLayout() again and would otherwise
    // recurse without end. For the same reason the columns, card size and left edge must be ready
    // before the frames are filled.
    m_layoutValid = true;

    // As many columns of at least the minimum width as fit; they share the width up to the maximum,
    // and a grid of full-width columns stands in the middle.
    const qreal available = std::max<qreal>(viewport()->width() - 2 * contentPadding, minimumCardWidth);
    // n cards need n widths and n - 1 gaps, so one gap is added to both sides of the division. For
    // example, with a minimum of 200, gaps of 20 and 900 available, 920 / 220 gives 4 columns,
    // which need 860; a fifth would need 1080. A viewport narrower than one card still gets one
    // column.
    m_columns = std::max(1, int((available + columnSpacing) / (minimumCardWidth + columnSpacing)));
    const qreal width =
        std::min<qreal>(maximumCardWidth, (available - (m_columns - 1) * columnSpacing) / m_columns);
    // The height follows the font, which is why changeEvent() discards the layout on a font
    // change.
    m_cardSize = QSizeF(width, JournalCard::height(font()));
    const qreal used = m_columns * width + (m_columns - 1) * columnSpacing;
    m_left = contentPadding + std::max<qreal>(0, (available - used) / 2);

    // The selection gets these rectangles for the band and the arrow keys. They are keyed by id
    // and in content coordinates, so scrolling leaves them valid.
    m_frames.clear();
    m_frames.reserve(m_model.rowCount());
    const QList<JournalEntry>& entries = m_model.entries();
    for (int row = 0; row < entries.size(); ++row)
        m_frames.insert(entries.at(row).id, cardRect(row));
}

int JournalGrid::columnCount() const
{
    ensureLayout();
    return m_columns;
}

QSizeF JournalGrid::cardSize() const
{
    ensureLayout();
    return m_cardSize;
}

QRectF JournalGrid::cardRect(int row) const
{
    ensureLayout();
    const int column = row % m_columns;
    const int line = row / m_columns;
    return QRectF(m_left + column * (m_cardSize.width() + columnSpacing),
                  contentPadding + line * (m_cardSize.height() + rowSpacing), m_cardSize.width(),
                  m_cardSize.height());
}

const JournalSelection::Frames& JournalGrid::frames() const
{
    ensureLayout();
    return m_frames;
}

// Just the vertical offset counts, as the grid never scrolls sideways.
QPointF JournalGrid::toContent(const QPoint& viewportPoint) const
{
    return QPointF(viewportPoint) + QPointF(0, verticalScrollBar()->value());
}

QPoint JournalGrid::toViewport(const QPointF& contentPoint) const
{
    return (contentPoint - QPointF(0, verticalScrollBar()->value())).toPoint();
}

int JournalGrid::rowAt(const QPoint& viewportPoint) const
{
    ensureLayout();
    const QPointF point = toContent(viewportPoint);
    const qreal pitchX = m_cardSize.width() + columnSpacing;
    const qreal pitchY = m_cardSize.height() + rowSpacing;
    // Tested before the division, because the cast truncates towards zero: a point half a pitch
    // left of the cards would give -0.5, become column 0 and hit a card.
    if (point.x() < m_left || point.y() < contentPadding)
        return -1;
    const int column = int((point.x() - m_left) / pitchX);
    const int line = int((point.y() - contentPadding) / pitchY);
    if (column >= m_columns)
        return -1;
    const int row = line * m_columns + column;
    if (row >= m_model.rowCount())
        return -1;
    // The gaps between cards and the rounded corners belong to the background.
    QPainterPath shape;
    shape.addRoundedRect(cardRect(row), JournalCard::cornerRadius, JournalCard::cornerRadius);
    return shape.contains(point) ? row : -1;
}

void JournalGrid::updateScrollBars()
{
    // Rounds up, so a partly filled last line counts: 7 cards in 3 columns give (7 + 2) / 3 = 3
    // lines.
    const int rows = (m_model.rowCount() + std::max(1, columnCount()) - 1) / std::max(1, columnCount());
    const qreal height =
        rows == 0 ? 0 : 2 * contentPadding + rows * cardSize().height() + (rows - 1) * rowSpacing;
    QScrollBar* bar = verticalScrollBar();
    // The largest value puts the end of the content at the bottom of the viewport. Content shorter
    // than the viewport gives the range 0 to 0.
    bar->setRange(0, std::max(0, int(std::ceil(height)) - viewport()->height()));
    bar->setPageStep(viewport()->height());
    bar->setSingleStep(int(cardSize().height() / 4));
}

std::pair<int, int> JournalGrid::visibleRows() const
{
    ensureLayout();
    const int count = m_model.rowCount();
    // The pair is inclusive, so an empty model gives a last row below the first: loops over it do
    // nothing and last - first + 1 is 0.
    if (count == 0)
        return {0, -1};
    const qreal pitch = m_cardSize.height() + rowSpacing;
    const qreal top = verticalScrollBar()->value() - contentPadding;
    const int firstLine = std::max(0, int(std::floor(top / pitch)));
    const int lastLine = std::max(0, int(std::floor((top + viewport()->height()) / pitch)));
    const int first = firstLine * m_columns;
    const int last = std::min(count - 1, (lastLine + 1) * m_columns - 1);
    return {first, last};
}

void JournalGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    invalidateLayout();
}

void JournalGrid::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        invalidateLayout();
}

void JournalGrid::scrollContentsBy(int, int)
{
    // There are no child widgets to shift, so the cards are painted again at the new offset.
    viewport()->update();
}

void JournalGrid::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // A grid shown anew starts with its own state afresh; the window's selection stays.
    m_state = {};
    m_hovered.reset();
    // Motions left from an earlier showing are ended, so the cards appear in their final state.
    settleCards();
    invalidateLayout();
    setFocus(Qt::OtherFocusReason);
    // Jumps instead of gliding, as the user has not yet seen a position to scroll from.
    takeReveal(false);
}

void JournalGrid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The cards are drawn differently with and without focus, so gaining or losing it repaints
    // them.
    viewport()->update();
}

void JournalGrid::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// Painting

void JournalGrid::paintEvent(QPaintEvent* event)
{
    ensureLayout();
    QPainter painter(viewport());
    const QPalette& palette = this->palette();
    const int offset = verticalScrollBar()->value();
    // From here on the painter works in content coordinates, so card rectangles and the band are
    // drawn without conversion. The exposed area is shifted the same way to be comparable.
    painter.translate(0, -offset);
    const QRectF exposed = QRectF(event->rect()).translated(0, offset);

    const auto [first, last] = visibleRows();
    const QList<JournalEntry>& entries = m_model.entries();
    JournalCard::State state;
    state.active = hasFocus() && window()->isActiveWindow();
    for (int row = first; row <= last; ++row) {
        const QRectF card = cardRect(row);
        if (!card.intersects(exposed))
            continue;
        const JournalEntry& entry = entries.at(row);
        // Comes before fittedThumbnail(), which can only find a record this call has made. As just
        // exposed cards get here, scrolling past thousands of entries does not load them all at
        // once.
        requestThumbnail(entry);
        // Between 0 and 1 while a motion runs, otherwise exactly one of the two.
        state.selected = amount(m_selectionMotions, entry.id, m_selection.isSelected(entry.id));
        state.hovered = amount(m_hoverMotions, entry.id, m_hovered == entry.id);
        state.imageMissing = isImageMissing(entry.id);
        JournalCard::paint(painter, card, entry, fittedThumbnail(entry.id, card), state, palette, font());
    }

    if (m_state.band) {
        const QColor accent = palette.color(QPalette::Highlight);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(accent, bandFillOpacity));
        painter.drawRect(*m_state.band);
        painter.setPen(QPen(withAlpha(accent, bandBorderOpacity), 1));
        painter.setBrush(Qt::NoBrush);
        // Moved in by half the pen's width, so the border lies inside the filled area.
        painter.drawRect(m_state.band->adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter.end();

    // Some slack beyond what is kept, so that not every scrolled frame sweeps.
    if (m_thumbnails.size() > std::max(1, last - first + 1) * (2 + 2 * keptScreens))
        QTimer::singleShot(0, this, &JournalGrid::dropDistantThumbnails);
}

void JournalGrid::requestThumbnail(const JournalEntry& entry)
{
    const QString key = JournalEntriesModel::thumbnailKey(entry);
    // Creates an empty record on first sight. The key comparison below then lets each revision be
    // requested once, however often the card is painted.
    Thumbnail& thumbnail = m_thumbnails[entry.id];
    if (thumbnail.key == key)
        return;
    thumbnail.key = key;
    ThumbnailCache& cache = ThumbnailCache::shared();
    const QString path = m_engine.journal().cleanImagePath(entry.id);
    // A cached image shows at once; a rewritten image keeps the old one on screen until the new one
    // has loaded.
    if (thumbnail.image.isNull())
        thumbnail.image = cache.cachedThumbnail(path, key);
    const QUuid id = entry.id;
    Continuation::then(this, cache.loadThumbnail(path, key, thumbnailPixelSize),
                       [this, id, key](const QImage& image) {
                           // Looked up again by id, because the reference taken above may be gone
                           // by the time the image arrives.
                           const auto found = m_thumbnails.find(id);
                           // A newer revision or a card dropped meanwhile: this result is stale.
                           if (found == m_thumbnails.end() || found->key != key)
                               return;
                           // If the load returns the very image already shown from the cache, the
                           // scaled copy stays valid and is not made again.
                           if (found->image.cacheKey() != image.cacheKey()) {
                               found->image = image;
                               if (image.isNull())
                                   found->fitted = {};
                           }
                           // Set when the load has ended, so a card that is still waiting does not
                           // count as missing its image.
                           found->missing = image.isNull();
                           updateCard(id);
                       });
}

// Returns the scaled image at hand, possibly an older one or none, and starts scaling if it does
// not fit. The reference points into m_thumbnails or to a shared empty image; don't keep it across
// changes to that hash.
const QImage& JournalGrid::fittedThumbnail(const QUuid& id, const QRectF& card)
{
    static const QImage none;
    const auto found = m_thumbnails.find(id);
    if (found == m_thumbnails.end() || found->image.isNull())
        return none;
    const qreal ratio = devicePixelRatioF();
    const qint64 from = found->image.cacheKey();
    const QSizeF size = card.size();
    // A scaled copy fits for one source image, one card size and one pixel ratio. Resizing the
    // window or moving it to a screen of another density makes it outdated.
    const bool current = found->fittedFrom == from && found->fittedFor == size && found->fittedRatio == ratio;
    const bool underWay =
        found->fittingFrom == from && found->fittingFor == size && found->fittingRatio == ratio;
    if (current || underWay)
        return found->fitted;
    // Smooth scaling of every card that comes into view would cost a scrolled frame several
    // milliseconds each, so it runs on the pool and the card shows what it has until then.
    found->fittingFrom = from;
    // These three values mark the request as under way, so repaints in the meantime do not start
    // the same scaling again.
    found->fittingFor = size;
    found->fittingRatio = ratio;
    const QString key = found->key;
    // The worker gets the image by value and never touches m_thumbnails, which belongs to the
    // interface thread.
    Continuation::then(
        this, QtConcurrent::run([image = found->image, card, ratio] {
            return JournalCard::fittedThumbnail(image, card, ratio);
        }),
        [this, id, key, from, size, ratio](const QImage& fitted) {
            const auto found = m_thumbnails.find(id);
            if (found == m_thumbnails.end() || found->key != key || found->image.cacheKey() != from)
                return;
            // The mark is cleared just if it is still this request's; a later one for another size
            // keeps its own. Zero matches no loaded image, as only a null image has that cache
            // key.
            if (found->fittingFrom == from && found->fittingFor == size && found->fittingRatio == ratio)
                found->fittingFrom = 0;
            // Kept even if another size is wanted by now: it is the right picture, and the later
            // result replaces it.
            found->fitted = fitted;
            found->fittedFrom = from;
            found->fittedFor = size;
            found->fittedRatio = ratio;
            updateCard(id);
        });
    return found->fitted;
}

// True once a scaled copy of the current image exists, even if it was made for an earlier card
// size.
bool JournalGrid::isThumbnailShown(const QUuid& id) const
{
    const auto found = m_thumbnails.constFind(id);
    return found != m_thumbnails.cend() && !found->image.isNull() &&
           found->fittedFrom == found->image.cacheKey();
}

// Keeps the visible rows and a margin on both sides. With 12 rows visible the margin is 24, so up
// to 60 stay, while paintEvent() calls for a sweep above 72. The distance between the two prevents
// a sweep on each step.
void JournalGrid::dropDistantThumbnails()
{
    const auto [first, last] = visibleRows();
    const int margin = std::max(1, last - first + 1) * keptScreens;
    QSet<QUuid> kept;
    const QList<JournalEntry>& entries = m_model.entries();
    for (int row = std::max(0, first - margin); row <= std::min(int(entries.size()) - 1, last + margin);
         ++row)
        kept.insert(entries.at(row).id);
    m_thumbnails.removeIf(
        [&](const QHash<QUuid, Thumbnail>::iterator& it) { return !kept.contains(it.key()); });
}

bool JournalGrid::isImageMissing(const QUuid& id) const
{
    const auto found = m_thumbnails.constFind(id);
    return found != m_thumbnails.cend() && found->missing && found->image.isNull();
}

QImage JournalGrid::thumbnail(const QUuid& id) const
{
    // value() returns a default for an unknown id, where operator[] would add a record and make
    // the card look known.
    return m_thumbnails.value(id).image;
}

void JournalGrid::updateCard(const QUuid& id)
{
    const int row = m_model.rowOf(id);
    // Late results and motions can arrive for an entry that was removed or is hidden by the
    // search.
    if (row < 0)
        return;
    // toAlignedRect() rounds outwards, so edges at fractions of a pixel are repainted too.
    viewport()->update(QRectF(toViewport(cardRect(row).topLeft()), cardRect(row).size()).toAlignedRect());
}

void JournalGrid::setHovered(const std::optional<QUuid>& id)
{
    if (id == m_hovered)
        return;
    const std::optional<QUuid> previous = m_hovered;
    // Set before the motions start, because amount() falls back on it for a card that has none.
    m_hovered = id;
    if (previous)
        animateCard(m_hoverMotions, *previous, false);
    if (id)
        animateCard(m_hoverMotions, *id, true);
}

// Card motion

qreal JournalGrid::amount(const CardMotions& motions, const QUuid& id, bool on)
{
    // A running motion gives its present value. Without one the card rests at the state its flag
    // says, so finished motions need not be kept.
    const auto found = motions.constFind(id);
    if (found == motions.cend())
        return on ? 1 : 0;
    return (*found)->currentValue().toDouble();
}

qreal JournalGrid::hoverAmount(const QUuid& id) const
{
    return amount(m_hoverMotions, id, m_hovered == id);
}

qreal JournalGrid::selectionAmount(const QUuid& id) const
{
    return amount(m_selectionMotions, id, m_selection.isSelected(id));
}

// The map is captured by reference in the finished handler, so pass just maps that live as long as
// the grid.
void JournalGrid::animateCard(CardMotions& motions, const QUuid& id, bool on)
{
    qreal from = on ? 0 : 1;
    if (QVariantAnimation* running = motions.take(id)) {
        // The new motion starts where the old one stood: leaving a card that had faded in to 0.6
        // fades from 0.6 to 0 without a jump. take() has already removed the old motion from the
        // map.
        from = running->currentValue().toDouble();
        running->stop(); // and it deletes itself
    }
    auto* animation = new QVariantAnimation(this);
    animation->setDuration(cardMotionMilliseconds);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(from);
    animation->setEndValue(on ? 1.0 : 0.0);
    connect(animation, &QVariantAnimation::valueChanged, this, [this, id] { updateCard(id); });
    connect(animation, &QAbstractAnimation::finished, this, [this, &motions, id, animation] {
        // Checks that the map still holds this motion, so an old one cannot remove its successor.
        if (motions.value(id) == animation)
            motions.remove(id);
        updateCard(id);
    });
    // Stored before the start: if the motion ends during it, the finished handler must already
    // find the entry. Otherwise the map would keep a pointer to an animation that deletes itself.
    motions.insert(id, animation);
    ReducedMotion::start(animation, QAbstractAnimation::DeleteWhenStopped);
}

void JournalGrid::followSelection()
{
    const QSet<QUuid>& now = m_selection.selection();
    // Nobody sees a hidden grid change, so its cards go straight to their final state.
    if (!isVisible()) {
        m_shownSelection = now;
        settleCards();
        return;
    }
    // Only cards on screen animate (a Select All of thousands sets off a screenful), and those still
    // on their way, whichever way the selection turned them meanwhile.
    QSet<QUuid> changed;
    const auto [first, last] = visibleRows();
    const QList<JournalEntry>& entries = m_model.entries();
    for (int row = first; row <= last; ++row) {
        const QUuid& id = entries.at(row).id;
        if (m_shownSelection.contains(id) != now.contains(id))
            changed.insert(id);
    }
    for (auto it = m_selectionMotions.cbegin(); it != m_selectionMotions.cend(); ++it) {
        // The end value is 1 for a card being selected and 0 for one being deselected. A card
        // already heading the right way is left alone, even if it has scrolled off the screen.
        if (((*it)->endValue().toDouble() > 0.5) != now.contains(it.key()))
            changed.insert(it.key());
    }
    m_shownSelection = now;
    for (const QUuid& id : std::as_const(changed))
        animateCard(m_selectionMotions, id, now.contains(id));
}

void JournalGrid::settleCards()
{
    for (CardMotions* motions : {&m_hoverMotions, &m_selectionMotions}) {
        // Stopping also deletes the animations, so the maps must be emptied before anyone reads
        // them again.
        for (QVariantAnimation* animation : std::as_const(*motions))
            animation->stop();
        motions->clear();
    }
    viewport()->update();
}

// Reveal

bool JournalGrid::isScrolling() const
{
    return m_scroll->state() == QAbstractAnimation::Running;
}

void JournalGrid::takeReveal(bool animated)
{
    const std::optional<QUuid> id = m_selection.takeReveal();
    if (!id)
        return;
    // On the next turn, after the update that asked for it (a new entry is laid out by then).
    QTimer::singleShot(0, this, [this, id = *id, animated] { scrollToEntry(id, animated); });
}

void JournalGrid::scrollToEntry(const QUuid& id, bool animated)
{
    // The entry may have been removed or filtered out since the scroll was scheduled.
    const int row = m_model.rowOf(id);
    if (row < 0)
        return;
    // Brings the range up to date for the clamp below, and makes sure the layout and with it
    // m_columns are valid.
    updateScrollBars();
    const QRectF card = cardRect(row);
    QScrollBar* bar = verticalScrollBar();
    const int top = bar->value();
    const int height = viewport()->height();
    // A card above the view is brought to its top edge, one below to its bottom edge, and one in
    // full view leaves the target as it is. With a height of 600 and the view at 0, a card from
    // 700 to 900 in a middle line gives 300.
    int target = top;
    // As little scrolling as shows the card; the padding comes along at the ends.
    if (card.top() - contentPadding < top)
        target = int(std::floor(card.top() - (row < m_columns ? contentPadding : 0)));
    else if (card.bottom() > top + height)
        target = int(
            std::ceil(card.bottom() + (row >= m_model.rowCount() - m_columns ? contentPadding : 0) - height));
    target = std::clamp(target, bar->minimum(), bar->maximum());
    if (target != top) {
        if (animated) {
            // Ends a scroll still under way before its values are replaced; the new one starts
            // from the present position.
            m_scroll->stop();
            m_scroll->setStartValue(double(top));
            m_scroll->setEndValue(double(target));
            ReducedMotion::start(m_scroll);
        } else {
            bar->setValue(target);
        }
    }
    // Emitted also when no scrolling was needed, and for an animated scroll when it starts, not
    // when it arrives.
    Q_EMIT revealed(id);
}

// Pointer

void JournalGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // Kept in content coordinates, so the band's start stays on the same spot if the grid scrolls
    // during the drag.
    m_pressPoint = toContent(event->position().toPoint());
    const int row = rowAt(event->position().toPoint());
    m_pressedCard = row >= 0 ? std::optional<QUuid>(m_model.entryAt(row).id) : std::nullopt;
    m_dragging = false;
    // The selection is not touched yet; that waits for the release, so a press that turns into a
    // drag leaves it as it was.
    if (m_pressedCard)
        prepareDrag(*m_pressedCard);
    event->accept();
}

void JournalGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    // Without a press in progress the move just updates the hovered card. During one, the hover
    // stays as it was.
    if (!m_pressPoint || !(event->buttons() & Qt::LeftButton)) {
        const int row = rowAt(position);
        setHovered(row >= 0 ? std::optional<QUuid>(m_model.entryAt(row).id) : std::nullopt);
        return;
    }
    const QPointF current = toContent(position);
    const qreal distance = QLineF(*m_pressPoint, current).length();
    if (m_pressedCard) {
        if (!m_dragging && distance >= QApplication::startDragDistance()) {
            m_dragging = true;
            const QUuid id = *m_pressedCard;
            // The press is forgotten before the drag starts, because the drag runs its own event
            // loop and the release may never reach this widget. The id is copied first, since the
            // reset destroys the original.
            m_pressPoint.reset();
            m_pressedCard.reset();
            startDrag(id);
        }
        return;
    }
    // A small tremble during a click on the background does not start a band. Once there is one,
    // it follows the pointer even back below the threshold.
    if (!m_state.band && distance < JournalSelection::bandThreshold)
        return;
    const std::optional<QRectF> before = m_state.band;
    // The modifiers count as they are when the band starts.
    m_selection.dragBand(*m_pressPoint, current, frames(), m_model.ids(), event->modifiers(), m_state);
    if (!before)
        setFocus(Qt::MouseFocusReason);
    viewport()->update();
}

void JournalGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // Without a press there is nothing to finish, for instance after a drag has taken it over.
    if (event->button() != Qt::LeftButton || !m_pressPoint) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    // The band is asked first: a press that grew one began on the background and must not also
    // count as a background click.
    if (m_state.band) {
        m_selection.endBand(m_state);
        viewport()->update();
    } else if (m_pressedCard) {
        m_selection.click(*m_pressedCard, m_model.ids(), event->modifiers(), m_state);
    } else {
        m_selection.clickBackground(event->modifiers());
    }
    m_pressPoint.reset();
    m_pressedCard.reset();
    event->accept();
}

void JournalGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click of a double click is a click as well.
    mousePressEvent(event);
    // Qt sends this event in place of the second press, so the call above has just set the pressed
    // card. On the background it is empty and nothing opens.
    if (event->button() == Qt::LeftButton && m_pressedCard)
        openCard(*m_pressedCard);
}

bool JournalGrid::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Leave:
        // No move events come once the pointer is outside, so the last card would stay
        // highlighted.
        setHovered(std::nullopt);
        break;
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        const int row = rowAt(help->pos());
        if (row < 0) {
            QToolTip::hideText();
            return true;
        }
        // The source's symbol names the source; the rest of the card tells what was found.
        const JournalEntry& entry = m_model.entryAt(row);
        const QRectF card = cardRect(row);
        const QRectF symbol = JournalCard::sourceSymbolRect(card, font());
        const bool onSymbol = symbol.contains(toContent(help->pos()));
        // The area given to the tooltip makes it vanish when the pointer leaves it, so moving from
        // the symbol to the rest of the card brings up the other text.
        const QRectF area = onSymbol ? symbol : card;
        QToolTip::showText(help->globalPos(), onSymbol ? title(entry.source) : entry.summary(), viewport(),
                           QRectF(toViewport(area.topLeft()), area.size()).toAlignedRect());
        return true;
    }
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void JournalGrid::contextMenuEvent(QContextMenuEvent* event)
{
    const int row = rowAt(event->pos());
    if (row < 0 || !m_contextMenu)
        return;
    // A copy, because the menu runs an event loop during which the model can change.
    const JournalEntry entry = m_model.entryAt(row);
    QMenu menu(this);
    m_contextMenu(menu, entry, m_selection.menuTargets(entry.id));
    if (!menu.isEmpty())
        menu.exec(event->globalPos());
}

// Keys

void JournalGrid::keyPressEvent(QKeyEvent* event)
{
    const auto move = [&](JournalSelection::Move direction) {
        m_selection.move(direction, m_model.ids(), frames(), event->modifiers(), m_state);
        event->accept();
    };
    switch (event->key()) {
    case Qt::Key_Up:
        return move(JournalSelection::Move::up);
    case Qt::Key_Down:
        return move(JournalSelection::Move::down);
    case Qt::Key_Left:
        return move(JournalSelection::Move::left);
    case Qt::Key_Right:
        return move(JournalSelection::Move::right);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return openFocusedEntry(event);
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        // With nothing selected or no handler set, the key goes on to the base class.
        if (!m_selection.selection().isEmpty() && m_onDelete) {
            m_onDelete(m_selection.selection());
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void JournalGrid::openFocusedEntry(QKeyEvent* event)
{
    const std::optional<QUuid> focused = m_selection.focusedEntry(m_model.ids());
    if (!focused || !m_onOpen) {
        // Nothing to open: the key goes on to the window.
        event->ignore();
        return;
    }
    openCard(*focused);
    event->accept();
}

// Acts as a plain click without a pointer. An id that is not shown is ignored, so hidden entries
// are not selected this way.
void JournalGrid::pressCard(const QUuid& id)
{
    if (m_model.rowOf(id) >= 0)
        m_selection.click(id, m_model.ids(), Qt::NoModifier, m_state);
}

void JournalGrid::openCard(const QUuid& id)
{
    // Hands over a copy held here, so the handler may change the Journal while it still uses the
    // entry.
    if (const std::optional<JournalEntry> entry = m_model.entry(id); entry && m_onOpen)
        m_onOpen(*entry);
}

// Drag out

void JournalGrid::prepareDrag(const QUuid& id)
{
    const std::optional<JournalEntry> entry = m_model.entry(id);
    if (!entry)
        return;
    // Pressing the same card again reuses the copy, finished or not, as long as its revision is
    // unchanged.
    if (m_preparedDrag && m_preparedDrag->id == id && m_preparedDrag->revision == entry->revisionValue())
        return;
    // One copy runs at a time. The destructor waits just for the current one, so a replaced copy
    // must not be left running on the Journal.
    if (m_preparedDrag)
        m_preparedDrag->copy.waitForFinished();
    // The worker gets its own copy of the entry but just a pointer to the Journal, which therefore
    // has to outlive the task.
    m_preparedDrag = PreparedDrag{id, entry->revisionValue(),
                                  QtConcurrent::run([journal = &m_engine.journal(), entry = *entry] {
                                      return journal->exportCopy(entry);
                                  })};
}

QMimeData* JournalGrid::dragData(const QUuid& id)
{
    const std::optional<JournalEntry> entry = m_model.entry(id);
    if (!entry)
        return nullptr;
    // No matching copy was prepared, or the entry was revised since the press. The copy is then
    // made here, and the interface waits for it.
    if (!m_preparedDrag || m_preparedDrag->id != id || m_preparedDrag->revision != entry->revisionValue())
        return JournalEntryDrag::mimeData(*entry, m_engine.journal());
    // Started at the press, it has had the time the pointer took to travel the drag distance.
    const PreparedDrag prepared = *std::exchange(m_preparedDrag, std::nullopt);
    // result() blocks until the worker is done. The prepared copy was taken out above, so the next
    // press makes a fresh one.
    return JournalEntryDrag::mimeData(*entry, prepared.copy.result());
}

void JournalGrid::startDrag(const QUuid& id)
{
    QMimeData* data = dragData(id);
    if (!data)
        return;
    QDrag drag(this);
    // The drag object takes ownership of the data.
    drag.setMimeData(data);
    const int row = m_model.rowOf(id);
    // May still be empty or of an older size, as scaling runs in the background; without an image
    // the drag starts with no picture of the card.
    const QImage& image = fittedThumbnail(id, cardRect(row));
    if (!image.isNull())
        drag.setPixmap(QPixmap::fromImage(image));
    execDrag(drag);
}

void JournalGrid::execDrag(QDrag& drag)
{
    // Just copying is offered, so the receiving program is not invited to move the exported file
    // away.
    drag.exec(Qt::CopyAction, Qt::CopyAction);
}
