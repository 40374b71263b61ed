#pragma once

// Small builders shared by the store tests: findings, entries, files with a known content, POSIX
// permissions read straight from the file system, and the stores' log.

#include "detection/Finding.h"
#include "stores/JournalEntry.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

namespace StoreTest {

// A finding with a fresh id and the given title and category.
Finding finding(const QString& title, RuleCategory category = RuleCategory::tokens);
// An entry with only the required fields set, dated `date`.
JournalEntry entry(const QString& displayName, const QDateTime& date, QList<Finding> findings = {});

// The permission bits (0777 mask) of `path` without following a link; -1 when it does not exist.
int mode(const QString& path);
QByteArray readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& data);
// Names in a folder, hidden ones included, sorted.
QStringList folderNames(const QString& path);

} // namespace StoreTest
