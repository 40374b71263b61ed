#pragma once

// The Settings window ("settings"): the panes of the user's settings, starting at the protection
// pane each time the window opens. One at most is open; it is deleted when it closes.

#include <QSize>
#include <QWidget>

class ShieldEngine;

class SettingsWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize defaultSize{780, 580};
    // The sidebar and the pane together cannot be made smaller.
    static constexpr QSize minimumContentSize{660, 440};

    explicit SettingsWindow(ShieldEngine& engine, QWidget* parent = nullptr);
    ~SettingsWindow() override;

    ShieldEngine& engine() const { return m_engine; }

private:
    ShieldEngine& m_engine;
};
