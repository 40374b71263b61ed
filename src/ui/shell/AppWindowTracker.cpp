#include "ui/shell/AppWindowTracker.h"

#include "ui/shell/WindowAccounting.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

AppWindowTracker* AppWindowTracker::track(QObject* window, WindowAccounting& accounting)
{
    return new AppWindowTracker(window, accounting);
}

AppWindowTracker::AppWindowTracker(QObject* window, WindowAccounting& accounting)
    : QObject(window), m_accounting(&accounting)
{
    window->installEventFilter(this);
    const bool shown = qobject_cast<QWidget*>(window)   ? qobject_cast<QWidget*>(window)->isVisible()
                       : qobject_cast<QWindow*>(window) ? qobject_cast<QWindow*>(window)->isVisible()
                                                        : false;
    if (shown) {
        m_isOpen = true;
        accounting.appWindowDidOpen();
    }
}

AppWindowTracker::~AppWindowTracker()
{
    if (m_isOpen && m_accounting)
        m_accounting->appWindowDidClose();
}

bool AppWindowTracker::eventFilter(QObject* watched, QEvent* event)
{
    // Spontaneous show and hide events come from the window system (minimising, restoring a
    // window); only the application's own showing and closing counts.
    if (watched != parent() || event->spontaneous() || !m_accounting)
        return false;
    if (event->type() == QEvent::Show && !m_isOpen) {
        m_isOpen = true;
        m_accounting->appWindowDidOpen();
        activate(watched);
    } else if (event->type() == QEvent::Hide && m_isOpen) {
        m_isOpen = false;
        m_accounting->appWindowDidClose();
    }
    return false;
}

void AppWindowTracker::activate(QObject* window)
{
    if (auto* widget = qobject_cast<QWidget*>(window)) {
        widget->raise();
        widget->activateWindow();
    } else if (auto* handle = qobject_cast<QWindow*>(window)) {
        handle->raise();
        handle->requestActivate();
    }
}
