#pragma once

// Kelvane's icon in the desktop's tray: the one object the application makes for it.
//
// Where the desktop has a StatusNotifierWatcher (KDE, GNOME with the AppIndicator extension, most
// panels) the icon is a StatusNotifierItem of our own with its menu over dbusmenu; where nobody
// owns the watcher's name it falls back to Qt's tray icon, which embeds in a plain X11 (XEmbed)
// tray, one started later included. A watcher that appears later takes over and the X11 icon
// hides; when it goes again, the X11 icon comes back.
//
// A click on the icon (or the menu's "Show Kelvane") reports activated(); the owner opens the
// panel. The menu holds "Show Kelvane", the owner's commands (addCommands) and "Quit Kelvane",
// which only reports quitRequested(): allowing termination is the owner's business.

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QRect>

#include <memory>

class DBusMenuExporter;
class MenuBarIcon;
class QAction;
class QMenu;
class QSystemTrayIcon;
class ShieldEngine;
class StatusNotifierItem;

class TrayIcon final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isVisibleSomewhere READ isVisibleSomewhere NOTIFY visibleSomewhereChanged)

public:
    static const QString menuPath;

    explicit TrayIcon(ShieldEngine& engine, QDBusConnection connection = QDBusConnection::sessionBus(),
                      QObject* parent = nullptr);
    ~TrayIcon() override;

    // Adds the owner's commands (for example "Settings..." and "Check for Updates...") to the
    // menu, before "Quit Kelvane". The actions stay the owner's.
    void addCommands(const QList<QAction*>& actions);

    // Whether a tray shows the icon as far as we can tell: a host draws our item, or the X11 icon
    // sits in a tray. When neither, the owner offers the panel as an ordinary window.
    // visibleSomewhereChanged() tells of the changes we hear of (an X11 tray that starts later
    // is only seen when asked).
    bool isVisibleSomewhere() const;

    MenuBarIcon& icon() const { return *m_icon; }
    QMenu* menu() const { return m_menu.get(); }
    StatusNotifierItem* item() const { return m_item; }
    // Qt's X11 tray icon while it stands in for the item; none before it was first needed.
    QSystemTrayIcon* fallbackIcon() const { return m_fallback; }
    bool isUsingFallback() const;

Q_SIGNALS:
    // The user clicked the icon or chose "Show Kelvane". `anchor` is the icon's geometry where the
    // tray tells it (X11), a 1 x 1 rectangle at the click where the host gives its position, and
    // null where nothing is known.
    void activated(const QRect& anchor);
    // The user chose "Quit Kelvane".
    void quitRequested();
    void visibleSomewhereChanged();

private:
    void buildMenu();
    void updatePresence();
    void showFallback();
    void pushIcon();
    void pushToolTip();

    std::unique_ptr<QMenu> m_menu;
    MenuBarIcon* m_icon = nullptr;
    DBusMenuExporter* m_exporter = nullptr;
    StatusNotifierItem* m_item = nullptr;
    QSystemTrayIcon* m_fallback = nullptr;
    QAction* m_commandsSeparator = nullptr;
    QAction* m_quitSeparator = nullptr;
    bool m_visibleSomewhere = false;
};
