#pragma once

// Counts per local calendar day: images checked, images that held secrets, secrets covered and how
// many of each kind. Kept for 90 days under "stats.days" in the application's settings; nothing
// leaves the device. Lives on the GUI thread; its writes go to the file on a thread of their own
// (every capture records, and a settings file synced to the disk on a busy machine held the GUI
// thread for up to two seconds).

#include "core/Clock.h"
#include "detection/Finding.h"
#include "stores/DayStats.h"
#include "stores/SettingsFile.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSettings>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <optional>

class Stats : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QMap<QString, DayStats> days READ days WRITE setDays NOTIFY daysChanged)

public:
    // Today and the 89 days before it survive each record.
    static constexpr int keptDays = 90;

    // Reads "stats.days"; an absent key or data that are not a JSON object give no days, a day record
    // that does not decode is skipped. Writes nothing.
    // Day keys are dates in `timeZone`, fixed for the life of the store.
    explicit Stats(const QString& settingsPath = SettingsFile::standardPath(),
                   const Clock& clock = Clock::system(),
                   const QTimeZone& timeZone = QTimeZone::systemTimeZone(), QObject* parent = nullptr);
    // Waits for the last record to reach the file.
    ~Stats() override;

    // Day key ("2025-03-31") -> that day's counts.
    const QMap<QString, DayStats>& days() const { return m_days; }
    // Notifies only when the map differs. Does not write.
    void setDays(const QMap<QString, DayStats>& days);

    // One more image checked today.
    void recordScan();
    // One more image caught today, with its covered findings.
    void recordCatch(const QList<Finding>& findings);

    // Sums over the days of the current calendar month.
    DayStats monthTotals() const;
    // One element per day of the last `n` days, oldest first, each dated at the start of its day;
    // days without a record are zero.
    QList<QPair<QDateTime, DayStats>> lastDays(int n) const;

    // The day key of `date` in the store's time zone.
    QString dayKey(const QDateTime& date) const;
    // The start of the day a key names, or nothing for a key that is not a date.
    std::optional<QDateTime> dayStart(const QString& key) const;

    // Waits until the file holds the counts as of the last record.
    void flush();

Q_SIGNALS:
    void daysChanged();

private:
    void record(const std::function<void(DayStats&)>& change);
    void dropOldDays();
    // Hands the counts to the writer, which writes only the latest it was given.
    void write();

    struct Writer;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<Writer> m_writer;
    const Clock& m_clock;
    QTimeZone m_timeZone;
    QMap<QString, DayStats> m_days;
};
