// Opens the tray panel as a click on the tray icon does, round after round, over a Journal of
// thousands of entries, and prints how long each opening took until the panel was on screen and
// painted once. Each opening builds the panel afresh, as the application does.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "BenchSupport.h"
#include "detection/Finding.h"
#include "engine/ShieldEngine.h"
#include "stores/Journal.h"
#include "ui/panel/PanelPresenter.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

QByteArray screenshotPng()
{
    QImage image(1400, 330, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(40, 60, 900, 40, QColor(40, 40, 40));
    painter.fillRect(40, 150, 700, 40, QColor(40, 40, 40));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Entries of the last hour (inside any retention), each with its two images and two findings.
void fillJournal(int count)
{
    Journal journal;
    const QByteArray png = screenshotPng();
    const QDateTime now = QDateTime::currentDateTime();
    QList<JournalEntry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        JournalEntry entry;
        entry.id = QUuid::createUuid();
        entry.date = now.addMSecs(-qint64(i) * 1000);
        entry.displayName = QStringLiteral("Screenshot %1.png").arg(i);
        entry.pixelWidth = 1400;
        entry.pixelHeight = 330;
        entry.findings = {Finding::make(QStringLiteral("github-token"), QStringLiteral("GitHub token"),
                                        RuleCategory::custom, QRectF(40, 60, 900, 40)),
                          Finding::make(QStringLiteral("stripe-secret-key"),
                                        QStringLiteral("Stripe secret key"), RuleCategory::custom,
                                        QRectF(40, 150, 700, 40))};
        journal.createEntryDirectory(entry.id);
        for (const QString& path : {journal.originalImagePath(entry.id), journal.cleanImagePath(entry.id)}) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(png);
        }
        entries.append(entry);
    }
    journal.setEntries(entries);
    journal.save();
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
    parser.setApplicationDescription("Times the tray panel's opening over a large Journal.");
    parser.addHelpOption();
    parser.addOption({"entries", "Journal entries (2000).", "N", "2000"});
    parser.addOption({"rounds", "Openings (20).", "R", "20"});
    parser.process(app);
    const int entries = parser.value("entries").toInt();
    const int rounds = parser.value("rounds").toInt();
    if (entries < 0 || rounds <= 0)
        parser.showHelp(2);

    fillJournal(entries);
    ShieldEngine engine;
    engine.start();
    PanelPresenter presenter(engine, ShieldPanel::Actions{});
    // The Journal reads its index in the background.
    Bench::waitFor([&] { return engine.journal().isLoaded(); }, 60000);
    Bench::settle(1000);
    std::printf("Journal entries: %lld\n", static_cast<long long>(engine.journal().entries().size()));

    QList<double> times;
    for (int round = 1; round <= rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        presenter.toggle(QRect(1000, 0, 24, 24));
        ShieldPanel* panel = presenter.panel();
        QPointer<QWindow> window = panel ? panel->windowHandle() : nullptr;
        if (!Bench::waitFor([&] { return window && window->isExposed(); }))
            std::fprintf(stderr, "The panel was not shown.\n");
        // One full paint of the content, as it reaches the screen.
        if (panel)
            panel->repaint();
        const double ms = clock.nsecsElapsed() / 1e6;
        times.append(ms);
        std::printf("opening %2d: %6.1f ms\n", round, ms);
        std::fflush(stdout);
        presenter.close();
        Bench::waitFor([&] { return presenter.panel() == nullptr; });
        Bench::settle(50);
    }
    std::sort(times.begin(), times.end());
    std::printf("median %.1f ms, worst %.1f ms (budget 100 ms)\n", times[times.size() / 2], times.last());
    return 0;
}
