// Style changes with their undo step, rules made from selected text, rescans, reconciling the
// Journal with its folder, and revealing an entry's file. Real stores, real inotify and real files
// in a temporary home; a scripted recognizer and a fake file manager.

#include "detection/Redactor.h"
#include "engine/ClipboardGuard.h"
#include "harness/EngineHarness.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"
#include "stores/Stats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QUndoStack>

#include <gtest/gtest.h>

using namespace EngineTest;

namespace {

const QString falcon = QStringLiteral("Project Falcon");

// The scripted screen with a third line naming a project, which no built-in rule covers.
QList<OCRLine> linesWithProject()
{
    QList<OCRLine> lines = secretLines();
    lines.append(
        OCRLine(QStringLiteral("Codename ") + falcon + QStringLiteral(" ships"), QRectF(20, 150, 560, 28)));
    return lines;
}

class RescanTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        harness.recognizer->setLines(secretLines());
        harness.makeEngine();
    }

    ShieldEngine& engine() { return harness.engine(); }
    const Journal& journal() { return engine().journal(); }
    // Takes the entry's own style away, so that it is drawn in the default one: only an index.json
    // from before styles were kept has such entries.
    void dropOwnStyle(const JournalEntry& entry)
    {
        harness.editJournalOffline([&](Journal& journal) { journal.setStyle(std::nullopt, entry.id); });
    }

    EngineHarness harness;
    QUndoStack stack;
};

RedactionStyle redStyle()
{
    RedactionStyle style;
    style.color = {0.9, 0.1, 0.1};
    return style;
}

bool isRed(const QColor& color)
{
    return color.red() > 200 && color.green() < 60 && color.blue() < 60;
}

// Styles

// Three entries, one of which has the style already: one step, two renders; undo gives the two
// their earlier style back as their own and renders them; redo applies the style to them again.
TEST_F(RescanTest, StyleChangeOnSeveralEntriesIsOneStep)
{
    const JournalEntry a = harness.testShot();
    const JournalEntry b = harness.testShot();
    const JournalEntry c = harness.testShot();
    // c has no style of its own: the default one is drawn.
    dropOwnStyle(c);
    engine().applyStyle(redStyle(), {a}, nullptr);
    ASSERT_TRUE(harness.waitForRevision(a, 1));

    engine().applyStyle(redStyle(), {a, b, c}, &stack);
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.undoText(), "Change Style");
    ASSERT_TRUE(harness.waitForRevision(b, 1));
    ASSERT_TRUE(harness.waitForRevision(c, 1));
    harness.finishRenders();
    EXPECT_EQ(harness.revision(a), 1) << "a had the style already";
    for (const JournalEntry& entry : {a, b, c}) {
        EXPECT_EQ(harness.stored(entry).style, redStyle());
        EXPECT_TRUE(isRed(harness.coverColor(entry, entry.findings.first())));
    }

    stack.undo();
    ASSERT_TRUE(harness.waitForRevision(b, 2));
    ASSERT_TRUE(harness.waitForRevision(c, 2));
    harness.finishRenders();
    EXPECT_EQ(harness.revision(a), 1);
    EXPECT_EQ(harness.stored(a).style, redStyle());
    EXPECT_EQ(harness.stored(b).style, RedactionStyle::defaultStyle());
    EXPECT_EQ(harness.stored(c).style, RedactionStyle::defaultStyle()) << "the default is now c's own style";
    EXPECT_FALSE(isRed(harness.coverColor(b, b.findings.first())));
    EXPECT_TRUE(harness.isCovered(b, b.findings.first()));
    EXPECT_EQ(stack.redoText(), "Change Style");

    stack.redo();
    ASSERT_TRUE(harness.waitForRevision(b, 3));
    ASSERT_TRUE(harness.waitForRevision(c, 3));
    harness.finishRenders();
    EXPECT_EQ(harness.revision(a), 1);
    EXPECT_TRUE(isRed(harness.coverColor(c, c.findings.first())));
}

// A style equal to what an entry is drawn in already changes nothing; entries gone from the
// Journal are skipped.
TEST_F(RescanTest, StyleThatChangesNothingPushesNothing)
{
    const JournalEntry entry = harness.testShot();
    dropOwnStyle(entry);
    const JournalEntry gone = harness.testShot();
    engine().deleteEntries({gone.id}, nullptr);

    engine().applyStyle(RedactionStyle::defaultStyle(), {entry}, &stack);
    engine().applyStyle(redStyle(), {gone}, &stack);
    engine().applyStyle(redStyle(), {}, &stack);
    harness.finishRenders();
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(harness.revision(entry), 0);
    EXPECT_FALSE(harness.stored(entry).style) << "still without a style of its own";
}

// Rules from text

TEST_F(RescanTest, RulesFromSelectedText)
{
    const auto rule = [](RuleAction action, CustomRuleKind kind, const QString& value) {
        CustomRule r;
        r.id = QUuid::createUuid();
        r.action = action;
        r.kind = kind;
        r.value = value;
        return r;
    };
    const struct
    {
        const char* name;
        QList<CustomRule> existing;
        bool blackOut; // else allow
        QString text;
        bool added;
        CustomRuleKind kind;
        QString value;
    } cases[] = {
        {"trimmed", {}, true, QString(" \t") + falcon + " \n", true, CustomRuleKind::example, falcon},
        {"two letters", {}, true, " ab ", false, {}, {}},
        {"blank", {}, false, " \n\t", false, {}, {}},
        {"one letter allowed", {}, false, "  x ", true, CustomRuleKind::exactText, "x"},
        {"id-like", {}, true, "CUS-004213", true, CustomRuleKind::example, "CUS-004213"},
        {"same example again",
         {rule(RuleAction::blackOut, CustomRuleKind::example, "CUS-004213")},
         true,
         "CUS-004213",
         false,
         {},
         {}},
        {"beside an exact-text rule",
         {rule(RuleAction::blackOut, CustomRuleKind::exactText, "CUS-004213")},
         true,
         "CUS-004213",
         true,
         CustomRuleKind::example,
         "CUS-004213"},
        {"beside an allow rule",
         {rule(RuleAction::allow, CustomRuleKind::example, "CUS-004213")},
         true,
         "CUS-004213",
         true,
         CustomRuleKind::example,
         "CUS-004213"},
        {"same allow again",
         {rule(RuleAction::allow, CustomRuleKind::exactText, "build 42")},
         false,
         "build 42",
         false,
         {},
         {}},
        {"allow beside another kind",
         {rule(RuleAction::allow, CustomRuleKind::example, "build 42")},
         false,
         "build 42",
         true,
         CustomRuleKind::exactText,
         "build 42"},
        {"allow is case-sensitive",
         {rule(RuleAction::allow, CustomRuleKind::exactText, "Build 42")},
         false,
         "build 42",
         true,
         CustomRuleKind::exactText,
         "build 42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine().preferences().setCustomRules(c.existing);
        const bool added = c.blackOut ? engine().addBlackOutRule(c.text) : engine().addAllowRule(c.text);
        EXPECT_EQ(added, c.added);
        const QList<CustomRule>& rules = engine().preferences().customRules();
        ASSERT_EQ(rules.size(), c.existing.size() + (c.added ? 1 : 0));
        if (!c.added)
            continue;
        const CustomRule& made = rules.last();
        EXPECT_EQ(made.action, c.blackOut ? RuleAction::blackOut : RuleAction::allow);
        EXPECT_EQ(made.kind, c.kind);
        EXPECT_EQ(made.value, c.value);
        EXPECT_TRUE(made.name.isEmpty());
        EXPECT_TRUE(made.pattern.isEmpty());
        EXPECT_TRUE(made.isEnabled);
        EXPECT_FALSE(made.id.isNull());
    }
    EXPECT_EQ(Preferences(harness.settingsPath()).customRules(), engine().preferences().customRules())
        << "stored with the preferences";
}

// Rescan

// A rule added from text applies to the entry at once: the rescan does not wait for the engine's
// own scanner. The findings are replaced, all covered, the revision rises by one and the screenshot
// receives the new image; nothing is counted, copied or announced.
TEST_F(RescanTest, RescanAfterNewRuleReplacesFindings)
{
    harness.recognizer->setLines(linesWithProject());
    const JournalEntry entry = harness.catchFile("Shot.png", encode(screenshot(), "PNG"));
    ASSERT_EQ(entry.findings.size(), 2);
    engine().setFindingDisabled(entry.findings.first(), true, entry, nullptr);
    ASSERT_TRUE(harness.waitForRevision(entry, 1));
    ASSERT_TRUE(waitFor([&] { return harness.notifications->posted().size() == 1; }));
    harness.clipboard->copy({{"text/plain", "mine"}});
    const QMap<QString, DayStats> days = engine().stats().days();

    ASSERT_TRUE(engine().addBlackOutRule(falcon));
    const std::optional<JournalEntry> updated = harness.rescan(entry);
    ASSERT_TRUE(updated);
    EXPECT_EQ(*updated, harness.stored(entry));
    ASSERT_EQ(updated->findings.size(), 3);
    for (const Finding& finding : updated->findings) {
        EXPECT_FALSE(finding.id == entry.findings.at(0).id || finding.id == entry.findings.at(1).id);
        EXPECT_TRUE(harness.isCovered(*updated, finding));
    }
    EXPECT_EQ(updated->disabledFindingIDs, QSet<QUuid>());
    EXPECT_EQ(updated->revision, 2);
    EXPECT_EQ(readFile(harness.shot("Shot.png")), harness.cleanImage(entry));

    settle(300);
    EXPECT_EQ(engine().catchCount(), 1);
    EXPECT_EQ(engine().stats().days(), days);
    EXPECT_EQ(harness.notifications->posted().size(), 1);
    EXPECT_EQ(harness.clipboard->items(), (Clipboard::Items{{"text/plain", "mine"}}));
}

// A rescan that finds something writes a JPEG screenshot back as JPEG.
TEST_F(RescanTest, RescanWritesTheScreenshotInItsOwnFormat)
{
    harness.recognizer->setLines(linesWithProject());
    const JournalEntry entry = harness.catchFile("Shot.jpg", encode(screenshot(), "JPEG"));
    ASSERT_TRUE(engine().addBlackOutRule(falcon));
    const std::optional<JournalEntry> updated = harness.rescan(entry);
    ASSERT_TRUE(updated);
    ASSERT_EQ(updated->findings.size(), 3);
    const QByteArray file = readFile(harness.shot("Shot.jpg")).value_or(QByteArray());
    EXPECT_EQ(imageFormat(file), "jpeg");
    EXPECT_TRUE(isPng(harness.cleanImage(entry)));
    EXPECT_TRUE(samePicture(file, harness.cleanImage(entry), 3));
}

// When the new rules find nothing the entry stays, without findings: its clean image becomes the
// original as PNG, the screenshot gets its own bytes back and a clean copy the original as PNG.
TEST_F(RescanTest, RescanFindingNothingKeepsTheEntryWithTheOriginal)
{
    const QByteArray original = encode(screenshot(), "JPEG");
    const JournalEntry entry = harness.catchFile("Shot.jpg", original);
    engine().preferences().setFileHandling(FileHandling::keepBoth);
    const JournalEntry besideCopy = harness.catchFile("Other.jpg", original);
    ASSERT_EQ(harness.stored(besideCopy).cleanCopyPath, harness.shot("Other (clean).png"));
    engine().preferences().setFileHandling(FileHandling::replace);
    harness.recognizer->setLines(harmlessLines());

    for (const JournalEntry& e : {entry, besideCopy}) {
        SCOPED_TRACE(e.displayName.toStdString());
        const std::optional<JournalEntry> updated = harness.rescan(e);
        ASSERT_TRUE(updated);
        EXPECT_TRUE(updated->findings.isEmpty());
        EXPECT_EQ(updated->revision, 1);
        EXPECT_TRUE(isPng(harness.cleanImage(e)));
        EXPECT_TRUE(samePicture(harness.cleanImage(e), original));
    }
    EXPECT_EQ(readFile(harness.shot("Shot.jpg")), original);
    EXPECT_EQ(readFile(harness.shot("Other.jpg")), original);
    EXPECT_EQ(readFile(harness.shot("Other (clean).png")), harness.cleanImage(besideCopy));
    EXPECT_EQ(journal().entries().size(), 2);
}

// A rescan that cannot read the original or whose redaction fails, or whose entry is deleted
// while it runs, stores and writes nothing.
TEST_F(RescanTest, FailedRescanChangesNothing)
{
    const JournalEntry entry = harness.catchFile("Shot.png", encode(screenshot(), "PNG"));
    const QByteArray file = *readFile(harness.shot("Shot.png"));
    const QByteArray clean = harness.cleanImage(entry);

    harness.recognizer->setFailingFor(800);
    EXPECT_FALSE(harness.rescan(entry));
    harness.recognizer->setLines(linesWithProject());
    harness.recognizer->setLines(800, linesWithProject());

    // Deleted while the redaction runs.
    QList<JournalEntry> removed;
    harness.recognizer->closeGate();
    bool done = false;
    std::optional<JournalEntry> answer;
    const int call = harness.recognizer->callCount();
    engine().rescan(entry).then(&engine(), [&](const std::optional<JournalEntry>& result) {
        answer = result;
        done = true;
    });
    ASSERT_TRUE(waitFor([&] { return harness.recognizer->waitingCount() == 1; }));
    engine().deleteEntries({entry.id}, nullptr);
    harness.recognizer->release(call);
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_FALSE(answer);
    EXPECT_EQ(readFile(harness.shot("Shot.png")), file);
    engine().restoreDeletedEntries({entry}, nullptr);
    EXPECT_EQ(harness.stored(entry), entry);
    EXPECT_EQ(harness.cleanImage(entry), clean);

    QFile::remove(journal().originalImagePath(entry.id));
    EXPECT_FALSE(harness.rescan(entry));
    EXPECT_EQ(harness.stored(entry), entry);
    EXPECT_EQ(readFile(harness.shot("Shot.png")), file);
}

// A render of the older findings that hands back after the rescan has stored its result is
// dropped: the image of the new findings stays.
TEST_F(RescanTest, RescanSupersedesRenderStillRunning)
{
    harness.recognizer->setLines(linesWithProject());
    const JournalEntry entry = harness.catchFile("Shot.png", encode(screenshot(), "PNG"));
    ASSERT_TRUE(engine().addBlackOutRule(falcon));

    // Without turning the event loop between them, the rescan's result is handed back first and
    // the render's second.
    bool done = false;
    engine().rescan(entry).then(&engine(), [&](const std::optional<JournalEntry>&) { done = true; });
    Redactor::pool().waitForDone();
    engine().setFindingDisabled(entry.findings.first(), true, entry, nullptr);
    Redactor::pool().waitForDone();
    ASSERT_TRUE(waitFor([&] { return done; }));
    harness.finishRenders();

    const JournalEntry updated = harness.stored(entry);
    ASSERT_EQ(updated.findings.size(), 3);
    EXPECT_EQ(updated.revision, 1);
    EXPECT_EQ(updated.disabledFindingIDs, QSet<QUuid>());
    EXPECT_TRUE(harness.isCovered(updated, updated.findings.last())) << "the new finding is covered";
    EXPECT_EQ(readFile(harness.shot("Shot.png")), harness.cleanImage(entry));
}

// Reconcile

// Files deleted by hand in the Journal folder: an entry without its original goes, one without its
// clean image gets it rendered again (and written back), the rest is left alone.
TEST_F(RescanTest, ReconcileAfterFilesWereDeletedByHand)
{
    const JournalEntry lost = harness.catchFile("Lost.png", encode(screenshot(), "PNG"));
    const JournalEntry bare = harness.catchFile("Bare.png", encode(screenshot(), "PNG"));
    const JournalEntry whole = harness.catchFile("Whole.png", encode(screenshot(), "PNG"));
    QFile::remove(journal().originalImagePath(lost.id));
    QFile::remove(journal().cleanImagePath(bare.id));
    QFile::remove(harness.shot("Bare.png"));
    writeFile(harness.shot("Bare.png"), "stale");

    const auto reconciled = [this] {
        const QFuture<qsizetype> removed = engine().reconcileJournal();
        EXPECT_TRUE(waitFor([&] { return removed.isFinished(); }));
        return removed.isFinished() ? removed.result() : -1;
    };
    EXPECT_EQ(reconciled(), 1);
    EXPECT_FALSE(journal().entry(lost.id));
    EXPECT_TRUE(waitFor([&] { return !QFileInfo::exists(journal().entryDirectory(lost.id)); }));
    ASSERT_TRUE(harness.waitForRevision(bare, 1));
    EXPECT_TRUE(isPng(harness.cleanImage(bare)));
    EXPECT_TRUE(harness.isCovered(bare, bare.findings.first()));
    EXPECT_EQ(readFile(harness.shot("Bare.png")), harness.cleanImage(bare));
    EXPECT_EQ(harness.revision(whole), 0);

    EXPECT_EQ(reconciled(), 0);
    harness.finishRenders();
    EXPECT_EQ(harness.revision(bare), 1);
}

// Reveal

TEST_F(RescanTest, RevealShowsTheFileOrTheCleanImage)
{
    const JournalEntry file = harness.catchFile("Shot.png", encode(screenshot(), "PNG"));
    const JournalEntry moved = harness.catchFile("Moved.png", encode(screenshot(), "PNG"));
    QFile::rename(harness.shot("Moved.png"), harness.home() + "/Moved.png");
    const QString importPath = harness.home() + "/Import.png";
    writeFile(importPath, encode(screenshot(), "PNG"));
    std::optional<ImportResult> imported;
    engine().importImages({importPath}).then(&engine(), [&](const ImportResult& result) {
        imported = result;
    });
    ASSERT_TRUE(waitFor([&] { return imported.has_value(); }));
    ASSERT_EQ(imported->entries.size(), 1);
    const JournalEntry import = imported->entries.first();
    const JournalEntry demo = harness.testShot();

    const struct
    {
        const char* name;
        JournalEntry entry;
        QString shown;
    } cases[] = {
        {"screenshot", file, harness.shot("Shot.png")},
        {"screenshot moved away", moved, journal().cleanImagePath(moved.id)},
        {"import", import, importPath},
        {"test shot", demo, journal().cleanImagePath(demo.id)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine().revealInFileManager(c.entry);
        EXPECT_EQ(harness.fileManager->shown().last(), c.shown);
    }
    QFile::remove(importPath);
    engine().revealInFileManager(import);
    EXPECT_EQ(harness.fileManager->shown().last(), journal().cleanImagePath(import.id));

    // Nothing on the desktop can show it: the engine says which file, for the windows to tell.
    QSignalSpy failed(&engine(), &ShieldEngine::fileManagerFailed);
    harness.fileManager->setFails(true);
    engine().revealInFileManager(file);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString(), harness.shot("Shot.png"));
}

} // namespace
