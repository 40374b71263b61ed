#pragma once

// The running application: start-up in its fixed order, then the objects that live as long as the
// process. The engine is created once, started once and never replaced; the application keeps
// running with no window open.

#include "ui/shell/WindowAccounting.h"

#include <QObject>

#include <memory>

class AppDelegate;
class PanelPresenter;
class ShieldEngine;
class SingleInstance;
class TrayIcon;
class WindowRouter;

class KelvaneApp : public QObject
{
    Q_OBJECT
public:
    explicit KelvaneApp(QObject* parent = nullptr);
    ~KelvaneApp() override;

    // Start-up, strictly in this order: the delegate that decides about quitting; the
    // single-instance check; the launch language; the engine, created and started; the windows'
    // router, which opens the Setup window until setup has been finished; the tray panel and the
    // tray icon that opens it. Returns false
    // when another copy is running: it was asked to show itself, nothing else was done, and the
    // caller ends the process with status 0. Needs the application object; call once.
    bool init();

    // None before init() has succeeded.
    ShieldEngine* engine() const { return m_engine.get(); }
    AppDelegate* delegate() const { return m_delegate.get(); }
    WindowAccounting& windowAccounting() { return m_windowAccounting; }
    // The windows' router, made once the engine has started; none before.
    WindowRouter* windowRouter() const { return m_router.get(); }
    PanelPresenter* panels() const { return m_panels.get(); }
    TrayIcon* trayIcon() const { return m_tray.get(); }

    // Ends the application for good: the panel's and the tray menu's Quit.
    static void quit();

private:
    bool ensureSingleInstance();
    // What a second copy asks for: the application's open windows come to the front and the
    // panel shows as an ordinary window, the way in where the desktop has no tray.
    void showRunningApplication();

    std::unique_ptr<AppDelegate> m_delegate;
    std::unique_ptr<SingleInstance> m_singleInstance;
    WindowAccounting m_windowAccounting;
    // Declared after the objects above so that it goes before them: it may still report to them.
    std::unique_ptr<ShieldEngine> m_engine;
    // Go before the engine: their windows see the engine.
    std::unique_ptr<WindowRouter> m_router;
    std::unique_ptr<PanelPresenter> m_panels;
    std::unique_ptr<TrayIcon> m_tray;
};
