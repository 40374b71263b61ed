// When a picture that came on one road (a file in the watched folder, the clipboard) is the same
// shot as one on the other road: the same pixels, arriving within a few seconds of each other on
// the engine's clock. The real engine over real inotify, with the clipboard in memory and a clock
// the test moves.

#include "detection/ImageCodec.h"
#include "engine/CaptureRoad.h"
#include "engine/ClipboardGuard.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"
#include "stores/Stats.h"
#include "harness/EngineHarness.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

using namespace EngineTest;

namespace {

class SameShotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        harness.recognizer->setLines(secretLines());
        ShieldEngine::Dependencies dependencies = harness.dependencies();
        dependencies.clock = &clock;
        // Holds the encoding of a screenshot in its own format (every format but PNG) until the
        // test lets it through, so that a catch can be held while it is being handed out.
        dependencies.screenshotEncoder = [open = encoderOpen](const QImage& image, const QString& fileName) {
            while (!*open)
                QThread::msleep(5);
            return ImageCodec::encodeForFileName(image, fileName);
        };
        harness.makeEngine(std::move(dependencies));
    }

    void TearDown() override { *encoderOpen = true; }

    ShieldEngine& engine() { return harness.engine(); }
    const QList<JournalEntry>& entries() { return engine().journal().entries(); }
    QByteArray clipboardPng() { return harness.clipboardData(ClipboardGuard::pngType); }
    // Another application copies the picture.
    void copy(const QByteArray& png) { harness.clipboard->copy({{ClipboardGuard::pngType, png}}); }
    bool idleWithCatches(int catches)
    {
        return waitFor([&] { return engine().catchCount() == catches && engine().activeScans() == 0; });
    }
    // Long enough for two clipboard polls and a file's settling delay: what was to come, came.
    void quiet() { settle(900); }

    const QByteArray png = encode(screenshot(), "PNG");
    std::shared_ptr<std::atomic<bool>> encoderOpen = std::make_shared<std::atomic<bool>>(true);
    // Declared before the harness, so that it outlives the engine.
    ManualClock clock{QDateTime::currentDateTimeUtc()};
    EngineHarness harness;
};

struct SecondArrival
{
    const char* name;
    // A file of that name in the watched folder, or (when empty) a copy to the clipboard.
    const char* fileName;
    QByteArray bytes;
    // How long after the first arrival, on the engine's clock.
    qint64 laterMs;
    bool sameShot;
};

void PrintTo(const SecondArrival& c, std::ostream* os)
{
    *os << c.name;
}

QImage oneWhitePixel()
{
    QImage image = screenshot();
    image.setPixelColor(400, 150, Qt::white);
    return image;
}

class SecondArrivalTest : public SameShotTest, public ::testing::WithParamInterface<SecondArrival>
{
};

// A picture copied to the clipboard has been caught; then a second picture arrives.
TEST_P(SecondArrivalTest, OnlyTheSamePixelsOnTheOtherRoadInTimeAreTheSameShot)
{
    const SecondArrival& c = GetParam();
    copy(png);
    ASSERT_TRUE(idleWithCatches(1));
    clock.advanceMs(c.laterMs);
    if (*c.fileName)
        writeFile(harness.shot(c.fileName), c.bytes);
    else
        copy(c.bytes);

    const int catches = c.sameShot ? 1 : 2;
    ASSERT_TRUE(waitFor([&] {
        return engine().activeScans() == 0 && engine().catchCount() == catches &&
               (!c.sameShot || entries().first().source == CaptureSource::file);
    }));
    quiet();
    EXPECT_EQ(entries().size(), catches);
    EXPECT_EQ(engine().catchCount(), catches);
    EXPECT_EQ(harness.today().scanned, catches);
    EXPECT_EQ(harness.today().caught, catches);
    EXPECT_EQ(harness.notifications->posted().size(), catches);
    EXPECT_EQ(harness.recognizer->callCount(), catches);
}

INSTANTIATE_TEST_SUITE_P(
    Arrivals, SecondArrivalTest,
    ::testing::Values(
        SecondArrival{"FileAtTheEndOfTheWindow", "Shot.png", encode(screenshot(), "PNG"),
                      CaptureRoad::sameShotWindowMs, true},
        SecondArrival{"FileAfterTheWindow", "Shot.png", encode(screenshot(), "PNG"),
                      CaptureRoad::sameShotWindowMs + 1, false},
        // Another encoding of the same pixels, with an alpha channel where the PNG has none.
        SecondArrival{"TiffFileOfTheSamePixels", "Shot.tif",
                      encode(screenshot().convertToFormat(QImage::Format_ARGB32), "TIFF"), 0, true},
        // A palette PNG, as image optimizers write: decoded, its pixels come in another format.
        SecondArrival{"PaletteFileOfTheSamePixels", "Shot.png",
                      encode(screenshot().convertToFormat(QImage::Format_Indexed8), "PNG"), 0, true},
        SecondArrival{"FileOnePixelApart", "Shot.png", encode(oneWhitePixel(), "PNG"), 0, false},
        // The user copies the original picture again: a copy of its own.
        SecondArrival{"TheSamePictureCopiedAgain", "", encode(screenshot(), "PNG"), 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The window counts from the first arrival, not from the end of its recognition: a file that comes
// later than that is a shot of its own, even while the copy is still being recognized (it waits
// for its own recognition meanwhile).
TEST_F(SameShotTest, WindowCountsFromTheArrivals)
{
    harness.recognizer->closeGate();
    copy(png);
    ASSERT_TRUE(waitFor([&] { return harness.recognizer->waitingCount() == 1; }));
    clock.advanceMs(CaptureRoad::sameShotWindowMs + 1);
    writeFile(harness.shot("Shot.png"), png);
    ASSERT_TRUE(waitFor([&] { return engine().activeScans() == 2; }));
    harness.recognizer->openGate();
    ASSERT_TRUE(idleWithCatches(2));
    EXPECT_EQ(entries().size(), 2);
}

// Two screenshots of an unchanged screen are two files, two catches.
TEST_F(SameShotTest, TwoFilesOfTheSamePixelsAreTwoShots)
{
    writeFile(harness.shot("One.png"), png);
    ASSERT_TRUE(idleWithCatches(1));
    writeFile(harness.shot("Two.png"), png);
    ASSERT_TRUE(idleWithCatches(2));
    EXPECT_EQ(entries().size(), 2);
    EXPECT_EQ(readFile(harness.shot("One.png")), harness.cleanImage(entries().at(1)));
    EXPECT_EQ(readFile(harness.shot("Two.png")), harness.cleanImage(entries().at(0)));
}

// The clipboard's catch was made before its file came: the entry becomes the file's (its bytes as
// the original, its name and path), the file is handled as the file handling says, and nothing is
// counted or announced again. An entry deleted meanwhile takes nothing over, and the file stays.
TEST_F(SameShotTest, ClipboardEntryIsTakenOverByItsFile)
{
    const struct
    {
        const char* name;
        FileHandling fileHandling;
        bool deleteFirst;
    } cases[] = {
        {"replace", FileHandling::replace, false},
        {"keep both", FileHandling::keepBoth, false},
        {"entry deleted", FileHandling::replace, true},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine().preferences().setFileHandling(c.fileHandling);
        // A picture of its own for each case, so that it is not the same shot as the last one's.
        const QByteArray picture = encode(screenshot(800, 200 + run), "PNG");
        const QString file = harness.shot(QString("Shot %1.png").arg(run));
        const QString copyBeside = harness.shot(QString("Shot %1 (clean).png").arg(run));
        ++run;
        const int catches = engine().catchCount();
        const int scans = harness.today().scanned;
        const qsizetype posted = harness.notifications->posted().size();
        copy(picture);
        ASSERT_TRUE(idleWithCatches(catches + 1));
        const JournalEntry entry = entries().first();
        ASSERT_EQ(entry.source, CaptureSource::clipboard);
        if (c.deleteFirst)
            engine().deleteEntries({entry.id}, nullptr);

        writeFile(file, picture);
        ASSERT_TRUE(waitFor([&] {
            return engine().activeScans() == 0 &&
                   (c.deleteFirst || harness.stored(entry).source == CaptureSource::file);
        }));
        quiet();
        EXPECT_EQ(engine().catchCount(), catches + 1);
        EXPECT_EQ(harness.today().scanned, scans + 1);
        EXPECT_EQ(harness.notifications->posted().size(), posted + 1);
        if (c.deleteFirst) {
            EXPECT_FALSE(engine().journal().entry(entry.id));
            EXPECT_EQ(readFile(file), picture);
            continue;
        }
        const JournalEntry adopted = harness.stored(entry);
        EXPECT_EQ(adopted.displayName, QFileInfo(file).fileName());
        EXPECT_EQ(adopted.filePath, file);
        EXPECT_EQ(adopted.findings, entry.findings);
        EXPECT_EQ(harness.originalImage(entry), picture);
        if (c.fileHandling == FileHandling::replace) {
            EXPECT_EQ(readFile(file), harness.cleanImage(entry));
            EXPECT_FALSE(adopted.cleanCopyPath);
        } else {
            EXPECT_EQ(readFile(file), picture);
            EXPECT_EQ(adopted.cleanCopyPath, copyBeside);
            EXPECT_EQ(readFile(copyBeside), harness.cleanImage(entry));
        }
        EXPECT_EQ(clipboardPng(), harness.cleanImage(entry));
    }
}

// A picture in which nothing was found is scanned once, whichever road brought it first.
TEST_F(SameShotTest, NothingFoundIsScannedOnce)
{
    harness.recognizer->setLines(harmlessLines());
    copy(png);
    ASSERT_TRUE(waitFor([&] { return harness.today().scanned == 1 && engine().activeScans() == 0; }));
    writeFile(harness.shot("Shot.png"), png);
    quiet();
    EXPECT_EQ(harness.today().scanned, 1);
    EXPECT_EQ(harness.recognizer->callCount(), 1);
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_EQ(readFile(harness.shot("Shot.png")), png);
    EXPECT_EQ(clipboardPng(), png);
}

// The clipboard's copy of the picture comes while the file's catch is being handed out (its
// screenshot being encoded): it is cleaned once that is done, and nothing else is made of it.
TEST_F(SameShotTest, CopyArrivingWhileTheCatchIsHandedOutIsCleaned)
{
    engine().preferences().setCopiesCleanImage(false);
    *encoderOpen = false;
    writeFile(harness.shot("Shot.tif"), encode(screenshot(), "TIFF"));
    ASSERT_TRUE(waitFor([&] { return entries().size() == 1; }));
    const int reads = harness.clipboard->readCount();
    copy(png);
    // The guard has looked at the copy; its decoding on the pool is a moment's work.
    ASSERT_TRUE(waitFor([&] { return harness.clipboard->readCount() > reads; }));
    quiet();
    EXPECT_EQ(clipboardPng(), png) << "not before the catch is handed out";
    *encoderOpen = true;
    ASSERT_TRUE(idleWithCatches(1));
    ASSERT_TRUE(waitFor([&] { return clipboardPng() == harness.cleanImage(entries().first()); }));
    quiet();
    EXPECT_EQ(entries().size(), 1);
    EXPECT_EQ(harness.today().scanned, 1);
    EXPECT_EQ(harness.recognizer->callCount(), 1);
    ASSERT_EQ(harness.notifications->posted().size(), 1);
    EXPECT_TRUE(harness.notifications->posted().first().body.endsWith("The screenshot file is now clean."));
}

} // namespace
