#include "stores/JournalRetention.h"

#include <QCoreApplication>

const QList<JournalRetention>& allJournalRetentions()
{
    static const QList<JournalRetention> all{JournalRetention::oneHour, JournalRetention::oneDay,
                                             JournalRetention::oneWeek, JournalRetention::oneMonth};
    return all;
}

qint64 rawValue(JournalRetention retention)
{
    switch (retention) {
    case JournalRetention::oneHour:
        return 1;
    case JournalRetention::oneDay:
        return 24;
    case JournalRetention::oneWeek:
        return 168;
    case JournalRetention::oneMonth:
        return 720;
    }
    return 24;
}

std::optional<JournalRetention> journalRetentionFromRawValue(qint64 hours)
{
    for (JournalRetention retention : allJournalRetentions()) {
        if (rawValue(retention) == hours)
            return retention;
    }
    return std::nullopt;
}

double seconds(JournalRetention retention)
{
    return double(rawValue(retention)) * 3600.0;
}

QString title(JournalRetention retention)
{
    switch (retention) {
    case JournalRetention::oneHour:
        return QCoreApplication::translate("JournalRetention", "1 hour");
    case JournalRetention::oneDay:
        return QCoreApplication::translate("JournalRetention", "24 hours");
    case JournalRetention::oneWeek:
        return QCoreApplication::translate("JournalRetention", "7 days");
    case JournalRetention::oneMonth:
        return QCoreApplication::translate("JournalRetention", "30 days");
    }
    return {};
}
