/*
 * Answers a tray host's D-Bus calls from the live QMenu and tells the host when its copy is out of
 * date. GetLayout walks the menu and hands out an id for each action it meets; the other calls
 * find the action again through that id, so an id is known only after a layout has listed it.
 * Changes reach eventFilter, which marks the layout dirty and starts a timer; the timer raises the
 * revision and emits LayoutUpdated. Clicks come in through Event or EventGroup and go through
 * dispatch, which triggers the action later, outside the bus call.
 */
#include "ui/tray/DBusMenuExporter.h"

#include "ui/UiLog.h"

#include <QAction>
#include <QActionEvent>
#include <QActionGroup>
#include <QDBusError>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>

const QString DBusMenuExporter::interfaceName = QStringLiteral("com.canonical.dbusmenu");

namespace {

// A QAction's text as a dbusmenu label: Qt's mnemonic ampersands go ("&&" is a literal one), and a
// literal underscore is doubled, since hosts read a single one as the mnemonic marker.
QString labelOf(const QString& text)
{
    // For example, "Save && E&xit_now" becomes "Save & Exit__now". A single ampersand at the very
    // end is dropped as well.
    QString label;
    label.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'&') {
            if (i + 1 < text.size() && text.at(i + 1) == u'&') {
                label += u'&';
                // Skips the second ampersand of the pair, which would otherwise be read as the
                // start of another mnemonic.
                ++i;
            }
        } else if (c == u'_') {
            label += QStringLiteral("__");
        } else {
            label += c;
        }
    }
    return label;
}

} // namespace

DBusMenuExporter::DBusMenuExporter(QMenu* menu, QDBusConnection connection, const QString& objectPath,
                                   QObject* parent)
    : QObject(parent), m_menu(menu), m_connection(std::move(connection)), m_objectPath(objectPath)
{
    // Must come before registerObject, as QtDBus needs the types to describe and marshal the
    // slots.
    registerDBusMenuTypes();
    m_updateTimer = new QTimer(this);
    m_updateTimer->setSingleShot(true);
    // A zero interval fires once control is back in the event loop, so a burst of changes ends in
    // one announcement.
    m_updateTimer->setInterval(0);
    connect(m_updateTimer, &QTimer::timeout, this, [this] {
        // Cleared before the signal goes out, so a change made from here on counts as new. The
        // revision starts at 1, so the first announcement carries 2; parent 0 declares the whole
        // menu stale.
        m_dirty = false;
        ++m_revision;
        Q_EMIT LayoutUpdated(m_revision, 0);
    });
    if (m_menu)
        watchMenu(m_menu);
    // registerObject also fails when another object already holds the path. The exporter then
    // lives on without being reachable, and isExported() tells the caller.
    m_exported =
        m_connection.isConnected() && m_connection.registerObject(m_objectPath, this,
                                                                  QDBusConnection::ExportScriptableContents |
                                                                      QDBusConnection::ExportAllProperties);
    if (!m_exported)
        qCWarning(lcUi, "Tray menu: could not put the menu on the bus at %s; hosts will show none",
                  qUtf8Printable(m_objectPath));
}

DBusMenuExporter::~DBusMenuExporter()
{
    // Only a path we registered ourselves is released; after a failed registration it may belong
    // to another object.
    if (m_exported)
        m_connection.unregisterObject(m_objectPath);
}

QString DBusMenuExporter::textDirection() const
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                                 : QStringLiteral("ltr");
}

uint DBusMenuExporter::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                 DBusMenuLayoutItem& layout)
{
    // The error reply has already been sent in this case, so the returned revision and the empty
    // layout do not reach the host.
    if (failUnknown(parentId))
        return m_revision;
    layout = layoutOf(parentId, recursionDepth, propertyNames);
    return m_revision;
}

DBusMenuItemList DBusMenuExporter::GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames)
{
    DBusMenuItemList items;
    // Unknown ids are left out rather than failing the whole group: the host may ask for items
    // that went away since it read the layout.
    for (const int id : ids)
        if (isKnown(id))
            items.append({id, propertiesOf(id, propertyNames)});
    return items;
}

QDBusVariant DBusMenuExporter::GetProperty(int id, const QString& name)
{
    // The 0 is a filler: an invalid QVariant cannot be marshalled, and over the bus the error
    // reply takes its place.
    if (failUnknown(id))
        return QDBusVariant(QVariant(0));
    const QVariantMap properties = propertiesOf(id, {name});
    // A property can be missing on a known item, such as "label" on a separator or "toggle-state"
    // on an action that is not checkable.
    if (!properties.contains(name)) {
        if (calledFromDBus())
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No property %1").arg(name));
        return QDBusVariant(QVariant(0));
    }
    return QDBusVariant(properties.value(name));
}

void DBusMenuExporter::Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp)
{
    Q_UNUSED(data);
    Q_UNUSED(timestamp);
    // The call is declared Q_NOREPLY, so an unknown id is only logged and no error is sent.
    if (!dispatch(id, eventId))
        qCInfo(lcUi, "Tray menu: the host reported an event for item %d, which is gone", id);
}

QList<int> DBusMenuExporter::EventGroup(const DBusMenuEventList& events)
{
    QList<int> idErrors;
    for (const DBusMenuEvent& event : events)
        if (!dispatch(event.id, event.eventId))
            idErrors.append(event.id);
    // An error is sent only when every event failed. With one unknown id among three, the other
    // two are still dispatched and the reply lists the one; an empty group is no error.
    if (!events.isEmpty() && idErrors.size() == events.size() && calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("None of the ids is known"));
    return idErrors;
}

bool DBusMenuExporter::AboutToShow(int id)
{
    if (failUnknown(id))
        return false;
    // Owners that fill a menu as it opens do so on aboutToShow; whatever they change makes the
    // layout stale, and the host then reads it again.
    if (QMenu* menu = menuOf(id))
        QMetaObject::invokeMethod(menu, "aboutToShow", Qt::DirectConnection);
    // Also true when an earlier change has not been announced yet, since the flag covers the whole
    // menu and not just this item.
    return m_dirty;
}

QList<int> DBusMenuExporter::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors)
{
    QList<int> updatesNeeded;
    for (const int id : ids) {
        if (!isKnown(id)) {
            idErrors.append(id);
            continue;
        }
        if (QMenu* menu = menuOf(id))
            QMetaObject::invokeMethod(menu, "aboutToShow", Qt::DirectConnection);
    }
    // Checked after all menus have had their chance to fill. The dirty flag does not say which
    // menu changed, so either every known id is reported or none is.
    if (m_dirty)
        for (const int id : ids)
            if (!idErrors.contains(id))
                updatesNeeded.append(id);
    return updatesNeeded;
}

bool DBusMenuExporter::eventFilter(QObject* watched, QEvent* event)
{
    // These events are sent to the menu itself when its actions change; they are only observed
    // here, and the base class lets them through so that the menu still handles them.
    switch (event->type()) {
    case QEvent::ActionAdded:
    case QEvent::ActionRemoved:
    case QEvent::ActionChanged:
        scheduleLayoutUpdate();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool DBusMenuExporter::isKnown(int id) const
{
    // The root has no entry in m_actions; it is known for as long as the menu exists.
    return id == 0 ? !m_menu.isNull() : actionOf(id) != nullptr;
}

QAction* DBusMenuExporter::actionOf(int id) const
{
    // Gives null both for an id never handed out and for an action already destroyed, as the
    // QPointer clears itself.
    return m_actions.value(id).data();
}

QMenu* DBusMenuExporter::menuOf(int id) const
{
    if (id == 0)
        return m_menu.data();
    QAction* action = actionOf(id);
    return action ? action->menu() : nullptr;
}

int DBusMenuExporter::idOf(QAction* action)
{
    // An action keeps its id across layouts, so ids the host already holds stay valid when it
    // reads the menu again.
    const auto it = m_ids.constFind(action);
    if (it != m_ids.constEnd())
        return it.value();
    const int id = m_nextID++;
    m_ids.insert(action, id);
    m_actions.insert(id, action);
    // An id is never given again, so that a host holding an old layout cannot reach a new action.
    connect(action, &QObject::destroyed, this, [this, action, id] {
        // Both tables must forget the action: m_ids is keyed by its bare address, and a new action
        // allocated there would otherwise inherit the old id.
        m_ids.remove(action);
        m_actions.remove(id);
    });
    return id;
}

QVariantMap DBusMenuExporter::propertiesOf(int id, const QStringList& names) const
{
    // Stays empty for an unknown id. Invisible actions are described too, with "visible" set to
    // false.
    QVariantMap properties;
    if (id == 0) {
        properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (const QAction* action = actionOf(id)) {
        properties.insert(QStringLiteral("visible"), action->isVisible());
        if (action->isSeparator()) {
            properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
        } else {
            properties.insert(QStringLiteral("label"), labelOf(action->text()));
            properties.insert(QStringLiteral("enabled"), action->isEnabled());
            if (action->isCheckable()) {
                // Only an exclusive group makes radio items; a checkable action on its own or in a
                // non-exclusive group is a check mark.
                const bool radio = action->actionGroup() && action->actionGroup()->isExclusive();
                properties.insert(QStringLiteral("toggle-type"),
                                  radio ? QStringLiteral("radio") : QStringLiteral("checkmark"));
                properties.insert(QStringLiteral("toggle-state"), action->isChecked() ? 1 : 0);
            }
            if (action->menu())
                properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
        }
    }
    // An empty list of names asks for everything. Otherwise names the item does not have are left
    // out without an error.
    if (names.isEmpty())
        return properties;
    QVariantMap asked;
    for (const QString& name : names)
        if (properties.contains(name))
            asked.insert(name, properties.value(name));
    return asked;
}

DBusMenuLayoutItem DBusMenuExporter::layoutOf(int id, int depth, const QStringList& names)
{
    DBusMenuLayoutItem item;
    item.id = id;
    item.properties = propertiesOf(id, names);
    // Depth counts the levels of children to include: 0 gives the item alone, 1 its direct
    // children, and a negative depth the whole tree, passed down as -1 so that it never reaches 0.
    if (depth == 0)
        return item;
    if (QMenu* menu = menuOf(id)) {
        // Submenus are watched from the first time their children are read, so later changes
        // inside them are announced too.
        watchMenu(menu);
        const QList<QAction*> actions = menu->actions();
        for (QAction* action : actions)
            item.children.append(layoutOf(idOf(action), depth < 0 ? -1 : depth - 1, names));
    }
    return item;
}

void DBusMenuExporter::watchMenu(QMenu* menu)
{
    // Installing the same filter again only moves it to the front: no double reports.
    menu->installEventFilter(this);
}

void DBusMenuExporter::scheduleLayoutUpdate()
{
    m_dirty = true;
    // Starting a running timer restarts it, so repeated changes do not queue up several
    // announcements.
    m_updateTimer->start();
}

bool DBusMenuExporter::dispatch(int id, const QString& eventId)
{
    // False means only that the id is unknown. Events that need no action, such as those other
    // than "clicked", return true so that they are not reported as errors.
    if (!isKnown(id))
        return false;
    if (eventId != u"clicked" || id == 0)
        return true;
    QAction* action = actionOf(id);
    // A host may click from an outdated layout, so the action's present state decides. The check
    // is repeated just before the trigger, as the action can be disabled or destroyed in between.
    if (action->isSeparator() || action->menu() || !action->isEnabled())
        return true;
    // Triggered on the next turn: the action may quit the application or open a window, which
    // should not happen inside the bus call that reported the click.
    QMetaObject::invokeMethod(
        action,
        [action = QPointer<QAction>(action)] {
            if (action && action->isEnabled())
                action->trigger();
        },
        Qt::QueuedConnection);
    return true;
}

bool DBusMenuExporter::failUnknown(int id)
{
    if (isKnown(id))
        return false;
    // Sending a reply is only possible while a bus call is being handled; a direct C++ call just
    // gets the return value.
    if (calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("Unknown menu item %1").arg(id));
    return true;
}
