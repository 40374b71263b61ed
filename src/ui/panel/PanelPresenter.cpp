/*
 * Owns the life of the single panel through a guarded pointer that turns null when the panel
 * deletes itself. Both ways of showing it go through open(), which clears any leftover panel and
 * builds a new one, then place it, show it and announce it. A timer started by the panel's
 * dismissed signal lets toggle() recognise the click that has just closed it.
 */
#include "ui/panel/PanelPresenter.h"

#include <QGuiApplication>
#include <QScreen>

PanelPresenter::PanelPresenter(ShieldEngine& engine, ShieldPanel::Actions actions, QObject* parent)
    : QObject(parent), m_engine(engine), m_actions(std::move(actions))
{
}

// Deleted outright: close() would leave the deletion to the event loop, which may run after the
// engine is gone.
PanelPresenter::~PanelPresenter()
{
    delete m_panel.data();
}

void PanelPresenter::toggle(const QRect& anchor)
{
    if (m_panel && m_panel->isVisible()) {
        close();
        return;
    }
    // A click 120 ms after the dismissal is swallowed here. Invalidating the timer limits this to
    // one click, so a second one at 250 ms opens the panel.
    if (m_sinceDismissed.isValid() && !m_sinceDismissed.hasExpired(reopenGuardMilliseconds)) {
        m_sinceDismissed.invalidate();
        return;
    }
    ShieldPanel* panel = open(ShieldPanel::Presentation::trayPanel);
    panel->placeNear(anchor);
    panel->show();
    panel->raise();
    panel->activateWindow();
    Q_EMIT panelOpened(panel);
}

void PanelPresenter::showAsWindow()
{
    if (m_panel && m_panel->presentation() == ShieldPanel::Presentation::window) {
        m_panel->raise();
        m_panel->activateWindow();
        return;
    }
    // A tray panel cannot turn into a window, so it is closed and a new one is built.
    close();
    ShieldPanel* panel = open(ShieldPanel::Presentation::window);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), panel->size());
        frame.moveCenter(screen->availableGeometry().center());
        panel->move(frame.topLeft());
    }
    panel->show();
    panel->raise();
    panel->activateWindow();
    Q_EMIT panelOpened(panel);
}

void PanelPresenter::close()
{
    if (m_panel)
        m_panel->close();
}

ShieldPanel* PanelPresenter::open(ShieldPanel::Presentation presentation)
{
    if (m_panel) {
        // Closed but not yet deleted: it goes now, so that only one panel ever exists.
        delete m_panel.data();
    }
    auto* panel = new ShieldPanel(m_engine, m_actions, presentation);
    m_panel = panel;
    m_sinceDismissed.invalidate();
    // Only a dismissal starts the clock. After Escape or a close() from here, the next click opens
    // the panel without delay.
    connect(panel, &ShieldPanel::dismissed, this, [this] { m_sinceDismissed.start(); });
    return panel;
}
