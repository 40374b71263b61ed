#include "platform/DBusFileManager.h"

#include "platform/PlatformLog.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

const QString DBusFileManager::serviceName = QStringLiteral("org.freedesktop.FileManager1");
const QString DBusFileManager::objectPath = QStringLiteral("/org/freedesktop/FileManager1");
const QString DBusFileManager::interfaceName = QStringLiteral("org.freedesktop.FileManager1");

namespace {

void openFolderOf(const QString& path, const std::function<void()>& failed)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath())))
        return;
    qCWarning(lcPlatform, "The desktop has no handler to open a folder with");
    if (failed)
        failed();
}

} // namespace

DBusFileManager::DBusFileManager(QDBusConnection connection) : m_connection(std::move(connection)) {}

void DBusFileManager::showItem(const QString& path, std::function<void()> failed)
{
    if (!m_connection.isConnected()) {
        qCWarning(lcPlatform, "No session bus to ask the file manager; opening the folder instead");
        openFolderOf(path, failed);
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(serviceName, objectPath, interfaceName, QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded)}
         << QString();
    // The bus starts a file manager that is installed but not running; that can take a while, and
    // the answer only matters when it is an error.
    auto* watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(call));
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, watcher,
        [path, failed = std::move(failed)](QDBusPendingCallWatcher* finished) {
            if (finished->isError()) {
                qCWarning(
                    lcPlatform, "The file manager did not show the item (%s: %s); opening its folder instead",
                    qUtf8Printable(finished->error().name()), qUtf8Printable(finished->error().message()));
                openFolderOf(path, failed);
            }
            finished->deleteLater();
        });
}
