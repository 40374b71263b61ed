#include "stores/JournalRetention.h"

#include "core/EnumTable.h"

namespace {

// The raw value is the number of hours, not a name.
struct RetentionCase
{
    JournalRetention value;
    qint64 hours;
    const char* title;
};

constexpr RetentionCase retentionCases[] = {
    {JournalRetention::oneHour, 1, QT_TRANSLATE_NOOP("JournalRetention", "1 hour")},
    {JournalRetention::oneDay, 24, QT_TRANSLATE_NOOP("JournalRetention", "24 hours")},
    {JournalRetention::oneWeek, 168, QT_TRANSLATE_NOOP("JournalRetention", "7 days")},
    {JournalRetention::oneMonth, 720, QT_TRANSLATE_NOOP("JournalRetention", "30 days")},
};

constexpr EnumTable retentions("JournalRetention", retentionCases);

} // namespace

const QList<JournalRetention>& allJournalRetentions()
{
    static const QList<JournalRetention> all = retentions.all();
    return all;
}

qint64 rawValue(JournalRetention retention)
{
    const RetentionCase* entry = retentions.find(retention);
    return entry ? entry->hours : 24;
}

std::optional<JournalRetention> journalRetentionFromRawValue(qint64 hours)
{
    for (const RetentionCase& entry : retentionCases) {
        if (entry.hours == hours)
            return entry.value;
    }
    return std::nullopt;
}

double seconds(JournalRetention retention)
{
    return double(rawValue(retention)) * 3600.0;
}

QString title(JournalRetention retention)
{
    return retentions.title(retention);
}
