#pragma once

// Our StatusNotifierItem on the session bus: the object at /StatusNotifierItem under the name
// org.kde.StatusNotifierItem-<pid>-<n>, registered with the desktop's org.kde.StatusNotifierWatcher.
//
// Qt's own tray icon looks for the watcher once per process, so a tray host that starts after us
// (autostart racing the panel at login) would never show it. This item follows the watcher's name
// instead and registers again whenever the name gets a new owner. It keeps no menu of its own:
// Menu points at a com.canonical.dbusmenu object (DBusMenuExporter).
//
// The object is the D-Bus object: its scriptable slots and signals and its properties are the
// interface, under the interface's names. The host's requests come out as the Qt signals below.

#include "ui/tray/StatusNotifierTypes.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QList>
#include <QObject>
#include <QPoint>

class QDBusServiceWatcher;

class StatusNotifierItem final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ emptyName)
    Q_PROPERTY(QString IconName READ emptyName)
    Q_PROPERTY(StatusNotifierIconList IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ emptyName)
    Q_PROPERTY(StatusNotifierIconList OverlayIconPixmap READ noIcons)
    Q_PROPERTY(QString AttentionIconName READ emptyName)
    Q_PROPERTY(StatusNotifierIconList AttentionIconPixmap READ noIcons)
    Q_PROPERTY(QString AttentionMovieName READ emptyName)
    Q_PROPERTY(StatusNotifierToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)

public:
    static const QString watcherService;
    static const QString watcherPath;
    static const QString watcherInterface;
    static const QString objectPath;

    // Where the item stands with the watcher.
    enum class Registration {
        // Nobody owns the watcher's name: no host can show the item.
        noWatcher,
        // Asked; the watcher has not answered yet.
        pending,
        registered,
        // The watcher refused or did not answer; it stays so until the name gets a new owner.
        failed,
    };

    // Puts the item on the connection with `menuPath` as its menu and registers it with the
    // watcher when there is one.
    StatusNotifierItem(QDBusConnection connection, const QString& menuPath, QObject* parent = nullptr);
    ~StatusNotifierItem() override;

    // The bus name the item was registered under; empty when it is not on the bus.
    QString serviceName() const { return m_serviceName; }
    Registration registration() const { return m_registration; }
    // Whether the watcher reported a host that draws items, as last read.
    bool isHostRegistered() const { return m_hostRegistered; }

    void setTitle(const QString& title);
    // Active: shown; Passive: the host may tuck it away.
    void setStatus(const QString& status);
    // The icon at several sizes; the host picks the one that fits its panel.
    void setIcon(const QList<QImage>& images);
    void setToolTip(const QString& title, const QString& text);

    // The properties.
    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return QStringLiteral("com.quenby.Kelvane"); }
    QString title() const { return m_title; }
    QString status() const { return m_status; }
    int windowId() const { return 0; }
    QString emptyName() const { return {}; }
    StatusNotifierIconList iconPixmap() const { return m_icons; }
    StatusNotifierIconList noIcons() const { return {}; }
    StatusNotifierToolTip toolTip() const;
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menu() const { return m_menuPath; }

public Q_SLOTS:
    Q_SCRIPTABLE void ContextMenu(int x, int y);
    Q_SCRIPTABLE void Activate(int x, int y);
    Q_SCRIPTABLE void SecondaryActivate(int x, int y);
    Q_SCRIPTABLE void Scroll(int delta, const QString& orientation);

Q_SIGNALS:
    Q_SCRIPTABLE void NewTitle();
    Q_SCRIPTABLE void NewIcon();
    Q_SCRIPTABLE void NewAttentionIcon();
    Q_SCRIPTABLE void NewOverlayIcon();
    Q_SCRIPTABLE void NewToolTip();
    Q_SCRIPTABLE void NewStatus(const QString& status);

    // The host's requests, in screen coordinates as the host gives them ((0, 0) where it gives none).
    void activateRequested(const QPoint& position);
    void contextMenuRequested(const QPoint& position);
    // Registration or the host's presence changed.
    void stateChanged();

private Q_SLOTS:
    void onHostRegistered();
    void onHostUnregistered();

private:
    void registerWithWatcher();
    void readHostRegistered();
    void setRegistration(Registration registration);
    void setHostRegistered(bool registered);

    QDBusConnection m_connection;
    QDBusObjectPath m_menuPath;
    QString m_serviceName;
    bool m_exported = false;
    QDBusServiceWatcher* m_watcher = nullptr;
    Registration m_registration = Registration::noWatcher;
    bool m_hostRegistered = false;
    // Raised with every registration, so that the answer of a watcher that has gone since is
    // dropped.
    quint64 m_attempt = 0;

    QString m_title;
    QString m_status = QStringLiteral("Active");
    StatusNotifierIconList m_icons;
    QString m_toolTipTitle;
    QString m_toolTipText;
};
