#pragma once

// What the windows' measuring tools share: a home of their own, so the user's settings and Journal
// are never touched, and waiting on the event loop.

#include <QApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace Bench {

// Points HOME and the XDG folders (config, data, cache, runtime, and the system-wide lists) into
// folders under `base`, made when missing.
void useTemporaryHome(const QString& base);

// Runs the event loop, deleting what was scheduled for deletion, until the condition holds; false
// after the timeout.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

// Runs the event loop for a while.
void settle(int ms);

// With KELVANE_BENCH_STEPS set, names every event that keeps the GUI thread for longer than 20 ms
// (its receiver's class and the event type), which tells what a stall is made of.
class TimingApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;

private:
    const bool m_verbose = qEnvironmentVariableIsSet("KELVANE_BENCH_STEPS");
};

// Measures the longest gap between two turns of the event loop while it runs: a zero timer that
// notes when it fires. With KELVANE_BENCH_STEPS set, prints every gap over 50 ms.
class StallWatch : public QObject
{
public:
    StallWatch();
    void start();
    // The longest gap since start, in milliseconds.
    double stop();

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = -1;
    qint64 m_longest = 0;
    const bool m_verbose = qEnvironmentVariableIsSet("KELVANE_BENCH_STEPS");
};

} // namespace Bench
