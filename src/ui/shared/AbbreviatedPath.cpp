#include "ui/shared/AbbreviatedPath.h"

#include <QDir>

QString abbreviatedPath(const QString& path, const QString& home)
{
    const QString cleanHome = QDir::cleanPath(home);
    const QString cleanPath = QDir::cleanPath(path);
    if (cleanHome.isEmpty() || cleanHome == QStringLiteral("/"))
        return cleanPath;
    if (cleanPath == cleanHome)
        return QStringLiteral("~");
    if (cleanPath.startsWith(cleanHome + QLatin1Char('/')))
        return QStringLiteral("~") + cleanPath.mid(cleanHome.size());
    return cleanPath;
}

QString abbreviatedPath(const QString& path)
{
    return abbreviatedPath(path, QDir::homePath());
}
