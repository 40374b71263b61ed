#pragma once

// Counts the application's open windows (Journal, Preview, Settings, Setup; never the tray panel)
// and, once the last one has gone, lets go of what only windows need: on the next turn of the event
// loop the shared caches are emptied, and 2 s later free heap memory is handed back to the system.
// Both steps are skipped when a window has opened again in the meantime, so a window that replaces
// another (the Preview opening as the Journal closes) keeps the caches warm.

#include <QObject>

#include <functional>

class WindowAccounting : public QObject
{
    Q_OBJECT
public:
    // Runs `task` after `delayMs` on the event loop; 0 means the next turn.
    using Defer = std::function<void(int delayMs, std::function<void()> task)>;

    static constexpr int memoryReliefDelayMs = 2000;

    // `defer` and `releaseMemory` default to a QTimer and malloc_trim(0); tests pass their own.
    explicit WindowAccounting(Defer defer = {}, std::function<void()> releaseMemory = {},
                              QObject* parent = nullptr);

    int openAppWindowCount() const { return m_openAppWindowCount; }

    void appWindowDidOpen();
    void appWindowDidClose();
    void appWindowsDidAllClose();
    void relieveMemoryPressure();

Q_SIGNALS:
    // The last window has closed and none opened since: caches kept for windows empty themselves.
    void allAppWindowsClosed();

private:
    Defer m_defer;
    std::function<void()> m_releaseMemory;
    int m_openAppWindowCount = 0;
};
