#include "app/AppDelegate.h"

#include "app/AppLog.h"
#include "app/ExitWaiter.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QSessionManager>
#include <QWindow>

#include <csignal>

namespace {

// Windows with a title bar: the application's own windows, not its tray panel or popups.
bool isTitled(const QWindow* window)
{
    const Qt::WindowType type = window->type();
    return (type == Qt::Window || type == Qt::Dialog) && !(window->flags() & Qt::FramelessWindowHint);
}

} // namespace

AppDelegate::AppDelegate(QDBusConnection systemBus, std::function<void()> terminate, QObject* parent)
    : QObject(parent), m_systemBus(std::move(systemBus)), m_terminate(std::move(terminate)),
      m_signals({SIGTERM, SIGINT, SIGHUP})
{
    if (!m_terminate)
        m_terminate = [] { QCoreApplication::exit(0); };
    QCoreApplication::instance()->installEventFilter(this);
    connect(&m_signals, &UnixSignalWatcher::signalReceived, this,
            [this](int) { answerQuitRequest(QuitOrigin::system); });
#ifndef QT_NO_SESSIONMANAGER
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // The session manager asks for the application's data before it ends the session; its
        // "die" then arrives as a Quit event sent straight to the application.
        const auto asked = [this](QSessionManager&) { m_sessionManagerAsked = true; };
        connect(gui, &QGuiApplication::commitDataRequest, this, asked, Qt::DirectConnection);
        connect(gui, &QGuiApplication::saveStateRequest, this, asked, Qt::DirectConnection);
    }
#endif
}

void AppDelegate::startWatchingPowerOff()
{
    // QtDBus delivers the signal only when it comes from the current owner of org.freedesktop.login1.
    const bool listening = m_systemBus.connect(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForShutdown"), this,
        SLOT(prepareForShutdown(bool)));
    // Without it a power-off still ends the application, through the session manager or SIGTERM.
    if (!listening)
        qCWarning(lcApp, "Not listening for power-off notices: %s",
                  qUtf8Printable(m_systemBus.lastError().message()));
}

void AppDelegate::prepareForShutdown(bool start)
{
    if (start)
        allowTermination();
}

AppDelegate::TerminateReply AppDelegate::shouldTerminate()
{
    if (terminationAllowed() || isSystemQuitEvent())
        return TerminateReply::terminateNow;
    const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        QPointer<QWindow> guard(window);
        if (guard && guard->isVisible() && isTitled(guard))
            guard->close();
    }
    return TerminateReply::terminateCancel;
}

bool AppDelegate::isSystemQuitEvent() const
{
    return m_currentQuit == QuitOrigin::system;
}

void AppDelegate::relaunch()
{
    if (!ExitWaiter::launchAfterExit(QCoreApplication::applicationPid(),
                                     QCoreApplication::applicationFilePath(), {}))
        qCWarning(lcApp, "The relaunch could not be prepared; quitting without starting again");
    allowTermination();
    QCoreApplication::quit();
}

bool AppDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Quit || watched != QCoreApplication::instance())
        return false;
    // QCoreApplication::quit() reaches the application through the platform, as a spontaneous
    // event; the session manager's "die" is sent directly.
    answerQuitRequest(!event->spontaneous() && m_sessionManagerAsked ? QuitOrigin::system
                                                                     : QuitOrigin::ordinary);
    return true;
}

void AppDelegate::answerQuitRequest(QuitOrigin origin)
{
    m_currentQuit = origin;
    const TerminateReply reply = shouldTerminate();
    m_currentQuit.reset();
    if (reply == TerminateReply::terminateNow)
        m_terminate();
}
