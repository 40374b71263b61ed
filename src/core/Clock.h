#pragma once

// Everything that waits or expires reads the time through a Clock, so tests move a ManualClock
// instead of sleeping.

#include <QDateTime>

class Clock
{
public:
    virtual ~Clock() = default;
    // Wall-clock time, for dates that are stored or shown.
    virtual QDateTime now() const = 0;
    // Milliseconds on a monotonic clock that keeps counting while the machine sleeps, for
    // durations and expiry windows.
    virtual qint64 elapsedMs() const = 0;

    // The real clock, shared by the whole process.
    static Clock& system();
};

class ManualClock : public Clock
{
public:
    explicit ManualClock(QDateTime start = QDateTime::fromSecsSinceEpoch(1780000000, Qt::UTC)) : m_now(start)
    {
    }

    QDateTime now() const override { return m_now; }
    qint64 elapsedMs() const override { return m_elapsedMs; }

    void advanceMs(qint64 ms)
    {
        m_now = m_now.addMSecs(ms);
        m_elapsedMs += ms;
    }
    void setNow(const QDateTime& now) { m_now = now; }

private:
    QDateTime m_now;
    qint64 m_elapsedMs = 0;
};
