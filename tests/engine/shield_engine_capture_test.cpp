// The capture road from a watched folder and from the clipboard, through the real engine, the real
// stores in a temporary home, the real folder watcher (inotify) and a scripted recognizer.

#include "detection/ImageCodec.h"
#include "engine/CaptureRoad.h"
#include "engine/ClipboardGuard.h"
#include "harness/EngineHarness.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"
#include "stores/Stats.h"
#include "support/Skips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace EngineTest;

namespace {

class CaptureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        harness.recognizer->setLines(secretLines());
        harness.makeEngine();
    }

    ShieldEngine& engine() { return harness.engine(); }
    // The clean image on the fake clipboard, when it holds one.
    QByteArray clipboardPng() { return harness.clipboardData(ClipboardGuard::pngType); }
    // The clean copy is prepared off the GUI thread: it reaches the clipboard a little after the catch.
    bool clipboardComesToHold(const QByteArray& png)
    {
        return waitFor([&] { return clipboardPng() == png; });
    }
    bool idleWithCatches(int catches)
    {
        return waitFor([&] { return engine().catchCount() == catches && engine().activeScans() == 0; });
    }

    EngineHarness harness;
};

struct FormatCase
{
    const char* name;
    const char* fileName;
    // How far the file's lossy encoding may stray from the clean image, per channel on average.
    int tolerance;
};

class CaptureFormatTest : public CaptureTest, public ::testing::WithParamInterface<FormatCase>
{
};

// A screenshot in each format the watcher passes, with file handling "replace", copying and
// notifications on: the file becomes the clean image under its own name and in its own format, the
// Journal keeps the file's own bytes and the clean image as PNG, and the catch is counted and
// announced once.
TEST_P(CaptureFormatTest, ReplacesRecordsCountsAndAnnouncesOnce)
{
    const FormatCase& format = GetParam();
    QByteArray original;
    if (QByteArray(format.name) == "HEIC") {
        const std::optional<QByteArray> heic = encodeHeic(screenshot());
        if (!heic)
            KELVANE_SKIP_UNLESS_INSTALLED("libheif has no HEVC encoder here");
        original = *heic;
    } else {
        original = encode(screenshot(), format.name);
    }
    ASSERT_FALSE(original.isEmpty());

    writeFile(harness.shot(format.fileName), original);
    ASSERT_TRUE(idleWithCatches(1));

    ASSERT_EQ(engine().journal().entries().size(), 1);
    const JournalEntry entry = engine().journal().entries().first();
    EXPECT_EQ(entry.source, CaptureSource::file);
    EXPECT_EQ(entry.displayName, format.fileName);
    EXPECT_EQ(entry.filePath, harness.shot(format.fileName));
    EXPECT_FALSE(entry.cleanCopyPath);
    EXPECT_EQ(entry.findings.size(), 2);
    EXPECT_EQ(entry.pixelWidth, 800);
    EXPECT_EQ(entry.pixelHeight, 200);
    EXPECT_EQ(entry.style, engine().preferences().redactionStyle());
    EXPECT_EQ(engine().latestEntryID(), entry.id);

    const QByteArray clean = harness.journalFile(entry.id, "clean.png");
    EXPECT_EQ(harness.journalFile(entry.id, "original.png"), original);
    EXPECT_TRUE(isPng(clean));
    const QByteArray file = readFile(harness.shot(format.fileName)).value_or(QByteArray());
    EXPECT_EQ(imageFormat(file), formatOfName(format.fileName)) << "the file's bytes match its name";
    EXPECT_TRUE(samePicture(file, clean, format.tolerance)) << "the file holds the clean image";
    EXPECT_FALSE(samePicture(file, original, 10));
    if (formatOfName(format.fileName) == "png") {
        EXPECT_EQ(file, clean);
    }
    EXPECT_TRUE(clipboardComesToHold(clean));
    for (const Finding& finding : entry.findings)
        EXPECT_TRUE(harness.isCovered(entry, finding)) << finding.ruleID.toStdString();

    EXPECT_EQ(harness.today().scanned, 1);
    EXPECT_EQ(harness.today().caught, 1);
    EXPECT_EQ(harness.today().secrets, 2);
    EXPECT_EQ(harness.today().categories.value("sourceControl"), 1);
    EXPECT_EQ(harness.today().categories.value("payments"), 1);

    ASSERT_TRUE(waitFor([&] { return harness.notifications->posted().size() == 1; }));
    EXPECT_EQ(harness.notifications->posted().first().summary, "2 secrets blacked out");
    EXPECT_TRUE(harness.notifications->posted().first().body.endsWith(
        "Clean copy is on your clipboard, ready to paste."));

    // The engine's own write into the watched folder is not taken for a new screenshot.
    settle(700);
    EXPECT_EQ(engine().catchCount(), 1);
    EXPECT_EQ(engine().journal().entries().size(), 1);
    EXPECT_EQ(harness.today().scanned, 1);
    EXPECT_EQ(harness.notifications->posted().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Formats, CaptureFormatTest,
                         ::testing::Values(FormatCase{"PNG", "Screenshot 1.png", 0},
                                           FormatCase{"JPEG", "Shot.jpg", 3},
                                           FormatCase{"TIFF", "Scan.tif", 0},
                                           FormatCase{"HEIC", "Photo.HEIC", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// Keep-both: the screenshot stays as it was and a clean PNG is written beside it, named after the
// file without its last extension.
TEST_F(CaptureTest, KeepBothWritesCleanCopyBesideFile)
{
    engine().preferences().setFileHandling(FileHandling::keepBoth);
    const struct
    {
        QString file;
        QString copy;
        const char* format;
    } cases[] = {
        {"Screenshot 1.png", "Screenshot 1 (clean).png", "PNG"},
        {"report.v2.png", "report.v2 (clean).png", "PNG"},
        {"Shot.JPEG", "Shot (clean).png", "JPEG"},
    };
    int catches = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QByteArray original = encode(screenshot(), c.format);
        writeFile(harness.shot(c.file), original);
        ASSERT_TRUE(idleWithCatches(++catches));

        const JournalEntry entry = engine().journal().entries().first();
        EXPECT_EQ(readFile(harness.shot(c.file)), original);
        EXPECT_EQ(entry.cleanCopyPath, harness.shot(c.copy));
        EXPECT_EQ(readFile(harness.shot(c.copy)), harness.journalFile(entry.id, "clean.png"));
    }
    settle(500);
    EXPECT_EQ(engine().catchCount(), 3) << "the clean copies are not caught again";
    EXPECT_EQ(harness.notifications->posted().size(), 3);
}

// Where the screenshot's own format cannot be written (HEIC without an HEVC encoder), the file is
// kept as it is, the clean image is saved beside it as with "keep both", and the notification says
// so. Later edits write to that copy and leave the screenshot alone.
TEST_F(CaptureTest, ScreenshotInAFormatThatCannotBeWrittenGetsACleanCopyBeside)
{
    const std::optional<QByteArray> heic = encodeHeic(screenshot());
    if (!heic)
        KELVANE_SKIP_UNLESS_INSTALLED("libheif has no HEVC encoder here to make the screenshot with");
    ShieldEngine::Dependencies dependencies = harness.dependencies();
    dependencies.screenshotEncoder = [](const QImage& image, const QString& fileName) {
        return fileName.endsWith(".heic") ? QByteArray() : ImageCodec::encodeForFileName(image, fileName);
    };
    harness.makeEngine(std::move(dependencies));
    ASSERT_EQ(engine().preferences().fileHandling(), FileHandling::replace);

    writeFile(harness.shot("Photo.heic"), *heic);
    ASSERT_TRUE(idleWithCatches(1));
    const JournalEntry entry = engine().journal().entries().first();
    const QString copy = harness.shot("Photo (clean).png");
    EXPECT_EQ(readFile(harness.shot("Photo.heic")), *heic);
    EXPECT_EQ(harness.stored(entry).cleanCopyPath, copy);
    EXPECT_EQ(readFile(copy), harness.cleanImage(entry));
    ASSERT_TRUE(waitFor([&] { return harness.notifications->posted().size() == 1; }));
    EXPECT_EQ(harness.notifications->posted().last().body.toStdString(),
              QString(entry.summary() +
                      ". This image format cannot be written here, so a clean copy was saved beside it.")
                  .toStdString());

    engine().restoreOriginal(entry, nullptr, /*copyToClipboard=*/false);
    ASSERT_TRUE(harness.waitForRevision(entry, 1));
    const QByteArray restored = readFile(copy).value_or(QByteArray());
    EXPECT_TRUE(isPng(restored));
    EXPECT_TRUE(samePicture(restored, *heic));
    EXPECT_EQ(readFile(harness.shot("Photo.heic")), *heic);

    // A screenshot deleted while it was being scanned gets no copy beside it either.
    harness.recognizer->closeGate();
    writeFile(harness.shot("Gone.heic"), *heic);
    ASSERT_TRUE(waitFor([&] { return harness.recognizer->waitingCount() == 1; }));
    ASSERT_TRUE(QFile::remove(harness.shot("Gone.heic")));
    harness.recognizer->openGate();
    ASSERT_TRUE(idleWithCatches(2));
    EXPECT_FALSE(QFileInfo::exists(harness.shot("Gone (clean).png")));
    EXPECT_FALSE(harness.stored(engine().journal().entries().first()).cleanCopyPath);
}

// The notification and the entry tell what became of the screenshot file. A clean file that could
// not be written is neither recorded nor announced as written: the screenshot stays as it was and
// the clean image is in the Journal. A folder in the way of the file makes the write fail whoever
// runs the test (permissions do not stop root).
TEST_F(CaptureTest, CatchSaysWhatBecameOfTheFile)
{
    enum class Blocked { nothing, copy, screenshot };
    const struct
    {
        const char* name;
        FileHandling fileHandling;
        bool copies;
        // What a folder is put in the way of while the screenshot is being redacted.
        Blocked blocked;
        const char* sentence;
    } cases[] = {
        {"keep both", FileHandling::keepBoth, false, Blocked::nothing, "A clean copy was saved beside it."},
        {"keep both, copy blocked", FileHandling::keepBoth, false, Blocked::copy,
         "The clean file could not be written; the clean image is in the Journal."},
        {"keep both, copy blocked, copying", FileHandling::keepBoth, true, Blocked::copy,
         "The clean file could not be written; the clean copy is on your clipboard."},
        {"replace, screenshot blocked", FileHandling::replace, false, Blocked::screenshot,
         "The clean file could not be written; the clean image is in the Journal."},
    };
    int catches = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine().preferences().setFileHandling(c.fileHandling);
        engine().preferences().setCopiesCleanImage(c.copies);
        // A name of its own: the watcher passes over a name it handed on in the last 30 s.
        const QString name = QString("Shot %1").arg(catches);
        const QString screenshotPath = harness.shot(name + ".png");
        const QString copyPath = harness.shot(name + " (clean).png");
        const QByteArray original = encode(screenshot(), "PNG");
        harness.recognizer->closeGate();
        writeFile(screenshotPath, original);
        ASSERT_TRUE(waitFor([&] { return harness.recognizer->waitingCount() == 1; }));
        QString originalNow = screenshotPath;
        if (c.blocked == Blocked::screenshot) {
            // The screenshot goes out of the watched folder, out of the way.
            originalNow = harness.root() + "/" + name + ".png";
            ASSERT_TRUE(QFile::rename(screenshotPath, originalNow));
            ASSERT_TRUE(QDir().mkpath(screenshotPath));
        } else if (c.blocked == Blocked::copy) {
            ASSERT_TRUE(QDir().mkpath(copyPath));
        }
        harness.recognizer->openGate();
        ASSERT_TRUE(idleWithCatches(++catches));

        const JournalEntry entry = engine().journal().entries().first();
        const QByteArray clean = harness.journalFile(entry.id, "clean.png");
        EXPECT_EQ(readFile(originalNow), original) << "the screenshot stays as it was";
        EXPECT_EQ(harness.journalFile(entry.id, "original.png"), original);
        EXPECT_TRUE(isPng(clean));
        if (c.blocked == Blocked::nothing) {
            EXPECT_EQ(entry.cleanCopyPath, copyPath);
            EXPECT_EQ(readFile(copyPath), clean);
        } else {
            EXPECT_FALSE(entry.cleanCopyPath) << "no path for a copy that was never written";
        }
        ASSERT_TRUE(waitFor([&] { return harness.notifications->posted().size() == catches; }));
        EXPECT_EQ(harness.notifications->posted().last().body.toStdString(),
                  QString(entry.summary() + ". " + c.sentence).toStdString());

        // No later edit makes a file the catch could not write.
        engine().restoreOriginal(entry, nullptr, /*copyToClipboard=*/false);
        ASSERT_TRUE(harness.waitForRevision(entry, 1));
        if (c.blocked == Blocked::copy) {
            EXPECT_TRUE(QFileInfo(copyPath).isDir());
        }
        if (c.blocked == Blocked::screenshot) {
            EXPECT_TRUE(QFileInfo(screenshotPath).isDir());
        }
    }
}

// The clean copy goes to the clipboard for a screenshot only while the user keeps that on; a
// clipboard image always gets its clean copy back.
TEST_F(CaptureTest, CopySettingDecidesClipboardForFilesOnly)
{
    engine().preferences().setCopiesCleanImage(false);
    harness.clipboard->copy({{"text/plain", "keep me"}});
    writeFile(harness.shot("Shot.png"), encode(screenshot(), "PNG"));
    ASSERT_TRUE(idleWithCatches(1));
    EXPECT_EQ(harness.clipboard->items(), (Clipboard::Items{{"text/plain", "keep me"}}));
    ASSERT_TRUE(waitFor([&] { return harness.notifications->posted().size() == 1; }));
    EXPECT_TRUE(harness.notifications->posted().last().body.endsWith("The screenshot file is now clean."));

    harness.clipboard->copy({{ClipboardGuard::pngType, encode(screenshot(640, 200), "PNG")}});
    ASSERT_TRUE(idleWithCatches(2));
    const JournalEntry entry = engine().journal().entries().first();
    EXPECT_EQ(entry.source, CaptureSource::clipboard);
    EXPECT_TRUE(clipboardComesToHold(harness.journalFile(entry.id, "clean.png")));
    ASSERT_TRUE(waitFor([&] { return harness.notifications->posted().size() == 2; }));
    EXPECT_TRUE(
        harness.notifications->posted().last().body.endsWith("Your clipboard now holds the clean copy."));
}

TEST_F(CaptureTest, ClipboardImageIsRecordedAsPngAndCleanCopyReplacesIt)
{
    // A TIFF-only copy is re-encoded as PNG for the Journal.
    const QImage image = screenshot(700, 200);
    harness.clipboard->copy({{ClipboardGuard::tiffType, encode(image, "TIFF")}});
    ASSERT_TRUE(idleWithCatches(1));

    const JournalEntry entry = engine().journal().entries().first();
    EXPECT_EQ(entry.source, CaptureSource::clipboard);
    EXPECT_EQ(entry.displayName, "Clipboard image");
    EXPECT_FALSE(entry.filePath);
    const QByteArray original = harness.journalFile(entry.id, "original.png");
    EXPECT_TRUE(isPng(original));
    EXPECT_EQ(QImage::fromData(original).convertToFormat(QImage::Format_RGB32), image);
    EXPECT_TRUE(clipboardComesToHold(harness.journalFile(entry.id, "clean.png")));
    EXPECT_EQ(harness.today().scanned, 1);
    EXPECT_EQ(harness.today().caught, 1);

    // The clean copy the engine wrote is not caught again.
    settle(800);
    EXPECT_EQ(engine().catchCount(), 1);
}

// If the user copies something else while a clipboard image is being redacted, their new copy
// stays on the clipboard; the catch is still recorded.
TEST_F(CaptureTest, ClipboardCleanCopyDoesNotOverwriteNewerCopy)
{
    harness.recognizer->closeGate();
    harness.clipboard->copy({{ClipboardGuard::pngType, encode(screenshot(), "PNG")}});
    ASSERT_TRUE(waitFor([&] { return harness.recognizer->waitingCount() == 1; }));
    harness.clipboard->copy({{"text/plain", "something else"}});
    harness.recognizer->openGate();

    ASSERT_TRUE(idleWithCatches(1));
    EXPECT_EQ(harness.clipboard->items(), (Clipboard::Items{{"text/plain", "something else"}}));
    EXPECT_EQ(engine().journal().entries().size(), 1);
}

TEST_F(CaptureTest, NothingFoundCountsOneScanOnly)
{
    harness.recognizer->setLines(harmlessLines());
    const QByteArray original = encode(screenshot(), "PNG");
    writeFile(harness.shot("Clean.png"), original);
    ASSERT_TRUE(waitFor([&] { return harness.today().scanned == 1 && engine().activeScans() == 0; }));

    EXPECT_EQ(harness.today().caught, 0);
    EXPECT_TRUE(engine().journal().entries().isEmpty());
    EXPECT_EQ(readFile(harness.shot("Clean.png")), original);
    EXPECT_EQ(engine().catchCount(), 0);
    EXPECT_FALSE(engine().latestEntryID());
    EXPECT_TRUE(harness.clipboard->items().isEmpty());
    settle(100);
    EXPECT_TRUE(harness.notifications->posted().isEmpty());
}

// A file that is not an image ends its capture before anything is counted.
TEST_F(CaptureTest, UnreadableFileCountsNothing)
{
    harness.recognizer->setLines(harmlessLines());
    writeFile(harness.shot("notes.png"), "just some text");
    // A good file after it: once that is counted, the bad one has had its turn.
    writeFile(harness.shot("later.png"), encode(screenshot(), "PNG"));
    ASSERT_TRUE(waitFor([&] { return harness.today().scanned == 1 && engine().activeScans() == 0; }));
    settle(200);
    EXPECT_EQ(harness.today().scanned, 1);
    EXPECT_EQ(harness.recognizer->callCount(), 1);
}

TEST_F(CaptureTest, FailedRedactionCountsNoScan)
{
    harness.recognizer->setFailingFor(321);
    harness.recognizer->setLines(640, harmlessLines());
    writeFile(harness.shot("odd.png"), encode(screenshot(321, 100), "PNG"));
    writeFile(harness.shot("later.png"), encode(screenshot(640, 200), "PNG"));
    ASSERT_TRUE(waitFor([&] { return harness.recognizer->callCount() == 2 && engine().activeScans() == 0; }));
    EXPECT_EQ(harness.today().scanned, 1);
    EXPECT_TRUE(engine().journal().entries().isEmpty());
}

TEST_F(CaptureTest, NotificationsOffStillRecordsEverythingElse)
{
    engine().preferences().setShowsNotifications(false);
    writeFile(harness.shot("Shot.png"), encode(screenshot(), "PNG"));
    ASSERT_TRUE(idleWithCatches(1));
    EXPECT_EQ(engine().journal().entries().size(), 1);
    EXPECT_EQ(harness.today().caught, 1);
    settle(100);
    EXPECT_TRUE(harness.notifications->posted().isEmpty());
}

// A file the file system told complete (closed after writing, moved in) is read at once; one found
// some other way is given a moment first, so that it is not read half written. Either counts as
// a scan from the moment it is taken, since its arrival is recorded then.
TEST_F(CaptureTest, AFileToldCompleteIsReadAtOnceAnyOtherAfterAMoment)
{
    const QByteArray whole = encode(screenshot(), "PNG");
    int catches = 0;
    for (const bool complete : {true, false}) {
        // Outside the watched folder, so that only this call hands it on.
        const QString path = harness.root() + QStringLiteral("/Shot %1.png").arg(complete);
        // One not told complete is still being written when it is handed on; the rest follows.
        writeFile(path, complete ? whole : whole.left(whole.size() / 2));
        engine().handleNewFile(QUrl::fromLocalFile(path), complete);
        EXPECT_EQ(engine().activeScans(), 1) << complete;
        if (!complete) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::Append));
            ASSERT_EQ(file.write(whole.mid(whole.size() / 2)), whole.size() - whole.size() / 2);
        }
        ASSERT_TRUE(idleWithCatches(++catches)) << complete;
        EXPECT_EQ(harness.originalImage(engine().journal().entries().first()), whole) << complete;
    }
}

// Pausing stops captures from folders and the clipboard, but a capture already running completes.
TEST_F(CaptureTest, PauseStopsNewCapturesButNotARunningOne)
{
    harness.recognizer->closeGate();
    const QByteArray original = encode(screenshot(), "PNG");
    writeFile(harness.shot("Running.png"), original);
    ASSERT_TRUE(waitFor([&] { return harness.recognizer->waitingCount() == 1; }));

    engine().preferences().setIsPaused(true);
    settle(50);
    writeFile(harness.shot("WhilePaused.png"), original);
    engine().handleNewFile(QUrl::fromLocalFile(harness.shot("WhilePaused.png")));
    engine().handleClipboardImage(original);
    harness.clipboard->copy({{ClipboardGuard::pngType, original}});

    harness.recognizer->openGate();
    ASSERT_TRUE(idleWithCatches(1));
    settle(800);
    EXPECT_EQ(harness.recognizer->callCount(), 1);
    EXPECT_EQ(engine().journal().entries().size(), 1);
    EXPECT_EQ(engine().journal().entries().first().displayName, "Running.png");
    EXPECT_EQ(readFile(harness.shot("WhilePaused.png")), original);
}

TEST_F(CaptureTest, UnguardedClipboardIsIgnored)
{
    engine().preferences().setGuardsClipboard(false);
    engine().handleClipboardImage(encode(screenshot(), "PNG"));
    settle(300);
    EXPECT_EQ(harness.recognizer->callCount(), 0);
}

// The Journal cannot store the original: the screenshot is left exactly as it was, and no catch is
// recorded, copied or announced; the scan still counts, and the user is told the screenshot is not
// protected.
TEST_F(CaptureTest, FailedJournalWriteLeavesScreenshotUntouched)
{
    harness.blockJournalFolder();

    const QByteArray original = encode(screenshot(), "PNG");
    writeFile(harness.shot("Precious.png"), original);
    ASSERT_TRUE(waitFor([&] { return harness.today().scanned == 1 && engine().activeScans() == 0; }));
    settle(100);

    EXPECT_EQ(readFile(harness.shot("Precious.png")), original);
    EXPECT_TRUE(engine().journal().entries().isEmpty());
    EXPECT_EQ(engine().catchCount(), 0);
    EXPECT_EQ(harness.today().caught, 0);
    EXPECT_TRUE(harness.clipboard->items().isEmpty());
    ASSERT_EQ(harness.notifications->posted().size(), 1);
    EXPECT_EQ(harness.notifications->posted().first().summary, "Precious.png is not protected");
}

TEST_F(CaptureTest, FailedJournalWriteLeavesClipboardOriginal)
{
    harness.blockJournalFolder();

    const Clipboard::Items copied{{ClipboardGuard::pngType, encode(screenshot(), "PNG")}};
    harness.clipboard->copy(copied);
    ASSERT_TRUE(waitFor([&] { return harness.today().scanned == 1 && engine().activeScans() == 0; }));
    EXPECT_EQ(harness.clipboard->items(), copied);
    EXPECT_EQ(engine().catchCount(), 0);
}

// A screenshot deleted while it was being scanned is not brought back by the write-back; its
// original stays in the Journal.
TEST_F(CaptureTest, VanishedFileIsNotRecreated)
{
    harness.recognizer->closeGate();
    const QByteArray original = encode(screenshot(), "PNG");
    writeFile(harness.shot("Gone.png"), original);
    ASSERT_TRUE(waitFor([&] { return harness.recognizer->waitingCount() == 1; }));
    ASSERT_TRUE(QFile::remove(harness.shot("Gone.png")));
    harness.recognizer->openGate();

    ASSERT_TRUE(idleWithCatches(1));
    EXPECT_FALSE(QFileInfo::exists(harness.shot("Gone.png")));
    EXPECT_EQ(harness.journalFile(engine().journal().entries().first().id, "original.png"), original);
}

// Two screenshots that arrive together both complete. Recognitions take turns, so the second waits
// for the first (both count as active scans meanwhile); the one finished last is first in the
// Journal and is the latest entry.
TEST_F(CaptureTest, ScreenshotsArrivingTogetherBothComplete)
{
    ASSERT_EQ(CaptureRoad::maxRecognitionsAtOnce, 1);
    harness.recognizer->closeGate();
    writeFile(harness.shot("First.png"), encode(screenshot(), "PNG"));
    ASSERT_TRUE(waitFor([&] { return harness.recognizer->waitingCount() == 1; }));
    writeFile(harness.shot("Second.png"), encode(screenshot(), "PNG"));
    ASSERT_TRUE(waitFor([&] { return engine().activeScans() == 2; }));
    settle(200);
    EXPECT_EQ(harness.recognizer->callCount(), 1) << "the second waits for its turn";

    harness.recognizer->release(0);
    ASSERT_TRUE(waitFor([&] { return engine().catchCount() == 1; }));
    harness.recognizer->openGate();
    ASSERT_TRUE(idleWithCatches(2));

    const QList<JournalEntry>& entries = engine().journal().entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.at(0).displayName, "Second.png");
    EXPECT_EQ(entries.at(1).displayName, "First.png");
    EXPECT_EQ(engine().latestEntryID(), entries.at(0).id);
    EXPECT_EQ(harness.today().caught, 2);
    ASSERT_TRUE(waitFor([&] { return harness.notifications->posted().size() == 2; }));
}

} // namespace
