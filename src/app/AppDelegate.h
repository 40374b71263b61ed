#pragma once

// Decides when the process may end. Kelvane keeps guarding with no window open, so an ordinary
// request to quit (Ctrl+Q, a Quit menu item, QCoreApplication::quit() from anywhere) only closes the
// application's titled windows. The process ends when termination was allowed first (the panel's
// Quit, a relaunch, the system announcing a power-off), or when the system itself ends it: the
// session manager ending the session, or SIGTERM/SIGINT/SIGHUP (what logind and a terminal send).
// The permission itself is the application-wide flag of app/TerminationAllowed.h.

#include "app/TerminationAllowed.h"
#include "app/UnixSignalWatcher.h"

#include <QDBusConnection>
#include <QObject>

#include <functional>
#include <optional>

class AppDelegate : public QObject
{
    Q_OBJECT
public:
    enum class TerminateReply { terminateNow, terminateCancel };

    // Watches the application's quit requests and the ending signals from construction on.
    // `systemBus` is where logind announces a power-off; `terminate` ends the event loop (by default
    // QCoreApplication::exit(0)).
    explicit AppDelegate(QDBusConnection systemBus = QDBusConnection::systemBus(),
                         std::function<void()> terminate = {}, QObject* parent = nullptr);

    // Starts listening for logind's power-off notice, for the rest of the process.
    void startWatchingPowerOff();

    // terminateNow when termination is allowed or the request comes from the system; otherwise
    // closes every visible titled window and answers terminateCancel.
    TerminateReply shouldTerminate();

    // Whether the quit request being answered comes from the system ending the session.
    bool isSystemQuitEvent() const;

    // Starts a fresh copy of the executable once this process has ended, then quits. A waiter
    // that cannot be started is not reported: the application still quits.
    static void relaunch();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void prepareForShutdown(bool start);

private:
    enum class QuitOrigin { ordinary, system };
    void answerQuitRequest(QuitOrigin origin);

    QDBusConnection m_systemBus;
    std::function<void()> m_terminate;
    UnixSignalWatcher m_signals;
    std::optional<QuitOrigin> m_currentQuit;
    bool m_sessionManagerAsked = false;
};
