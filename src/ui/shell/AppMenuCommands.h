#pragma once

// The application's two menu commands: "Check for Updates..." (a check the user asked for) and
// "Settings..." (Ctrl+,). Linux has no global application menu, so the commands are offered where
// a Linux user looks for them: the router adds the Settings action to every window it opens, which
// makes Ctrl+, work from any of them, and the tray icon's context menu adds actions() as they are.

#include <QList>
#include <QObject>

#include <functional>

class QAction;
class ShieldEngine;

class AppMenuCommands : public QObject
{
    Q_OBJECT
public:
    // `openSettings` opens (or brings forward) the Settings window.
    AppMenuCommands(ShieldEngine& engine, std::function<void()> openSettings, QObject* parent = nullptr);
    ~AppMenuCommands() override;

    QAction* settingsAction() const { return m_settings; }
    // Both, in menu order.
    QList<QAction*> actions() const { return {m_checkForUpdates, m_settings}; }

    // The updater's check that the user asked for; it reports its own result.
    void checkForUpdates();
    void openSettings();

private:
    ShieldEngine& m_engine;
    std::function<void()> m_openSettings;
    QAction* m_checkForUpdates = nullptr;
    QAction* m_settings = nullptr;
};
