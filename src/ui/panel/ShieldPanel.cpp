/*
 * Assembles the sections into one column of fixed width and keeps the height matched to their
 * content. The catch section is swapped as the engine's latest entry comes or goes; other height
 * changes arrive as layout requests. As a tray panel it also watches its own activation and the
 * application's mouse presses, and emits dismissed before closing itself. Callers place it with
 * placeNear before showing it; showing refreshes the engine's view of the system, and hiding ends
 * the watching.
 */
#include "ui/panel/ShieldPanel.h"

#include "engine/ShieldEngine.h"
#include "ui/panel/ActivitySummary.h"
#include "ui/panel/CoverageList.h"
#include "ui/panel/LatestCatch.h"
#include "ui/panel/NoCatchYet.h"
#include "ui/panel/PanelFooter.h"
#include "ui/panel/StatusHeader.h"
#include "ui/shared/AccessibleRole.h"
#include "ui/shared/Divider.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The paddings of the sections: left, top, right, bottom.
constexpr QMargins headerPadding(16, 16, 16, 12);
constexpr QMargins coveragePadding(10, 0, 10, 10);
constexpr QMargins catchPadding(16, 16, 16, 16);
constexpr QMargins activityPadding(16, 12, 16, 12);
constexpr QMargins footerPadding(12, 10, 12, 10);

// The column takes ownership of the nested layout. The caller adds the section's widget to the
// returned one, or keeps it to exchange the widget later.
QVBoxLayout* padded(QVBoxLayout* column, const QMargins& padding)
{
    auto* holder = new QVBoxLayout;
    holder->setContentsMargins(padding);
    holder->setSpacing(0);
    column->addLayout(holder);
    return holder;
}

} // namespace

ShieldPanel::ShieldPanel(ShieldEngine& engine, Actions actions, Presentation presentation, QWidget* parent)
    : PanelBackground(parent), m_engine(engine), m_actions(std::move(actions)), m_presentation(presentation)
{
    // A plain top-level widget; screen readers are to announce a window with its title.
    AccessibleRole::assign(staticMetaObject, QAccessible::Window);
    setWindowTitle(u"Kelvane"_s);
    setObjectName(u"panel"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    if (presentation == Presentation::trayPanel)
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    else
        setWindowFlags(Qt::Window);
    // The footer and the empty state receive this same handle, so their controls can close the
    // panel without knowing its class.
    m_handle->window = this;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_header = new StatusHeader(m_engine, this);
    padded(column, headerPadding)->addWidget(m_header);
    m_coverage = new CoverageList(m_engine, this);
    padded(column, coveragePadding)->addWidget(m_coverage);
    column->addWidget(new Divider(Qt::Horizontal, this));
    // Kept as a member because followLatestEntry replaces the widget in it while the panel lives.
    m_catchSlot = padded(column, catchPadding);
    column->addWidget(new Divider(Qt::Horizontal, this));
    m_activity = new ActivitySummary(m_engine, this);
    padded(column, activityPadding)->addWidget(m_activity);
    column->addWidget(new Divider(Qt::Horizontal, this));
    m_footer = new PanelFooter(m_engine, m_actions.openWindow, m_handle, m_actions.quit, this);
    padded(column, footerPadding)->addWidget(m_footer);

    connect(&m_engine, &ShieldEngine::latestEntryChanged, this, &ShieldPanel::followLatestEntry);
    // Fills the slot for the first time, so it has to run after m_catchSlot is set.
    followLatestEntry();

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Works wherever the focus is inside the panel. It closes without emitting dismissed, since
    // the user asked for it.
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    setFixedWidth(panelWidth);
    fitHeight();
}

ShieldPanel::~ShieldPanel() = default;

QPoint ShieldPanel::placement(const QRect& anchor, const QPoint& pointer, const QRect& available,
                              const QSize& size)
{
    // The limits for the panel's top left corner. QRect's right() and bottom() are the last pixel
    // inside, hence the + 1: with 1920 free pixels from 0 and a width of 340, x may run from 4 to
    // 1919 + 1 - 4 - 340 = 1576. The std::max keeps each upper limit from falling below the lower
    // one, which std::clamp requires; a panel too large for the area then starts at its top left.
    const int left = available.left() + screenMargin;
    const int top = available.top() + screenMargin;
    const int right = std::max(left, available.right() + 1 - screenMargin - size.width());
    const int bottom = std::max(top, available.bottom() + 1 - screenMargin - size.height());
    QPoint origin;
    if (anchor.isValid() && !anchor.isEmpty()) {
        // Centred under (or over) the icon, kept on the screen.
        origin.setX(anchor.center().x() - size.width() / 2);
        if (anchor.center().y() < available.center().y())
            origin.setY(anchor.bottom() + 1 + screenMargin);
        else
            origin.setY(anchor.top() - screenMargin - size.height());
    } else {
        origin.setX(pointer.x() < available.center().x() ? left : right);
        origin.setY(pointer.y() < available.center().y() ? top : bottom);
    }
    // An icon centred at x = 1800 asks for 1800 - 170 = 1630, which is pulled back to 1576 in the
    // example above.
    return {std::clamp(origin.x(), left, right), std::clamp(origin.y(), top, bottom)};
}

void ShieldPanel::placeNear(const QRect& anchor)
{
    // The screen is looked for under the anchor, then under the pointer, then the primary one is
    // taken. With no screen at all the panel stays where it is.
    const QPoint pointer = QCursor::pos();
    QScreen* screen = nullptr;
    if (anchor.isValid())
        screen = QGuiApplication::screenAt(anchor.center());
    if (!screen)
        screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The placement depends on the size, so the height has to be settled first.
    fitHeight();
    move(placement(anchor, pointer, screen->availableGeometry(), size()));
}

void ShieldPanel::followLatestEntry()
{
    const std::optional<JournalEntry> entry = m_engine.latestEntry();
    // A card that already shows is updated in place rather than rebuilt.
    if (entry && m_latest) {
        m_latest->setEntry(*entry);
        return;
    }
    // Deleting a widget also takes it out of the layout, and deleting null is harmless, as on the
    // first call when neither widget exists. The pointer is cleared at once because the accessors
    // and the next call go by it.
    if (entry) {
        delete m_noCatch;
        m_noCatch = nullptr;
        m_latest = new LatestCatch(m_engine, *entry, this);
        m_catchSlot->addWidget(m_latest);
    } else if (!m_noCatch) {
        delete m_latest;
        m_latest = nullptr;
        m_noCatch = new NoCatchYet(m_actions.openWindow, m_handle, this);
        m_catchSlot->addWidget(m_noCatch);
    }
    fitHeight();
}

void ShieldPanel::fitHeight()
{
    // The width is fixed; the height is what the content needs at that width, wrapped texts
    // included.
    QLayout* column = layout();
    if (!column)
        return;
    // Brings the layout up to date first, so that a widget just added or removed counts in the
    // height.
    column->activate();
    const int height =
        column->hasHeightForWidth() ? column->heightForWidth(panelWidth) : column->sizeHint().height();
    // The height for the width is not allowed to fall below the layout's own minimum.
    setFixedHeight(std::max(height, column->minimumSize().height()));
}

bool ShieldPanel::event(QEvent* event)
{
    // Sent when a child's needs change, for example when the footer's update link appears. The
    // base class handles it first, then the height follows.
    if (event->type() == QEvent::LayoutRequest) {
        const bool handled = PanelBackground::event(event);
        fitHeight();
        return handled;
    }
    return PanelBackground::event(event);
}

void ShieldPanel::showEvent(QShowEvent* event)
{
    PanelBackground::showEvent(event);
    // Each opening shows the desktop's state as it is now: the screenshot folder may have moved.
    m_engine.refreshSystemState();
    if (m_presentation == Presentation::trayPanel)
        qApp->installEventFilter(this);
}

// Removing a filter that was never installed does nothing, so the window presentation needs no
// check. Clearing m_wasActive means a panel shown again must first gain the focus before losing it
// can dismiss it.
void ShieldPanel::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    m_wasActive = false;
    PanelBackground::hideEvent(event);
}

void ShieldPanel::changeEvent(QEvent* event)
{
    PanelBackground::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || m_presentation != Presentation::trayPanel)
        return;
    // Only a panel that has been active can be dismissed by losing the focus; otherwise one still
    // waiting for its first activation could close at once.
    if (isActiveWindow()) {
        m_wasActive = true;
        return;
    }
    // Looked at once the focus has settled: the panel's own menu takes the focus for a moment.
    if (m_wasActive)
        QTimer::singleShot(0, this, &ShieldPanel::dismissIfInactive);
}

// Runs one turn of the event loop after the focus was lost and checks again: the panel may have
// been hidden, have regained the focus, or have its More menu open. The signal goes out before
// close(), while the panel is still showing, so listeners learn that it was a dismissal.
void ShieldPanel::dismissIfInactive()
{
    if (!isVisible() || isActiveWindow() || QApplication::activePopupWidget())
        return;
    Q_EMIT dismissed();
    close();
}

bool ShieldPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the application and sees events for objects that are not widgets too, so
    // the type is checked before the cast.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        // A click into another of our windows; clicks elsewhere on the desktop take the focus.
        auto* widget = static_cast<QWidget*>(watched);
        QWidget* window = widget->window();
        // Popups are left out so that a press in the panel's own menu does not close the panel
        // under it. The press itself is not consumed here and goes on to the base class's filter.
        if (window != this && !(window->windowFlags() & Qt::Popup) && isVisible()) {
            Q_EMIT dismissed();
            close();
        }
    }
    return PanelBackground::eventFilter(watched, event);
}

void ShieldPanel::resizeEvent(QResizeEvent* event)
{
    PanelBackground::resizeEvent(event);
    if (m_presentation != Presentation::trayPanel)
        return;
    // Rounded corners without a compositor: the window's shape is the rounded sheet.
    QPainterPath sheet;
    sheet.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    // Rebuilt on every resize, since a mask left from a smaller size would cut off the part that
    // has grown.
    setMask(QRegion(sheet.toFillPolygon().toPolygon()));
}
