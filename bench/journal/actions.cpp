// Measures how long each of the Journal's heavier actions keeps the GUI thread, over a large Journal
// of 4K screenshots: copying an image from each road that copies one, activating the Journal window,
// importing a folder, starting a drag, opening the About pane, scrolling the table and deleting every
// original. For each action it prints the longest time the event loop did not come round, from the
// moment the action starts until its work is done (target <= 50 ms). The Journal is written straight
// into a temporary home, so nothing of the user's is touched.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "BenchSupport.h"
#include "detection/Finding.h"
#include "engine/ShieldEngine.h"
#include "stores/Journal.h"
#include "ui/journal/JournalEntriesModel.h"
#include "ui/journal/JournalGrid.h"
#include "ui/journal/JournalSelection.h"
#include "ui/journal/JournalTable.h"
#include "ui/journal/JournalWindow.h"
#include "ui/settings/AboutPane.h"
#include "ui/settings/PrivacyPane.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr double stallTarget = 50.0;
constexpr QSize screenSize{3840, 2160};
// Long enough for a stall after the action's visible end (a late continuation) to be seen.
constexpr int afterMs = 300;

// A 4K screenshot-like picture: a desktop with a window full of text.
QByteArray renderedScreenshot(int index)
{
    QImage image(screenSize, QImage::Format_RGB32);
    image.fill(QColor(0x2B, 0x3A, 0x55));
    QPainter painter(&image);
    painter.fillRect(QRect(240, 200, 3360, 1760), QColor(0x1E, 0x1E, 0x24));
    painter.setPen(QColor(0xE0, 0xE0, 0xE0));
    QFont font = painter.font();
    font.setPixelSize(36);
    painter.setFont(font);
    for (int line = 0; line < 36; ++line)
        painter.drawText(300, 280 + line * 46,
                         QStringLiteral("%1: line %2 of picture %3, some text a terminal would show")
                             .arg(line * 7919 % 1000)
                             .arg(line)
                             .arg(index));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Writes `count` entries with their index, as the Journal would have kept them. The images are hard
// links to a few rendered pictures: the files are real to every reader, without gigabytes written.
void writeJournal(int count, const QString& pictureFolder)
{
    Journal journal(Journal::standardDirectory(), Journal::standardExportDirectory());
    QStringList pictures;
    for (int i = 0; i < 8; ++i) {
        pictures.append(pictureFolder + QStringLiteral("/picture-%1.png").arg(i));
        QFile file(pictures.last());
        if (file.open(QIODevice::WriteOnly))
            file.write(renderedScreenshot(i));
    }
    QList<JournalEntry> entries;
    entries.reserve(count);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < count; ++i) {
        JournalEntry entry;
        entry.id = QUuid::createUuid();
        entry.date = now.addSecs(-30 * i);
        entry.source = CaptureSource::file;
        entry.displayName = QStringLiteral("Screenshot %1.png").arg(i, 4, 10, QLatin1Char('0'));
        entry.pixelWidth = screenSize.width();
        entry.pixelHeight = screenSize.height();
        entry.findings = {
            Finding::make(QStringLiteral("aws-access-key"), QStringLiteral("AWS access key"),
                          RuleCategory::cloud, QRectF(300, 300, 900, 46)),
        };
        journal.createEntryDirectory(entry.id);
        const QByteArray picture = QFile::encodeName(pictures.at(i % pictures.size()));
        for (const QString& path : {journal.originalImagePath(entry.id), journal.cleanImagePath(entry.id)})
            ::link(picture.constData(), QFile::encodeName(path).constData());
        entries.append(entry);
    }
    journal.setEntries(entries);
    journal.save();
}

// A folder of `count` small blank pictures: the engine finds nothing in them quickly, so what is
// measured is the window's side of an import (listing, typing, toasts, the batch going from file to
// file), not minutes of recognition, which runs on the pool anyway.
QString writeImportFolder(const QString& base, int count)
{
    const QString folder = base + QStringLiteral("/import");
    QDir().mkpath(folder);
    QImage blank(64, 32, QImage::Format_RGB32);
    blank.fill(Qt::white);
    for (int i = 0; i < count; ++i)
        blank.save(folder + QStringLiteral("/Imported %1.png").arg(i, 3, 10, QLatin1Char('0')));
    return folder;
}

struct Verdict
{
    bool passed = true;
    void line(const QString& what, double value)
    {
        const bool ok = value <= stallTarget;
        passed = passed && ok;
        std::printf("%-52s %9.1f ms   (target <= %.0f) %s\n", qPrintable(what), value, stallTarget,
                    ok ? "" : "MISSED");
        std::fflush(stdout);
    }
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
    QCommandLineOption importOption(QStringLiteral("import"), QStringLiteral("How many files to import."),
                                    QStringLiteral("N"), QStringLiteral("500"));
    parser.addOption(entriesOption);
    parser.addOption(importOption);
    parser.process(application);
    const int entryCount = std::max(10, parser.value(entriesOption).toInt());
    const int importCount = std::max(1, parser.value(importOption).toInt());

    QElapsedTimer setup;
    setup.start();
    writeJournal(entryCount, home.path());
    const QString importFolder = writeImportFolder(home.path(), importCount);
    std::printf("Journal of %d 4K entries and %d files to import written in %.1f s\n", entryCount,
                importCount, setup.elapsed() / 1000.0);

    ShieldEngine engine;
    engine.start();
    Bench::settle(300);

    auto* window = new JournalWindow(engine);
    window->resize(1400, 900);
    window->show();
    window->activateWindow();
    Bench::waitFor([&] { return window->model().rowCount() == entryCount; }, 20000);
    Bench::settle(1500);

    Verdict verdict;
    Bench::StallWatch watch;
    // Runs the action with the event loop watched, until `done` holds (or the timeout), then a little
    // longer; prints the longest stall.
    const auto measure = [&](const QString& name, const std::function<void()>& action,
                             const std::function<bool()>& done, int timeoutMs = 20000) {
        watch.start();
        Bench::settle(20);
        action();
        const bool finished = Bench::waitFor(done, timeoutMs);
        Bench::settle(afterMs);
        verdict.line(name, watch.stop());
        if (!finished)
            std::printf("  (did not finish within %d ms)\n", timeoutMs);
    };

    QClipboard* clipboard = QGuiApplication::clipboard();
    int clipboardChanges = 0;
    QObject::connect(clipboard, &QClipboard::dataChanged, [&clipboardChanges] { ++clipboardChanges; });
    const auto measureCopy = [&](const QString& name, const std::function<void()>& copy) {
        const int before = clipboardChanges;
        measure(name, copy, [&clipboardChanges, before] { return clipboardChanges > before; });
    };

    const JournalEntry first = window->model().entryAt(0);
    window->selection().setSelection({first.id});
    Bench::settle(300);
    measureCopy(QStringLiteral("copy: Journal Ctrl+C / panel Copy (clean)"),
                [&] { QTest::keyClick(window->grid()->viewport(), Qt::Key_C, Qt::ControlModifier); });
    measureCopy(QStringLiteral("copy: inspector / Preview (original)"),
                [&] { engine.copyEntryImage(first, /*original=*/true); });
    QUndoStack stack;
    measureCopy(QStringLiteral("copy: restore original, copied"),
                [&] { engine.restoreOriginal(first, &stack, /*copyToClipboard=*/true); });
    // An undone restore leaves the clipboard alone: it is done when the entry is covered again.
    const int covered = int(first.activeFindings().size());
    measure(QStringLiteral("undo of the restore, covered again"), [&] { stack.undo(); },
            [&] {
                const std::optional<JournalEntry> now = engine.journal().entry(first.id);
                return now && now->activeFindings().size() == covered;
            });

    // The reconcile that activation starts runs on the Journal's file pool and says nothing when it
    // ends, so the event loop is watched for a while after the activation.
    measure(
        QStringLiteral("activate the Journal window (reconcile)"),
        [&] {
            QApplication::setActiveWindow(nullptr);
            QApplication::setActiveWindow(window);
            Bench::settle(1500);
        },
        [] { return true; });

    measure(
        QStringLiteral("drag out: press on a card, start the drag"),
        [&] {
            JournalGrid* grid = window->grid();
            window->setJournalLayout(JournalLayout::grid);
            const QPoint card = grid->toViewport(grid->cardRect(1).center());
            QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, card);
            // The pointer travels the drag distance, then the drag starts with the card's data.
            Bench::settle(30);
            std::unique_ptr<QMimeData> data(grid->dragData(window->model().entryAt(1).id));
            QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, card);
        },
        [] { return true; });

    std::unique_ptr<AboutPane> about;
    measure(
        QStringLiteral("open the About pane"),
        [&] {
            about = std::make_unique<AboutPane>(engine);
            about->show();
        },
        [&] { return !about->licenceView()->toPlainText().isEmpty(); });
    about.reset();

    measure(
        QStringLiteral("switch to the list"), [&] { window->setJournalLayout(JournalLayout::list); },
        [] { return true; });
    measure(
        QStringLiteral("scroll the table top to bottom"),
        [&] {
            QScrollBar* bar = window->table()->verticalScrollBar();
            for (int value = 0; value <= bar->maximum(); value += JournalTable::rowHeight * 3) {
                bar->setValue(value);
                window->table()->viewport()->repaint();
                QCoreApplication::processEvents();
            }
        },
        [] { return true; });
    std::printf("%-52s %9d of at most %d\n", "  table rows holding a thumbnail",
                window->table()->thumbnailCount(), window->table()->keptThumbnails());

    const qsizetype before = engine.journal().entries().size();
    measure(
        QStringLiteral("import a folder of %1 files").arg(importCount),
        [&] { window->importUrls({QUrl::fromLocalFile(importFolder)}); },
        [&] { return engine.activeScans() == 0 && engine.journal().entries().size() == before; }, 300000);

    auto* privacy = new PrivacyPane(engine, {});
    privacy->show();
    Bench::settle(200);
    measure(
        QStringLiteral("Delete All Originals (%1 entries)").arg(engine.journal().entries().size()),
        [&] {
            privacy->confirmDeleteAll();
            for (QAbstractButton* button : privacy->confirmation()->buttons()) {
                if (button->text() == QStringLiteral("Delete All"))
                    button->click();
            }
        },
        [&] { return engine.journal().entries().isEmpty() && privacy->deletingIndicator()->isHidden(); },
        120000);
    QDir entries(Journal::standardDirectory());
    std::printf("%-52s %9lld\n", "  entries left on disk",
                static_cast<long long>(entries.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()));

    delete privacy;
    delete window;
    Bench::settle(300);
    return verdict.passed ? 0 : 1;
}
