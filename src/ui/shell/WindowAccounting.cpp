#include "ui/shell/WindowAccounting.h"

#include <QPointer>
#include <QTimer>

#include <malloc.h>

WindowAccounting::WindowAccounting(Defer defer, std::function<void()> releaseMemory, QObject* parent)
    : QObject(parent), m_defer(std::move(defer)), m_releaseMemory(std::move(releaseMemory))
{
    if (!m_defer) {
        m_defer = [this](int delayMs, std::function<void()> task) {
            QTimer::singleShot(delayMs, this, std::move(task));
        };
    }
    if (!m_releaseMemory)
        m_releaseMemory = [] { ::malloc_trim(0); };
}

void WindowAccounting::appWindowDidOpen()
{
    ++m_openAppWindowCount;
}

void WindowAccounting::appWindowDidClose()
{
    m_openAppWindowCount = std::max(m_openAppWindowCount - 1, 0);
    if (m_openAppWindowCount > 0)
        return;
    // Each close that reaches zero schedules its own pair; a pair that finds a window open again
    // does nothing.
    QPointer<WindowAccounting> self(this);
    m_defer(0, [self] {
        if (self)
            self->appWindowsDidAllClose();
    });
    m_defer(memoryReliefDelayMs, [self] {
        if (self)
            self->relieveMemoryPressure();
    });
}

void WindowAccounting::appWindowsDidAllClose()
{
    if (m_openAppWindowCount != 0)
        return;
    Q_EMIT allAppWindowsClosed();
}

void WindowAccounting::relieveMemoryPressure()
{
    if (m_openAppWindowCount != 0)
        return;
    m_releaseMemory();
}
