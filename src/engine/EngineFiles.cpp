#include "engine/EngineFiles.h"

#include "engine/FolderWatcher.h"
#include "stores/StoreFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace EngineFiles {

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

QString cleanCopyPath(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    return QDir(info.path()).filePath(base + QStringLiteral(" (clean).png"));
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

bool writeWatchedFile(FolderWatcher* watcher, const QString& path, const QByteArray& data)
{
    if (watcher)
        watcher->ignorePath(path);
    return StoreFiles::writeAtomically(data, path);
}

} // namespace EngineFiles
