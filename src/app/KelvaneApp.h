#pragma once

// The running application: start-up in its fixed order, then the objects that live as long as the
// process. The engine is created once, started once and never replaced; the application keeps
// running with no window open.

#include "ui/shell/WindowAccounting.h"

#include <QObject>

#include <memory>

class AppDelegate;
class ShieldEngine;
class SingleInstance;

class KelvaneApp : public QObject
{
    Q_OBJECT
public:
    explicit KelvaneApp(QObject* parent = nullptr);
    ~KelvaneApp() override;

    // Start-up, strictly in this order: the delegate that decides about quitting; the
    // single-instance check; the launch language; the engine, created and started. Returns false
    // when another copy is running: it was asked to show itself, nothing else was done, and the
    // caller ends the process with status 0. Needs the application object; call once.
    bool init();

    // None before init() has succeeded.
    ShieldEngine* engine() const { return m_engine.get(); }
    AppDelegate* delegate() const { return m_delegate.get(); }
    WindowAccounting& windowAccounting() { return m_windowAccounting; }

private:
    bool ensureSingleInstance();
    // Brings the application's open windows to the front, as a second copy asked.
    void showRunningApplication();

    std::unique_ptr<AppDelegate> m_delegate;
    std::unique_ptr<SingleInstance> m_singleInstance;
    WindowAccounting m_windowAccounting;
    // Declared last so that it goes first: it may still report to the objects above.
    std::unique_ptr<ShieldEngine> m_engine;
};
