#pragma once

// What an import of image files reports back: every file lands in exactly one of the three lists.

#include "stores/JournalEntry.h"

#include <QList>
#include <QStringList>

struct ImportResult
{
    // The entries recorded, in the order of the files given.
    QList<JournalEntry> entries;
    // Names (last path components) of files that were read and redacted but gave no entry.
    QStringList nothingFound;
    // Names of files that could not be read or decoded, or whose redaction failed.
    QStringList unreadable;
};

// The number of findings over the entries, covered or not.
qsizetype totalFindingCount(const QList<JournalEntry>& entries);
