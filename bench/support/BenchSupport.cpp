#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cstdio>

void Bench::useTemporaryHome(const QString& base)
{
    for (const char* folder : {"home", "config", "data", "cache", "etc", "runtime"})
        QDir(base).mkpath(QString::fromLatin1(folder));
    QFile::setPermissions(base + u"/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", QFile::encodeName(base + u"/home"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(base + u"/config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(base + u"/data"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(base + u"/cache"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base + u"/runtime"));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(base + u"/etc"));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(base + u"/etc"));
}

bool Bench::waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
    }
    return true;
}

void Bench::settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    waitFor([&] { return timer.elapsed() >= ms; }, ms + 1000);
}

Bench::StallWatch::StallWatch()
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        const qint64 now = m_clock.nsecsElapsed();
        if (m_last >= 0) {
            m_longest = std::max(m_longest, now - m_last);
            if (m_verbose && now - m_last > 50'000'000)
                std::printf("  stall %.1f ms ending at %.0f ms\n", (now - m_last) / 1e6, now / 1e6);
        }
        m_last = now;
    });
}

void Bench::StallWatch::start()
{
    m_clock.start();
    m_last = -1;
    m_longest = 0;
    m_timer.start();
}

double Bench::StallWatch::stop()
{
    m_timer.stop();
    return m_longest / 1e6;
}

bool Bench::TimingApplication::notify(QObject* receiver, QEvent* event)
{
    if (!m_verbose || QThread::currentThread() != thread())
        return QApplication::notify(receiver, event);
    QElapsedTimer timer;
    timer.start();
    const QEvent::Type type = event->type();
    const char* className = receiver->metaObject()->className();
    const bool handled = QApplication::notify(receiver, event);
    const double ms = timer.nsecsElapsed() / 1e6;
    // Nested events are printed before the event that sent them.
    if (ms > 20)
        std::printf("  event %d to %s took %.1f ms\n", int(type), className, ms);
    return handled;
}
