#include "ui/tray/TrayIcon.h"

#include "ui/UiLog.h"
#include "ui/tray/DBusMenuExporter.h"
#include "ui/tray/MenuBarIcon.h"
#include "ui/tray/StatusNotifierItem.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>

const QString TrayIcon::menuPath = QStringLiteral("/MenuBar");

TrayIcon::TrayIcon(ShieldEngine& engine, QDBusConnection connection, QObject* parent)
    : QObject(parent), m_menu(std::make_unique<QMenu>())
{
    m_icon = new MenuBarIcon(engine, this);
    buildMenu();
    m_exporter = new DBusMenuExporter(m_menu.get(), connection, menuPath, this);
    m_item = new StatusNotifierItem(connection, menuPath, this);
    m_item->setTitle(MenuBarIcon::accessibilityLabel());
    pushIcon();
    pushToolTip();

    connect(m_icon, &MenuBarIcon::frameChanged, this, &TrayIcon::pushIcon);
    connect(m_icon, &MenuBarIcon::appearanceChanged, this, &TrayIcon::pushToolTip);
    connect(m_item, &StatusNotifierItem::activateRequested, this, [this](const QPoint& position) {
        // Hosts that do not know where the click was send (0, 0).
        Q_EMIT activated(position.isNull() ? QRect() : QRect(position, QSize(1, 1)));
    });
    connect(m_item, &StatusNotifierItem::contextMenuRequested, this,
            [this](const QPoint& position) { m_menu->popup(position); });
    connect(m_item, &StatusNotifierItem::stateChanged, this, &TrayIcon::updatePresence);
    updatePresence();
}

TrayIcon::~TrayIcon()
{
    // The X11 icon refers to the menu; it goes first.
    delete m_fallback;
}

void TrayIcon::addCommands(const QList<QAction*>& actions)
{
    m_menu->insertActions(m_quitSeparator, actions);
    m_commandsSeparator->setVisible(true);
}

bool TrayIcon::isVisibleSomewhere() const
{
    if (m_item->registration() == StatusNotifierItem::Registration::registered && m_item->isHostRegistered())
        return true;
    // Asked of Qt only while the X11 icon stands in, that is while no watcher is there: Qt settles
    // once whether to use a watcher, and must never do so while ours is registered.
    return isUsingFallback() && QSystemTrayIcon::isSystemTrayAvailable();
}

bool TrayIcon::isUsingFallback() const
{
    return m_fallback && m_fallback->isVisible();
}

void TrayIcon::buildMenu()
{
    auto* show = m_menu->addAction(tr("Show Kelvane"));
    connect(show, &QAction::triggered, this,
            [this] { Q_EMIT activated(isUsingFallback() ? m_fallback->geometry() : QRect()); });
    m_commandsSeparator = m_menu->addSeparator();
    // Shown once the owner's commands are there, so that two separators never meet.
    m_commandsSeparator->setVisible(false);
    m_quitSeparator = m_menu->addSeparator();
    auto* quit = m_menu->addAction(tr("Quit Kelvane"));
    connect(quit, &QAction::triggered, this, &TrayIcon::quitRequested);
}

void TrayIcon::updatePresence()
{
    switch (m_item->registration()) {
    case StatusNotifierItem::Registration::noWatcher:
        showFallback();
        break;
    case StatusNotifierItem::Registration::pending:
    case StatusNotifierItem::Registration::registered:
        if (m_fallback)
            m_fallback->hide();
        break;
    case StatusNotifierItem::Registration::failed:
        // Not the X11 icon: with a watcher on the bus, Qt's tray icon would try the watcher too.
        if (m_fallback)
            m_fallback->hide();
        break;
    }
    const bool visible = isVisibleSomewhere();
    if (visible == m_visibleSomewhere)
        return;
    m_visibleSomewhere = visible;
    Q_EMIT visibleSomewhereChanged();
}

void TrayIcon::showFallback()
{
    if (!m_fallback) {
        // Made only now that nobody owns the watcher's name, so Qt settles on the X11 tray.
        m_fallback = new QSystemTrayIcon(this);
        m_fallback->setContextMenu(m_menu.get());
        connect(m_fallback, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                        Q_EMIT activated(m_fallback->geometry());
                });
        pushIcon();
        pushToolTip();
    }
    // Shown even with no X11 tray yet: Qt embeds it in a tray that starts later.
    m_fallback->show();
}

void TrayIcon::pushIcon()
{
    const QList<QImage> images = m_icon->images();
    m_item->setIcon(images);
    if (!m_fallback)
        return;
    QIcon icon;
    for (const QImage& image : images)
        icon.addPixmap(QPixmap::fromImage(image));
    m_fallback->setIcon(icon);
}

void TrayIcon::pushToolTip()
{
    const QString label = MenuBarIcon::accessibilityLabel();
    const QString value = m_icon->accessibilityValue();
    m_item->setToolTip(label, value);
    if (m_fallback)
        m_fallback->setToolTip(label + u'\n' + value);
}
