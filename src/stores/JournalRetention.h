#pragma once

// The maximum age of a journal entry. The raw value is a number of hours, stored under
// "journalRetentionHours"; the order is the order of the picker.

#include <QList>
#include <QString>

#include <optional>

enum class JournalRetention {
    oneHour,
    oneDay,
    oneWeek,
    oneMonth,
};

const QList<JournalRetention>& allJournalRetentions();

// Hours: 1, 24, 168, 720.
qint64 rawValue(JournalRetention retention);
std::optional<JournalRetention> journalRetentionFromRawValue(qint64 hours);
// The age limit for pruning: hours x 3600.
double seconds(JournalRetention retention);
// Localized, e.g. "24 hours".
QString title(JournalRetention retention);
