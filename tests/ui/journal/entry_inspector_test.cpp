// The inspector of one Journal entry against a real engine: the values worked out from the entry
// (preview size, list order, highlight, the copy button's title and state), finding switches that
// re-render the clean image and write the screenshot file back with an undo step each, Select All
// and Black Out All with their undo, the hover rule, the remembered "Black out" section, the
// callbacks of the actions, one inspector kept across a selection change in the window, and pictures
// of each entry state.

#include "engine/ShieldEngine.h"
#include "harness/EngineHarness.h"
#include "harness/MotionSwitch.h"
#include "harness/WindowGrabs.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"
#include "ui/journal/EntryInspector.h"
#include "ui/journal/EntryStyleSection.h"
#include "ui/journal/FindingRow.h"
#include "ui/journal/InspectorSection.h"
#include "ui/journal/InspectorSectionHeader.h"
#include "ui/journal/JournalSelection.h"
#include "ui/journal/JournalWindow.h"
#include "ui/journal/SelectAllButton.h"
#include "ui/journal/StatusRow.h"
#include "ui/panel/ElidedLabel.h"
#include "ui/shared/CopyButton.h"
#include "ui/shared/PeekableImage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QEnterEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>

using namespace EngineTest;
using namespace Qt::StringLiterals;

namespace {

// Builds a finding where only position and title vary; the rule, category and 80 × 20 size are
// fixed. The tests tell findings apart by id, so two calls with equal arguments must still give
// two different ids.
Finding findingAt(qreal x, qreal y, const QString& title = u"Token"_s)
{
    return Finding::make(u"rule"_s, title, RuleCategory::tokens, QRectF(x, y, 80, 20));
}

// Builds an entry in memory with a fresh id, without engine, journal or image file, which is
// enough for the static functions of EntryInspector that work from the entry alone.
JournalEntry entryWith(qint64 width, qint64 height, const QList<Finding>& findings = {},
                       const QSet<QUuid>& disabled = {})
{
    JournalEntry entry;
    entry.id = QUuid::createUuid();
    entry.pixelWidth = width;
    entry.pixelHeight = height;
    entry.findings = findings;
    // The set of disabled ids is optional. With nothing disabled it stays unset instead of holding
    // an empty set, so the value tests also cover an entry without this field.
    if (!disabled.isEmpty())
        entry.disabledFindingIDs = disabled;
    return entry;
}

// Sends a made-up enter or leave event straight to the widget without moving the real pointer, so
// a test decides the order in which two rows hear of it. sendEvent delivers before it returns and
// does not take ownership, which is why the events can live on the stack.
void hover(QWidget* widget, bool inside)
{
    if (inside) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leave);
    }
}

// Fixture with a real engine whose recognizer returns two secrets for a caught screenshot. Tests
// that need other text call setLines again before they catch or rescan.
class EntryInspectorTest : public ::testing::Test
{
protected:
    EntryInspectorTest()
    {
        harness.makeEngine();
        harness.recognizer->setLines(secretLines());
    }

    // The widgets go first because they work on the engine and, for the inspector, on the undo
    // stack of this fixture.
    ~EntryInspectorTest() override
    {
        inspector.reset();
        window.reset();
        // Objects handed to deleteLater are otherwise destroyed only when an event loop gets to
        // them. Delivering these events here ends them while the engine still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ShieldEngine& engine() { return harness.engine(); }

    // A screenshot with the two secrets, caught from the watched folder: its file is written back.
    JournalEntry caught(const QString& name = u"Screenshot 1.png"_s)
    {
        return harness.catchFile(name, encode(screenshot(), "PNG"));
    }

    // Shows an inspector for the entry on the fixture's undo stack. Its two callbacks only record
    // ids, so opening and deleting have no effect of their own. A second call destroys the
    // previous inspector, which makes references and row pointers taken from it invalid.
    EntryInspector& open(const JournalEntry& entry, int width = 360)
    {
        inspector = std::make_unique<EntryInspector>(
            engine(), &undo, [this](const JournalEntry& shown) { opened.append(shown.id); },
            [this](const QSet<QUuid>& ids) { deleted.append(ids); });
        inspector->resize(width, 900);
        inspector->setEntry(entry);
        // The window hands the inspector every stored change of its entry.
        QObject::connect(&engine().journal(), &Journal::entriesChanged, inspector.get(), [this] {
            // Looks up the id the inspector shows at the time of the signal, not the one passed to
            // open(), so updates still arrive after a test calls setEntry() with another entry. If
            // the entry has left the journal, the inspector keeps the last one it was given.
            if (const auto stored = engine().journal().entry(inspector->entry().id))
                inspector->setEntry(*stored);
        });
        inspector->show();
        // EXPECT is needed here because the ASSERT macros return without a value and so do not
        // compile in a function that returns a reference.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(inspector.get()));
        return *inspector;
    }

    // The screenshot file as it is on disk now.
    QByteArray screenshotFile(const JournalEntry& entry)
    {
        // Without a target path, or when the file cannot be read, the result is an empty array,
        // which decodes to a null image in coveredInFile().
        return readFile(engine().cleanFileTarget(entry).value_or(QString())).value_or(QByteArray());
    }

    // Whether the finding is covered in the screenshot file on disk: its pixel differs from the
    // original's there.
    bool coveredInFile(const JournalEntry& entry, const Finding& finding)
    {
        const QImage file = QImage::fromData(screenshotFile(entry));
        const QImage original = QImage::fromData(harness.originalImage(entry));
        // One pixel at the centre stands for the whole finding, so this works only while the
        // finding lies inside both images and its cover has another colour than the original at
        // that point.
        const QPoint centre = finding.rect.center().toPoint();
        // The null check comes first because a null image has no pixels to read.
        return !file.isNull() && file.pixel(centre) != original.pixel(centre);
    }

    // Declared first and therefore destroyed last, so the engine outlives the undo steps and
    // widgets declared below it.
    EngineHarness harness;
    // Used by inspectors made with open(). A JournalWindow brings its own stack, so its steps
    // never show up here.
    QUndoStack undo;
    std::unique_ptr<EntryInspector> inspector;
    std::unique_ptr<JournalWindow> window;
    // Filled by the callbacks given in open(): one id for each request to open an entry, and one
    // set of ids for each request to delete.
    QList<QUuid> opened;
    QList<QSet<QUuid>> deleted;
};

} // namespace

TEST(EntryInspectorValues, PreviewHeightAndPixelSize)
{
    // The height is the entry's height divided by its width, times the column less 48 but at least
    // 100, and at most 520. For 400 × 4000 in a column of 360 that is 10 × 312 = 3120, cut to 520.
    // In a column of 120 the 72 left over is raised to 100, giving 0.5 × 100 = 50.
    const struct
    {
        qint64 width, height;
        int column;
        int expectedHeight;
    } cases[] = {
        {1000, 500, 348, 150}, // (500 / 1000) × (348 − 48)
        {400, 4000, 360, 520}, // a very tall entry is capped
        {1000, 500, 120, 50},  // narrower than 148: the width term stays at 100
        {0, 500, 360, 520},    // no width: divided by 1, capped
        {0, 0, 360, 0},        // no size at all
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EntryInspector::previewHeight(entryWith(c.width, c.height), c.column), c.expectedHeight)
            << c.width << "x" << c.height << " in " << c.column;
    }
    // The longer side decides, up to 3200: 5000 × 1200 is cut to 3200, 1200 × 800 keeps its width,
    // and 600 × 2000 takes its height.
    EXPECT_EQ(EntryInspector::previewPixelSize(entryWith(5000, 1200)), 3200);
    EXPECT_EQ(EntryInspector::previewPixelSize(entryWith(1200, 800)), 1200);
    EXPECT_EQ(EntryInspector::previewPixelSize(entryWith(600, 2000)), 2000);
}

// The key is the id in upper case without braces, then a dash and the revision. It changes with
// each revision although the entry's id stays the same, and an entry whose revision was not set
// counts as 0.
TEST(EntryInspectorValues, ImageKeyFollowsTheRevision)
{
    JournalEntry entry = entryWith(10, 10);
    const QString id = entry.id.toString(QUuid::WithoutBraces).toUpper();
    EXPECT_EQ(EntryInspector::imageKey(entry), id + u"-0"_s);
    entry.revision = 3;
    EXPECT_EQ(EntryInspector::imageKey(entry), id + u"-3"_s);
}

TEST(EntryInspectorValues, FindingsAreListedTopToBottomThenLeftToRightAndTheHighlightFollows)
{
    const Finding right = findingAt(200, 40);
    const Finding left = findingAt(10, 40);
    const Finding below = findingAt(0, 90);
    // The input order differs from the expected one, so an unsorted list fails. "below" has the
    // smallest x but must come last, which shows that y is compared first and x only breaks the
    // tie at y = 40.
    const JournalEntry entry = entryWith(800, 200, {right, below, left});
    const QList<Finding> sorted = EntryInspector::sortedFindings(entry);
    ASSERT_EQ(sorted.size(), 3);
    EXPECT_EQ(sorted[0].id, left.id);
    EXPECT_EQ(sorted[1].id, right.id);
    EXPECT_EQ(sorted[2].id, below.id);

    // Only an id that belongs to the entry gives a rectangle. No id, or one that is unknown to the
    // entry, gives no highlight instead of an empty rectangle.
    EXPECT_EQ(EntryInspector::highlight(entry, right.id), right.rect);
    EXPECT_FALSE(EntryInspector::highlight(entry, std::nullopt));
    EXPECT_FALSE(EntryInspector::highlight(entry, QUuid::createUuid())) << "a finding that left the entry";
}

TEST(EntryInspectorValues, TheFirstCopyButtonFollowsTheCoverage)
{
    // All cases share these three findings, because the disabled sets below must hold the very ids
    // that are in the entry.
    const QList<Finding> three = {findingAt(0, 0), findingAt(0, 30), findingAt(0, 60)};
    // With three findings, 0 disabled gives "Copy Redacted", 1 gives "Copy As Shown", and 3 gives
    // "Copy Redacted" again but switched off. An entry without findings has 0 of 0 disabled and
    // must still allow copying, so comparing the two counts is not enough to switch the button
    // off.
    const struct
    {
        const char* what;
        JournalEntry entry;
        QString title;
        QString help;
        bool enabled;
    } cases[] = {
        {"all covered", entryWith(10, 10, three), u"Copy Redacted"_s,
         u"Copy the image with every secret blacked out"_s, true},
        {"one of three visible", entryWith(10, 10, three, {three[1].id}), u"Copy As Shown"_s,
         u"Copy the image exactly as shown, with the secrets you left visible"_s, true},
        {"none covered", entryWith(10, 10, three, {three[0].id, three[1].id, three[2].id}),
         u"Copy Redacted"_s, u"Nothing is blacked out. Use Black Out All first."_s, false},
        {"no findings", entryWith(10, 10), u"Copy Redacted"_s,
         u"Copy the image with every secret blacked out"_s, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EntryInspector::copyTitle(c.entry), c.title) << c.what;
        EXPECT_EQ(EntryInspector::copyHelp(c.entry), c.help) << c.what;
        EXPECT_EQ(EntryInspector::canCopy(c.entry), c.enabled) << c.what;
    }
}

TEST_F(EntryInspectorTest, ShowsTheEntryAndOneSwitchPerFindingInListOrder)
{
    const JournalEntry entry = caught();
    EntryInspector& view = open(entry);
    EXPECT_EQ(view.nameLabel()->fullText(), u"Screenshot 1.png"_s);
    // The whole name as its tooltip, also when it fits.
    EXPECT_EQ(view.nameLabel()->toolTip(), u"Screenshot 1.png"_s);
    // Only the source's title and the separator are compared; the test leaves the rest of the line
    // open.
    EXPECT_TRUE(view.detailLabel()->fullText().startsWith(title(CaptureSource::file) + u" \u00B7 "_s));
    EXPECT_EQ(view.preview()->imageKey(), EntryInspector::imageKey(entry));
    EXPECT_EQ(view.preview()->cleanPath(), engine().journal().cleanImagePath(entry.id));
    // Worked out from the width the widget really has, so the check also holds if the window did
    // not get exactly the size asked for.
    EXPECT_EQ(view.preview()->height(), EntryInspector::previewHeight(entry, view.width()));
    EXPECT_EQ(view.statusRow()->headlineText(), u"All 2 secrets blacked out"_s);
    EXPECT_EQ(view.selectAllButton()->text(), u"Deselect All"_s);

    // The rows are compared with the sorted list, not with entry.findings, whose order need not be
    // the one shown.
    const QList<Finding> sorted = EntryInspector::sortedFindings(entry);
    // Stops the test here on a wrong count, since the loop reads both rows by index.
    ASSERT_EQ(view.findingRows().size(), 2);
    for (int index = 0; index < 2; ++index) {
        FindingRow* row = view.findingRows().at(index);
        EXPECT_EQ(row->finding().id, sorted[index].id);
        EXPECT_TRUE(row->isOn());
        EXPECT_EQ(row->checkBox()->accessibleName(), sorted[index].title);
    }
    EXPECT_EQ(view.copyButton()->title(), u"Copy Redacted"_s);
    EXPECT_TRUE(view.copyButton()->isEnabled());
}

// Each change to the coverage leads to one more render, so the revision counts them: click 1, undo
// 2, redo 3, second click 4. The local entry stays as it was caught and serves for its id and
// findings; the current state is read from the journal.
TEST_F(EntryInspectorTest, ASwitchShowsItsFindingInTheFileAndUndoAndRedoFollow)
{
    const JournalEntry entry = caught();
    EntryInspector& view = open(entry);
    const QByteArray coveredFile = screenshotFile(entry);
    FindingRow* row = view.findingRows().first();
    // Copied before the click. Later checks ask the view for its first row again instead of
    // relying on the old pointer, since each change hands the inspector a new entry.
    const Finding finding = row->finding();
    ASSERT_TRUE(coveredInFile(entry, finding));

    // Unchecking leaves the finding visible: stored at once, then rendered and written back.
    QTest::mouseClick(row->checkBox(), Qt::LeftButton);
    // Checked without waiting: the choice is in the journal, and the row, headline and copy title
    // follow it, before the new image has been rendered.
    EXPECT_EQ(engine().journal().entry(entry.id)->disabledFindingIDs, QSet<QUuid>{finding.id});
    EXPECT_FALSE(view.findingRows().first()->isOn());
    EXPECT_EQ(view.statusRow()->headlineText(), u"1 of 2 left visible"_s);
    EXPECT_EQ(view.copyButton()->title(), u"Copy As Shown"_s);
    // The file on disk changes only with the render, so the comparisons of its content have to
    // come after this wait.
    ASSERT_TRUE(harness.waitForRevision(entry, 1));
    EXPECT_NE(screenshotFile(entry), coveredFile);
    EXPECT_FALSE(coveredInFile(entry, finding));
    EXPECT_FALSE(harness.isCovered(harness.stored(entry), finding));
    // The preview has moved on to the key of the new revision; with the old key it would still
    // stand for the covered image.
    EXPECT_EQ(view.preview()->imageKey(), EntryInspector::imageKey(harness.stored(entry)));
    EXPECT_EQ(undo.count(), 1);
    EXPECT_EQ(undo.undoText(), ShieldEngine::showFindingActionName(finding.title));

    undo.undo();
    EXPECT_TRUE(view.findingRows().first()->isOn());
    ASSERT_TRUE(harness.waitForRevision(entry, 2));
    EXPECT_TRUE(coveredInFile(entry, finding));
    EXPECT_TRUE(samePicture(screenshotFile(entry), coveredFile));

    undo.redo();
    EXPECT_FALSE(view.findingRows().first()->isOn());
    ASSERT_TRUE(harness.waitForRevision(entry, 3));
    EXPECT_FALSE(coveredInFile(entry, finding));

    // Checking it again covers it, with its own step.
    QTest::mouseClick(view.findingRows().first()->checkBox(), Qt::LeftButton);
    EXPECT_TRUE(view.findingRows().first()->isOn());
    ASSERT_TRUE(harness.waitForRevision(entry, 4));
    EXPECT_TRUE(coveredInFile(entry, finding));
    // Undo and redo only move within the stack, so the first click still counts as one step and
    // this click adds the second.
    EXPECT_EQ(undo.count(), 2);
    EXPECT_EQ(undo.undoText(), ShieldEngine::blackOutFindingActionName(finding.title));
}

// A private key read as seven lines keeps its seven findings, but the list shows it as one secret
// with one switch, which leaves the whole block visible or covers it again, as one undo step.
TEST_F(EntryInspectorTest, AKeyBlockIsOneRowThatSwitchesTheWholeBlock)
{
    // The lines are 24 apart and 18 high: the first at y = 30, the five in the middle from 54 to
    // 150, the last at 174. Together they end at 192, so the block is 162 high and as wide as its
    // widest line, 480, which is the rectangle expected from highlight() below.
    QList<OCRLine> lines{OCRLine(u"-----BEGIN "_s + u"RSA PRIVATE KEY-----"_s, QRectF(20, 30, 420, 18))};
    for (int i = 1; i <= 5; ++i)
        lines.append(OCRLine(u"MIIEowIBAAKCAQEA7v%1Qm3Jx9pLr2Kd8fHs4TzWb6Ny0VcXa1Ue5Gi"_s.arg(i),
                             QRectF(20, 30 + 24 * i, 480, 18)));
    lines.append(OCRLine(u"-----END "_s + u"RSA PRIVATE KEY-----"_s, QRectF(20, 30 + 24 * 6, 400, 18)));
    harness.recognizer->setLines(lines);
    const JournalEntry entry = caught();
    ASSERT_EQ(entry.findings.size(), 7);
    EntryInspector& view = open(entry);
    ASSERT_EQ(view.findingRows().size(), 1);
    EXPECT_EQ(view.findingRows().first()->finding().title, u"Private key block"_s);
    // The headline counts blocks, not findings: seven findings in one block read as one secret.
    EXPECT_EQ(view.statusRow()->headlineText(), u"1 secret blacked out"_s);
    // Hovering the row marks the whole block on the preview.
    EXPECT_EQ(EntryInspector::highlight(entry, view.findingRows().first()->finding().id),
              QRectF(20, 30, 480, 24 * 6 + 18));

    QTest::mouseClick(view.findingRows().first()->checkBox(), Qt::LeftButton);
    // One click disables the ids of all seven lines. Were only some of them stored, part of the
    // key would stay covered while its switch says visible.
    EXPECT_EQ(engine().journal().entry(entry.id)->disabledFindingIDs.value_or(QSet<QUuid>()).size(), 7);
    EXPECT_FALSE(view.findingRows().first()->isOn());
    EXPECT_EQ(undo.count(), 1);
    ASSERT_TRUE(harness.waitForRevision(entry, 1));
    undo.undo();
    // The undo may leave the field unset or holding an empty set; value_or treats both as nothing
    // disabled.
    EXPECT_TRUE(engine().journal().entry(entry.id)->disabledFindingIDs.value_or(QSet<QUuid>()).isEmpty());
    EXPECT_TRUE(view.findingRows().first()->isOn());
    ASSERT_TRUE(harness.waitForRevision(entry, 2));
    UiTest::grab(view, u"inspector-key-block"_s);
}

TEST_F(EntryInspectorTest, AClickOnTheEmptyPartOfALineTogglesItOnce)
{
    const JournalEntry entry = caught();
    EntryInspector& view = open(entry);
    FindingRow* row = view.findingRows().last();
    // The point lies 20 from the right edge at half height, away from the checkbox, and the click
    // goes to the row itself. If both row and checkbox reacted, the switch would end up on again
    // with two undo steps.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 20, row->height() / 2));
    EXPECT_FALSE(view.findingRows().last()->isOn());
    EXPECT_EQ(undo.count(), 1);
    // Lets the render started by the click finish before the fixture is torn down.
    harness.finishRenders();
}

// The button has three states, each with its symbol: a check mark when everything is covered, a
// minus when some findings are visible, and an empty square when none is covered. Only the first
// offers "Deselect All"; a click in either of the others covers everything.
TEST_F(EntryInspectorTest, SelectAllCoversEverythingAndDeselectAllRestoresWithOneStepEach)
{
    const JournalEntry entry = caught();
    EntryInspector& view = open(entry);

    // Every finding covered: "Deselect All" shows them all, restoring the original, and copies it.
    EXPECT_EQ(view.selectAllButton()->symbolName(), u"checkmark.square.fill"_s);
    QTest::mouseClick(view.selectAllButton(), Qt::LeftButton);
    EXPECT_EQ(view.statusRow()->headlineText(), u"Showing the original"_s);
    EXPECT_EQ(view.selectAllButton()->text(), u"Select All"_s);
    EXPECT_EQ(view.selectAllButton()->symbolName(), u"square"_s);
    EXPECT_FALSE(view.copyButton()->isEnabled());
    // With the original already showing there is nothing to peek at.
    EXPECT_FALSE(view.preview()->canPeek());
    ASSERT_TRUE(harness.waitForRevision(entry, 1));
    // Copying finishes some time after the click, so the clipboard is polled.
    EXPECT_TRUE(waitFor([&] { return !harness.clipboardData(u"image/png"_s).isEmpty(); }));
    for (const Finding& finding : entry.findings)
        EXPECT_FALSE(coveredInFile(entry, finding));
    EXPECT_EQ(undo.count(), 1);
    EXPECT_EQ(undo.undoText(), ShieldEngine::restoreOriginalActionName());

    // One shown again by its switch, then "Select All" covers both.
    QTest::mouseClick(view.findingRows().first()->checkBox(), Qt::LeftButton);
    EXPECT_EQ(view.selectAllButton()->symbolName(), u"minus.square.fill"_s);
    QTest::mouseClick(view.selectAllButton(), Qt::LeftButton);
    EXPECT_EQ(view.statusRow()->headlineText(), u"All 2 secrets blacked out"_s);
    // Two changes were made without a wait between them, so this waits until rendering is done
    // instead of expecting a certain revision number.
    harness.finishRenders();
    for (const Finding& finding : entry.findings)
        EXPECT_TRUE(coveredInFile(harness.stored(entry), finding));
    // The three steps are restoring the original, covering the first finding, and covering all.
    // "Select All" is one step however many findings it changes.
    EXPECT_EQ(undo.count(), 3);
    EXPECT_EQ(undo.undoText(), ShieldEngine::blackOutAllActionName());

    // Going back through the three steps gives 1 of 2 visible, then the original, then all
    // covered. The redo repeats only the first step, so it ends at the original.
    undo.undo();
    EXPECT_EQ(view.statusRow()->headlineText(), u"1 of 2 left visible"_s);
    undo.undo();
    undo.undo();
    EXPECT_EQ(view.statusRow()->headlineText(), u"All 2 secrets blacked out"_s);
    undo.redo();
    EXPECT_EQ(view.statusRow()->headlineText(), u"Showing the original"_s);
    harness.finishRenders();
}

TEST_F(EntryInspectorTest, BlackOutAllInTheStatusRowCoversEverySecretAgain)
{
    const JournalEntry entry = caught();
    // No undo stack is passed, so this preparation leaves no step and the count of 1 below comes
    // from the button alone.
    engine().restoreOriginal(entry, nullptr, false);
    harness.finishRenders();
    // Opened with the stored entry because the local copy dates from before the restore and still
    // has every secret covered.
    EntryInspector& view = open(harness.stored(entry));
    QPushButton* button = view.statusRow()->blackOutAllButton();
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(view.statusRow()->headlineText(), u"All 2 secrets blacked out"_s);
    EXPECT_FALSE(view.statusRow()->blackOutAllButton()->isEnabled());
    EXPECT_EQ(undo.count(), 1);
    harness.finishRenders();
    for (const Finding& finding : entry.findings)
        EXPECT_TRUE(coveredInFile(harness.stored(entry), finding));
}

TEST_F(EntryInspectorTest, TheHoveredLineIsMarkedOnThePreviewAndALateExitKeepsTheNewOne)
{
    const JournalEntry entry = caught();
    EntryInspector& view = open(entry);
    FindingRow* first = view.findingRows().at(0);
    FindingRow* second = view.findingRows().at(1);

    hover(first, true);
    EXPECT_EQ(view.hoveredFinding(), first->finding().id);
    EXPECT_TRUE(first->isHovered());
    // The marker is placed on the thumbnail, which may still be loading at this point, so a
    // missing marker is accepted as long as there is no thumbnail.
    EXPECT_TRUE(view.preview()->highlightMarkerRect().has_value() ||
                view.preview()->shownThumbnail().isNull());

    // B's enter arrives before A's exit.
    hover(second, true);
    // The leave comes from a row that is no longer the hovered one and must not clear the mark.
    // Clearing on any leave would lose the highlight whenever the pointer moves from one row to
    // the next.
    hover(first, false);
    EXPECT_EQ(view.hoveredFinding(), second->finding().id);
    EXPECT_TRUE(second->isHovered());
    EXPECT_FALSE(first->isHovered());

    // This time the leaving row is the hovered one, so the mark goes.
    hover(second, false);
    EXPECT_FALSE(view.hoveredFinding());
    EXPECT_FALSE(view.preview()->highlightMarkerRect());
}

TEST_F(EntryInspectorTest, TheBlackOutSectionIsRememberedAndReadWithItsDefault)
{
    QSettings& settings = engine().preferences().settings();
    const QString key = InspectorSection::key(InspectorSection::findings);
    EXPECT_EQ(key, u"journal.inspector.expanded.findings"_s);
    EXPECT_EQ(InspectorSection::key(InspectorSection::style), u"journal.inspector.expanded.style"_s);

    // Only a real boolean counts as a stored choice. A text or a number falls back to the default,
    // which is open for the findings and closed for the style. The number 1 shows the difference:
    // converted to a boolean it would open the style section, but that stays closed.
    const struct
    {
        const char* what;
        QVariant stored;
        bool findings;
        bool style;
    } cases[] = {
        {"absent", QVariant(), true, false},      {"true", QVariant(true), true, true},
        {"false", QVariant(false), false, false}, {"a text", QVariant(u"open"_s), true, false},
        {"a number", QVariant(1), true, false},
    };
    for (const auto& c : cases) {
        for (const auto section : {InspectorSection::findings, InspectorSection::style}) {
            // An invalid QVariant stands for a key that does not exist, so the key is removed
            // instead of written.
            if (c.stored.isValid())
                settings.setValue(InspectorSection::key(section), c.stored);
            else
                settings.remove(InspectorSection::key(section));
        }
        EXPECT_EQ(InspectorSection::isExpanded(settings, InspectorSection::findings), c.findings) << c.what;
        EXPECT_EQ(InspectorSection::isExpanded(settings, InspectorSection::style), c.style) << c.what;
    }
    // Removes what the last case stored, so the inspector below starts from the default, with the
    // findings open.
    settings.remove(key);

    const JournalEntry entry = caught();
    EntryInspector& view = open(entry);
    EXPECT_TRUE(view.showsFindings());
    EXPECT_TRUE(view.findingsList()->isVisible());
    // A click on the empty middle of the header closes the section.
    InspectorSectionHeader* header = view.findingsHeader();
    // Held in an optional so that the reduced motion can be ended in the middle of the test,
    // before the part that needs the spring.
    std::optional<MotionSwitch> reduced(std::in_place, true);
    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(header->width() / 2, header->height() / 2));
    EXPECT_FALSE(view.showsFindings());
    EXPECT_FALSE(view.findingsList()->isVisible());
    EXPECT_EQ(settings.value(key).toBool(), false);
    // The chevron stands at 0 when closed and at 90 when open. With reduced motion it has to be
    // there right after the click.
    EXPECT_EQ(header->chevronAngle(), 0.0) << "no spring while motion is reduced";
    EXPECT_EQ(header->toggleButton()->accessibleDescription(), u"Collapsed"_s);
    EXPECT_EQ(header->toolTip(), u"Expand Black out"_s);

    // Another entry in the same inspector, and a new inspector, show it closed.
    const JournalEntry other = caught(u"Screenshot 2.png"_s);
    view.setEntry(other);
    EXPECT_FALSE(view.showsFindings());
    // This replaces the inspector, so view and header refer to a destroyed widget from here on;
    // the rest of the test goes through the inspector member.
    open(entry);
    EXPECT_FALSE(inspector->showsFindings());
    EXPECT_FALSE(inspector->findingsList()->isVisible());

    // Opening it with the spring turns the chevron on the way.
    reduced.reset();
    QTest::mouseClick(inspector->findingsHeader()->toggleButton(), Qt::LeftButton);
    EXPECT_TRUE(inspector->showsFindings());
    EXPECT_TRUE(inspector->findingsList()->isVisible());
    // Read straight after the click, while the spring is still on its way. The section itself is
    // already open, as it does not wait for the chevron.
    EXPECT_LT(inspector->findingsHeader()->chevronAngle(), 90.0);
    // Compared exactly, so the spring has to settle on 90 itself and not merely close to it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return inspector->findingsHeader()->chevronAngle() == 90.0; }));
    EXPECT_EQ(settings.value(key).toBool(), true);
}

TEST_F(EntryInspectorTest, TheActionsGoToTheEngineAndBackToTheWindow)
{
    const JournalEntry entry = caught();
    EntryInspector& view = open(entry);

    QTest::mouseClick(view.previewButton(), Qt::LeftButton);
    EXPECT_EQ(opened, QList<QUuid>{entry.id});
    EXPECT_EQ(view.previewButton()->accessibleName(), u"Preview"_s);

    QTest::mouseClick(view.deleteButton(), Qt::LeftButton);
    // One request holding a set with one id. The owner of the callback does the removing, and here
    // that only records it, so the entry must still be in the journal.
    EXPECT_EQ(deleted, QList<QSet<QUuid>>{{entry.id}});
    EXPECT_TRUE(engine().journal().entry(entry.id)) << "the inspector removes nothing itself";

    QTest::mouseClick(view.showInFolderButton(), Qt::LeftButton);
    EXPECT_EQ(harness.fileManager->shown(), QStringList{harness.shot(u"Screenshot 1.png"_s)});

    // Copy Original puts an image on the clipboard, whatever the original's bytes.
    QTest::mouseClick(view.copyOriginalButton(), Qt::LeftButton);
    // (The catch may have put the clean image there already.)
    EXPECT_TRUE(waitFor(
        [&] { return samePicture(harness.clipboardData(u"image/png"_s), harness.originalImage(entry)); }));
    EXPECT_TRUE(isPng(harness.clipboardData(u"image/png"_s)));
    EXPECT_TRUE(view.copyOriginalButton()->isCopied());
}

TEST_F(EntryInspectorTest, TheWindowKeepsOneInspectorAsTheSelectionMoves)
{
    const JournalEntry first = caught(u"Screenshot 1.png"_s);
    const JournalEntry second = caught(u"Screenshot 2.png"_s);
    window = std::make_unique<JournalWindow>(engine());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    window->selection().setSelection({first.id});
    // This pointer is used for the rest of the test, across each change of selection, so the
    // window must hide its inspector and not delete it.
    EntryInspector* view = window->entryInspector();
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->entry().id, first.id);
    // Opened by hand so that a state of the widget, not of the entry, can be seen to survive the
    // move to the second entry.
    view->styleSection()->header()->setExpanded(true, false);

    window->selection().setSelection({second.id});
    // The same object and not just an equal one: a new inspector for each selection would fail
    // here.
    EXPECT_EQ(window->entryInspector(), view);
    EXPECT_EQ(view->entry().id, second.id);
    EXPECT_TRUE(view->styleSection()->isExpanded());

    // A switch in the window's inspector takes the window's undo stack.
    QTest::mouseClick(view->findingRows().first()->checkBox(), Qt::LeftButton);
    EXPECT_EQ(window->undoStack().count(), 1);
    harness.finishRenders();

    // The inspector is for exactly one entry, so two selected entries hide it just as an empty
    // selection does.
    window->selection().setSelection({first.id, second.id});
    EXPECT_FALSE(view->isVisible());
    window->selection().setSelection({});
    EXPECT_FALSE(view->isVisible());
}

TEST_F(EntryInspectorTest, PicturesOfEachEntryState)
{
    const JournalEntry entry = caught();
    EntryInspector& view = open(entry, 360);
    // Waits until the thumbnail has loaded and the preview has stopped moving; a picture taken
    // earlier could show an empty or half-faded preview.
    auto grab = [&](const QString& name) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !view.preview()->shownThumbnail().isNull(); }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !view.preview()->isAnimating(); }));
        UiTest::grab(view, name);
    };
    grab(u"entry-inspector-covered"_s);

    QTest::mouseClick(view.findingRows().first()->checkBox(), Qt::LeftButton);
    ASSERT_TRUE(harness.waitForRevision(entry, 1));
    // Puts the highlight of the last row into the next picture. It is taken away afterwards so
    // that later pictures do not show it.
    hover(view.findingRows().last(), true);
    grab(u"entry-inspector-some-visible"_s);
    hover(view.findingRows().last(), false);

    view.styleSection()->header()->setExpanded(true, false);
    // One finding is visible at this point, so the first click selects all and gives revision 2.
    // Only the second click deselects all and brings back the original, with revision 3.
    QTest::mouseClick(view.selectAllButton(), Qt::LeftButton);
    ASSERT_TRUE(harness.waitForRevision(entry, 2));
    QTest::mouseClick(view.selectAllButton(), Qt::LeftButton);
    ASSERT_TRUE(harness.waitForRevision(entry, 3));
    grab(u"entry-inspector-original"_s);

    // A rescan that finds nothing leaves an entry without findings.
    harness.recognizer->setLines(harmlessLines());
    ASSERT_TRUE(harness.rescan(harness.stored(entry)));
    // The empty result reaches the view through the journal's change signal, so the rows are
    // polled until they are gone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.findingRows().isEmpty(); }));
    EXPECT_EQ(view.statusRow()->headlineText(), u"All 0 secrets blacked out"_s);
    grab(u"entry-inspector-no-findings"_s);

    // The column at its narrowest and at a wide width.
    harness.recognizer->setLines(secretLines());
    // The secrets are set again before this catch so that the entry has rows, and the long name
    // has to be shortened in the narrow column.
    const JournalEntry other = caught(u"A screenshot with a rather long name from 2026-05-04 10-11-12.png"_s);
    view.setEntry(other);
    view.resize(300, 900);
    grab(u"entry-inspector-narrow"_s);
    view.resize(900, 900);
    grab(u"entry-inspector-wide"_s);
}

TEST_F(EntryInspectorTest, PicturesInGerman)
{
    // Set before the inspector is built, so its texts are made in German, and kept until the end
    // of the test.
    UiTest::ScopedLanguage german(u"de"_s);
    const JournalEntry entry = caught();
    EntryInspector& view = open(entry, 300);
    QTest::mouseClick(view.findingRows().first()->checkBox(), Qt::LeftButton);
    ASSERT_TRUE(harness.waitForRevision(entry, 1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view.preview()->shownThumbnail().isNull(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view.preview()->isAnimating(); }));
    // The narrowest column: the two buttons of each action row stand one above the other.
    UiTest::grab(view, u"entry-inspector-some-visible-de"_s);

    view.styleSection()->header()->setExpanded(true, false);
    view.resize(380, 900);
    UiTest::grab(view, u"entry-inspector-style-de"_s);
    view.resize(300, 900);
    // Nothing in the narrowest column asks for more than its width: it never scrolls sideways.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        // Looks at scroll areas at any depth. A horizontal maximum above 0 means that the content
        // is wider than the visible part; hidden areas are left out as their layout may be out of
        // date. The check is repeated because the layout settles only some time after the resize.
        for (QScrollArea* scroll : view.findChildren<QScrollArea*>()) {
            if (scroll->isVisible() && scroll->horizontalScrollBar()->maximum() > 0)
                return false;
        }
        return true;
    }));
    UiTest::grab(view, u"entry-inspector-style-de-narrow"_s);
    view.resize(380, 900);
    // As one finding is still visible, this click covers everything and the next one shows the
    // original, each waiting for its own revision.
    QTest::mouseClick(view.selectAllButton(), Qt::LeftButton);
    ASSERT_TRUE(harness.waitForRevision(entry, 2));
    QTest::mouseClick(view.selectAllButton(), Qt::LeftButton);
    ASSERT_TRUE(harness.waitForRevision(entry, 3));
    UiTest::grab(view, u"entry-inspector-original-de"_s);
}
