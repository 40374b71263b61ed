#pragma once

// Opens the application's four windows by their identifiers: "journal", "settings" and "setup" are
// single windows, "viewer" is one Preview per entry (and a new one each time it is opened without
// an entry). A window is made when it is asked for, counted by the window accounting while it is
// shown, brought to the front, and deleted when it closes, so that nothing of it lives on and the
// next opening starts afresh. Asking for a window that is open brings that window forward.
//
// The router also carries out the window requests that code without a window leaves on the engine
// (a notification's "Review") on the turn of the event loop after each comes, adds the Settings
// command (Ctrl+,) to every window, shows the answers of update checks (UpdatePrompts), and
// remembers where the user left the Journal, Settings and Preview windows, across runs too.

#include "engine/AppWindow.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class AppMenuCommands;
class UpdatePrompts;
class PreviewWindow;
class QWidget;
class ShieldEngine;
class WindowAccounting;

class WindowRouter : public QObject
{
    Q_OBJECT
public:
    // Carries out a window request already waiting on the engine at once. `accounting` must outlive
    // the router.
    WindowRouter(ShieldEngine& engine, WindowAccounting& accounting, QObject* parent = nullptr);
    // Closes every window still open.
    ~WindowRouter() override;

    // Opens the window, or brings it forward when it is open; the window either way. `entryID`
    // only means something for the viewer.
    QWidget* open(AppWindow window, const std::optional<QUuid>& entryID = std::nullopt);

    // The open single window (journal, settings, setup), or none; for the viewer, the newest
    // open Preview.
    QWidget* window(AppWindow window) const;
    // The open Preview of that entry, or none.
    PreviewWindow* preview(const QUuid& entryID) const;
    // Every open window, oldest first.
    QList<QWidget*> windows() const;

    // At launch: the Setup window until setup has been finished once; nothing else is restored.
    void openWindowsAtLaunch();
    // Takes the engine's window request, if any: clears it, then opens its window.
    void openRequestedWindow();

    // How the application quits and starts again (for the Settings window's language restart);
    // the application sets it, since relaunching belongs to the process, not to a window.
    void setRelaunch(std::function<void()> relaunch) { m_relaunch = std::move(relaunch); }

    // The application's menu commands, for the tray icon's menu.
    AppMenuCommands& commands() const { return *m_commands; }
    UpdatePrompts& updatePrompts() const { return *m_updatePrompts; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct OpenWindow
    {
        AppWindow window;
        QPointer<QWidget> widget;
    };

    QWidget* make(AppWindow window, const std::optional<QUuid>& entryID);
    void bringForward(QWidget* widget);
    void restoreGeometry(AppWindow window, QWidget* widget);
    void saveGeometry(AppWindow window, QWidget* widget);
    void forget(QObject* widget);

    ShieldEngine& m_engine;
    WindowAccounting& m_accounting;
    std::unique_ptr<AppMenuCommands> m_commands;
    std::unique_ptr<UpdatePrompts> m_updatePrompts;
    std::function<void()> m_relaunch;
    // Open windows in the order they opened; a window leaves the list as it closes.
    QList<OpenWindow> m_windows;
};
