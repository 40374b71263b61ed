#include "ui/shared/PanelWindowButton.h"

#include "ui/UiLog.h"

PanelWindowButton::PanelWindowButton(AppWindow window, const QString& text, OpenWindow openWindow,
                                     std::shared_ptr<PanelHandle> panel, QWidget* parent)
    : QPushButton(text, parent), m_window(window), m_openWindow(std::move(openWindow)),
      m_panel(panel ? std::move(panel) : PanelHandle::defaultHandle())
{
    setFlat(true);
    setAccessibleName(text);
    connect(this, &QPushButton::clicked, this, &PanelWindowButton::open);
}

void PanelWindowButton::open()
{
    // The panel goes first, so the window that opens is not hidden behind it, nor does the panel's
    // losing focus to the new window count as a click outside it.
    if (QWidget* panel = m_panel->window.data())
        panel->close();
    if (!m_openWindow) {
        qCWarning(lcUi) << "A window button has no way to open" << rawValue(m_window);
        return;
    }
    m_openWindow(m_window);
}
