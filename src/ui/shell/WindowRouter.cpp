#include "ui/shell/WindowRouter.h"

#include "engine/ShieldEngine.h"
#include "stores/Preferences.h"
#include "ui/UiLog.h"
#include "ui/journal/JournalWindow.h"
#include "ui/preview/PreviewWindow.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/setup/SetupWindow.h"
#include "ui/shared/AccessibleRole.h"
#include "ui/shared/FileManagerFailure.h"
#include "ui/shared/ThumbnailCache.h"
#include "ui/shell/AppMenuCommands.h"
#include "ui/shell/AppWindowTracker.h"
#include "ui/shell/UpdatePrompts.h"
#include "ui/shell/WindowAccounting.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QSettings>
#include <QWidget>

namespace {

// A second Preview opens this far below and to the right of the newest one, so both can be seen.
constexpr QPoint previewCascade{28, 28};

// Where a window's geometry is kept in the settings file; none for the Setup window, which
// follows its content and is placed by the desktop each time.
std::optional<QString> geometryKey(AppWindow window)
{
    switch (window) {
    case AppWindow::journal:
    case AppWindow::settings:
    case AppWindow::viewer:
        return QStringLiteral("windows.%1.geometry").arg(rawValue(window));
    case AppWindow::setup:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

WindowRouter::WindowRouter(ShieldEngine& engine, WindowAccounting& accounting, QObject* parent)
    : QObject(parent), m_engine(engine), m_accounting(accounting),
      m_commands(std::make_unique<AppMenuCommands>(engine, [this] { open(AppWindow::settings); })),
      m_updatePrompts(std::make_unique<UpdatePrompts>(
          engine.updater(), accounting, [](const QUrl& url) { return QDesktopServices::openUrl(url); }))
{
    // Our windows are plain top-level widgets; screen readers are to announce each as a window
    // with its title.
    for (const QMetaObject* window : {&JournalWindow::staticMetaObject, &PreviewWindow::staticMetaObject,
                                      &SettingsWindow::staticMetaObject, &SetupWindow::staticMetaObject})
        AccessibleRole::assign(*window, QAccessible::Window);
    // Decoded thumbnails are for windows: with the last one gone they are let go.
    connect(&m_accounting, &WindowAccounting::allAppWindowsClosed, this,
            [] { ThumbnailCache::shared().clear(); });
    // Queued: a window is opened after the control that asked for it has returned, never inside its
    // signal, so the opening (and what it sets off) cannot pull a widget from under it.
    connect(&m_engine, &ShieldEngine::windowRequestChanged, this, &WindowRouter::openRequestedWindow,
            Qt::QueuedConnection);
    // Over the window the user asked from; a window of its own when none of ours is in front.
    connect(&m_engine, &ShieldEngine::fileManagerFailed, this, [this](const QString& path) {
        FileManagerFailure::show(m_engine, path, QApplication::activeWindow());
    });
    // A request made before there was a router is carried out now.
    openRequestedWindow();
}

WindowRouter::~WindowRouter()
{
    // The windows see the engine, which may go right after the router: none may outlive it.
    const QList<OpenWindow> open = std::exchange(m_windows, {});
    for (const OpenWindow& entry : open) {
        if (!entry.widget)
            continue;
        entry.widget->removeEventFilter(this);
        saveGeometry(entry.window, entry.widget);
        delete entry.widget.data();
    }
}

QWidget* WindowRouter::open(AppWindow window, const std::optional<QUuid>& entryID)
{
    QWidget* existing = nullptr;
    if (window != AppWindow::viewer)
        existing = this->window(window);
    else if (entryID)
        existing = preview(*entryID);
    if (existing) {
        bringForward(existing);
        return existing;
    }

    QWidget* widget = make(window, entryID);
    widget->setObjectName(rawValue(window));
    // Deleted when closed: a closed window keeps no view tree, tasks or images, and the next
    // opening starts afresh.
    widget->setAttribute(Qt::WA_DeleteOnClose);
    widget->addAction(m_commands->settingsAction());
    restoreGeometry(window, widget);
    if (window == AppWindow::viewer) {
        // Stacked exactly on the newest Preview, a new one would hide it.
        if (auto* newest = this->window(AppWindow::viewer))
            widget->move(newest->pos() + previewCascade);
    }
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, &WindowRouter::forget);
    m_windows.append({window, widget});
    // Counted while shown, and brought to the front as it opens.
    AppWindowTracker::track(widget, m_accounting);
    widget->show();
    return widget;
}

QWidget* WindowRouter::window(AppWindow window) const
{
    for (auto it = m_windows.crbegin(); it != m_windows.crend(); ++it) {
        if (it->window == window && it->widget)
            return it->widget;
    }
    return nullptr;
}

PreviewWindow* WindowRouter::preview(const QUuid& entryID) const
{
    for (const OpenWindow& entry : m_windows) {
        auto* preview = qobject_cast<PreviewWindow*>(entry.widget.data());
        if (preview && preview->entryID() == entryID)
            return preview;
    }
    return nullptr;
}

QList<QWidget*> WindowRouter::windows() const
{
    QList<QWidget*> widgets;
    for (const OpenWindow& entry : m_windows) {
        if (entry.widget)
            widgets.append(entry.widget);
    }
    return widgets;
}

void WindowRouter::openWindowsAtLaunch()
{
    if (!m_engine.preferences().hasFinishedSetup())
        open(AppWindow::setup);
}

void WindowRouter::openRequestedWindow()
{
    const std::optional<WindowRequest> request = m_engine.windowRequest();
    if (!request)
        return;
    // Cleared first, so that each request opens its window once, whatever the opening sets off.
    m_engine.setWindowRequest(std::nullopt);
    // The identifier alone: a viewer request opens a Preview without an entry. Which entry or pane
    // a window shows, the window reads from the engine itself.
    open(request->window);
}

bool WindowRouter::eventFilter(QObject* watched, QEvent* event)
{
    // Our windows are hidden only by closing them; the desktop's own hiding (minimising, another
    // workspace) comes as spontaneous events and changes nothing.
    if (event->type() == QEvent::Hide && !event->spontaneous()) {
        for (const OpenWindow& entry : std::as_const(m_windows)) {
            if (entry.widget == watched) {
                saveGeometry(entry.window, entry.widget);
                break;
            }
        }
        // A closing window is deleted on the next turn; an opening in between makes a new one.
        forget(watched);
    }
    return QObject::eventFilter(watched, event);
}

QWidget* WindowRouter::make(AppWindow window, const std::optional<QUuid>& entryID)
{
    switch (window) {
    case AppWindow::journal:
        // The Journal opens an entry's Preview through the router, which brings an open one forward.
        return new JournalWindow(m_engine,
                                 [this](const QUuid& entryID) { open(AppWindow::viewer, entryID); });
    case AppWindow::settings:
        return new SettingsWindow(
            m_engine, SettingsWindow::Actions{m_relaunch, [this](AppWindow requested) { open(requested); }});
    case AppWindow::setup:
        return new SetupWindow(m_engine);
    case AppWindow::viewer:
        return new PreviewWindow(m_engine, entryID);
    }
    Q_UNREACHABLE();
}

void WindowRouter::bringForward(QWidget* widget)
{
    if (widget->isMinimized())
        widget->showNormal();
    widget->raise();
    widget->activateWindow();
}

void WindowRouter::restoreGeometry(AppWindow window, QWidget* widget)
{
    const std::optional<QString> key = geometryKey(window);
    if (!key)
        return;
    const QByteArray geometry = m_engine.preferences().settings().value(*key).toByteArray();
    // A window never placed before keeps its default size and the desktop places it.
    if (!geometry.isEmpty() && !widget->restoreGeometry(geometry))
        qCInfo(lcUi) << "The stored geometry of the window" << rawValue(window) << "is unreadable; ignored";
}

void WindowRouter::saveGeometry(AppWindow window, QWidget* widget)
{
    if (const std::optional<QString> key = geometryKey(window))
        m_engine.preferences().settings().setValue(*key, widget->saveGeometry());
}

void WindowRouter::forget(QObject* widget)
{
    m_windows.removeIf([widget](const OpenWindow& entry) { return !entry.widget || entry.widget == widget; });
}
