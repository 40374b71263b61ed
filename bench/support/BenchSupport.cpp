#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QThread>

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
