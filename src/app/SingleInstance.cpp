#include "app/SingleInstance.h"

#include "app/AppLog.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <QVariantMap>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr const char* applicationInterface = "org.freedesktop.Application";

// The part of org.freedesktop.Application that a second copy uses: Activate shows the running one.
class ApplicationAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit ApplicationAdaptor(SingleInstance* owner) : QDBusAbstractAdaptor(owner), m_owner(owner) {}

public Q_SLOTS:
    void Activate(const QVariantMap& platformData)
    {
        Q_UNUSED(platformData);
        Q_EMIT m_owner->activationRequested();
    }

private:
    SingleInstance* m_owner;
};

// A folder only this user can enter, and not a link that someone else could point elsewhere.
bool isPrivateDirectory(const QString& path)
{
    struct stat st
    {
    };
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

bool isOwnerGoneError(const QDBusMessage& reply)
{
    const QString name = reply.errorName();
    return name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
           name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

} // namespace

SingleInstance::SingleInstance(QDBusConnection bus, QString lockDirectory, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_lockDirectory(std::move(lockDirectory))
{
    new ApplicationAdaptor(this);
}

SingleInstance::~SingleInstance()
{
    if (m_ownsName && m_bus.isConnected())
        m_bus.interface()->unregisterService(QString::fromLatin1(serviceName));
    if (m_exported)
        m_bus.unregisterObject(QString::fromLatin1(objectPath));
    if (m_lockFd >= 0)
        ::close(m_lockFd); // closing the descriptor releases the lock
}

SingleInstance::Claim SingleInstance::claim()
{
    if (m_claim)
        return *m_claim;
    std::optional<Claim> claim = claimOnBus();
    // The lock is taken with the bus name too: a copy in another session of the same user (its own
    // session bus, or none) would share the Journal and the settings, and two writers lose entries.
    if (!claim || *claim == Claim::primary) {
        claim = claimLockFile();
        if (*claim == Claim::secondary && m_ownsName) {
            m_bus.interface()->unregisterService(QString::fromLatin1(serviceName));
            m_ownsName = false;
        }
    }
    if (*claim == Claim::secondary && m_exported) {
        m_bus.unregisterObject(QString::fromLatin1(objectPath));
        m_exported = false;
    }
    m_claim = claim;
    return *claim;
}

std::optional<SingleInstance::Claim> SingleInstance::claimOnBus()
{
    if (!m_bus.isConnected() || !m_bus.interface()) {
        qCWarning(lcApp, "No session bus (%s); the lock file alone keeps Kelvane to one copy",
                  qUtf8Printable(m_bus.lastError().message()));
        return std::nullopt;
    }
    // The object goes up before the name, so that a copy started right after the name was taken
    // finds someone to answer it.
    if (!m_exported) {
        m_exported =
            m_bus.registerObject(QString::fromLatin1(objectPath), this, QDBusConnection::ExportAdaptors);
        if (!m_exported)
            qCWarning(lcApp, "A later copy will not be able to bring this one forward: %s",
                      qUtf8Printable(m_bus.lastError().message()));
    }

    // A copy that is relaunching waits for the old process to end, but the bus may not have
    // noticed the old owner leaving yet; a few short retries let the name come free.
    constexpr int attempts = 30;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
            m_bus.interface()->registerService(QString::fromLatin1(serviceName),
                                               QDBusConnectionInterface::DontQueueService,
                                               QDBusConnectionInterface::DontAllowReplacement);
        if (!reply.isValid()) {
            // The bus would not answer; the lock file decides instead.
            qCWarning(lcApp, "The session bus did not register %s (%s); the lock file decides", serviceName,
                      qUtf8Printable(reply.error().message()));
            return std::nullopt;
        }
        if (reply.value() == QDBusConnectionInterface::ServiceRegistered) {
            m_ownsName = true;
            return Claim::primary;
        }
        bool ownerGone = false;
        if (askOwnerToShow(&ownerGone) || !ownerGone)
            return Claim::secondary;
        QThread::msleep(100);
    }
    return Claim::secondary;
}

bool SingleInstance::askOwnerToShow(bool* ownerGone)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLatin1(serviceName), QString::fromLatin1(objectPath),
                                       QString::fromLatin1(applicationInterface), QStringLiteral("Activate"));
    call << QVariantMap();
    // Waiting with the event loop running lets a copy in this same process answer too.
    const QDBusMessage reply = m_bus.call(call, QDBus::BlockWithGui, 5000);
    *ownerGone = reply.type() == QDBusMessage::ErrorMessage && isOwnerGoneError(reply);
    if (reply.type() == QDBusMessage::ErrorMessage && !*ownerGone)
        qCWarning(lcApp, "The running copy did not come forward (%s: %s)", qUtf8Printable(reply.errorName()),
                  qUtf8Printable(reply.errorMessage()));
    return reply.type() == QDBusMessage::ReplyMessage;
}

SingleInstance::Claim SingleInstance::claimLockFile()
{
    const QString directory = m_lockDirectory.isEmpty() ? defaultLockDirectory() : m_lockDirectory;
    // With nowhere safe to keep the lock, start as if alone rather than not at all.
    if (directory.isEmpty()) {
        qCWarning(lcApp, "No private folder for the lock file; starting without it");
        return Claim::primary;
    }
    const QByteArray path = QFile::encodeName(directory + QStringLiteral("/kelvane.lock"));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        const int error = errno;
        qCWarning(lcApp, "Lock file %s cannot be opened (%s); starting without it", path.constData(),
                  std::strerror(error));
        return Claim::primary;
    }
    // flock belongs to the open file: the kernel drops it when the process ends, however it ends.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return Claim::secondary;
        qCWarning(lcApp, "Lock file %s cannot be locked (%s); starting without it", path.constData(),
                  std::strerror(error));
        return Claim::primary;
    }
    m_lockFd = fd;
    return Claim::primary;
}

QString SingleInstance::defaultLockDirectory()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateDirectory(runtime))
        return runtime;
    // No usable runtime folder: a private folder of our own under the user's cache folder, never
    // the shared /tmp.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return {};
    const QString folder = cache + QStringLiteral("/Kelvane");
    QDir().mkpath(cache);
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    return isPrivateDirectory(folder) ? folder : QString();
}

#include "SingleInstance.moc"
