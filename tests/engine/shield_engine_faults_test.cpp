// The capture road under faults, through the real engine, the real stores in a temporary home, the
// real folder watcher (inotify) and a scripted recognizer: a Journal that cannot take the entry,
// images that cannot be protected, a process that ends in the middle of a capture, a burst of
// screenshots, and a tool that is still writing its file.

#include "detection/ImageCodec.h"
#include "engine/CaptureRoad.h"
#include "engine/ClipboardGuard.h"
#include "harness/EngineHarness.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace EngineTest;

namespace {

class CaptureFaultTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        harness.recognizer->setLines(secretLines());
        harness.makeEngine();
    }

    ShieldEngine& engine() { return harness.engine(); }
    bool idleWithCatches(int catches)
    {
        return waitFor([&] { return engine().catchCount() == catches && engine().activeScans() == 0; });
    }
    QString arrivalsDirectory() const { return CaptureRoad::arrivalsDirectory(harness.journalDirectory()); }
    QStringList arrivalRecords() const
    {
        return QDir(arrivalsDirectory()).entryList({"*.json"}, QDir::Files);
    }
    // The folders in the Journal folder that are named like entries.
    QStringList entryFolders() const
    {
        QStringList folders = QDir(harness.journalDirectory()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        folders.removeAll(".trash");
        folders.removeAll(".arrivals");
        // Where a test put a folder in the way of the index.
        folders.removeAll("index.json");
        return folders;
    }
    // The notifications posted so far whose title is that.
    QList<NotificationServer::Notification> postedTitled(const QString& title) const
    {
        QList<NotificationServer::Notification> found;
        for (const auto& notification : harness.notifications->posted())
            if (notification.summary == title)
                found << notification;
        return found;
    }

    EngineHarness harness;
};

// The Journal cannot take the entry, either its folder or index.json: the screenshot is left
// exactly as it was, no entry or entry folder stays behind, nothing is copied or announced as a
// catch, and a notification names the screenshot and gives the system's reason.
TEST_F(CaptureFaultTest, JournalThatCannotTakeTheEntryLeavesScreenshotAndTellsWhy)
{
    const struct
    {
        const char* name;
        std::function<void(EngineHarness&)> breakJournal;
        const char* reason;
    } cases[] = {
        // A folder where index.json goes makes its write fail whoever runs the test.
        {"index.json not writable",
         [](EngineHarness& h) {
             QFile::remove(h.journalDirectory() + "/index.json");
             ASSERT_TRUE(QDir().mkpath(h.journalDirectory() + "/index.json"));
         },
         "The Journal could not keep"},
        {"folder blocked", [](EngineHarness& h) { h.blockJournalFolder(); }, "The Journal could not keep"},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (round++ > 0) {
            ASSERT_TRUE(QDir(harness.journalDirectory() + "/index.json").removeRecursively());
            harness.makeEngine();
        }
        const qsizetype postedBefore = harness.notifications->posted().size();
        c.breakJournal(harness);
        const QString name = QString("Precious %1.png").arg(round);
        const QByteArray original = encode(screenshot(), "PNG");
        writeFile(harness.shot(name), original);

        ASSERT_TRUE(waitFor([&] { return !postedTitled(name + " is not protected").isEmpty(); }));
        ASSERT_TRUE(waitFor([&] { return engine().activeScans() == 0; }));
        settle(100);
        const auto notice = postedTitled(name + " is not protected").first();
        EXPECT_TRUE(notice.body.startsWith(c.reason)) << notice.body.toStdString();
        EXPECT_TRUE(notice.body.contains("("))
            << "the system's reason is given: " << notice.body.toStdString();
        EXPECT_TRUE(notice.actions.isEmpty()) << "nothing to undo";
        EXPECT_EQ(harness.notifications->posted().size(), postedBefore + 1) << "no catch is announced";

        EXPECT_EQ(readFile(harness.shot(name)), original);
        // The clean screenshot made beside it while the entry was being stored goes again.
        const auto temporaryFiles = [&] {
            static const QRegularExpression temporary(QStringLiteral("\\.[A-Za-z0-9]{6}$"));
            return QDir(QFileInfo(harness.shot(name)).path())
                .entryList(QDir::Files | QDir::Hidden)
                .filter(temporary);
        };
        EXPECT_TRUE(waitFor([&] { return temporaryFiles().isEmpty(); }))
            << temporaryFiles().join(", ").toStdString();
        EXPECT_TRUE(engine().journal().entries().isEmpty());
        EXPECT_TRUE(entryFolders().isEmpty()) << entryFolders().join(", ").toStdString();
        EXPECT_EQ(engine().catchCount(), 0);
        EXPECT_TRUE(harness.clipboard->items().isEmpty());
        EXPECT_TRUE(waitFor([&] { return arrivalRecords().isEmpty(); }));
    }
}

// An image that cannot be protected is never passed over in silence: the notification names it and
// says why. A part the recognizer could not read is told beside the catch of the rest.
TEST_F(CaptureFaultTest, ImagesThatCannotBeProtectedAreTold)
{
    harness.recognizer->setFailingFor(321);
    harness.recognizer->setSkippingPartFor(900);
    const struct
    {
        const char* name;
        QString file;
        QByteArray bytes;
        const char* body;
        int catches;
    } cases[] = {
        {"not an image", "notes.png", "just some text", "It could not be read as an image", 0},
        {"recognition failed", "odd.png", encode(screenshot(321, 100), "PNG"),
         "Its text could not be recognised", 0},
        {"part not recognised", "wide.png", encode(screenshot(900, 200), "PNG"),
         "Part of it could not be recognised, so secrets there may still show.", 1},
    };
    int catches = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(harness.shot(c.file), c.bytes);
        const QString title = c.file + " is not protected";
        ASSERT_TRUE(waitFor([&] { return postedTitled(title).size() == 1; }));
        catches += c.catches;
        ASSERT_TRUE(idleWithCatches(catches));
        EXPECT_TRUE(postedTitled(title).first().body.startsWith(c.body))
            << postedTitled(title).first().body.toStdString();
    }
    EXPECT_TRUE(waitFor([&] { return arrivalRecords().isEmpty(); }));

    // A copied image that cannot be decoded is named as the clipboard image.
    harness.clipboard->copy({{ClipboardGuard::pngType, "not a picture"}});
    ASSERT_TRUE(waitFor([&] { return postedTitled("Clipboard image is not protected").size() == 1; }));
}

// The arrival is recorded before the screenshot is read and goes when its road ends.
TEST_F(CaptureFaultTest, ArrivalIsRecordedWhileTheCaptureRuns)
{
    harness.recognizer->closeGate();
    writeFile(harness.shot("Shot.png"), encode(screenshot(), "PNG"));
    ASSERT_TRUE(waitFor([&] { return harness.recognizer->waitingCount() == 1; }));
    const QStringList records = arrivalRecords();
    ASSERT_EQ(records.size(), 1);
    EXPECT_TRUE(readFile(arrivalsDirectory() + "/" + records.first())
                    .value_or(QByteArray())
                    .contains(QFile::encodeName(QFileInfo(harness.shot("Shot.png")).fileName())));
    EXPECT_EQ(QFileInfo(arrivalsDirectory() + "/" + records.first()).permissions().toInt() & 0x0077, 0)
        << "private to the user";

    harness.recognizer->openGate();
    ASSERT_TRUE(idleWithCatches(1));
    ASSERT_TRUE(waitFor([&] { return arrivalRecords().isEmpty(); }));
}

// The process ends while screenshots are being scanned: the next start finishes each of them once,
// with its original in the Journal, but not a file that is gone or was changed since.
TEST_F(CaptureFaultTest, NextStartFinishesWhatWasCutShort)
{
    const QByteArray original = encode(screenshot(), "PNG");
    harness.recognizer->closeGate();
    for (const char* name : {"Kept.png", "Changed.png", "Gone.png"})
        writeFile(harness.shot(name), original);
    ASSERT_TRUE(
        waitFor([&] { return harness.recognizer->waitingCount() == CaptureRoad::maxRecognitionsAtOnce; }));
    ASSERT_TRUE(waitFor([&] { return arrivalRecords().size() == 3; }));

    // The end of the process: nothing more is handed back.
    harness.makeEngine(harness.dependencies(), /*start=*/false);
    harness.recognizer->openGate();
    const QByteArray changed = encode(screenshot(640, 200), "PNG");
    writeFile(harness.shot("Changed.png"), changed);
    ASSERT_TRUE(QFile::remove(harness.shot("Gone.png")));
    // A record's write cut short leaves its temporary file; the next start clears it away, and
    // leaves what it did not write alone.
    const QString interrupted = arrivalsDirectory() + "/" +
                                QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + ".json.Ab12Cd";
    const QString foreign = arrivalsDirectory() + "/notes.txt";
    writeFile(interrupted, "{\"path\":");
    writeFile(foreign, "mine");
    // So does a clean screenshot written beside its screenshot and not yet renamed over it; the
    // like beside a screenshot that has no record stays.
    const QString unfinished = harness.shot("Kept.png") + ".Zz9Yy8";
    const QString unrelated = harness.shot("Other.png") + ".Ab12Cd";
    writeFile(unfinished, "clean");
    writeFile(unrelated, "theirs");
    const int callsBefore = harness.recognizer->callCount();

    harness.makeEngine();
    ASSERT_TRUE(idleWithCatches(1));
    ASSERT_TRUE(waitFor([&] { return arrivalRecords().isEmpty(); }));
    settle(300);
    EXPECT_EQ(engine().catchCount(), 1);
    EXPECT_EQ(harness.recognizer->callCount(), callsBefore + 1);
    ASSERT_EQ(engine().journal().entries().size(), 1);
    const JournalEntry entry = engine().journal().entries().first();
    EXPECT_EQ(entry.displayName, "Kept.png");
    EXPECT_EQ(harness.originalImage(entry), original);
    EXPECT_EQ(readFile(harness.shot("Kept.png")), harness.cleanImage(entry));
    EXPECT_EQ(readFile(harness.shot("Changed.png")), changed) << "the user's own change stays";
    EXPECT_FALSE(QFileInfo::exists(harness.shot("Gone.png")));
    EXPECT_FALSE(QFileInfo::exists(interrupted));
    EXPECT_TRUE(QFileInfo::exists(foreign));
    EXPECT_FALSE(QFileInfo::exists(unfinished));
    EXPECT_TRUE(QFileInfo::exists(unrelated));

    // Never twice.
    harness.makeEngine();
    settle(500);
    EXPECT_EQ(harness.recognizer->callCount(), callsBefore + 1);
    EXPECT_EQ(engine().journal().entries().size(), 1);
}

// The process ends once the entry of a screenshot is stored but before the screenshot is replaced
// (held here where its clean image is being encoded as JPEG, which goes on while the entry is
// stored): the next start replaces it from that entry, without scanning it again or making a
// second entry. Ended while the entry's folder is there but index.json does not list it yet, the
// same: the folder is put back and finished.
TEST_F(CaptureFaultTest, EndedBetweenItsEntryAndItsReplacementIsFinishedFromThatEntry)
{
    for (const bool indexListsIt : {true, false}) {
        SCOPED_TRACE(indexListsIt ? "index.json lists the entry" : "only the entry's folder holds it");
        harness.makeEngine();
        // The first encoding waits for the test and then writes nothing: the process ended in it.
        auto open = std::make_shared<std::atomic<bool>>(false);
        auto calls = std::make_shared<std::atomic<int>>(0);
        ShieldEngine::Dependencies dependencies = harness.dependencies();
        dependencies.screenshotEncoder = [open, calls](const QImage& image, const QString& fileName) {
            if (calls->fetch_add(1) == 0) {
                while (!*open)
                    QThread::msleep(5);
                return QByteArray();
            }
            return ImageCodec::encodeForFileName(image, fileName);
        };
        harness.makeEngine(dependencies);
        const qsizetype before = engine().journal().entries().size();
        const QString path = harness.shot(indexListsIt ? "Listed.jpg" : "Unlisted.jpg");
        const QByteArray original = encode(screenshot(), "JPEG");
        writeFile(path, original);
        ASSERT_TRUE(waitFor([&] { return *calls == 1; }));
        ASSERT_TRUE(waitFor([&] { return engine().journal().entries().size() == before + 1; }));
        const QUuid id = engine().journal().entries().first().id;
        const int recognitions = harness.recognizer->callCount();
        if (!indexListsIt) {
            const QString index = harness.journalDirectory() + "/index.json";
            ASSERT_TRUE(waitFor([&] {
                return readFile(index)
                    .value_or(QByteArray())
                    .contains(id.toString(QUuid::WithoutBraces).toUpper().toUtf8());
            }));
            ASSERT_TRUE(QFile::remove(index));
        }
        harness.makeEngine(dependencies, /*start=*/false);
        *open = true;

        harness.makeEngine(dependencies);
        ASSERT_TRUE(idleWithCatches(1));
        ASSERT_TRUE(waitFor([&] { return arrivalRecords().isEmpty(); }));
        EXPECT_EQ(harness.recognizer->callCount(), recognitions) << "not scanned again";
        ASSERT_EQ(engine().journal().entries().size(), before + 1);
        const std::optional<JournalEntry> entry = engine().journal().entry(id);
        ASSERT_TRUE(entry);
        EXPECT_EQ(harness.originalImage(*entry), original);
        const std::optional<QByteArray> now = readFile(path);
        ASSERT_TRUE(now);
        EXPECT_NE(*now, original);
        EXPECT_TRUE(now->startsWith("\xFF\xD8")) << "still a JPEG";

        // Never twice.
        harness.makeEngine();
        settle(300);
        EXPECT_EQ(engine().journal().entries().size(), before + 1);
        EXPECT_EQ(readFile(path), now);
    }
}

// A file found without being told complete is recorded as an arrival when it is taken, not once
// its moment has passed: a process ended meanwhile leaves it to the next start, which takes it as
// it is by then, also when it was written on after it was recorded.
TEST_F(CaptureFaultTest, FileNotToldCompleteIsRecordedWhenTaken)
{
    const QByteArray first = encode(screenshot(), "PNG");
    const QByteArray whole = encode(screenshot(900, 240), "PNG");
    harness.recognizer->closeGate();
    // Outside the watched folder, so that only this call hands it on.
    const QString path = harness.root() + "/Found.png";
    writeFile(path, first);
    engine().handleNewFile(QUrl::fromLocalFile(path), /*complete=*/false);
    ASSERT_TRUE(waitFor([&] { return arrivalRecords().size() == 1; }));
    harness.makeEngine(harness.dependencies(), /*start=*/false);
    harness.recognizer->openGate();
    writeFile(path, whole);

    harness.makeEngine();
    ASSERT_TRUE(idleWithCatches(1));
    ASSERT_TRUE(waitFor([&] { return arrivalRecords().isEmpty(); }));
    ASSERT_EQ(engine().journal().entries().size(), 1);
    const JournalEntry entry = engine().journal().entries().first();
    EXPECT_EQ(harness.originalImage(entry), whole);
    EXPECT_EQ(readFile(path), harness.cleanImage(entry));
}

// An entry whose original was damaged after it was stored (here cut to its first 4 KB's worth of
// zeros, as a full disk once left them) stays in the Journal as it is, and the user is told once
// when the Journal looks at its files.
TEST_F(CaptureFaultTest, DamagedOriginalIsKeptAndToldOnce)
{
    const JournalEntry whole = harness.catchFile("Whole.png", encode(screenshot(), "PNG"));
    const JournalEntry damaged = harness.catchFile("Damaged.png", encode(screenshot(640, 200), "PNG"));
    const QString originalPath = engine().journal().originalImagePath(damaged.id);
    writeFile(originalPath, QByteArray(4096, '\0'));

    const QString title = "1 original in the Journal is damaged";
    engine().reconcileJournal();
    ASSERT_TRUE(waitFor([&] { return postedTitled(title).size() == 1; }));
    EXPECT_EQ(engine().journal().entries().size(), 2);
    EXPECT_EQ(readFile(originalPath), QByteArray(4096, '\0'));

    engine().reconcileJournal();
    settle(300);
    EXPECT_EQ(postedTitled(title).size(), 1);
    EXPECT_TRUE(engine().journal().entry(whole.id));
}

// However many screenshots arrive at once, only a few are read and recognised at the same time;
// the rest wait their turn, and all of them are caught.
TEST_F(CaptureFaultTest, BurstTakesTurns)
{
    harness.recognizer->closeGate();
    constexpr int count = 6;
    for (int i = 0; i < count; ++i)
        writeFile(harness.shot(QString("Burst %1.png").arg(i)), encode(screenshot(), "PNG"));
    ASSERT_TRUE(
        waitFor([&] { return harness.recognizer->waitingCount() == CaptureRoad::maxRecognitionsAtOnce; }));
    ASSERT_TRUE(waitFor([&] { return arrivalRecords().size() == count; })) << "all are recorded at once";
    settle(300);
    EXPECT_EQ(harness.recognizer->callCount(), CaptureRoad::maxRecognitionsAtOnce);
    // The recognizer hears that images wait, and reads with fewer engines meanwhile.
    EXPECT_TRUE(harness.recognizer->imagesWaiting());

    harness.recognizer->openGate();
    ASSERT_TRUE(idleWithCatches(count));
    EXPECT_EQ(harness.recognizer->mostAtOnce(), CaptureRoad::maxRecognitionsAtOnce);
    EXPECT_EQ(engine().journal().entries().size(), count);
    EXPECT_FALSE(harness.recognizer->imagesWaiting()) << "a lone screenshot is read at full speed again";
}

// A tool that is still writing its screenshot after it was read: the file is not replaced by the
// clean image of what was read, which would cut off the rest; it is scanned again as it is now.
TEST_F(CaptureFaultTest, FileWrittenToDuringTheScanIsScannedAgain)
{
    const QByteArray first = encode(screenshot(), "PNG");
    harness.recognizer->closeGate();
    writeFile(harness.shot("Growing.png"), first);
    ASSERT_TRUE(waitFor([&] { return harness.recognizer->waitingCount() == 1; }));
    const QByteArray grown = first + QByteArray("trailing bytes a writer added");
    {
        QFile file(harness.shot("Growing.png"));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("trailing bytes a writer added");
    }
    harness.recognizer->openGate();

    ASSERT_TRUE(idleWithCatches(2));
    const JournalEntry latest = engine().journal().entries().first();
    EXPECT_EQ(harness.originalImage(latest), grown);
    EXPECT_EQ(readFile(harness.shot("Growing.png")), harness.cleanImage(latest));
}

// "Clean copy is on your clipboard" only when other applications can paste it: on a platform
// without a clipboard the notification says the file is clean and nothing about a copy.
TEST_F(CaptureFaultTest, ClipboardThatTakesNothingIsNotClaimed)
{
    harness.clipboard->setTakesWrites(false);
    ASSERT_TRUE(engine().preferences().copiesCleanImage());
    writeFile(harness.shot("Shot.png"), encode(screenshot(), "PNG"));
    ASSERT_TRUE(idleWithCatches(1));
    ASSERT_TRUE(waitFor([&] { return harness.notifications->posted().size() == 1; }));
    EXPECT_TRUE(harness.notifications->posted().last().body.endsWith("The screenshot file is now clean."))
        << harness.notifications->posted().last().body.toStdString();

    harness.clipboard->copy({{ClipboardGuard::pngType, encode(screenshot(640, 200), "PNG")}});
    ASSERT_TRUE(idleWithCatches(2));
    ASSERT_TRUE(waitFor([&] { return harness.notifications->posted().size() == 2; }));
    EXPECT_FALSE(harness.notifications->posted().last().body.contains("clipboard"))
        << harness.notifications->posted().last().body.toStdString();
}

} // namespace
