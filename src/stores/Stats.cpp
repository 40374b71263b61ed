#include "stores/Stats.h"

#include "core/Json.h"
#include "stores/StoresLog.h"

#include <QRegularExpression>
#include <QThreadPool>

#include <mutex>

namespace {
const QString daysKey = QStringLiteral("stats.days");
}

struct Stats::Writer
{
    QString path;
    QThreadPool thread;
    std::mutex mutex;
    // The counts not yet written, and whether a write is under way or due.
    std::optional<QByteArray> latest;
    bool busy = false;

    void writeLatest()
    {
        for (;;) {
            QByteArray data;
            {
                const std::lock_guard<std::mutex> lock(mutex);
                if (!latest) {
                    busy = false;
                    return;
                }
                data = *std::exchange(latest, std::nullopt);
            }
            // QSettings objects of one file share what they read and write, also across threads.
            const std::unique_ptr<QSettings> settings = SettingsFile::open(path);
            SettingsFile::setData(*settings, daysKey, data);
            settings->sync();
            if (settings->status() != QSettings::NoError)
                qCWarning(lcStores, "Could not write the statistics to %s", qUtf8Printable(path));
        }
    }
};

Stats::Stats(const QString& settingsPath, const Clock& clock, const QTimeZone& timeZone, QObject* parent)
    : QObject(parent), m_settings(SettingsFile::open(settingsPath)), m_writer(std::make_unique<Writer>()),
      m_clock(clock), m_timeZone(timeZone)
{
    m_writer->path = m_settings->fileName();
    m_writer->thread.setMaxThreadCount(1);
    m_writer->thread.setObjectName(QStringLiteral("Stats"));
    const auto data = SettingsFile::dataValue(*m_settings, daysKey);
    const auto document = data ? Json::decode(*data) : std::nullopt;
    if (!document || !document->isObject()) {
        // Left stored as it is until the first record of this run writes the new counts over it.
        if (m_settings->contains(daysKey))
            qCWarning(lcStores, "The stored %s is not a JSON object; the statistics start empty",
                      qUtf8Printable(daysKey));
        return;
    }
    const QJsonObject object = document->toObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const auto day = it->isObject() ? DayStats::fromJson(it->toObject()) : std::nullopt;
        // A record that cannot be read costs only its own day; it is gone at the next write.
        if (!day) {
            qCWarning(lcStores, "The stored statistics of %s could not be decoded; that day is skipped",
                      qUtf8Printable(it.key()));
            continue;
        }
        m_days.insert(it.key(), *day);
    }
}

Stats::~Stats()
{
    flush();
}

void Stats::flush()
{
    m_writer->thread.waitForDone();
}

void Stats::setDays(const QMap<QString, DayStats>& days)
{
    if (days == m_days)
        return;
    m_days = days;
    Q_EMIT daysChanged();
}

void Stats::recordScan()
{
    record([](DayStats& day) { day.scanned += 1; });
}

void Stats::recordCatch(const QList<Finding>& findings)
{
    record([&](DayStats& day) { day.addCatch(findings); });
}

DayStats Stats::monthTotals() const
{
    const QDate today = m_clock.now().toTimeZone(m_timeZone).date();
    DayStats totals;
    for (auto it = m_days.cbegin(); it != m_days.cend(); ++it) {
        const auto start = dayStart(it.key());
        if (!start)
            continue;
        const QDate date = start->toTimeZone(m_timeZone).date();
        if (date.year() == today.year() && date.month() == today.month())
            totals.add(it.value());
    }
    return totals;
}

QList<QPair<QDateTime, DayStats>> Stats::lastDays(int n) const
{
    QList<QPair<QDateTime, DayStats>> result;
    const QDate today = m_clock.now().toTimeZone(m_timeZone).date();
    for (int offset = -(n - 1); offset <= 0; ++offset) {
        const QDate date = today.addDays(offset);
        const QDateTime start = date.startOfDay(m_timeZone);
        if (!date.isValid() || !start.isValid())
            continue;
        result.append({start, m_days.value(dayKey(start))});
    }
    return result;
}

QString Stats::dayKey(const QDateTime& date) const
{
    return date.toTimeZone(m_timeZone).date().toString(QStringLiteral("yyyy-MM-dd"));
}

std::optional<QDateTime> Stats::dayStart(const QString& key) const
{
    static const QRegularExpression form(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    if (!form.match(key).hasMatch())
        return std::nullopt;
    const QDate date = QDate::fromString(key, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return std::nullopt;
    const QDateTime start = date.startOfDay(m_timeZone);
    if (!start.isValid())
        return std::nullopt;
    return start;
}

void Stats::record(const std::function<void(DayStats&)>& change)
{
    const QString today = dayKey(m_clock.now());
    DayStats day = m_days.value(today);
    change(day);
    m_days.insert(today, day);
    Q_EMIT daysChanged();
    dropOldDays();
    write();
}

void Stats::dropOldDays()
{
    // The same time of day, 90 calendar days earlier.
    const QDateTime now = m_clock.now().toTimeZone(m_timeZone);
    const QDateTime cutoff = now.addDays(-keptDays);
    if (!cutoff.isValid())
        return;
    QMap<QString, DayStats> kept;
    for (auto it = m_days.cbegin(); it != m_days.cend(); ++it) {
        // A key that is not a date counts as today and stays.
        const QDateTime date = dayStart(it.key()).value_or(now);
        if (date >= cutoff)
            kept.insert(it.key(), it.value());
    }
    setDays(kept);
}

void Stats::write()
{
    QJsonObject object;
    for (auto it = m_days.cbegin(); it != m_days.cend(); ++it)
        object.insert(it.key(), it.value().toJson());
    const std::lock_guard<std::mutex> lock(m_writer->mutex);
    m_writer->latest = Json::encode(object);
    if (std::exchange(m_writer->busy, true))
        return;
    m_writer->thread.start([writer = m_writer.get()] { writer->writeLatest(); });
}
