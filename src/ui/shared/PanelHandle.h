#pragma once

// A weak handle to the window a panel lives in. The tray panel hands its handle to its buttons so
// that a button can close the panel before it opens a window; the Preview window keeps one for its
// own window. Setting the window redraws nothing. A button given no handle uses the shared default
// handle, which holds no window, so closing the panel from there does nothing.

#include <QPointer>
#include <QWidget>

#include <memory>

struct PanelHandle
{
    QPointer<QWidget> window;

    // The handle of views outside the tray panel: no window, ever.
    static std::shared_ptr<PanelHandle> defaultHandle();
};
