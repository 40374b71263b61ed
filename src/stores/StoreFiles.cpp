#include "stores/StoreFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace StoreFiles {

bool writeAtomically(const QByteArray& data, const QString& path,
                     std::optional<QFileDevice::Permissions> permissions,
                     const std::function<void()>& beforeCommit, QString* error)
{
    QSaveFile file(path);
    const auto fail = [&] {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    };
    // Never fall back to writing over the old file in place: that is exactly what a crash must not
    // be able to damage.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return fail();
    if (permissions && !file.setPermissions(*permissions))
        return fail();
    if (file.write(data) != data.size())
        return fail();
    if (beforeCommit)
        beforeCommit();
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool makePrivateFolder(const QString& path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current;
    for (const QString& part : parts) {
        current += QLatin1Char('/') + part;
        const QByteArray native = QFile::encodeName(current);
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return QFileInfo(clean).isDir();
}

bool makeSecureFolder(const QString& path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QByteArray native = QFile::encodeName(clean);
    if (!makePrivateFolder(QFileInfo(clean).absolutePath()))
        return false;
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info
    {
    };
    if (::lstat(native.constData(), &info) != 0)
        return false;
    if (S_ISLNK(info.st_mode) || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    if ((info.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return false;
    return true;
}

QString resolvedPath(const QString& path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    // Resolve the longest part of the path that exists; what lies below it cannot hold links.
    while (!QFileInfo::exists(existing)) {
        const QFileInfo info(existing);
        if (info.fileName().isEmpty() || existing == QLatin1String("/"))
            break;
        missing.prepend(info.fileName());
        existing = info.absolutePath();
    }
    QString resolved = QFileInfo(existing).canonicalFilePath();
    if (resolved.isEmpty())
        resolved = existing;
    for (const QString& part : std::as_const(missing))
        resolved += (resolved.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + part;
    return resolved;
}

bool removeRecursively(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info
    {
    };
    if (::lstat(native.constData(), &info) != 0)
        return errno == ENOENT;
    // A link is removed itself; following it would empty whatever folder it points to.
    if (!S_ISDIR(info.st_mode))
        return ::unlink(native.constData()) == 0;
    return QDir(path).removeRecursively();
}

} // namespace StoreFiles
