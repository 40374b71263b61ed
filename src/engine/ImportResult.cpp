#include "engine/ImportResult.h"

qsizetype totalFindingCount(const QList<JournalEntry>& entries)
{
    qsizetype total = 0;
    for (const JournalEntry& entry : entries)
        total += entry.secretCount();
    return total;
}
