#pragma once

// Opens and closes the tray panel for the application: a click on the tray icon toggles it next to
// the icon, and a second launch of Kelvane shows it as an ordinary window. There is at most one
// panel; it is made on each opening and deleted when it closes.

#include "ui/panel/ShieldPanel.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QRect>

class ShieldEngine;

class PanelPresenter : public QObject
{
    Q_OBJECT

public:
    // A click on the icon that closed the panel by taking its focus is the same click that asks to
    // toggle it; within this long after such a close the toggle does not open it again.
    static constexpr int reopenGuardMilliseconds = 300;

    PanelPresenter(ShieldEngine& engine, ShieldPanel::Actions actions, QObject* parent = nullptr);
    // Closes the panel, so that it never outlives the engine it shows.
    ~PanelPresenter() override;

    // The tray icon was clicked: closes the panel when it shows, else opens it at `anchor` (the
    // icon's geometry or the click's position; null where the tray tells neither).
    void toggle(const QRect& anchor);
    // Shows the panel as an ordinary window (or brings it forward when it shows as one).
    void showAsWindow();
    void close();

    // The panel while it is open, else none.
    ShieldPanel* panel() const { return m_panel.data(); }

Q_SIGNALS:
    // A panel was made and shown.
    void panelOpened(ShieldPanel* panel);

private:
    ShieldPanel* open(ShieldPanel::Presentation presentation);

    ShieldEngine& m_engine;
    ShieldPanel::Actions m_actions;
    QPointer<ShieldPanel> m_panel;
    // Since the panel last went away by itself; invalid when it has not.
    QElapsedTimer m_sinceDismissed;
};
