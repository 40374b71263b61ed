// Measures the Journal window with a large Journal: the first frame, a full scroll of the grid, where
// thumbnails are decoded and the longest stall of the event loop during a scripted session. The
// Journal is written straight into a temporary home, so nothing of the user's is touched.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "BenchSupport.h"
#include "detection/Finding.h"
#include "engine/ShieldEngine.h"
#include "stores/Journal.h"
#include "ui/journal/JournalEntriesModel.h"
#include "ui/journal/JournalGrid.h"
#include "ui/journal/JournalSelection.h"
#include "ui/journal/JournalWindow.h"
#include "ui/shared/SearchField.h"
#include "ui/shared/ThumbnailCache.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>

namespace {

constexpr double firstFrameTarget = 300.0;
constexpr double frameTarget = 16.0;
constexpr double stallTarget = 50.0;
constexpr int scrollStep = 120;

// A screenshot-like picture: a window with a few lines of text.
QByteArray renderedScreenshot(int index)
{
    QImage image(1440, 900, QImage::Format_RGB32);
    image.fill(QColor(0xF2, 0xF2, 0xF4));
    QPainter painter(&image);
    painter.fillRect(QRect(120, 100, 1200, 700), QColor(0x1E, 0x1E, 0x24));
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(28);
    painter.setFont(font);
    for (int line = 0; line < 8; ++line)
        painter.drawText(160, 170 + line * 70, QStringLiteral("line %1 of picture %2").arg(line).arg(index));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Writes `count` entries with their files and index, as the Journal would have kept them.
void writeJournal(int count)
{
    Journal journal(Journal::standardDirectory(), Journal::standardExportDirectory());
    // A handful of different pictures, so the cache holds more than one image.
    QList<QByteArray> pictures;
    for (int i = 0; i < 8; ++i)
        pictures.append(renderedScreenshot(i));
    QList<JournalEntry> entries;
    entries.reserve(count);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < count; ++i) {
        JournalEntry entry;
        entry.id = QUuid::createUuid();
        entry.date = now.addSecs(-30 * i);
        entry.source = CaptureSource::file;
        entry.displayName = QStringLiteral("Screenshot %1.png").arg(i, 4, 10, QLatin1Char('0'));
        entry.pixelWidth = 1440;
        entry.pixelHeight = 900;
        entry.findings = {
            Finding::make(QStringLiteral("aws-access-key"), QStringLiteral("AWS access key"),
                          RuleCategory::cloud, QRectF(160, 200, 500, 40)),
            Finding::make(QStringLiteral("password"), QStringLiteral("Password"), RuleCategory::generic,
                          QRectF(160, 340, 300, 40)),
        };
        journal.createEntryDirectory(entry.id);
        const QByteArray& picture = pictures.at(i % pictures.size());
        for (const QString& path : {journal.originalImagePath(entry.id), journal.cleanImagePath(entry.id)}) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(picture);
        }
        entries.append(entry);
    }
    journal.setEntries(entries);
    journal.save();
}

struct Verdict
{
    bool passed = true;
    void line(const char* what, double value, double target, const char* unit = "ms")
    {
        const bool ok = value <= target;
        passed = passed && ok;
        std::printf("%-44s %9.1f %s   (target <= %.0f) %s\n", what, value, unit, target, ok ? "" : "MISSED");
        std::fflush(stdout);
    }
};

// Notes the end of the first paint of a widget: a zero timer queued during the paint fires after it.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QElapsedTimer& clock) : m_clock(clock) {}
    double milliseconds = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [this] { milliseconds = m_clock.nsecsElapsed() / 1e6; });
        }
        return false;
    }

private:
    QElapsedTimer& m_clock;
    bool m_seen = false;
};

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    Bench::useTemporaryHome(home.path());

    Bench::TimingApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption entriesOption(QStringLiteral("entries"), QStringLiteral("How many entries."),
                                     QStringLiteral("N"), QStringLiteral("2000"));
    parser.addOption(entriesOption);
    parser.process(application);
    const int entryCount = std::max(10, parser.value(entriesOption).toInt());

    QElapsedTimer setup;
    setup.start();
    writeJournal(entryCount);
    std::printf("Journal of %d entries written in %.1f s\n", entryCount, setup.elapsed() / 1000.0);

    // Every decode is counted, by thread. The counters outlive main: decodes still running on the
    // cache's pool at the end keep the decoder they started with.
    static const QThread* gui = QThread::currentThread();
    static std::atomic<int> decodes = 0;
    static std::atomic<int> guiDecodes = 0;
    ThumbnailCache::shared().setDecoder([](const QString& path, int size) {
        ++decodes;
        if (QThread::currentThread() == gui)
            ++guiDecodes;
        return ThumbnailCache::decodeFile(path, size);
    });

    ShieldEngine engine;
    engine.start();
    // The Journal reads its index in the background; the window is measured over all of it.
    Bench::waitFor([&] { return engine.journal().isLoaded(); }, 60000);
    Bench::waitFor([] { return false; }, 300);
    Verdict verdict;

    // First frame.
    QElapsedTimer clock;
    clock.start();
    auto* window = new JournalWindow(engine);
    FirstPaint firstPaint(clock);
    window->grid()->viewport()->installEventFilter(&firstPaint);
    window->resize(1200, 800);
    window->show();
    if (!Bench::waitFor([&] { return firstPaint.milliseconds >= 0; }, 20000)) {
        std::printf("the grid never painted\n");
        return 1;
    }
    verdict.line("first frame", firstPaint.milliseconds, firstFrameTarget);
    std::printf("%-44s %9d\n", "entries shown", window->model().rowCount());

    // A full scroll, twice: first while thumbnails arrive, then from the cache.
    JournalGrid* grid = window->grid();
    QScrollBar* bar = grid->verticalScrollBar();
    for (int pass = 1; pass <= 2; ++pass) {
        QList<double> frames;
        bar->setValue(0);
        Bench::waitFor([] { return false; }, 50);
        for (int value = 0; value <= bar->maximum(); value += scrollStep) {
            bar->setValue(value);
            QElapsedTimer frame;
            frame.start();
            grid->viewport()->repaint();
            frames.append(frame.nsecsElapsed() / 1e6);
            // Lets finished decodes come back between frames, as they would while scrolling.
            QCoreApplication::processEvents();
        }
        std::sort(frames.begin(), frames.end());
        const double median = frames.isEmpty() ? 0 : frames.at(frames.size() / 2);
        std::printf("%-44s %9lld frames, median %.2f ms\n",
                    pass == 1 ? "grid scroll (thumbnails arriving)" : "grid scroll (thumbnails cached)",
                    static_cast<long long>(frames.size()), median);
        verdict.line(pass == 1 ? "  slowest frame, first pass" : "  slowest frame, second pass",
                     frames.isEmpty() ? 0 : frames.last(), frameTarget);
        // The decodes started by the first pass finish before the second.
        Bench::waitFor([] { return false; }, 1500);
    }

    // The scripted session, with the event loop watched throughout.
    Bench::StallWatch watch;
    bar->setValue(0);
    Bench::waitFor([] { return false; }, 500);
    watch.start();
    QElapsedTimer session;
    session.start();
    const auto step = [&session](int pauseMs, const std::function<void()>& action) {
        QElapsedTimer timer;
        timer.start();
        const double startedAt = session.nsecsElapsed() / 1e6;
        action();
        if (qEnvironmentVariableIsSet("KELVANE_BENCH_STEPS"))
            std::printf("  step at %.0f ms took %.1f ms\n", startedAt, timer.nsecsElapsed() / 1e6);
        Bench::waitFor([] { return false; }, pauseMs);
    };
    QWidget* viewport = grid->viewport();
    const QPoint firstCard = grid->toViewport(grid->cardRect(0).center());
    const QPoint fifthCard = grid->toViewport(grid->cardRect(4).center());
    step(200, [&] { QTest::mouseClick(viewport, Qt::LeftButton, {}, firstCard); });
    step(200, [&] { QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, fifthCard); });
    step(200, [&] { QTest::keyClick(viewport, Qt::Key_Down); });
    step(300, [&] { QTest::keyClicks(window->searchField(), QStringLiteral("12")); });
    step(300, [&] {
        window->searchField()->clear();
        Q_EMIT window->searchField()->searchTextEdited(QString());
    });
    step(300, [&] { window->setJournalLayout(JournalLayout::list); });
    step(300, [&] { window->setJournalLayout(JournalLayout::grid); });
    step(200, [&] { window->selectAllVisible(); });
    step(200, [&] {
        QSet<QUuid> some;
        for (int row = 0; row < 20; ++row)
            some.insert(window->model().entryAt(row).id);
        window->selection().setSelection(some);
    });
    step(300, [&] { window->deleteAction()->trigger(); });
    step(300, [&] { QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier); });
    step(300, [&] { window->toggleDetails(); });
    const double stall = watch.stop();
    verdict.line("longest event-loop stall in the session", stall, stallTarget);
    std::printf("%-44s %9d\n", "entries after delete and undo", window->model().rowCount());

    std::printf("%-44s %9d\n", "thumbnails decoded", decodes.load());
    verdict.line("thumbnails decoded on the GUI thread", guiDecodes.load(), 0, "  ");

    delete window;

    // For comparison: the same deletion and restore by the engine alone, with no window open. The
    // Journal does its file work (moving folders, writing index.json) on the GUI thread.
    {
        QSet<QUuid> ids;
        for (int i = 0; i < 20; ++i)
            ids.insert(engine.journal().entries().at(i).id);
        QUndoStack stack;
        QElapsedTimer timer;
        timer.start();
        engine.deleteEntries(ids, &stack);
        std::printf("%-44s %9.1f ms\n", "  engine alone: delete 20 entries", timer.nsecsElapsed() / 1e6);
        timer.restart();
        stack.undo();
        std::printf("%-44s %9.1f ms\n", "  engine alone: undo", timer.nsecsElapsed() / 1e6);
    }
    // The decodes still queued finish before the temporary home goes.
    for (int seen = -1; seen != decodes.load();) {
        seen = decodes.load();
        Bench::waitFor([] { return false; }, 500);
    }
    return verdict.passed ? 0 : 1;
}
