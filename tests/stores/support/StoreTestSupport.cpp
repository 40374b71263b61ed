/*
 * Fixed-content builders and thin POSIX and Qt file helpers for store tests, where failures come
 * back as plain values (-1, empty bytes, false) for the test to assert on.
 */
#include "StoreTestSupport.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace StoreTest {

Finding finding(const QString& title, RuleCategory category)
{
    return Finding::make(QStringLiteral("test.rule"), title, category, QRectF(10, 20, 30.5, 8.25));
}

JournalEntry entry(const QString& displayName, const QDateTime& date, QList<Finding> findings)
{
    JournalEntry e;
    e.id = QUuid::createUuid();
    e.date = date;
    e.source = CaptureSource::file;
    e.displayName = displayName;
    e.findings = std::move(findings);
    e.pixelWidth = 1440;
    e.pixelHeight = 900;
    return e;
}

int mode(const QString& path)
{
    struct stat info
    {
    };
    // lstat() reports on a symbolic link itself, so a link put in place of a private file shows up
    // by its own mode.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 0777);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads like an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

QStringList folderNames(const QString& path)
{
    QStringList names =
        QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Plain QString order, so expected lists do not depend on the locale.
    names.sort();
    return names;
}

} // namespace StoreTest
