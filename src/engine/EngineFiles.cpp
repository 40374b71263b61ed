#include "engine/EngineFiles.h"

#include "detection/ImageCodec.h"
#include "engine/EngineLog.h"
#include "engine/FolderWatcher.h"
#include "stores/StoreFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <sys/stat.h>

namespace EngineFiles {

namespace {

FileIdentity identityOf(const struct stat& status)
{
    FileIdentity identity;
    identity.size = qint64(status.st_size);
    identity.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    identity.inode = quint64(status.st_ino);
    identity.device = quint64(status.st_dev);
    return identity;
}

} // namespace

std::optional<QByteArray> readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> readWholeFile(const QString& path, FileIdentity& identity)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    struct stat status = {};
    if (file.error() != QFileDevice::NoError || ::fstat(file.handle(), &status) != 0)
        return std::nullopt;
    identity = identityOf(status);
    return bytes;
}

std::optional<FileIdentity> fileIdentity(const QString& path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return identityOf(status);
}

QString cleanCopyPath(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    return QDir(info.path()).filePath(base + QStringLiteral(" (clean).png"));
}

std::optional<QByteArray> pngForClipboard(const QString& path)
{
    std::optional<QByteArray> bytes = readWholeFile(path);
    if (!bytes) {
        qCInfo(lcEngine) << "Nothing copied:" << path << "could not be read";
        return std::nullopt;
    }
    if (isPngData(*bytes))
        return bytes;
    QString error;
    const std::optional<QImage> image = ImageCodec::decode(*bytes, &error);
    QByteArray png = image ? ImageCodec::encodePng(*image) : QByteArray();
    if (png.isEmpty()) {
        qCInfo(lcEngine) << "Nothing copied:" << path << "could not be converted to PNG" << error;
        return std::nullopt;
    }
    return png;
}

bool isPngData(const QByteArray& bytes)
{
    return bytes.startsWith("\x89PNG\r\n\x1a\n");
}

QByteArray screenshotBytes(const QImage& image, const QByteArray& png, const QString& fileName,
                           const std::function<QByteArray(const QImage&, const QString&)>& encode)
{
    if (fileName.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return png;
    return encode(image, fileName);
}

bool writeWatchedFile(FolderWatcher* watcher, const QString& path, const QByteArray& data, QString* error)
{
    if (watcher)
        watcher->ignorePath(path);
    QString reason;
    if (StoreFiles::writeAtomically(data, path, std::nullopt, {}, &reason))
        return true;
    // The file is the user's own screenshot (or the copy beside it): it is as it was.
    qCWarning(lcEngine) << "Could not write" << path << "(it is left as it was):" << reason;
    if (error)
        *error = reason;
    return false;
}

} // namespace EngineFiles
