/*
 * Puts a tray icon on the session bus and keeps it registered with whichever process currently
 * owns the watcher's name. The constructor exports the object, takes a bus name and starts
 * following the watcher; from then on registration and host presence change as bus signals and
 * asynchronous replies come in, and both report through stateChanged(). Setters store a value and
 * then emit the matching D-Bus signal, so that a host reading the property afterwards finds the
 * new one. Calls from the host travel the other way and leave as Qt signals. m_attempt ties each
 * reply to the registration it belongs to.
 */
#include "ui/tray/StatusNotifierItem.h"

#include "ui/UiLog.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

#include <atomic>

const QString StatusNotifierItem::watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString StatusNotifierItem::watcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString StatusNotifierItem::watcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString StatusNotifierItem::objectPath = QStringLiteral("/StatusNotifierItem");

namespace {

// Items of one process are told apart by the last number of their bus name.
std::atomic<int> itemCount{0};

} // namespace

StatusNotifierItem::StatusNotifierItem(QDBusConnection connection, const QString& menuPath, QObject* parent)
    : QObject(parent), m_connection(std::move(connection)), m_menuPath(menuPath)
{
    // QtDBus has to know the icon and tooltip types before the object is exported, since its
    // properties carry them.
    registerStatusNotifierTypes();
    // Both early returns leave the registration at noWatcher, which TrayIcon answers with the X11
    // icon.
    if (!m_connection.isConnected()) {
        qCWarning(lcUi, "Tray: no session bus; the icon can only go to an X11 tray");
        return;
    }
    // Of the slots and signals, just those marked Q_SCRIPTABLE go on the bus; activateRequested(),
    // contextMenuRequested() and stateChanged() stay inside the process.
    m_exported = m_connection.registerObject(
        objectPath, this, QDBusConnection::ExportScriptableContents | QDBusConnection::ExportAllProperties);
    if (!m_exported) {
        qCWarning(lcUi, "Tray: %s is taken on the bus; the icon can only go to an X11 tray",
                  qUtf8Printable(objectPath));
        return;
    }
    // The counter is raised before use: in process 4242 the first item asks for
    // org.kde.StatusNotifierItem-4242-1, the second for the same name ending in -2.
    const QString name = QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(++itemCount);
    if (m_connection.registerService(name)) {
        m_serviceName = name;
    } else {
        // Watchers accept a connection's unique name as well; hosts then find the item at its
        // usual path.
        qCInfo(lcUi, "Tray: could not take the name %s; registering the connection's own name",
               qUtf8Printable(name));
        m_serviceName = m_connection.baseService();
    }

    // Follow first, then look: an owner that comes between the two is not missed.
    m_watcher =
        new QDBusServiceWatcher(watcherService, m_connection, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                // Raising m_attempt makes replies still on their way from the departed watcher
                // stale. The host flag is cleared before the registration changes, so a listener
                // that sees noWatcher never finds a host still reported.
                if (newOwner.isEmpty()) {
                    ++m_attempt;
                    setHostRegistered(false);
                    setRegistration(Registration::noWatcher);
                } else {
                    registerWithWatcher();
                }
            });
    m_connection.connect(watcherService, watcherPath, watcherInterface,
                         QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(onHostRegistered()));
    m_connection.connect(watcherService, watcherPath, watcherInterface,
                         QStringLiteral("StatusNotifierHostUnregistered"), this, SLOT(onHostUnregistered()));
    // A pending state set here is signalled before a caller can connect to stateChanged(), so the
    // creator has to read the state once itself, as TrayIcon does with updatePresence().
    if (QDBusConnectionInterface* bus = m_connection.interface();
        bus && bus->isServiceRegistered(watcherService))
        registerWithWatcher();
}

StatusNotifierItem::~StatusNotifierItem()
{
    // Without this check, an item that found the path taken would unregister the object that holds
    // it.
    if (!m_exported)
        return;
    m_connection.unregisterObject(objectPath);
    // The watcher drops the item when its name goes.
    if (m_serviceName != m_connection.baseService())
        m_connection.unregisterService(m_serviceName);
}

void StatusNotifierItem::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    Q_EMIT NewTitle();
}

void StatusNotifierItem::setStatus(const QString& status)
{
    if (status == m_status)
        return;
    m_status = status;
    Q_EMIT NewStatus(m_status);
}

// Null images are left out. There is no check for an unchanged icon as in the other setters:
// NewIcon goes out on every call, so each frame of a bounce makes one.
void StatusNotifierItem::setIcon(const QList<QImage>& images)
{
    StatusNotifierIconList icons;
    for (const QImage& image : images)
        if (!image.isNull())
            icons.append(StatusNotifierIcon::fromImage(image));
    m_icons = icons;
    Q_EMIT NewIcon();
}

void StatusNotifierItem::setToolTip(const QString& title, const QString& text)
{
    if (title == m_toolTipTitle && text == m_toolTipText)
        return;
    m_toolTipTitle = title;
    m_toolTipText = text;
    Q_EMIT NewToolTip();
}

StatusNotifierToolTip StatusNotifierItem::toolTip() const
{
    // Icon name and pictures stay empty; the tooltip is text alone.
    return {.iconName = {}, .icons = {}, .title = m_toolTipTitle, .text = m_toolTipText};
}

void StatusNotifierItem::ContextMenu(int x, int y)
{
    Q_EMIT contextMenuRequested(QPoint(x, y));
}

void StatusNotifierItem::Activate(int x, int y)
{
    Q_EMIT activateRequested(QPoint(x, y));
}

// Kept as an empty slot so that a host calling it gets a normal reply and not an unknown-method
// error.
void StatusNotifierItem::SecondaryActivate(int x, int y)
{
    // A middle click has no meaning for Kelvane's icon.
    Q_UNUSED(x);
    Q_UNUSED(y);
}

void StatusNotifierItem::Scroll(int delta, const QString& orientation)
{
    // Nor has scrolling over it.
    Q_UNUSED(delta);
    Q_UNUSED(orientation);
}

void StatusNotifierItem::onHostRegistered()
{
    setHostRegistered(true);
}

void StatusNotifierItem::onHostUnregistered()
{
    // Another host may still be there: ask.
    readHostRegistered();
}

// Runs for a watcher found at start and for every new owner of the name. The state is pending
// until the reply arrives, then registered or failed; the host is asked about only after success.
void StatusNotifierItem::registerWithWatcher()
{
    // If the watcher is replaced while call 1 is open, the new registration is number 2, and the
    // late reply to 1 no longer matches and is dropped.
    const quint64 attempt = ++m_attempt;
    setRegistration(Registration::pending);
    QDBusMessage call = QDBusMessage::createMethodCall(watcherService, watcherPath, watcherInterface,
                                                       QStringLiteral("RegisterStatusNotifierItem"));
    call << m_serviceName;
    auto* pending = new QDBusPendingCallWatcher(m_connection.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, attempt](QDBusPendingCallWatcher* w) {
        // Comes before the stale check, so that dropped replies free their call watcher too.
        w->deleteLater();
        if (attempt != m_attempt)
            return;
        const QDBusPendingReply<> reply = *w;
        if (reply.isError()) {
            qCWarning(lcUi, "Tray: the StatusNotifierWatcher did not take the icon (%s: %s)",
                      qUtf8Printable(reply.error().name()), qUtf8Printable(reply.error().message()));
            setRegistration(Registration::failed);
            return;
        }
        // Listeners may see registered with no host yet; the read that follows brings a second
        // stateChanged() if there is one.
        setRegistration(Registration::registered);
        readHostRegistered();
    });
}

void StatusNotifierItem::readHostRegistered()
{
    // Takes the current number without raising it: a read belongs to the running registration and
    // must not invalidate it.
    const quint64 attempt = m_attempt;
    QDBusMessage call = QDBusMessage::createMethodCall(watcherService, watcherPath,
                                                       QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("Get"));
    call << watcherInterface << QStringLiteral("IsStatusNotifierHostRegistered");
    auto* pending = new QDBusPendingCallWatcher(m_connection.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, attempt](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (attempt != m_attempt)
            return;
        // Properties.Get wraps its result in a D-Bus variant, hence the extra unwrapping before
        // the bool.
        const QDBusPendingReply<QDBusVariant> reply = *w;
        if (reply.isError()) {
            // The watcher took the item, so it most likely has a host; it just does not say.
            qCInfo(lcUi,
                   "Tray: the StatusNotifierWatcher does not tell whether a host is there (%s); "
                   "taking it that there is",
                   qUtf8Printable(reply.error().name()));
            setHostRegistered(true);
            return;
        }
        setHostRegistered(reply.value().variant().toBool());
    });
}

// Emits on real changes only, and after storing, because listeners read registration() back from
// within the signal.
void StatusNotifierItem::setRegistration(Registration registration)
{
    if (registration == m_registration)
        return;
    m_registration = registration;
    Q_EMIT stateChanged();
}

void StatusNotifierItem::setHostRegistered(bool registered)
{
    if (registered == m_hostRegistered)
        return;
    m_hostRegistered = registered;
    Q_EMIT stateChanged();
}
