#pragma once

// Puts a QMenu on the session bus as com.canonical.dbusmenu, so that a tray host draws the menu of
// our StatusNotifierItem itself (hosts do not show Qt's menu when asked through ContextMenu). The
// menu's actions become items (label without the mnemonic ampersands, enabled, visible,
// separators, check state, submenus); a click reported by the host triggers the action. Actions
// added, removed or changed later are announced with LayoutUpdated, once per turn of the event
// loop, and hosts read the layout again.
//
// The object is the D-Bus object: its scriptable slots, signals and properties are the interface,
// under the names the interface gives them. Root item id 0 is the menu itself.

#include "ui/tray/DBusMenuTypes.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QHash>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QTimer;

class DBusMenuExporter final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    static const QString interfaceName;

    // Exports `menu` at `objectPath` on the connection. The menu stays the caller's; when it goes,
    // the layout is empty.
    DBusMenuExporter(QMenu* menu, QDBusConnection connection, const QString& objectPath,
                     QObject* parent = nullptr);
    ~DBusMenuExporter() override;

    // Whether the object is on the bus.
    bool isExported() const { return m_exported; }
    QString objectPath() const { return m_objectPath; }
    uint revision() const { return m_revision; }

    uint version() const { return 3; }
    QString status() const { return QStringLiteral("normal"); }
    QString textDirection() const;
    QStringList iconThemePath() const { return {}; }

public Q_SLOTS:
    Q_SCRIPTABLE uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                DBusMenuLayoutItem& layout);
    Q_SCRIPTABLE DBusMenuItemList GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames);
    Q_SCRIPTABLE QDBusVariant GetProperty(int id, const QString& name);
    Q_SCRIPTABLE Q_NOREPLY void Event(int id, const QString& eventId, const QDBusVariant& data,
                                      uint timestamp);
    // The ids that were not found.
    Q_SCRIPTABLE QList<int> EventGroup(const DBusMenuEventList& events);
    Q_SCRIPTABLE bool AboutToShow(int id);
    Q_SCRIPTABLE QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

Q_SIGNALS:
    Q_SCRIPTABLE void LayoutUpdated(uint revision, int parent);
    Q_SCRIPTABLE void ItemsPropertiesUpdated(const DBusMenuItemList& updatedProps,
                                             const DBusMenuItemKeysList& removedProps);
    Q_SCRIPTABLE void ItemActivationRequested(int id, uint timestamp);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The item with that id: the root menu for 0, else an action; none for an unknown id.
    bool isKnown(int id) const;
    QAction* actionOf(int id) const;
    // The menu whose actions are the children of the item: the root menu, or an action's submenu.
    QMenu* menuOf(int id) const;
    int idOf(QAction* action);
    QVariantMap propertiesOf(int id, const QStringList& names) const;
    DBusMenuLayoutItem layoutOf(int id, int depth, const QStringList& names);
    void watchMenu(QMenu* menu);
    void scheduleLayoutUpdate();
    bool dispatch(int id, const QString& eventId);
    bool failUnknown(int id);

    QPointer<QMenu> m_menu;
    QDBusConnection m_connection;
    QString m_objectPath;
    bool m_exported = false;
    uint m_revision = 1;
    // Set by every change of the menu until the layout update that announces it.
    bool m_dirty = false;
    QTimer* m_updateTimer = nullptr;
    QHash<QAction*, int> m_ids;
    QHash<int, QPointer<QAction>> m_actions;
    int m_nextID = 1;
};
