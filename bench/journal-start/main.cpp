// Measures how soon the engine guards when its Journal is large: a Journal of N entries (150,000
// by default) is written into a temporary home, then a fresh process starts a real engine over it
// (the desktop's own collaborators, the Tesseract recognizer), drops a screenshot holding a key
// into the watched folder at once and prints when the engine picked it up, when the catch was
// recorded, when the Journal had read its index, the longest stall of the event loop, the process's
// peak memory, and how long the GUI thread spends in the engine's periodic maintenance (the prune)
// over that Journal. Each run is a new process, so that its peak memory is its own.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "BenchSupport.h"
#include "core/Json.h"
#include "detection/Finding.h"
#include "detection/ImageCodec.h"
#include "engine/ShieldEngine.h"
#include "stores/Journal.h"
#include "stores/JournalEntry.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {

const QString measureOption = QStringLiteral("--measure");

// A terminal showing an AWS key id, which the recognizer reads and the scanner catches. Each
// process draws its own number too: the engine passes over a picture it has caught before.
QByteArray screenshotWithKey()
{
    const QString key = QStringLiteral("AKIA") + QStringLiteral("QX7M2P4LYR3TKV6W");
    const QStringList lines{QStringLiteral("$ cat .env # %1").arg(QCoreApplication::applicationPid()),
                            QStringLiteral("AWS_ACCESS_KEY_ID=") + key, QStringLiteral("DEBUG=false")};
    QImage image(1000, 60 + 48 * int(lines.size()), QImage::Format_RGB32);
    image.fill(QColor(250, 250, 248));
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(30);
    painter.setFont(font);
    painter.setPen(QColor(20, 20, 24));
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QPoint(30, 60 + 48 * i), lines.at(i));
    painter.end();
    return ImageCodec::encodePng(image);
}

// Writes `count` entries as the Journal keeps them: index.json, and a folder per entry whose two
// images are hard links to one small picture (150,000 copies would fill the disk for nothing; the
// start reads only the folders' names). Each entry has five findings, which makes an index of
// about the size users reported. Returns the index's size in bytes.
qint64 writeJournal(int count, const QString& base)
{
    const QString directory = Journal::standardDirectory();
    QDir().mkpath(directory);
    const QString picture = base + QStringLiteral("/picture.png");
    {
        QFile file(picture);
        if (!file.open(QIODevice::WriteOnly))
            return -1;
        file.write(screenshotWithKey());
    }
    QList<Finding> findings;
    const struct
    {
        const char* id;
        const char* title;
        RuleCategory category;
    } kinds[] = {
        {"cloud.aws.id", "AWS access key", RuleCategory::cloud},
        {"sourceControl.github", "GitHub token", RuleCategory::sourceControl},
        {"generic.password", "Password", RuleCategory::generic},
        {"database.url", "Database URL", RuleCategory::databases},
        {"personal.email", "Email address", RuleCategory::personal},
    };
    for (int i = 0; i < 5; ++i)
        findings.append(Finding::make(QLatin1String(kinds[i].id), QLatin1String(kinds[i].title),
                                      kinds[i].category, QRectF(160, 100 + 60 * i, 520, 40)));

    QFile index(directory + QStringLiteral("/index.json"));
    if (!index.open(QIODevice::WriteOnly))
        return -1;
    index.write("[");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < count; ++i) {
        JournalEntry entry;
        entry.id = QUuid::createUuid();
        // Newest first, all within the default retention, so that nothing is pruned at start.
        entry.date = now.addMSecs(-qint64(i) * 200);
        entry.source = CaptureSource::file;
        entry.displayName = QStringLiteral("Screenshot 2026-12-17 at %1.png").arg(i, 6, 10, QLatin1Char('0'));
        entry.filePath = QStringLiteral("/home/user/Pictures/Screenshots/") + entry.displayName;
        entry.findings = findings;
        for (Finding& finding : entry.findings)
            finding.id = QUuid::createUuid();
        entry.pixelWidth = 2880;
        entry.pixelHeight = 1800;
        entry.revision = 1;
        if (i > 0)
            index.write(",");
        index.write(Json::encode(entry.toJson()));
        const QString folder = directory + QLatin1Char('/') + Json::uuidString(entry.id);
        QDir().mkdir(folder);
        for (const char* name : {"/original.png", "/clean.png"})
            ::link(QFile::encodeName(picture).constData(),
                   QFile::encodeName(folder + QLatin1String(name)).constData());
    }
    index.write("]");
    return index.size();
}

// One start, in this process: the figures on one line each.
int measure(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QGuiApplication application(argc, argv);

    // The longest time the event loop did not come round.
    QElapsedTimer sinceTick;
    qint64 longestStall = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (sinceTick.isValid())
            longestStall = std::max(longestStall, sinceTick.elapsed());
        sinceTick.restart();
    });
    tick.start();

    ShieldEngine engine;
    engine.start();
    const qint64 started = sinceStart.elapsed();
    const QString folder = engine.screenshotFolder().toLocalFile();
    QDir().mkpath(folder);
    {
        QFile shot(folder + QStringLiteral("/Screenshot.png"));
        if (!shot.open(QIODevice::WriteOnly))
            return 1;
        shot.write(screenshotWithKey());
    }
    const qint64 dropped = sinceStart.elapsed();

    qint64 pickedUp = -1;
    qint64 loaded = -1;
    QObject::connect(&engine, &ShieldEngine::activeScansChanged, [&] {
        if (pickedUp < 0 && engine.activeScans() > 0)
            pickedUp = sinceStart.elapsed();
    });
    QObject::connect(&engine.journal(), &Journal::loaded, [&] { loaded = sinceStart.elapsed(); });
    const bool caught =
        Bench::waitFor([&] { return engine.catchCount() > 0 && engine.activeScans() == 0; }, 120000);
    const qint64 handled = sinceStart.elapsed();
    Bench::waitFor([&] { return engine.journal().isLoaded(); }, 120000);
    Bench::settle(200);
    const qint64 startStall = longestStall;

    // The maintenance the engine runs every 900 s: nothing is old enough to go, but the Journal
    // folder is judged all the same. What the GUI thread spends in the call, and the longest stall
    // until the files are done with.
    longestStall = 0;
    sinceTick.invalidate();
    QElapsedTimer maintenanceTimer;
    maintenanceTimer.start();
    engine.runMaintenance();
    const qint64 maintenance = maintenanceTimer.elapsed();
    Bench::settle(1500);
    const qint64 maintenanceStall = std::max(longestStall, maintenance);

    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("  engine made and started            %8lld ms\n", static_cast<long long>(started));
    std::printf("  screenshot dropped                 %8lld ms\n", static_cast<long long>(dropped));
    std::printf("  screenshot picked up               %8lld ms   (target: guarding within 2000 ms)\n",
                static_cast<long long>(pickedUp));
    std::printf("  catch recorded (Tesseract)         %8lld ms%s\n", static_cast<long long>(handled),
                caught ? "" : "   NOT CAUGHT");
    std::printf("  Journal index read and merged      %8lld ms   (%lld entries)\n",
                static_cast<long long>(loaded), static_cast<long long>(engine.journal().entries().size()));
    std::printf("  longest stall of the event loop    %8lld ms\n", static_cast<long long>(startStall));
    std::printf("  maintenance on the GUI thread      %8lld ms   (longest stall then %lld ms)\n",
                static_cast<long long>(maintenance), static_cast<long long>(maintenanceStall));
    std::printf("  peak memory (max RSS)              %8.0f MB\n", usage.ru_maxrss / 1024.0);
    std::fflush(stdout);
    return caught && pickedUp >= 0 && pickedUp <= 2000 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (int i = 1; i < argc; ++i) {
        if (QString::fromLocal8Bit(argv[i]) == measureOption)
            return measure(argc, argv);
    }

    // The screenshot is drawn with a font.
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption entriesOption(QStringLiteral("entries"), QStringLiteral("How many entries."),
                                     QStringLiteral("N"), QStringLiteral("150000"));
    QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("How many starts."),
                                  QStringLiteral("R"), QStringLiteral("3"));
    QCommandLineOption homeOption(
        QStringLiteral("home"),
        QStringLiteral("Use (and keep) this home; its Journal is written only when it has "
                       "none."),
        QStringLiteral("DIR"));
    parser.addOptions({entriesOption, runsOption, homeOption});
    parser.process(application);
    const int entryCount = std::max(1, parser.value(entriesOption).toInt());
    const int runs = std::max(1, parser.value(runsOption).toInt());

    // Removing 150,000 folders takes minutes; a home given on the command line is kept.
    QTemporaryDir temporary;
    const QString home = parser.isSet(homeOption) ? parser.value(homeOption) : temporary.path();
    QDir().mkpath(home);
    Bench::useTemporaryHome(home);
    const QString indexPath = Journal::standardDirectory() + QStringLiteral("/index.json");
    if (QFileInfo::exists(indexPath)) {
        std::printf("Journal kept in %s (index.json %.0f MB)\n", qPrintable(home),
                    QFileInfo(indexPath).size() / 1e6);
    } else {
        QElapsedTimer setup;
        setup.start();
        const qint64 indexSize = writeJournal(entryCount, home);
        if (indexSize < 0) {
            std::printf("could not write the Journal\n");
            return 1;
        }
        std::printf("Journal of %d entries (index.json %.0f MB) written in %.1f s\n", entryCount,
                    indexSize / 1e6, setup.elapsed() / 1000.0);
    }
    std::fflush(stdout);

    int status = 0;
    for (int run = 1; run <= runs; ++run) {
        std::printf("start %d:\n", run);
        std::fflush(stdout);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        child.start(QCoreApplication::applicationFilePath(), {measureOption});
        if (!child.waitForFinished(300000) || child.exitCode() != 0)
            status = 1;
        const QString screenshots = home + QStringLiteral("/home/Pictures/Screenshots");
        for (const QString& name : QDir(screenshots).entryList(QDir::Files))
            QFile::remove(screenshots + QLatin1Char('/') + name);
    }
    return status;
}
