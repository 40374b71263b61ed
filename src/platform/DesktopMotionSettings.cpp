#include "platform/DesktopMotionSettings.h"

#include "platform/PlatformLog.h"
#include "platform/XdgDirs.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QRegularExpression>

const QString DesktopMotionSettings::portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString DesktopMotionSettings::portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString DesktopMotionSettings::portalInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString DesktopMotionSettings::animationNamespace = QStringLiteral("org.gnome.desktop.interface");
const QString DesktopMotionSettings::animationKey = QStringLiteral("enable-animations");

namespace {

const QString readOneMethod = QStringLiteral("ReadOne");
const QString readMethod = QStringLiteral("Read");

// The portal's older Read wraps the value in a second variant; ReadOne does not. Signals carry it
// once.
QVariant unwrapped(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

// "enable-animations" is a boolean; anything else says nothing.
std::optional<bool> reducesFromAnimations(const QVariant& value)
{
    const QVariant enabled = unwrapped(value);
    if (enabled.metaType() != QMetaType::fromType<bool>())
        return std::nullopt;
    return !enabled.toBool();
}

} // namespace

DesktopMotionSettings::DesktopMotionSettings(QDBusConnection connection, QStringList kdeGlobals,
                                             QObject* parent)
    : MotionSettings(parent), m_connection(std::move(connection)), m_kdeGlobals(std::move(kdeGlobals))
{
    rereadKdeGlobals();
    if (!m_connection.isConnected())
        return;
    // Subscribed by the portal's well-known name, so a portal that starts after us is heard too.
    m_connection.connect(portalService, portalPath, portalInterface, QStringLiteral("SettingChanged"), this,
                         SLOT(portalSettingChanged(QDBusMessage)));
    readPortal(readOneMethod);
}

DesktopMotionSettings::DesktopMotionSettings(QObject* parent)
    : DesktopMotionSettings(
          QDBusConnection::sessionBus(),
          [] {
              QStringList files{XdgDirs::configHome() + QStringLiteral("/kdeglobals")};
              for (const QString& dir : XdgDirs::configDirs())
                  files.append(dir + QStringLiteral("/kdeglobals"));
              return files;
          }(),
          parent)
{
}

std::optional<bool> DesktopMotionSettings::reducesMotion() const
{
    if (m_portal == true || m_kde == true)
        return true;
    if (m_portal || m_kde)
        return false;
    return std::nullopt;
}

void DesktopMotionSettings::readPortal(const QString& method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, portalInterface, method);
    call << animationNamespace << animationKey;
    auto* watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, method](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *finished;
                if (reply.isError()) {
                    // Portals before version 2 of the interface only have Read.
                    if (method == readOneMethod && reply.error().type() == QDBusError::UnknownMethod) {
                        readPortal(readMethod);
                        return;
                    }
                    // No portal, or one that does not publish the key: the setting comes from elsewhere.
                    qCDebug(lcPlatform, "The desktop portal gave no animation setting (%s)",
                            qUtf8Printable(reply.error().name()));
                    return;
                }
                setPortalAnswer(reducesFromAnimations(reply.argumentAt<0>().variant()));
            });
}

void DesktopMotionSettings::portalSettingChanged(const QDBusMessage& signal)
{
    // SettingChanged (s namespace, s key, v value). Taken as a whole message: a slot with a variant
    // parameter may not be matched to the signal before QtDBus has set up its own types.
    const QList<QVariant> arguments = signal.arguments();
    if (arguments.size() == 3 && arguments.at(0).toString() == animationNamespace &&
        arguments.at(1).toString() == animationKey)
        setPortalAnswer(reducesFromAnimations(arguments.at(2)));
}

void DesktopMotionSettings::setPortalAnswer(std::optional<bool> reduces)
{
    const std::optional<bool> before = reducesMotion();
    m_portal = reduces;
    if (reducesMotion() != before)
        Q_EMIT reducesMotionChanged();
}

void DesktopMotionSettings::setKdeAnswer(std::optional<bool> reduces)
{
    const std::optional<bool> before = reducesMotion();
    m_kde = reduces;
    if (reducesMotion() != before)
        Q_EMIT reducesMotionChanged();
}

void DesktopMotionSettings::rereadKdeGlobals()
{
    // The user's file overrides the system's: the first file that sets the speed decides.
    for (const QString& path : std::as_const(m_kdeGlobals)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (const std::optional<bool> reduces = kdeReducesMotion(QString::fromUtf8(file.readAll()))) {
            setKdeAnswer(reduces);
            return;
        }
    }
    setKdeAnswer(std::nullopt);
}

std::optional<bool> DesktopMotionSettings::kdeReducesMotion(const QString& kdeGlobalsText)
{
    // A KConfig key may carry flags such as "[$i]" (immutable) between its name and "=".
    static const QRegularExpression speedLine(
        QStringLiteral(R"(^\s*AnimationDurationFactor(?:\[\$[a-z]+\])*\s*=\s*(\S*)\s*$)"));
    bool inKdeGroup = false;
    std::optional<bool> reduces;
    for (const QStringView line : QStringView(kdeGlobalsText).split(QLatin1Char('\n'))) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('['))) {
            inKdeGroup = trimmed == QLatin1String("[KDE]");
            continue;
        }
        if (!inKdeGroup)
            continue;
        const QRegularExpressionMatch match = speedLine.match(line.toString());
        if (!match.hasMatch())
            continue;
        bool isNumber = false;
        const double factor = match.captured(1).toDouble(&isNumber);
        // KConfig takes the last of repeated keys.
        reduces = isNumber ? std::optional<bool>(factor == 0.0) : std::nullopt;
    }
    return reduces;
}
