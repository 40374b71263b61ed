#pragma once

// The Settings window ("settings"): a sidebar of the panes and the chosen pane beside it under its
// title. It starts at the protection pane each time it opens; a pane asked for through the
// engine's settingsPane request is shown as soon as the window is on screen, or on the turn of the
// event loop after the request comes, and the request is emptied. Each time the window becomes
// active it asks the updater for its daily check. One at most is open; it is deleted when it closes.

#include "engine/AppWindow.h"
#include "engine/SettingsPane.h"

#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLabel;
class QListWidget;
class ShieldEngine;
class ToneLabel;
class QVBoxLayout;

class SettingsWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize defaultSize{780, 580};
    // The sidebar and the pane together cannot be made smaller.
    static constexpr QSize minimumContentSize{660, 440};
    static constexpr int sidebarMinimumWidth = 180;
    static constexpr int sidebarIdealWidth = 200;
    static constexpr int sidebarMaximumWidth = 240;

    struct Actions
    {
        // Quits and starts the application again (the language's "Restart Now").
        std::function<void()> relaunch;
        // Opens a window by its identifier (the privacy pane's "Open Journal").
        std::function<void(AppWindow)> openWindow;
    };

    explicit SettingsWindow(ShieldEngine& engine, QWidget* parent = nullptr);
    SettingsWindow(ShieldEngine& engine, Actions actions, QWidget* parent = nullptr);
    ~SettingsWindow() override;

    ShieldEngine& engine() const { return m_engine; }

    // The sidebar's selection; none when no row is selected (the protection pane shows then).
    std::optional<SettingsPane> pane() const { return m_pane; }
    // Selects the pane's row (none clears the selection) and shows its pane afresh.
    void setPane(std::optional<SettingsPane> pane);
    // The pane shown now.
    QWidget* paneWidget() const { return m_paneWidget; }
    QListWidget* sidebar() const { return m_sidebar; }
    QLabel* titleLabel() const { return m_title; }
    // The pane's subtitle under the title ("34 of 36 on"); hidden when the pane has none.
    ToneLabel* subtitleLabel() const { return m_subtitle; }

    // Takes the engine's pane request, if any: shows that pane and empties the request.
    void applyRequestedPane();

    // The pane's localized title ("Protection", "Journal & Privacy", ...).
    static QString title(SettingsPane pane);
    static QString symbolName(SettingsPane pane);

Q_SIGNALS:
    // The window became active or stopped being so.
    void activeChanged(bool active);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showPane();
    void setSubtitle(const QString& subtitle);
    QWidget* makePane(SettingsPane pane);

    ShieldEngine& m_engine;
    Actions m_actions;
    std::optional<SettingsPane> m_pane = SettingsPane::protection;
    QListWidget* m_sidebar;
    QLabel* m_title;
    ToneLabel* m_subtitle;
    // The pane's tools in the title bar.
    QHBoxLayout* m_tools;
    QVBoxLayout* m_detail;
    QWidget* m_paneWidget = nullptr;
    bool m_shownOnce = false;
};
