/*
 * Reads files back and builds Journal entries for write tests. Each entry gets a random id and the
 * current UTC time, so entries with equal names stay distinct.
 */
#include "WriteFixtures.h"

#include <QFile>

namespace WriteFixtures {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

JournalEntry makeEntry(const QString& displayName)
{
    JournalEntry entry;
    entry.id = QUuid::createUuid();
    entry.date = QDateTime::currentDateTimeUtc();
    entry.source = CaptureSource::file;
    entry.displayName = displayName;
    entry.pixelWidth = 8;
    entry.pixelHeight = 8;
    return entry;
}

} // namespace WriteFixtures
