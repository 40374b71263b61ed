/*
 * Turns mouse and keyboard input over an image into a text selection, paints it and exposes it to
 * screen readers. Points arrive in widget pixels, go through the inverse image transform and
 * become text offsets in the shared analysis, which may be null. A press on text fixes an anchor
 * range and later moves join it with the unit under the pointer; mouse and screen reader alike
 * change the selection through setSelection(), which clamps, repaints and notifies. Presses beside
 * the text are ignored so that they reach the widget below.
 */
#include "ui/preview/LiveTextOverlay.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

#include <algorithm>

namespace {

// The selection is the palette's highlight over the image, translucent so the text stays legible.
constexpr qreal selectionOpacity = 0.38;
constexpr qreal selectionCornerRadius = 2.0;
// How far a third click may land from the double-click and still select the line.
constexpr qreal tripleClickDistance = 6.0;

// Screen readers and end-to-end tests reach the recognised text through the text interface: its
// characters, their places on screen and the selection, which they can also set.
class LiveTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit LiveTextAccessible(LiveTextOverlay* overlay)
        : QAccessibleWidget(overlay, QAccessible::StaticText)
    {
    }

    // The cast holds because accessibleFactory() makes this object only for a widget matched by
    // class name.
    LiveTextOverlay* overlay() const { return static_cast<LiveTextOverlay*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt finds the text interface only through this call. The cast has to come before the
        // conversion to void*, as the second base lies at another address than the object itself.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectableText = true;
        state.readOnly = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        // The recognised text is the value; the name stays the fixed one set in the constructor.
        if (kind == QAccessible::Value)
            return all();
        return QAccessibleWidget::text(kind);
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        const TextRange range = overlay()->selection();
        const bool has = selectionIndex == 0 && range.length > 0;
        *startOffset = has ? int(range.location) : 0;
        *endOffset = has ? int(range.end()) : 0;
    }
    int selectionCount() const override { return overlay()->hasSelection() ? 1 : 0; }
    // There is a single selection, so adding one replaces it.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            overlay()->clearSelection();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        // The ends may come in either order and out of range: 9 and 4 in a text of 20 characters
        // give offset 4, length 5.
        const int start = std::clamp(std::min(startOffset, endOffset), 0, characterCount());
        const int end = std::clamp(std::max(startOffset, endOffset), 0, characterCount());
        overlay()->setSelection({start, end - start});
    }
    int cursorPosition() const override { return int(overlay()->selection().end()); }
    void setCursorPosition(int position) override { setSelection(0, position, position); }
    QString text(int startOffset, int endOffset) const override
    {
        // A reversed range gives an empty text; mid() would take a length of -1 as everything up
        // to the end.
        return all().mid(startOffset, std::max(0, endOffset - startOffset));
    }
    int characterCount() const override { return int(all().size()); }
    QRect characterRect(int offset) const override
    {
        const auto& analysis = overlay()->analysis();
        if (!analysis)
            return {};
        // From image pixels to widget pixels to the screen: at a scale of 2, a box at (10, 20) of
        // 8 by 16 becomes one at (20, 40) of 16 by 32, then moves by the widget's place on screen.
        const QRectF local = overlay()->imageTransform().mapRect(analysis->characterRect(offset));
        return QRect(overlay()->mapToGlobal(local.topLeft().toPoint()), local.size().toSize());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const auto& analysis = overlay()->analysis();
        if (!analysis)
            return -1;
        const QPointF local = overlay()->mapFromGlobal(point);
        // characterAt() settles for the nearest character however far away, so a point off the
        // text has to be turned down first.
        if (!overlay()->wantsHit(local))
            return -1;
        return int(analysis->characterAt(overlay()->imageTransform().inverted().map(local)));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

private:
    QString all() const
    {
        const auto& analysis = overlay()->analysis();
        return analysis ? analysis->text() : QString();
    }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("LiveTextOverlay") && object && object->isWidgetType())
        return new LiveTextAccessible(static_cast<LiveTextOverlay*>(object));
    // Null lets Qt go on to its other factories for the remaining widgets.
    return nullptr;
}

} // namespace

LiveTextOverlay::LiveTextOverlay(QWidget* parent) : QWidget(parent)
{
    // The factory serves the whole application, so only the first overlay made installs it.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled)

    setAttribute(Qt::WA_NoSystemBackground);
    // Without tracking, moves arrive only while a button is held and the cursor could not change
    // on hovering.
    setMouseTracking(true);
    // Focus comes from a press on text only, so that a click beside it leaves focus where it was.
    setFocusPolicy(Qt::NoFocus);
    // With this policy QWidget::event() emits customContextMenuRequested, which LiveText answers
    // with its menu.
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAccessibleName(tr("Text in the image"));
    m_copy = [](const QString& text) { QGuiApplication::clipboard()->setText(text); };
}

LiveTextOverlay::~LiveTextOverlay() = default;

void LiveTextOverlay::setAnalysis(std::shared_ptr<const LiveTextAnalysis> analysis)
{
    if (analysis == m_analysis)
        return;
    // Taken before the assignment, which may release the last reference to the old analysis.
    const QString oldText = m_analysis ? m_analysis->text() : QString();
    m_analysis = std::move(analysis);
    m_selecting = false;
    // Offsets into the old text mean nothing in the new one. They are reset directly, not through
    // setSelection(), so the signal below goes out even when nothing was selected.
    m_selection = {};
    m_anchorUnit = {};
    update();
    Q_EMIT selectionChanged();
    if (QAccessible::isActive()) {
        // Each kind of text event has a class of its own, which the bridge reads it as (here with
        // the old and the new text).
        QAccessibleTextUpdateEvent changed(this, 0, oldText, m_analysis ? m_analysis->text() : QString());
        QAccessible::updateAccessibility(&changed);
    }
}

void LiveTextOverlay::setImageTransform(const QTransform& imageToWidget)
{
    m_imageToWidget = imageToWidget;
    // Kept beside the forward transform because every hit test needs it, down to each move of the
    // mouse.
    m_widgetToImage = imageToWidget.inverted();
    update();
}

QPointF LiveTextOverlay::toImage(QPointF point) const
{
    return m_widgetToImage.map(point);
}

bool LiveTextOverlay::wantsHit(QPointF point) const
{
    return m_analysis && m_analysis->hasTextAt(toImage(point));
}

bool LiveTextOverlay::hasSelection() const
{
    // True also means that m_analysis is set, which selectedText() relies on.
    return m_analysis && m_selection.length > 0;
}

QString LiveTextOverlay::selectedText() const
{
    return hasSelection() ? m_analysis->text(m_selection) : QString();
}

TextRange LiveTextOverlay::selection() const
{
    return hasSelection() ? m_selection : TextRange{};
}

void LiveTextOverlay::setSelection(TextRange range)
{
    const qsizetype length = m_analysis ? m_analysis->length() : 0;
    // A range running past the text is cut: offset 8, length 5 in a text of 10 characters becomes
    // offset 8, length 2.
    const qsizetype start = std::clamp<qsizetype>(range.location, 0, length);
    const qsizetype end = std::clamp<qsizetype>(range.end(), start, length);
    const TextRange clamped{start, end - start};
    // Moves within one character during a drag end here, without a repaint, a signal or a screen
    // reader event.
    if (clamped == m_selection)
        return;
    m_selection = clamped;
    update();
    Q_EMIT selectionChanged();
    if (QAccessible::isActive()) {
        QAccessibleTextSelectionEvent changed(this, int(start), int(end));
        changed.setCursorPosition(int(end));
        QAccessible::updateAccessibility(&changed);
    }
}

void LiveTextOverlay::clearSelection()
{
    // Ends a drag in progress as well, or the next move would select again from the old anchor.
    m_selecting = false;
    setSelection({});
}

void LiveTextOverlay::copySelection()
{
    if (!hasSelection())
        return;
    m_copy(selectedText());
    Q_EMIT copied();
}

void LiveTextOverlay::setCopyFunction(std::function<void(const QString&)> copy)
{
    // An empty function is passed over, so m_copy can be called without a test.
    if (copy)
        m_copy = std::move(copy);
}

QList<QRectF> LiveTextOverlay::selectionRects(TextRange range) const
{
    QList<QRectF> result;
    if (!m_analysis)
        return result;
    for (const QRectF& rect : m_analysis->rects(range))
        result.append(m_imageToWidget.mapRect(rect));
    return result;
}

// Needs an analysis: the callers have checked for one, by wantsHit() or directly. A character unit
// is an empty range, a caret.
TextRange LiveTextOverlay::unitAt(qsizetype offset, Unit unit) const
{
    switch (unit) {
    case Unit::character:
        break;
    case Unit::word:
        return m_analysis->wordAt(offset);
    case Unit::line:
        return m_analysis->lineAt(offset);
    }
    return {offset, 0};
}

void LiveTextOverlay::selectFrom(QPointF point, Unit unit)
{
    m_unit = unit;
    // A caret goes between characters; a word or line is the one under the pointer.
    const QPointF imagePoint = toImage(point);
    m_anchorUnit = unitAt(unit == Unit::character ? m_analysis->offsetAt(imagePoint)
                                                  : m_analysis->characterAt(imagePoint),
                          unit);
    m_selecting = true;
    setSelection(m_anchorUnit);
}

// The anchor stays whole whichever way the drag goes: with a word at 4 to 9 as anchor, reaching a
// word at 14 to 18 selects 4 to 18, and going back to one at 0 to 3 selects 0 to 9.
void LiveTextOverlay::extendTo(QPointF point)
{
    // Whole words or lines on both ends after a double or triple click, as editors extend them.
    setSelection(m_anchorUnit.united(unitAt(m_analysis->offsetAt(toImage(point)), m_unit)));
}

void LiveTextOverlay::updateCursor(QPointF point)
{
    if (wantsHit(point))
        setCursor(Qt::IBeamCursor);
    else
        unsetCursor();
}

bool LiveTextOverlay::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Ctrl+C with a selection is ours, before any shortcut of the window.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) && hasSelection()) {
            // Accepting only claims the key; Qt then sends it as an ordinary key press, and
            // keyPressEvent() does the copying.
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::ContextMenu:
        // Beside the text the menu is the canvas's, as a press there is.
        if (!wantsHit(static_cast<QContextMenuEvent*>(event)->pos())) {
            // Returns before QWidget::event(), which would emit the menu request and take the
            // event.
            event->ignore();
            return false;
        }
        break;
    // No moves follow once the pointer is outside, so updateCursor() would not get to take the
    // I-beam away.
    case QEvent::Leave:
        unsetCursor();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void LiveTextOverlay::paintEvent(QPaintEvent*)
{
    if (!hasSelection())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor fill = palette().color(QPalette::Highlight);
    fill.setAlphaF(float(selectionOpacity));
    painter.setBrush(fill);
    // Mapped anew at each paint, so zooming or panning needs no more than the repaint
    // setImageTransform() asks for.
    for (const QRectF& rect : selectionRects(m_selection))
        painter.drawRoundedRect(rect, selectionCornerRadius, selectionCornerRadius);
}

void LiveTextOverlay::mousePressEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    if (!wantsHit(point)) {
        // Beside the text: the selection goes, and the press is the canvas's (it may pan).
        if (event->button() == Qt::LeftButton)
            clearSelection();
        event->ignore();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        // A right press keeps the selection for the context menu that follows.
        m_ownButtons |= event->button();
        event->accept();
        return;
    }
    // The focus policy stops Qt from giving focus on a click, yet Ctrl+C arrives only with focus,
    // so it is taken here.
    setFocus(Qt::MouseFocusReason);
    // Qt reports a third click as a plain press. With an interval of 400 ms, a press 250 ms after
    // the double-click and 5 pixels away selects the line; at 8 pixels it sets a caret. An invalid
    // timer has no elapsed time to read, hence the order of the tests.
    const bool thirdClick =
        m_sinceDoubleClick.isValid() &&
        m_sinceDoubleClick.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
        QLineF(point, m_doubleClickPosition).length() <= tripleClickDistance;
    // One double-click counts for one following press.
    m_sinceDoubleClick.invalidate();
    selectFrom(point, thirdClick ? Unit::line : Unit::character);
    event->accept();
}

void LiveTextOverlay::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    // Takes in other buttons pressed twice on the text too, which mousePressEvent() notes as ours.
    if (event->button() != Qt::LeftButton || !wantsHit(point)) {
        // The second press of a double-click beside the text is a press beside it like any other.
        mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    selectFrom(point, Unit::word);
    m_sinceDoubleClick.start();
    m_doubleClickPosition = point;
    event->accept();
}

void LiveTextOverlay::mouseMoveEvent(QMouseEvent* event)
{
    // The pointer need not be on text during a drag: offsetAt() falls back on the nearest line.
    if (m_selecting && m_analysis && (event->buttons() & Qt::LeftButton)) {
        extendTo(event->position());
        event->accept();
        return;
    }
    // With a button held the canvas may be panning, so the cursor is left as it is.
    if (event->buttons() == Qt::NoButton)
        updateCursor(event->position());
    event->ignore();
}

void LiveTextOverlay::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_selecting && event->button() == Qt::LeftButton) {
        m_selecting = false;
        event->accept();
        return;
    }
    // The release of a press that was ours is ours too; the canvas saw no press to pair it with.
    if (m_ownButtons & event->button()) {
        // Forgotten once released, so that a later press beside the text keeps its release for the
        // canvas.
        m_ownButtons &= ~event->button();
        event->accept();
        return;
    }
    event->ignore();
}

void LiveTextOverlay::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy) && hasSelection()) {
        copySelection();
        event->accept();
        return;
    }
    // Without a selection even the copy key goes on to the base class, which leaves it to the
    // parent.
    QWidget::keyPressEvent(event);
}
