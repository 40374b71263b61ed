// Style changes with their undo step, rules made from selected text, rescans, reconciling the
// Journal with its folder, and revealing an entry's file. Real stores, real inotify and real files
// in a temporary home; a scripted recognizer and a fake file manager.

#include "detection/ImageCodec.h"
#include "detection/Redactor.h"
#include "engine/ClipboardGuard.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"
#include "stores/Stats.h"
#include "support/EngineHarness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    Journal& journal() { return engine().journal(); }
    QString shot(const QString& name) const { return harness.screenshotFolder() + "/" + name; }

    JournalEntry catchFile(const QString& name, const QByteArray& bytes)
    {
        const int before = engine().catchCount();
        writeFile(shot(name), bytes);
        EXPECT_TRUE(
            waitFor([&] { return engine().catchCount() == before + 1 && engine().activeScans() == 0; }));
        return journal().entries().isEmpty() ? JournalEntry() : journal().entries().first();
    }
    JournalEntry testShot()
    {
        std::optional<TestShotResult> answer;
        engine().runTestShot(screenshot()).then(&engine(), [&](const std::optional<TestShotResult>& result) {
            answer = result;
        });
        EXPECT_TRUE(waitFor([&] { return answer.has_value(); }));
        return answer && answer->entry ? *answer->entry : JournalEntry();
    }
    std::optional<JournalEntry> rescan(const JournalEntry& entry)
    {
        bool done = false;
        std::optional<JournalEntry> updated;
        engine().rescan(entry).then(&engine(), [&](const std::optional<JournalEntry>& result) {
            updated = result;
            done = true;
        });
        EXPECT_TRUE(waitFor([&] { return done; }));
        return updated;
    }

    JournalEntry stored(const JournalEntry& entry)
    {
        return journal().entry(entry.id).value_or(JournalEntry());
    }
    qint64 revision(const JournalEntry& entry) { return stored(entry).revisionValue(); }
    bool waitForRevision(const JournalEntry& entry, qint64 value)
    {
        return waitFor([&] { return revision(entry) == value && engine().renderTaskCount() == 0; });
    }
    void finishRenders()
    {
        Redactor::pool().waitForDone();
        waitFor([&] { return engine().renderTaskCount() == 0; });
        settle(20);
    }
    QByteArray cleanPng(const JournalEntry& entry)
    {
        return readFile(journal().cleanImagePath(entry.id)).value_or(QByteArray());
    }
    QByteArray originalData(const JournalEntry& entry)
    {
        return readFile(journal().originalImagePath(entry.id)).value_or(QByteArray());
    }
    // The colour of the clean image at the centre of a finding.
    QColor coverColor(const JournalEntry& entry, const Finding& finding)
    {
        const QImage clean = ImageCodec::decode(cleanPng(entry)).value_or(QImage());
        return clean.pixelColor(finding.rect.center().toPoint());
    }
    bool isCovered(const JournalEntry& entry, const Finding& finding)
    {
        const QImage original = ImageCodec::decode(originalData(entry)).value_or(QImage());
        const QColor a = original.pixelColor(finding.rect.center().toPoint());
        const QColor b = coverColor(entry, finding);
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) > 30;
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
    const JournalEntry a = testShot();
    const JournalEntry b = testShot();
    const JournalEntry c = testShot();
    // c has no style of its own: the default one is drawn.
    journal().setStyle(std::nullopt, c.id);
    engine().applyStyle(redStyle(), {a}, nullptr);
    ASSERT_TRUE(waitForRevision(a, 1));

    engine().applyStyle(redStyle(), {a, b, c}, &stack);
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.undoText(), "Change Style");
    ASSERT_TRUE(waitForRevision(b, 1));
    ASSERT_TRUE(waitForRevision(c, 1));
    finishRenders();
    EXPECT_EQ(revision(a), 1) << "a had the style already";
    for (const JournalEntry& entry : {a, b, c}) {
        EXPECT_EQ(stored(entry).style, redStyle());
        EXPECT_TRUE(isRed(coverColor(entry, entry.findings.first())));
    }

    stack.undo();
    ASSERT_TRUE(waitForRevision(b, 2));
    ASSERT_TRUE(waitForRevision(c, 2));
    finishRenders();
    EXPECT_EQ(revision(a), 1);
    EXPECT_EQ(stored(a).style, redStyle());
    EXPECT_EQ(stored(b).style, RedactionStyle::defaultStyle());
    EXPECT_EQ(stored(c).style, RedactionStyle::defaultStyle()) << "the default is now c's own style";
    EXPECT_FALSE(isRed(coverColor(b, b.findings.first())));
    EXPECT_TRUE(isCovered(b, b.findings.first()));
    EXPECT_EQ(stack.redoText(), "Change Style");

    stack.redo();
    ASSERT_TRUE(waitForRevision(b, 3));
    ASSERT_TRUE(waitForRevision(c, 3));
    finishRenders();
    EXPECT_EQ(revision(a), 1);
    EXPECT_TRUE(isRed(coverColor(c, c.findings.first())));
}

// A style equal to what an entry is drawn in already changes nothing; entries gone from the
// Journal are skipped.
TEST_F(RescanTest, StyleThatChangesNothingPushesNothing)
{
    const JournalEntry entry = testShot();
    journal().setStyle(std::nullopt, entry.id);
    const JournalEntry gone = testShot();
    engine().deleteEntries({gone.id}, nullptr);

    engine().applyStyle(RedactionStyle::defaultStyle(), {entry}, &stack);
    engine().applyStyle(redStyle(), {gone}, &stack);
    engine().applyStyle(redStyle(), {}, &stack);
    finishRenders();
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(revision(entry), 0);
    EXPECT_FALSE(stored(entry).style) << "still without a style of its own";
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
    const JournalEntry entry = catchFile("Shot.png", encode(screenshot(), "PNG"));
    ASSERT_EQ(entry.findings.size(), 2);
    engine().setFindingDisabled(entry.findings.first(), true, entry, nullptr);
    ASSERT_TRUE(waitForRevision(entry, 1));
    ASSERT_TRUE(waitFor([&] { return harness.notifications->posted().size() == 1; }));
    harness.clipboard->copy({{"text/plain", "mine"}});
    const QMap<QString, DayStats> days = engine().stats().days();

    ASSERT_TRUE(engine().addBlackOutRule(falcon));
    const std::optional<JournalEntry> updated = rescan(entry);
    ASSERT_TRUE(updated);
    EXPECT_EQ(*updated, stored(entry));
    ASSERT_EQ(updated->findings.size(), 3);
    for (const Finding& finding : updated->findings) {
        EXPECT_FALSE(finding.id == entry.findings.at(0).id || finding.id == entry.findings.at(1).id);
        EXPECT_TRUE(isCovered(*updated, finding));
    }
    EXPECT_EQ(updated->disabledFindingIDs, QSet<QUuid>());
    EXPECT_EQ(updated->revision, 2);
    EXPECT_EQ(readFile(shot("Shot.png")), cleanPng(entry));

    settle(300);
    EXPECT_EQ(engine().catchCount(), 1);
    EXPECT_EQ(engine().stats().days(), days);
    EXPECT_EQ(harness.notifications->posted().size(), 1);
    EXPECT_EQ(harness.clipboard->items(), (Clipboard::Items{{"text/plain", "mine"}}));
}

// When the new rules find nothing the entry stays, without findings, and its clean image and the
// screenshot become the original's bytes.
TEST_F(RescanTest, RescanFindingNothingKeepsTheEntryWithTheOriginal)
{
    const QByteArray original = encode(screenshot(), "JPEG");
    const JournalEntry entry = catchFile("Shot.jpg", original);
    harness.recognizer->setLines(harmlessLines());

    const std::optional<JournalEntry> updated = rescan(entry);
    ASSERT_TRUE(updated);
    EXPECT_TRUE(updated->findings.isEmpty());
    EXPECT_EQ(updated->revision, 1);
    EXPECT_EQ(cleanPng(entry), original);
    EXPECT_EQ(readFile(shot("Shot.jpg")), original);
    EXPECT_EQ(journal().entries().size(), 1);
}

// A rescan that cannot read the original or whose redaction fails, or whose entry is deleted
// while it runs, stores and writes nothing.
TEST_F(RescanTest, FailedRescanChangesNothing)
{
    const JournalEntry entry = catchFile("Shot.png", encode(screenshot(), "PNG"));
    const QByteArray file = *readFile(shot("Shot.png"));
    const QByteArray clean = cleanPng(entry);

    harness.recognizer->setFailingFor(800);
    EXPECT_FALSE(rescan(entry));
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
    EXPECT_EQ(readFile(shot("Shot.png")), file);
    journal().restore({entry});
    EXPECT_EQ(stored(entry), entry);
    EXPECT_EQ(cleanPng(entry), clean);

    QFile::remove(journal().originalImagePath(entry.id));
    EXPECT_FALSE(rescan(entry));
    EXPECT_EQ(stored(entry), entry);
    EXPECT_EQ(readFile(shot("Shot.png")), file);
}

// A render of the older findings that hands back after the rescan has stored its result is
// dropped: the image of the new findings stays.
TEST_F(RescanTest, RescanSupersedesRenderStillRunning)
{
    harness.recognizer->setLines(linesWithProject());
    const JournalEntry entry = catchFile("Shot.png", encode(screenshot(), "PNG"));
    ASSERT_TRUE(engine().addBlackOutRule(falcon));

    // Without turning the event loop between them, the rescan's result is handed back first and
    // the render's second.
    bool done = false;
    engine().rescan(entry).then(&engine(), [&](const std::optional<JournalEntry>&) { done = true; });
    Redactor::pool().waitForDone();
    engine().setFindingDisabled(entry.findings.first(), true, entry, nullptr);
    Redactor::pool().waitForDone();
    ASSERT_TRUE(waitFor([&] { return done; }));
    finishRenders();

    const JournalEntry updated = stored(entry);
    ASSERT_EQ(updated.findings.size(), 3);
    EXPECT_EQ(updated.revision, 1);
    EXPECT_EQ(updated.disabledFindingIDs, QSet<QUuid>());
    EXPECT_TRUE(isCovered(updated, updated.findings.last())) << "the new finding is covered";
    EXPECT_EQ(readFile(shot("Shot.png")), cleanPng(entry));
}

// Reconcile

// Files deleted by hand in the Journal folder: an entry without its original goes, one without its
// clean image gets it rendered again (and written back), the rest is left alone.
TEST_F(RescanTest, ReconcileAfterFilesWereDeletedByHand)
{
    const JournalEntry lost = catchFile("Lost.png", encode(screenshot(), "PNG"));
    const JournalEntry bare = catchFile("Bare.png", encode(screenshot(), "PNG"));
    const JournalEntry whole = catchFile("Whole.png", encode(screenshot(), "PNG"));
    QFile::remove(journal().originalImagePath(lost.id));
    QFile::remove(journal().cleanImagePath(bare.id));
    QFile::remove(shot("Bare.png"));
    writeFile(shot("Bare.png"), "stale");

    EXPECT_EQ(engine().reconcileJournal(), 1);
    EXPECT_FALSE(journal().entry(lost.id));
    EXPECT_FALSE(QFileInfo::exists(journal().entryDirectory(lost.id)));
    ASSERT_TRUE(waitForRevision(bare, 1));
    EXPECT_TRUE(isPng(cleanPng(bare)));
    EXPECT_TRUE(isCovered(bare, bare.findings.first()));
    EXPECT_EQ(readFile(shot("Bare.png")), cleanPng(bare));
    EXPECT_EQ(revision(whole), 0);

    EXPECT_EQ(engine().reconcileJournal(), 0);
    finishRenders();
    EXPECT_EQ(revision(bare), 1);
}

// Reveal

TEST_F(RescanTest, RevealShowsTheFileOrTheCleanImage)
{
    const JournalEntry file = catchFile("Shot.png", encode(screenshot(), "PNG"));
    const JournalEntry moved = catchFile("Moved.png", encode(screenshot(), "PNG"));
    QFile::rename(shot("Moved.png"), harness.home() + "/Moved.png");
    const QString importPath = harness.home() + "/Import.png";
    writeFile(importPath, encode(screenshot(), "PNG"));
    std::optional<ImportResult> imported;
    engine().importImages({importPath}).then(&engine(), [&](const ImportResult& result) {
        imported = result;
    });
    ASSERT_TRUE(waitFor([&] { return imported.has_value(); }));
    ASSERT_EQ(imported->entries.size(), 1);
    const JournalEntry import = imported->entries.first();
    const JournalEntry demo = testShot();

    const struct
    {
        const char* name;
        JournalEntry entry;
        QString shown;
    } cases[] = {
        {"screenshot", file, shot("Shot.png")},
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
}

} // namespace
