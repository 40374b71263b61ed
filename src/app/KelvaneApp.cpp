#include "app/KelvaneApp.h"

#include "app/AppDelegate.h"
#include "app/LaunchLanguage.h"
#include "app/SingleInstance.h"
#include "app/TerminationAllowed.h"
#include "engine/ShieldEngine.h"
#include "stores/AppLanguage.h"
#include "stores/Preferences.h"
#include "ui/panel/PanelPresenter.h"
#include "ui/shell/AppMenuCommands.h"
#include "ui/shell/WindowRouter.h"
#include "ui/theme/ReducedMotion.h"
#include "ui/theme/Theme.h"
#include "ui/tray/TrayIcon.h"

#include <QApplication>
#include <QDBusConnection>
#include <QTimer>
#include <QWindow>

KelvaneApp::KelvaneApp(QObject* parent) : QObject(parent) {}

KelvaneApp::~KelvaneApp() = default;

bool KelvaneApp::init()
{
    Q_ASSERT(!m_delegate);
    m_delegate = std::make_unique<AppDelegate>();

    if (!ensureSingleInstance())
        return false;

    // Read once and kept: the language the process started with, for its whole life.
    LaunchLanguage::install(rawValue(appLanguageAtLaunch()));

    m_engine = std::make_unique<ShieldEngine>();
    // The stores keep the chosen appearance; the palettes that show it are the interface's.
    m_engine->preferences().setAppearanceApplier(&Theme::apply);
    // Asked now, so the desktop's answer about motion is in before the first window moves.
    ReducedMotion::shared();
    // The desktop's own alert sound, for what the engine signals only that way.
    connect(m_engine.get(), &ShieldEngine::beepRequested, this, [] { QApplication::beep(); });
    m_engine->start();

    m_router = std::make_unique<WindowRouter>(*m_engine, m_windowAccounting);
    m_router->setRelaunch(&AppDelegate::relaunch);
    m_router->openWindowsAtLaunch();

    ShieldPanel::Actions actions;
    actions.openWindow = [router = m_router.get()](AppWindow window) { router->open(window); };
    actions.quit = &KelvaneApp::quit;
    m_panels = std::make_unique<PanelPresenter>(*m_engine, actions);
    m_tray = std::make_unique<TrayIcon>(*m_engine);
    m_tray->addCommands(m_router->commands().actions());
    connect(m_tray.get(), &TrayIcon::activated, m_panels.get(), &PanelPresenter::toggle);
    connect(m_tray.get(), &TrayIcon::quitRequested, this, &KelvaneApp::quit);

    QTimer::singleShot(0, m_delegate.get(),
                       [delegate = m_delegate.get()] { delegate->startWatchingPowerOff(); });
    return true;
}

bool KelvaneApp::ensureSingleInstance()
{
    m_singleInstance = std::make_unique<SingleInstance>(QDBusConnection::sessionBus());
    if (m_singleInstance->claim() == SingleInstance::Claim::secondary)
        return false;
    connect(m_singleInstance.get(), &SingleInstance::activationRequested, this,
            &KelvaneApp::showRunningApplication);
    return true;
}

void KelvaneApp::showRunningApplication()
{
    const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        if (window->isVisible() && (window->type() == Qt::Window || window->type() == Qt::Dialog)) {
            window->raise();
            window->requestActivate();
        }
    }
    // Launching Kelvane again must always show something, also with no window open and nowhere to
    // click an icon: the panel, as a window of its own, on top of the others.
    if (m_panels)
        m_panels->showAsWindow();
}

void KelvaneApp::quit()
{
    allowTermination();
    QCoreApplication::quit();
}
