// Opens and closes each of the application's windows (Journal, Preview, Settings, Setup) through the
// window router, round after round, with a real engine over a temporary home, and prints the
// process's resident memory (VmRSS) before the first round, after every tenth, and once the window
// accounting has handed free memory back after the last close. Every close is checked: the window
// must be gone, with its platform window, before the next one opens, and the window count must be
// back at 0; otherwise the tool stops with status 1.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise (scripts/with-x gives it a
// real X server).

#include "BenchSupport.h"
#include "engine/ShieldEngine.h"
#include "ui/shell/WindowAccounting.h"
#include "ui/shell/WindowRouter.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

// Resident memory of this process in KiB, from /proc/self/status.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void report(const char* when)
{
    std::printf("%-34s %8.1f MB\n", when, residentKiB() / 1024.0);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "No temporary folder for the home.\n");
        return 2;
    }
    Bench::useTemporaryHome(home.path());

    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    QCommandLineParser parser;
    parser.setApplicationDescription("Opens and closes every window N times and prints resident memory.");
    parser.addHelpOption();
    parser.addOption({"rounds", "Rounds of opening and closing every window (50).", "N", "50"});
    parser.process(app);
    const int rounds = parser.value("rounds").toInt();
    if (rounds <= 0)
        parser.showHelp(2);

    ShieldEngine engine;
    engine.start();
    WindowAccounting accounting;
    WindowRouter router(engine, accounting);
    // Whatever the engine's start sets off (the first appearance, a due update check) is done.
    Bench::settle(1000);

    const QList<AppWindow> windows{AppWindow::journal, AppWindow::viewer, AppWindow::settings,
                                   AppWindow::setup};
    report("before the first window");
    for (int round = 1; round <= rounds; ++round) {
        for (AppWindow which : windows) {
            QPointer<QWidget> window = router.open(which);
            QPointer<QWindow> handle = window->windowHandle();
            if (!Bench::waitFor([&] { return handle && handle->isExposed(); }))
                std::fprintf(stderr, "The window %s was not shown.\n", qPrintable(rawValue(which)));
            // Painted at least once, as a person would see it.
            Bench::settle(20);
            window->close();
            if (!Bench::waitFor([&] { return window.isNull() && handle.isNull(); })) {
                std::fprintf(stderr, "The window %s outlived its close.\n", qPrintable(rawValue(which)));
                return 1;
            }
        }
        if (accounting.openAppWindowCount() != 0 || !router.windows().isEmpty() ||
            !QApplication::topLevelWidgets().isEmpty() || !QGuiApplication::allWindows().isEmpty()) {
            std::fprintf(stderr, "A window is left after round %d.\n", round);
            return 1;
        }
        if (round % 10 == 0)
            report(qPrintable(QStringLiteral("after %1 rounds").arg(round)));
    }
    // The accounting hands free memory back 2 s after the last close.
    Bench::settle(WindowAccounting::memoryReliefDelayMs + 500);
    report("2.5 s after the last close");
    return 0;
}
