#pragma once

// Attached to each of the application's windows (a QWidget or a QWindow), it reports the window to
// WindowAccounting as open while it is shown, and brings it to the front when it opens. Windows
// are made when they open and deleted when they close, so a reopened window starts with fresh
// content; a window deleted while shown counts as closed.

#include <QObject>
#include <QPointer>

class WindowAccounting;

class AppWindowTracker : public QObject
{
    Q_OBJECT
public:
    // The tracker becomes a child of `window`, so it lives exactly as long as the window.
    static AppWindowTracker* track(QObject* window, WindowAccounting& accounting);
    ~AppWindowTracker() override;

    bool isOpen() const { return m_isOpen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppWindowTracker(QObject* window, WindowAccounting& accounting);
    void activate(QObject* window);

    QPointer<WindowAccounting> m_accounting;
    bool m_isOpen = false;
};
