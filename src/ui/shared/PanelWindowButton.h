#pragma once

// The button with which a section of the tray panel moves to a window: it closes the panel first,
// then opens the window. The panel gives it the way to open windows (the window router's), which
// also brings the application to the front once the window is open.

#include "engine/AppWindow.h"
#include "ui/shared/PanelHandle.h"

#include <QPushButton>

#include <functional>
#include <memory>

class PanelWindowButton : public QPushButton
{
    Q_OBJECT

public:
    using OpenWindow = std::function<void(AppWindow)>;

    // A plain (flat) button labelled `text`; owners add an icon or restyle it as they need. Without
    // a handle it uses the shared default one, which closes nothing.
    PanelWindowButton(AppWindow window, const QString& text, OpenWindow openWindow,
                      std::shared_ptr<PanelHandle> panel = PanelHandle::defaultHandle(),
                      QWidget* parent = nullptr);

    AppWindow window() const { return m_window; }

    // Closes the panel's window when the handle holds one, then opens this button's window.
    void open();

private:
    AppWindow m_window;
    OpenWindow m_openWindow;
    std::shared_ptr<PanelHandle> m_panel;
};
