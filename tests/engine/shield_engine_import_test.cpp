// Image import and the test shot: the same redaction as a capture, recorded in the Journal only,
// never counted, copied or announced, and working while protection is paused.

#include "stores/Journal.h"
#include "stores/Preferences.h"
#include "stores/Stats.h"
#include "harness/EngineHarness.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace EngineTest;

namespace {

// Image widths the scripted recognizer tells apart.
constexpr int withSecrets = 800;
constexpr int withoutSecrets = 640;
// No other test image has this width, so making it fail leaves the 800 and 640 wide screenshots
// readable.
constexpr int failing = 321;

// GoogleTest builds a new fixture for each test, so every test starts with its own harness, engine
// and empty Journal.
class ImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The scripted answer depends on the image width alone, so one batch can mix files with
        // secrets, without secrets and failing ones.
        harness.recognizer->setLines(withSecrets, secretLines());
        harness.recognizer->setLines(withoutSecrets, harmlessLines());
        harness.recognizer->setFailingFor(failing);
        // The folder holds the files to import, and the sorting test also passes its path as an
        // input that is not a file.
        QDir().mkpath(folder());
        harness.makeEngine();
    }

    ShieldEngine& engine() { return harness.engine(); }
    QString folder() const { return harness.root() + "/pick"; }
    // Returns the full path, ready to be handed to an import and compared with the filePath of the
    // entry.
    QString file(const QString& name, const QByteArray& bytes) const
    {
        const QString path = folder() + "/" + name;
        writeFile(path, bytes);
        return path;
    }
    // Nothing a capture would also do happened.
    void expectNoCaptureEffects()
    {
        // Valid only after the import or test shot has finished, because activeScans must be back
        // at 0 by then.
        EXPECT_TRUE(engine().stats().days().isEmpty());
        EXPECT_EQ(engine().catchCount(), 0);
        EXPECT_EQ(engine().activeScans(), 0);
        EXPECT_TRUE(harness.clipboard->items().isEmpty());
        // Notifications can arrive late, so the event loop gets a short while to deliver one
        // before the list is checked for being empty.
        settle(50);
        EXPECT_TRUE(harness.notifications->posted().isEmpty());
    }

    EngineHarness harness;
};

// Each file lands in exactly one of the three lists; only the one with secrets is recorded.
TEST_F(ImportTest, SortsFilesIntoEntriesNothingFoundAndUnreadable)
{
    const QString secret = file("secret.png", encode(screenshot(withSecrets), "PNG"));
    const QString clean = file("clean.png", encode(screenshot(withoutSecrets), "PNG"));
    const QString text = file("notes.png", "not an image");
    const QString failed = file("odd.png", encode(screenshot(failing), "PNG"));
    // Six inputs give 1 entry, 1 file with nothing found and 4 unreadable ones: a text file named
    // .png, a failed recognition, a missing path and a folder.
    const ImportResult result =
        harness.importImages({secret, clean, text, failed, harness.root() + "/missing.png", folder()});

    ASSERT_EQ(result.entries.size(), 1);
    EXPECT_EQ(result.entries.first().findings.size(), 2);
    EXPECT_EQ(result.nothingFound, QStringList{"clean.png"});
    // The list keeps the input order and holds bare names rather than paths, so the folder shows
    // up as "pick".
    EXPECT_EQ(result.unreadable, (QStringList{"notes.png", "odd.png", "missing.png", "pick"}));

    ASSERT_EQ(engine().journal().entries().size(), 1);
    const JournalEntry entry = engine().journal().entries().first();
    EXPECT_EQ(entry, result.entries.first());
    EXPECT_EQ(entry.source, CaptureSource::imported);
    EXPECT_EQ(entry.displayName, "secret.png");
    EXPECT_EQ(entry.filePath, secret);
    EXPECT_EQ(entry.style, engine().preferences().redactionStyle());
    // An import is in the Journal but does not become the latest entry, whereas a test shot does.
    EXPECT_FALSE(engine().latestEntryID());
    expectNoCaptureEffects();
}

// The original is stored re-encoded as PNG; the chosen file is never written.
TEST_F(ImportTest, StoresOriginalAsPngAndLeavesFileAlone)
{
    // The bytes are kept so that the file on disk can be compared with them exactly after the
    // import.
    const QByteArray jpeg = encode(screenshot(withSecrets), "JPEG");
    const QString path = file("photo.jpg", jpeg);
    const ImportResult result = harness.importImages({path});
    ASSERT_EQ(result.entries.size(), 1);
    const QByteArray original = harness.journalFile(result.entries.first().id, "original.png");
    EXPECT_TRUE(isPng(original));
    EXPECT_EQ(QImage::fromData(original).size(), QSize(withSecrets, 200));
    EXPECT_TRUE(isPng(harness.journalFile(result.entries.first().id, "clean.png")));
    EXPECT_EQ(readFile(path), jpeg);
}

// The result follows the order of the chosen files, while the Journal puts the entry recorded last
// in front.
TEST_F(ImportTest, KeepsInputOrderWhileJournalShowsNewestFirst)
{
    const QString a = file("a.png", encode(screenshot(withSecrets), "PNG"));
    const QString b = file("b.png", encode(screenshot(withSecrets), "PNG"));
    const ImportResult result = harness.importImages({a, b, a});
    ASSERT_EQ(result.entries.size(), 3);
    EXPECT_EQ(result.entries.at(0).displayName, "a.png");
    EXPECT_EQ(result.entries.at(1).displayName, "b.png");
    EXPECT_NE(result.entries.at(0).id, result.entries.at(2).id) << "the same file twice gives two entries";
    // The inputs a, b, a are recorded in that order, so the second import of a, at index 2, is the
    // newest.
    EXPECT_EQ(engine().journal().entries().first().id, result.entries.at(2).id);
    // Three entries with 2 findings each make 6; the repeated file is counted again.
    EXPECT_EQ(totalFindingCount(result.entries), 6);
}

// An empty batch goes through the same start and end as a full one, so anything watching
// activeScans sees it begin and finish.
TEST_F(ImportTest, EmptyListStillRaisesAndLowersActivity)
{
    std::vector<int> seen;
    // The count is read inside the handler, at each signal, so the list shows the steps 1 and 0
    // and not just the final value.
    QObject::connect(&engine(), &ShieldEngine::activeScansChanged,
                     [&] { seen.push_back(engine().activeScans()); });
    const ImportResult result = harness.importImages({});
    EXPECT_TRUE(result.entries.isEmpty());
    EXPECT_TRUE(result.nothingFound.isEmpty());
    EXPECT_TRUE(result.unreadable.isEmpty());
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
}

// The batch counts as one scan in progress for its whole length, however many files it holds.
TEST_F(ImportTest, BatchRaisesActivityOnceAndRedactsOneFileAtATime)
{
    // The gate has to be closed before the import starts; otherwise recognition could finish
    // before the test looks at the state in between.
    harness.recognizer->closeGate();
    const QString a = file("a.png", encode(screenshot(withSecrets), "PNG"));
    const QString b = file("b.png", encode(screenshot(withSecrets), "PNG"));
    bool done = false;
    // The continuation runs in the engine's thread through its event loop, so done changes only
    // while waitFor turns that loop.
    engine().importImages({a, b}).then(&engine(), [&](const ImportResult&) { done = true; });
    ASSERT_TRUE(waitFor([&] { return harness.recognizer->waitingCount() == 1; }));
    EXPECT_EQ(engine().activeScans(), 1);
    harness.recognizer->release(0);
    // The second recognition starts only after the first file is finished, so a call count of 2
    // means that the entry of a must already be there.
    ASSERT_TRUE(waitFor([&] { return harness.recognizer->callCount() == 2; }));
    EXPECT_EQ(engine().journal().entries().size(), 1) << "entries appear as the batch goes on";
    EXPECT_EQ(engine().activeScans(), 1);
    harness.recognizer->release(1);
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_EQ(engine().activeScans(), 0);
}

// Pausing is set on the live preferences after the engine was made, and both paths must still
// record their entry.
TEST_F(ImportTest, ImportAndTestShotWorkWhilePaused)
{
    engine().preferences().setIsPaused(true);
    EXPECT_EQ(harness.importImages({file("a.png", encode(screenshot(withSecrets), "PNG"))}).entries.size(),
              1);
    const std::optional<TestShotResult> shot = harness.runTestShot(screenshot(withSecrets));
    ASSERT_TRUE(shot);
    EXPECT_TRUE(shot->entry);
}

// The list comparison covers the order too, so moving a type breaks this test as much as adding or
// removing one.
TEST_F(ImportTest, SupportedImageTypesInOrder)
{
    EXPECT_EQ(ShieldEngine::supportedImageTypes(),
              (QStringList{"image/png", "image/jpeg", "image/heic", "image/tiff", "image/gif", "image/bmp",
                           "image/webp"}));
}

// The test shot is recorded as "Test shot" and becomes the latest entry, and touches nothing else.
TEST_F(ImportTest, TestShotIsRecordedAndBecomesLatest)
{
    const QImage image = screenshot(withSecrets);
    const std::optional<TestShotResult> shot = harness.runTestShot(image);
    ASSERT_TRUE(shot);
    ASSERT_TRUE(shot->entry);
    EXPECT_EQ(shot->result.findings.size(), 2);
    EXPECT_TRUE(shot->result.redactedImage);
    const JournalEntry entry = *shot->entry;
    EXPECT_EQ(entry.source, CaptureSource::demo);
    EXPECT_EQ(entry.displayName, "Test shot");
    EXPECT_FALSE(entry.filePath);
    EXPECT_EQ(engine().journal().entries().first(), entry);
    EXPECT_EQ(engine().latestEntryID(), entry.id);
    // The decoded PNG may use another pixel format, and QImage compares images of different
    // formats as unequal, hence the conversion before the comparison.
    EXPECT_EQ(
        QImage::fromData(harness.journalFile(entry.id, "original.png")).convertToFormat(QImage::Format_RGB32),
        image);
    expectNoCaptureEffects();

    // The same image again gives a second entry, and the latest entry moves on to it.
    const std::optional<TestShotResult> again = harness.runTestShot(image);
    ASSERT_TRUE(again && again->entry);
    EXPECT_EQ(engine().journal().entries().size(), 2);
    EXPECT_EQ(engine().latestEntryID(), again->entry->id);
}

// The two outcomes differ: with nothing found there is a result without an entry, while a failed
// recognition gives no result at all.
TEST_F(ImportTest, TestShotWithNothingFoundOrFailedRecordsNothing)
{
    const std::optional<TestShotResult> clean = harness.runTestShot(screenshot(withoutSecrets));
    ASSERT_TRUE(clean);
    EXPECT_FALSE(clean->entry);
    EXPECT_TRUE(clean->result.findings.isEmpty());

    EXPECT_FALSE(harness.runTestShot(screenshot(failing)));
    EXPECT_TRUE(engine().journal().entries().isEmpty());
    EXPECT_FALSE(engine().latestEntryID());
}

// An import whose entry cannot be stored was not imported: the file counts as unreadable, and the
// batch goes on with the next file.
TEST_F(ImportTest, FileWhoseEntryCannotBeStoredIsUnreadable)
{
    const QString secret = file("secret.png", encode(screenshot(withSecrets), "PNG"));
    const QString clean = file("clean.png", encode(screenshot(withoutSecrets), "PNG"));
    harness.blockJournalFolder();

    const ImportResult result = harness.importImages({secret, clean});
    EXPECT_TRUE(result.entries.isEmpty());
    // Nothing has to be stored for a file without findings, so the blocked Journal folder does not
    // make it unreadable.
    EXPECT_EQ(result.nothingFound, QStringList{"clean.png"});
    EXPECT_EQ(result.unreadable, QStringList{"secret.png"});
    EXPECT_TRUE(engine().journal().entries().isEmpty());
    EXPECT_TRUE(QFileInfo(engine().journal().directory()).isFile()) << "nothing was made in its place";
    expectNoCaptureEffects();
}

// A test shot whose entry cannot be stored answers with its redaction and no entry, and does not
// become the latest entry.
TEST_F(ImportTest, TestShotWhoseEntryCannotBeStoredAnswersWithoutEntry)
{
    // The engine already exists from SetUp, so its Journal has started normally and only storing
    // the new entry fails.
    harness.blockJournalFolder();
    const std::optional<TestShotResult> shot = harness.runTestShot(screenshot(withSecrets));
    ASSERT_TRUE(shot);
    EXPECT_FALSE(shot->entry);
    EXPECT_EQ(shot->result.findings.size(), 2);
    EXPECT_TRUE(engine().journal().entries().isEmpty());
    EXPECT_FALSE(engine().latestEntryID());
}

// The entry keeps the style that was current when the test shot began.
TEST_F(ImportTest, TestShotKeepsStyleOfItsStart)
{
    // The closed gate holds the test shot in recognition, which leaves time to change the style
    // while it runs.
    harness.recognizer->closeGate();
    RedactionStyle first = engine().preferences().redactionStyle();
    first.kind = RedactionKind::blur;
    engine().preferences().setRedactionStyle(first);
    std::optional<TestShotResult> shot;
    engine()
        .runTestShot(screenshot(withSecrets))
        .then(&engine(), [&](const std::optional<TestShotResult>& r) { shot = r; });
    // The style may change only once recognition is waiting, since by then the test shot has
    // surely begun.
    ASSERT_TRUE(waitFor([&] { return harness.recognizer->waitingCount() == 1; }));
    RedactionStyle later = first;
    later.kind = RedactionKind::mosaic;
    engine().preferences().setRedactionStyle(later);
    harness.recognizer->openGate();
    ASSERT_TRUE(waitFor([&] { return shot.has_value(); }));
    ASSERT_TRUE(shot->entry);
    // The two styles differ only in kind, so equality here shows that blur was kept and the later
    // mosaic was ignored.
    EXPECT_EQ(shot->entry->style, first);
}

} // namespace
