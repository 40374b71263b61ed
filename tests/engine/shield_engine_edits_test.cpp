// Later edits of caught images through the engine: restore and black-out with their undo steps,
// single findings, deletion, the per-entry render jobs, the write-back to the screenshot or its
// clean copy, the clipboard after a restore, and the notification's actions. Real stores, real
// inotify and real files in a temporary home; a scripted recognizer.

#include "detection/ImageCodec.h"
#include "engine/ClipboardGuard.h"
#include "engine/FolderWatcher.h"
#include "engine/UndoGroup.h"
#include "harness/EngineHarness.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"
#include "support/Skips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUndoStack>

#include <gtest/gtest.h>

using namespace EngineTest;

namespace {

class EditsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        harness.recognizer->setLines(secretLines());
        harness.makeEngine();
    }

    ShieldEngine& engine() { return harness.engine(); }
    const Journal& journal() { return engine().journal(); }
    int coveredCount(const JournalEntry& entry)
    {
        int count = 0;
        for (const Finding& finding : entry.findings)
            count += harness.isCovered(entry, finding) ? 1 : 0;
        return count;
    }
    QSet<QUuid> allFindingIDs(const JournalEntry& entry)
    {
        QSet<QUuid> ids;
        for (const Finding& finding : entry.findings)
            ids.insert(finding.id);
        return ids;
    }

    // Puts the user's own text on the clipboard, so that a later write shows.
    void markClipboard() { harness.clipboard->copy({{"text/plain", "mine"}}); }
    bool clipboardUntouched()
    {
        return harness.clipboard->items() == Clipboard::Items{{"text/plain", "mine"}};
    }

    EngineHarness harness;
    QUndoStack stack;
};

// Restore and black-out round trips

struct RoundTripCase
{
    const char* name;
    const char* format;
    const char* suffix;
    FileHandling fileHandling;
};

class RoundTripTest : public EditsTest, public ::testing::WithParamInterface<RoundTripCase>
{
};

// Restore, undo, redo, black out, undo on a real screenshot: each step renders once, raises the
// revision by one, writes the result back (over the screenshot in its own format, or into its
// clean copy as PNG) and is not caught again; undo and redo keep the action's name. The Journal's
// clean image is always PNG; a restored screenshot gets its own bytes back, JPEG and HEIC
// included, and a restored clean copy gets the original as PNG.
TEST_P(RoundTripTest, RestoreAndBlackOutThroughUndoAndRedo)
{
    const RoundTripCase& c = GetParam();
    engine().preferences().setFileHandling(c.fileHandling);
    const QString fileName = QString("Shot.") + c.suffix;
    QByteArray original;
    if (QByteArray(c.format) == "HEIC") {
        const std::optional<QByteArray> heic = encodeHeic(screenshot());
        if (!heic)
            KELVANE_SKIP_UNLESS_INSTALLED("libheif has no HEVC encoder here");
        original = *heic;
    } else {
        original = encode(screenshot(), c.format);
    }
    const JournalEntry entry = harness.catchFile(fileName, original);
    ASSERT_EQ(entry.findings.size(), 2);
    const bool toCopy = c.fileHandling == FileHandling::keepBoth;
    const QString target = toCopy ? harness.shot("Shot (clean).png") : harness.shot(fileName);
    // The target holds the Journal's clean image, in the format its name gives.
    const auto holdsCleanImage = [&] {
        const QByteArray bytes = readFile(target).value_or(QByteArray());
        const QByteArray clean = harness.cleanImage(entry);
        if (imageFormat(bytes) != formatOfName(target) || !isPng(clean))
            return false;
        return toCopy || formatOfName(target) == "png" ? bytes == clean : samePicture(bytes, clean, 4);
    };
    // The target holds the original: its own bytes in the screenshot, as PNG in a clean copy.
    const auto holdsOriginal = [&] {
        const QByteArray bytes = readFile(target).value_or(QByteArray());
        return toCopy ? isPng(bytes) && samePicture(bytes, original) : bytes == original;
    };
    ASSERT_TRUE(holdsCleanImage());
    markClipboard();

    engine().restoreOriginal(entry, &stack, /*copyToClipboard=*/false);
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.undoText(), "Restore Original");
    EXPECT_EQ(harness.stored(entry).disabledFindingIDs, allFindingIDs(entry))
        << "the new set is stored at once";
    ASSERT_TRUE(harness.waitForRevision(entry, 1));
    EXPECT_TRUE(isPng(harness.cleanImage(entry)));
    EXPECT_TRUE(samePicture(harness.cleanImage(entry), original)) << "the original, as PNG";
    if (QByteArray(c.format) == "PNG") {
        EXPECT_EQ(harness.cleanImage(entry), original) << "a byte copy of a PNG original";
    }
    EXPECT_TRUE(holdsOriginal());

    stack.undo();
    ASSERT_TRUE(harness.waitForRevision(entry, 2));
    EXPECT_EQ(harness.stored(entry).disabledFindingIDs, QSet<QUuid>());
    EXPECT_EQ(coveredCount(harness.stored(entry)), 2);
    EXPECT_TRUE(holdsCleanImage());
    EXPECT_EQ(stack.redoText(), "Restore Original");

    stack.redo();
    ASSERT_TRUE(harness.waitForRevision(entry, 3));
    EXPECT_TRUE(holdsOriginal());
    EXPECT_EQ(stack.undoText(), "Restore Original");

    // The window still holds the entry as it was caught; the engine goes by the Journal's.
    engine().blackOutAll(entry, &stack, /*copyToClipboard=*/false);
    ASSERT_EQ(stack.count(), 2);
    EXPECT_EQ(stack.undoText(), "Black Out All");
    ASSERT_TRUE(harness.waitForRevision(entry, 4));
    EXPECT_EQ(coveredCount(harness.stored(entry)), 2);
    EXPECT_TRUE(holdsCleanImage());

    stack.undo();
    ASSERT_TRUE(harness.waitForRevision(entry, 5));
    EXPECT_TRUE(holdsOriginal());
    EXPECT_EQ(stack.redoText(), "Black Out All");

    EXPECT_TRUE(clipboardUntouched()) << "undo and redo never copy";
    if (toCopy) {
        EXPECT_EQ(readFile(harness.shot(fileName)), original) << "the screenshot itself is left alone";
    }
    settle(500);
    EXPECT_EQ(engine().catchCount(), 1) << "the write-backs are not caught as new screenshots";
    EXPECT_EQ(journal().entries().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, RoundTripTest,
    ::testing::Values(RoundTripCase{"PngReplace", "PNG", "png", FileHandling::replace},
                      RoundTripCase{"JpegReplace", "JPEG", "jpg", FileHandling::replace},
                      RoundTripCase{"TiffReplace", "TIFF", "tiff", FileHandling::replace},
                      RoundTripCase{"HeicReplace", "HEIC", "heic", FileHandling::replace},
                      RoundTripCase{"PngKeepBoth", "PNG", "png", FileHandling::keepBoth},
                      RoundTripCase{"JpegKeepBoth", "JPEG", "jpg", FileHandling::keepBoth}),
    [](const auto& info) { return std::string(info.param.name); });

// An export copy is a .png file and holds PNG, also for a restored JPEG or HEIC screenshot, whose
// clean image is then the original itself.
TEST_F(EditsTest, ExportCopiesHoldPngAfterARestore)
{
    const std::optional<QByteArray> heic = encodeHeic(screenshot());
    for (const auto& [name, bytes] : {std::pair{QString("Shot.jpg"), encode(screenshot(), "JPEG")},
                                      std::pair{QString("Photo.heic"), heic.value_or(QByteArray())}}) {
        if (bytes.isEmpty())
            continue; // libheif has no HEVC encoder here
        SCOPED_TRACE(name.toStdString());
        const JournalEntry entry = harness.catchFile(name, bytes);
        engine().restoreOriginal(entry, nullptr, /*copyToClipboard=*/false);
        ASSERT_TRUE(harness.waitForRevision(entry, 1));
        const std::optional<QString> exported = journal().exportCopy(harness.stored(entry));
        ASSERT_TRUE(exported);
        EXPECT_TRUE(exported->endsWith(".png"));
        const QByteArray copy = readFile(*exported).value_or(QByteArray());
        EXPECT_TRUE(isPng(copy));
        EXPECT_TRUE(samePicture(copy, bytes));
    }
}

// One finding at a time: the names carry the finding's title, the other finding stays covered, and
// a switch turned to where it already is changes nothing.
TEST_F(EditsTest, SingleFindingShowsAndCoversWithItsOwnName)
{
    const JournalEntry entry = harness.catchFile("Shot.png", encode(screenshot(), "PNG"));
    ASSERT_EQ(entry.findings.size(), 2);
    const Finding& first = entry.findings.at(0);
    const Finding& second = entry.findings.at(1);

    engine().setFindingDisabled(first, /*disabled=*/true, entry, &stack);
    EXPECT_EQ(stack.undoText(), "Show " + first.title);
    ASSERT_TRUE(harness.waitForRevision(entry, 1));
    EXPECT_FALSE(harness.isCovered(harness.stored(entry), first));
    EXPECT_TRUE(harness.isCovered(harness.stored(entry), second));
    EXPECT_EQ(readFile(harness.shot("Shot.png")), harness.cleanImage(entry));

    stack.undo();
    ASSERT_TRUE(harness.waitForRevision(entry, 2));
    EXPECT_TRUE(harness.isCovered(harness.stored(entry), first));
    stack.redo();
    ASSERT_TRUE(harness.waitForRevision(entry, 3));
    EXPECT_FALSE(harness.isCovered(harness.stored(entry), first));

    engine().setFindingDisabled(first, /*disabled=*/false, entry, &stack);
    EXPECT_EQ(stack.undoText(), "Black Out " + first.title);
    ASSERT_TRUE(harness.waitForRevision(entry, 4));
    EXPECT_EQ(coveredCount(harness.stored(entry)), 2);

    // Covering a covered finding, showing a shown one: no render, no step.
    engine().setFindingDisabled(second, /*disabled=*/false, entry, &stack);
    engine().setFindingDisabled(first, /*disabled=*/true, entry, &stack);
    engine().setFindingDisabled(first, /*disabled=*/true, entry, &stack);
    EXPECT_EQ(stack.count(), 3);
    EXPECT_EQ(stack.undoText(), "Show " + first.title);
    harness.finishRenders();
    EXPECT_EQ(harness.revision(entry), 5);
}

// Operations that find the entry already as asked push nothing and render nothing; restore and
// black-out still run their copy step.
TEST_F(EditsTest, NoOpsPushNothing)
{
    const JournalEntry entry = harness.catchFile("Shot.png", encode(screenshot(), "PNG"));
    markClipboard();

    engine().blackOutAll(entry, &stack, /*copyToClipboard=*/false);
    engine().setDisabledFindings(entry, {}, &stack, "Anything");
    harness.finishRenders();
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(harness.revision(entry), 0);
    EXPECT_TRUE(clipboardUntouched());
    // The copy is read on the redaction pool; it comes without a render.
    engine().blackOutAll(entry, &stack, /*copyToClipboard=*/true);
    EXPECT_EQ(stack.count(), 0);
    EXPECT_TRUE(waitFor([&] {
        return harness.clipboardData(ClipboardGuard::pngType) == harness.cleanImage(entry);
    })) << "copying clean images is on";
    EXPECT_TRUE(harness.clipboardData(ClipboardGuard::passwordManagerHintType).isEmpty());
    EXPECT_EQ(harness.revision(entry), 0);
    markClipboard();

    engine().restoreOriginal(entry, nullptr, false);
    ASSERT_TRUE(harness.waitForRevision(entry, 1));
    engine().restoreOriginal(entry, &stack, /*copyToClipboard=*/false);
    harness.finishRenders();
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(harness.revision(entry), 1);
    EXPECT_TRUE(clipboardUntouched()) << "without the copy flag an idle restore does nothing at all";

    engine().restoreOriginal(entry, &stack, /*copyToClipboard=*/true);
    EXPECT_EQ(stack.count(), 0);
    EXPECT_TRUE(waitFor(
        [&] { return harness.clipboardData(ClipboardGuard::pngType) == harness.originalImage(entry); }));
    EXPECT_FALSE(harness.clipboardData(ClipboardGuard::passwordManagerHintType).isEmpty());
    EXPECT_EQ(harness.revision(entry), 1) << "copied without a render";
}

// Several entries at once, as the Journal window's bulk buttons do it: one step for all, in which
// entries already restored take no part; a group in which nothing changed leaves no step.
TEST_F(EditsTest, GroupedRestoreIsOneStep)
{
    const JournalEntry a = harness.catchFile("A.png", encode(screenshot(), "PNG"));
    const JournalEntry b = harness.catchFile("B.png", encode(screenshot(), "PNG"));
    const JournalEntry c = harness.catchFile("C.png", encode(screenshot(), "PNG"));
    engine().restoreOriginal(b, nullptr, false);
    ASSERT_TRUE(harness.waitForRevision(b, 1));
    markClipboard();

    {
        UndoGroup group(&stack, ShieldEngine::restoreOriginalActionName());
        for (const JournalEntry& entry : {a, b, c})
            engine().restoreOriginal(entry, &stack, /*copyToClipboard=*/false);
    }
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.undoText(), "Restore Original");
    ASSERT_TRUE(harness.waitForRevision(a, 1));
    ASSERT_TRUE(harness.waitForRevision(c, 1));
    EXPECT_TRUE(clipboardUntouched()) << "restoring several entries copies nothing";

    stack.undo();
    ASSERT_TRUE(harness.waitForRevision(a, 2));
    ASSERT_TRUE(harness.waitForRevision(c, 2));
    EXPECT_EQ(coveredCount(harness.stored(a)), 2);
    EXPECT_EQ(coveredCount(harness.stored(c)), 2);
    EXPECT_EQ(harness.revision(b), 1) << "b was restored before the group";
    EXPECT_EQ(coveredCount(harness.stored(b)), 0);

    stack.redo();
    ASSERT_TRUE(harness.waitForRevision(a, 3));
    ASSERT_TRUE(harness.waitForRevision(c, 3));
    EXPECT_EQ(coveredCount(harness.stored(a)), 0);

    {
        UndoGroup group(&stack, ShieldEngine::restoreOriginalActionName());
        for (const JournalEntry& entry : {a, b, c})
            engine().restoreOriginal(entry, &stack, false);
    }
    EXPECT_EQ(stack.count(), 1) << "an empty group leaves no step";
    EXPECT_EQ(stack.index(), 1);
    EXPECT_EQ(stack.undoText(), "Restore Original");
}

// Toggling faster than the renders finish: every superseded render is dropped, the revision rises
// once, and the one image stored, in the Journal and over the screenshot, is the last state's.
TEST_F(EditsTest, RapidTogglesStoreOnlyTheLastImage)
{
    const struct
    {
        const char* name;
        QList<bool> switches;
        bool finalShown;
    } cases[] = {
        {"show then cover", {true, false}, false},
        {"show, cover, show", {true, false, true}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const JournalEntry entry = harness.catchFile(QString(c.name) + ".png", encode(screenshot(), "PNG"));
        const Finding& finding = entry.findings.first();
        stack.clear();

        // One turn of the event loop: no render can hand back before the last has started.
        for (bool show : c.switches)
            engine().setFindingDisabled(finding, show, entry, &stack);
        EXPECT_EQ(stack.count(), c.switches.size());
        harness.finishRenders();

        EXPECT_EQ(harness.revision(entry), 1);
        EXPECT_EQ(bool(harness.isCovered(harness.stored(entry), finding)), !c.finalShown);
        EXPECT_EQ(readFile(harness.shot(QString(c.name) + ".png")), harness.cleanImage(entry));
    }
}

// Copy steps

struct CopyCase
{
    const char* name;
    bool clipboardEntry;
    bool copiesCleanImage;
    bool restore; // restore, else black out all
    bool copyToClipboard;
    bool expectCopied;
};

class CopyTest : public EditsTest, public ::testing::WithParamInterface<CopyCase>
{
};

// A restore asked to copy always copies the restored image, marked as an original for clipboard
// managers; a black-out copies the clean image under the catch's rule. Asked not to copy, neither
// does.
TEST_P(CopyTest, CopiesByTheCatchRule)
{
    const CopyCase& c = GetParam();
    engine().preferences().setCopiesCleanImage(c.copiesCleanImage);
    // A JPEG screenshot: a restored original goes to the clipboard as PNG all the same.
    const JournalEntry entry = c.clipboardEntry ? harness.catchClipboard()
                                                : harness.catchFile("Shot.jpg", encode(screenshot(), "JPEG"));
    if (!c.restore) {
        engine().restoreOriginal(entry, nullptr, false);
        ASSERT_TRUE(harness.waitForRevision(entry, 1));
    }
    markClipboard();
    const qint64 before = harness.revision(entry);

    if (c.restore)
        engine().restoreOriginal(entry, nullptr, c.copyToClipboard);
    else
        engine().blackOutAll(entry, nullptr, c.copyToClipboard);
    ASSERT_TRUE(harness.waitForRevision(entry, before + 1));

    if (!c.expectCopied) {
        harness.finishRenders();
        EXPECT_TRUE(clipboardUntouched());
        return;
    }
    // The copy is read and converted on the redaction pool once the render has been stored.
    ASSERT_TRUE(waitFor([&] { return isPng(harness.clipboardData(ClipboardGuard::pngType)); }));
    const QByteArray png = harness.clipboardData(ClipboardGuard::pngType);
    EXPECT_EQ(ImageCodec::decode(png)->convertToFormat(QImage::Format_RGB32),
              ImageCodec::decode(harness.cleanImage(entry))->convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(!harness.clipboardData(ClipboardGuard::passwordManagerHintType).isEmpty(), c.restore);
    settle(ClipboardGuard::pollIntervalMs * 2);
    EXPECT_EQ(engine().catchCount(), 1) << "the engine's own copy is not caught";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CopyTest,
    ::testing::Values(CopyCase{"RestoreFileCopyingOff", false, false, true, true, true},
                      CopyCase{"RestoreNotAsked", false, true, true, false, false},
                      CopyCase{"RestoreClipboardEntry", true, false, true, true, true},
                      CopyCase{"BlackOutFileCopyingOff", false, false, false, true, false},
                      CopyCase{"BlackOutFileCopyingOn", false, true, false, true, true},
                      CopyCase{"BlackOutClipboardCopyingOff", true, false, false, true, true},
                      CopyCase{"BlackOutClipboardNotAsked", true, true, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Windows copy an entry's original or clean image: always PNG on the clipboard, whatever the file
// held, and an original carries the hint that keeps it out of clipboard managers.
TEST_F(EditsTest, CopyEntryImageGivesPngMarkedByKind)
{
    const QByteArray jpeg = encode(screenshot(), "JPEG");
    const JournalEntry entry = harness.catchFile("Shot.jpg", jpeg);
    for (const bool original : {true, false}) {
        markClipboard();
        engine().copyEntryImage(entry, original);
        ASSERT_TRUE(waitFor([&] { return isPng(harness.clipboardData(ClipboardGuard::pngType)); }))
            << (original ? "original" : "clean");
        const QImage copied = ImageCodec::decode(harness.clipboardData(ClipboardGuard::pngType))
                                  ->convertToFormat(QImage::Format_RGB32);
        const QByteArray expected = original ? jpeg : harness.cleanImage(entry);
        EXPECT_EQ(copied, ImageCodec::decode(expected)->convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(!harness.clipboardData(ClipboardGuard::passwordManagerHintType).isEmpty(), original);
    }
    settle(ClipboardGuard::pollIntervalMs * 2);
    EXPECT_EQ(engine().catchCount(), 1) << "the engine's own copies are not caught";
}

// Deletion

TEST_F(EditsTest, DeleteUndoAndRedoAlternate)
{
    const JournalEntry a = harness.catchFile("A.png", encode(screenshot(), "PNG"));
    const JournalEntry b = harness.catchFile("B.png", encode(screenshot(), "PNG"));
    const JournalEntry c = harness.catchFile("C.png", encode(screenshot(), "PNG"));
    const QList<JournalEntry> all = journal().entries();

    engine().deleteEntries({QUuid::createUuid()}, &stack);
    EXPECT_EQ(stack.count(), 0) << "ids without an entry register nothing";

    engine().deleteEntries({a.id, c.id, QUuid::createUuid()}, &stack);
    EXPECT_EQ(stack.undoText(), "Delete 2 Screenshots");
    EXPECT_EQ(journal().entries(), QList<JournalEntry>{b});
    EXPECT_FALSE(QFileInfo::exists(journal().entryDirectory(a.id)));

    stack.undo();
    EXPECT_EQ(journal().entries(), all) << "back in date order";
    EXPECT_EQ(harness.originalImage(a), encode(screenshot(), "PNG"));
    EXPECT_EQ(stack.redoText(), "Delete 2 Screenshots");
    stack.redo();
    EXPECT_EQ(journal().entries(), QList<JournalEntry>{b});
    stack.undo();
    EXPECT_EQ(journal().entries(), all);

    engine().deleteEntries({b.id}, &stack);
    EXPECT_EQ(stack.undoText(), "Delete Screenshot");

    // Called directly, a restore is a step of its own whose undo deletes again.
    QUndoStack other;
    engine().deleteEntries({a.id}, nullptr);
    engine().restoreDeletedEntries({a}, &other);
    EXPECT_EQ(other.undoText(), "Delete Screenshot");
    EXPECT_TRUE(journal().entry(a.id));
    other.undo();
    EXPECT_FALSE(journal().entry(a.id));
    other.redo();
    EXPECT_TRUE(journal().entry(a.id));
}

// Deleting everything takes every entry with its folder at once and for good; the screenshots and
// clean copies outside the Journal stay, and no undo step is left.
TEST_F(EditsTest, RemoveAllEntriesLeavesFilesOutsideTheJournal)
{
    engine().preferences().setFileHandling(FileHandling::keepBoth);
    const QByteArray original = encode(screenshot(), "PNG");
    const JournalEntry a = harness.catchFile("A.png", original);
    const JournalEntry b = harness.catchClipboard();
    engine().deleteEntries({b.id}, &stack);

    const QFuture<void> removal = engine().removeAllEntries();
    EXPECT_TRUE(journal().entries().isEmpty());
    ASSERT_TRUE(waitFor([&] { return removal.isFinished(); }));
    EXPECT_FALSE(QFileInfo::exists(journal().entryDirectory(a.id)));
    EXPECT_EQ(readFile(harness.shot("A.png")), original);
    EXPECT_TRUE(QFileInfo::exists(harness.shot("A (clean).png")));
    EXPECT_EQ(stack.count(), 1) << "only the earlier deletion's step";
}

// Write-back

// The write-back replaces whatever file the entry names, and those names come from index.json:
// only the screenshot under its own name or its clean copy beside it is written, only while it is
// there as a regular file. The Journal's clean image is updated in every case.
TEST_F(EditsTest, WriteBackOnlyToTheEntrysOwnFiles)
{
    const QString outside = harness.home() + "/notes.txt";
    const struct
    {
        const char* name;
        FileHandling fileHandling;
        // Changes the entry or its files after the catch; returns the files that must keep their
        // bytes.
        std::function<QStringList(const JournalEntry&)> change;
    } cases[] = {
        {"screenshot deleted", FileHandling::replace,
         [&](const JournalEntry& e) {
             QFile::remove(*e.filePath);
             return QStringList{};
         }},
        {"clean copy deleted", FileHandling::keepBoth,
         [&](const JournalEntry& e) {
             QFile::remove(*e.cleanCopyPath);
             return QStringList{*e.filePath};
         }},
        {"screenshot replaced by a link", FileHandling::replace,
         [&](const JournalEntry& e) {
             QFile::remove(*e.filePath);
             QFile::link(outside, *e.filePath);
             return QStringList{outside};
         }},
        {"path edited to another file", FileHandling::replace,
         [&](const JournalEntry& e) {
             harness.editJournalOffline([&](Journal& journal) {
                 journal.editEntries([&](QList<JournalEntry>& list) { list.first().filePath = outside; });
             });
             return QStringList{outside, *e.filePath};
         }},
        {"clean copy path edited", FileHandling::keepBoth,
         [&](const JournalEntry& e) {
             harness.editJournalOffline([&](Journal& journal) {
                 journal.editEntries(
                     [&](QList<JournalEntry>& list) { list.first().cleanCopyPath = outside; });
             });
             return QStringList{outside, *e.filePath, *e.cleanCopyPath};
         }},
        {"relative path", FileHandling::replace,
         [&](const JournalEntry& e) {
             QDir::setCurrent(harness.screenshotFolder());
             harness.editJournalOffline([&](Journal& journal) {
                 journal.editEntries(
                     [&](QList<JournalEntry>& list) { list.first().filePath = e.displayName; });
             });
             return QStringList{*e.filePath};
         }},
        {"handling switched to keep both", FileHandling::replace,
         [&](const JournalEntry& e) {
             engine().preferences().setFileHandling(FileHandling::keepBoth);
             return QStringList{*e.filePath};
         }},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine().preferences().setFileHandling(c.fileHandling);
        writeFile(outside, "do not touch");
        const QString name = QString("Shot %1.png").arg(++index);
        const JournalEntry entry = harness.catchFile(name, encode(screenshot(), "PNG"));
        const QStringList kept = c.change(entry);
        QHash<QString, std::optional<QByteArray>> before;
        for (const QString& path : kept)
            before.insert(path, readFile(path));
        const QStringList namesBefore =
            QDir(harness.screenshotFolder()).entryList(QDir::Files | QDir::System);

        // Through an undo step as well: restore, then undo.
        engine().restoreOriginal(harness.stored(entry), &stack, false);
        ASSERT_TRUE(harness.waitForRevision(entry, 1));
        stack.undo();
        ASSERT_TRUE(harness.waitForRevision(entry, 2));
        EXPECT_EQ(coveredCount(harness.stored(entry)), 2);

        for (const QString& path : kept)
            EXPECT_EQ(readFile(path), before.value(path)) << path.toStdString();
        EXPECT_EQ(QDir(harness.screenshotFolder()).entryList(QDir::Files | QDir::System), namesBefore)
            << "nothing is made again";
        EXPECT_EQ(readFile(outside), QByteArray("do not touch"));
        EXPECT_FALSE(engine().cleanFileTarget(harness.stored(entry)));
    }
}

// Entries that did not come from a watched folder have nothing outside the Journal to write.
TEST_F(EditsTest, OtherSourcesWriteOnlyTheJournal)
{
    const QString importedPath = harness.home() + "/Import.png";
    const QByteArray importedBytes = encode(screenshot(), "PNG");
    writeFile(importedPath, importedBytes);
    const JournalEntry imported = harness.importImages({importedPath}).entries.value(0);
    const JournalEntry demo = harness.testShot();
    const JournalEntry clip = harness.catchClipboard();
    for (const JournalEntry& entry : {imported, demo, clip}) {
        SCOPED_TRACE(rawValue(entry.source).toStdString());
        engine().restoreOriginal(entry, nullptr, false);
        ASSERT_TRUE(harness.waitForRevision(entry, 1));
        EXPECT_EQ(harness.cleanImage(entry), harness.originalImage(entry));
        EXPECT_FALSE(engine().cleanFileTarget(harness.stored(entry)));
    }
    EXPECT_EQ(readFile(importedPath), importedBytes);
}

// An undo step outlives the entry it edits: after the entry was deleted, undo finds nothing to
// change, renders and writes nothing, brings nothing back and leaves the history.
TEST_F(EditsTest, UndoAfterEntryDeletedDoesNothing)
{
    const QByteArray original = encode(screenshot(), "PNG");
    const JournalEntry entry = harness.catchFile("Shot.png", original);
    engine().restoreOriginal(entry, &stack, false);
    ASSERT_TRUE(harness.waitForRevision(entry, 1));

    QUndoStack journalWindow;
    engine().deleteEntries({entry.id}, &journalWindow);
    stack.undo();
    harness.finishRenders();
    EXPECT_EQ(stack.count(), 0);
    EXPECT_TRUE(journal().entries().isEmpty());
    EXPECT_EQ(readFile(harness.shot("Shot.png")), original);
    EXPECT_FALSE(QFileInfo::exists(journal().entryDirectory(entry.id)));

    journalWindow.undo();
    ASSERT_TRUE(journal().entry(entry.id));
    EXPECT_EQ(harness.revision(entry), 1);
    EXPECT_EQ(harness.cleanImage(entry), original);
}

// Notification actions

// "Undo" restores the original and puts it on the clipboard, also with copying clean images off;
// "Review" opens the Journal on the entry; an action for a deleted entry does nothing.
TEST_F(EditsTest, NotificationActionsReachTheEngine)
{
    engine().preferences().setCopiesCleanImage(false);
    const QByteArray original = encode(screenshot(), "PNG");
    const JournalEntry entry = harness.catchFile("Shot.png", original);
    ASSERT_TRUE(waitFor([&] { return harness.notifications->posted().size() == 1; }));
    const quint32 notification = harness.notifications->lastID();
    markClipboard();

    harness.notifications->invokeAction(notification, "restore");
    ASSERT_TRUE(harness.waitForRevision(entry, 1));
    EXPECT_EQ(readFile(harness.shot("Shot.png")), original);
    ASSERT_TRUE(waitFor([&] { return harness.clipboardData(ClipboardGuard::pngType) == original; }));
    EXPECT_FALSE(harness.clipboardData(ClipboardGuard::passwordManagerHintType).isEmpty());

    harness.notifications->invokeAction(notification, "review");
    ASSERT_TRUE(engine().windowRequest());
    EXPECT_EQ(engine().windowRequest()->window, AppWindow::journal);
    EXPECT_EQ(engine().journalSelection(), entry.id);

    engine().blackOutAll(entry, nullptr, false);
    ASSERT_TRUE(harness.waitForRevision(entry, 2));
    engine().deleteEntries({entry.id}, nullptr);
    markClipboard();
    const QByteArray file = *readFile(harness.shot("Shot.png"));
    harness.notifications->invokeAction(notification, "restore");
    harness.finishRenders();
    EXPECT_TRUE(clipboardUntouched());
    EXPECT_EQ(readFile(harness.shot("Shot.png")), file);
    EXPECT_TRUE(journal().entries().isEmpty());
}

// A clipboard catch whose clean copy did not go to the clipboard, because the user had copied
// something else meanwhile, does not claim that the clipboard holds it.
TEST_F(EditsTest, NotificationDoesNotClaimAClipboardItLeftAlone)
{
    harness.recognizer->closeGate();
    harness.clipboard->copy({{ClipboardGuard::pngType, encode(screenshot(), "PNG")}});
    ASSERT_TRUE(waitFor([&] { return harness.recognizer->waitingCount() == 1; }));
    markClipboard();
    harness.recognizer->openGate();
    ASSERT_TRUE(waitFor([&] { return harness.notifications->posted().size() == 1; }));
    EXPECT_TRUE(clipboardUntouched());
    const JournalEntry entry = journal().entries().first();
    EXPECT_EQ(harness.notifications->posted().first().body, entry.summary() + ".");
}

} // namespace
