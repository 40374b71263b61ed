// The inspector's style section against a real engine: the summary and its "(default)" mark, the
// debounced apply (one apply and one undo step a quarter of a second after the last change, nothing
// for a change taken back), the draft following undo, "Use Default" and "Save as Default", the open
// state kept in the settings, and a pending edit that reaches its own entry when the selection
// moves during the wait.

#include "engine/ShieldEngine.h"
#include "harness/EngineHarness.h"
#include "harness/MotionSwitch.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"
#include "ui/journal/EntryStyleSection.h"
#include "ui/journal/InspectorSection.h"
#include "ui/journal/InspectorSectionHeader.h"
#include "ui/shared/StyleControls.h"

#include <QDir>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>

using namespace EngineTest;
using namespace Qt::StringLiterals;

namespace {

class EntryStyleSectionTest : public ::testing::Test
{
protected:
    EntryStyleSectionTest()
    {
        harness.makeEngine();
        harness.recognizer->setLines(secretLines());
        QDir().mkpath(harness.root() + u"/images"_s);
        QStringList paths;
        for (const QString& name : {u"first.png"_s, u"second.png"_s}) {
            paths.append(harness.root() + u"/images/"_s + name);
            writeFile(paths.last(), encode(screenshot(), "PNG"));
        }
        const ImportResult result = harness.importImages(paths);
        EXPECT_EQ(result.entries.size(), 2);
        first = result.entries.value(0);
        second = result.entries.value(1);
    }

    ~EntryStyleSectionTest() override
    {
        section.reset();
        harness.finishRenders();
    }

    ShieldEngine& engine() { return harness.engine(); }

    EntryStyleSection& open(const JournalEntry& entry)
    {
        section = std::make_unique<EntryStyleSection>(engine(), &undo, entry);
        // As the inspector does: every stored change of the shown entry comes back in.
        QObject::connect(&engine().journal(), &Journal::entriesChanged, section.get(), [this] {
            if (const auto stored = engine().journal().entry(section->entry().id))
                section->setEntry(*stored);
        });
        section->resize(360, 400);
        section->show();
        return *section;
    }

    // The style the entry's clean image is drawn in, as stored now.
    RedactionStyle storedStyle(const JournalEntry& entry) { return harness.stored(entry).effectiveStyle(); }
    bool restyled(const JournalEntry& entry) { return storedStyle(entry) != RedactionStyle::defaultStyle(); }

    QSlider* cornersSlider() { return section->controls()->findChildren<QSlider*>().value(0); }

    EngineHarness harness;
    QUndoStack undo;
    JournalEntry first;
    JournalEntry second;
    std::unique_ptr<EntryStyleSection> section;
};

} // namespace

TEST_F(EntryStyleSectionTest, AnEntryInTheDefaultStyleSaysSoAndOffersNothingToTake)
{
    EntryStyleSection& view = open(first);
    EXPECT_FALSE(view.isExpanded()) << "closed on first launch";
    EXPECT_FALSE(view.editor()->isVisible());
    EXPECT_EQ(view.summaryTitle(), u"Solid (default)"_s);
    EXPECT_EQ(view.summaryButton()->toolTip(), u"Change how this image is redacted"_s);
    EXPECT_FALSE(view.useDefaultButton()->isEnabled());
    EXPECT_FALSE(view.saveAsDefaultButton()->isEnabled());
}

TEST_F(EntryStyleSectionTest, ADragAppliesOnceAQuarterSecondAfterTheLastChangeAndUndoBringsTheDraftBack)
{
    EntryStyleSection& view = open(first);
    view.summaryButton()->click();
    ASSERT_TRUE(view.isExpanded());
    EXPECT_EQ(view.summaryButton()->toolTip(), u"Hide style options"_s);
    QSlider* corners = cornersSlider();
    ASSERT_NE(corners, nullptr);

    // Changes closer together than the delay: nothing applied on the way.
    for (const int position : {300, 400, 500, 600}) {
        corners->setValue(position);
        QTest::qWait(60);
        EXPECT_FALSE(restyled(first)) << "applied during the drag at " << position;
    }
    EXPECT_TRUE(view.hasPendingApply(first.id));
    // The summary names the entry's style, not the draft, while the change waits.
    EXPECT_EQ(view.summaryTitle(), u"Solid (default)"_s);
    EXPECT_TRUE(view.useDefaultButton()->isEnabled());

    ASSERT_TRUE(QTest::qWaitFor([&] { return restyled(first); }));
    EXPECT_DOUBLE_EQ(storedStyle(first).roundness, 0.6);
    EXPECT_EQ(undo.count(), 1);
    EXPECT_EQ(undo.undoText(), ShieldEngine::changeStyleActionName());
    EXPECT_EQ(view.summaryTitle(), u"Solid"_s);
    EXPECT_DOUBLE_EQ(view.draft().roundness, 0.6);
    QTest::qWait(EntryStyleSection::applyDelayMilliseconds + 50);
    EXPECT_EQ(undo.count(), 1) << "the stored style matches the draft: nothing more to apply";

    undo.undo();
    EXPECT_EQ(storedStyle(first), RedactionStyle::defaultStyle());
    EXPECT_EQ(view.draft(), RedactionStyle::defaultStyle());
    EXPECT_EQ(view.controls()->style(), RedactionStyle::defaultStyle());
    EXPECT_FALSE(view.hasPendingApply(first.id));
    QTest::qWait(EntryStyleSection::applyDelayMilliseconds + 50);
    EXPECT_EQ(undo.count(), 1);
    EXPECT_EQ(undo.index(), 0);
}

TEST_F(EntryStyleSectionTest, AChangeTakenBackWithinTheDelayAppliesNothing)
{
    EntryStyleSection& view = open(first);
    RedactionStyle red = view.draft();
    red.color = RedactionColor{0.9, 0.1, 0.1};
    view.editDraft(red);
    EXPECT_TRUE(view.hasPendingApply(first.id));
    view.editDraft(RedactionStyle::defaultStyle());
    EXPECT_FALSE(view.hasPendingApply(first.id));
    QTest::qWait(EntryStyleSection::applyDelayMilliseconds + 100);
    EXPECT_FALSE(restyled(first));
    EXPECT_EQ(undo.count(), 0);
}

TEST_F(EntryStyleSectionTest, APendingEditReachesItsOwnEntryWhenTheSelectionMoves)
{
    engine().applyStyle(
        [] {
            RedactionStyle blur;
            blur.kind = RedactionKind::blur;
            return blur;
        }(),
        {second}, nullptr);
    EntryStyleSection& view = open(first);
    RedactionStyle rounder = view.draft();
    rounder.roundness = 0.9;
    view.editDraft(rounder);

    // Another entry is selected while the edit waits: the draft shows that entry's style...
    view.setEntry(harness.stored(second));
    EXPECT_EQ(view.draft().kind, RedactionKind::blur);
    EXPECT_EQ(view.controls()->style().kind, RedactionKind::blur);
    EXPECT_TRUE(view.hasPendingApply(first.id));
    EXPECT_FALSE(view.hasPendingApply(second.id));

    // ...and the edit lands on the entry it was made for, with its undo step; the other is left.
    ASSERT_TRUE(QTest::qWaitFor([&] { return restyled(first); }));
    EXPECT_DOUBLE_EQ(storedStyle(first).roundness, 0.9);
    EXPECT_EQ(storedStyle(second).kind, RedactionKind::blur);
    EXPECT_EQ(storedStyle(second).roundness, RedactionStyle::defaultStyle().roundness);
    EXPECT_EQ(undo.count(), 1);
    EXPECT_EQ(view.draft().kind, RedactionKind::blur);
    QTest::qWait(EntryStyleSection::applyDelayMilliseconds + 50);
    EXPECT_EQ(undo.count(), 1) << "nothing applied to the entry shown now";
}

TEST_F(EntryStyleSectionTest, ComingBackToAnEntryWithinTheWaitShowsItsPendingEdit)
{
    EntryStyleSection& view = open(first);
    RedactionStyle rounder = view.draft();
    rounder.roundness = 0.8;
    view.editDraft(rounder);
    view.setEntry(second);
    view.setEntry(first);
    EXPECT_DOUBLE_EQ(view.draft().roundness, 0.8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return restyled(first); }));
    EXPECT_DOUBLE_EQ(storedStyle(first).roundness, 0.8);
    EXPECT_EQ(undo.count(), 1);
}

TEST_F(EntryStyleSectionTest, SaveAsDefaultAndUseDefault)
{
    EntryStyleSection& view = open(first);
    RedactionStyle mosaic = view.draft();
    mosaic.kind = RedactionKind::mosaic;
    view.editDraft(mosaic);
    view.saveAsDefaultButton()->click();
    EXPECT_EQ(engine().preferences().redactionStyle(), mosaic);
    EXPECT_FALSE(view.saveAsDefaultButton()->isEnabled());
    EXPECT_FALSE(view.useDefaultButton()->isEnabled());
    // The entry takes the draft through the apply, and then carries the mark.
    ASSERT_TRUE(QTest::qWaitFor([&] { return storedStyle(first) == mosaic; }));
    EXPECT_EQ(view.summaryTitle(), QStringLiteral("%1 (default)").arg(mosaic.displayName()));

    // "Use Default" on another entry gives it a copy of the default, which a later change of the
    // default does not reach.
    view.setEntry(second);
    EXPECT_TRUE(view.useDefaultButton()->isEnabled());
    view.useDefaultButton()->click();
    EXPECT_EQ(view.draft(), mosaic);
    ASSERT_TRUE(QTest::qWaitFor([&] { return storedStyle(second) == mosaic; }));
    engine().preferences().setRedactionStyle(RedactionStyle::defaultStyle());
    EXPECT_EQ(storedStyle(second), mosaic);
    EXPECT_EQ(view.summaryTitle(), mosaic.displayName());
    EXPECT_TRUE(view.useDefaultButton()->isEnabled());
}

TEST_F(EntryStyleSectionTest, TheOpenStateIsKeptInTheSettingsAndClosingDoesNotDropAWaitingChange)
{
    EntryStyleSection& view = open(first);
    QSettings& settings = engine().preferences().settings();
    const MotionSwitch reduced(true);
    QTest::mouseClick(view.header(), Qt::LeftButton, {}, QPoint(view.header()->width() / 3, 8));
    EXPECT_TRUE(view.isExpanded());
    EXPECT_TRUE(view.editor()->isVisible());
    EXPECT_EQ(settings.value(InspectorSection::key(InspectorSection::style)).toBool(), true);
    EXPECT_TRUE(open(second).isExpanded()) << "the next inspector opens it";

    RedactionStyle rounder = section->draft();
    rounder.roundness = 0.7;
    section->editDraft(rounder);
    section->summaryButton()->click();
    EXPECT_FALSE(section->isExpanded());
    EXPECT_EQ(settings.value(InspectorSection::key(InspectorSection::style)).toBool(), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return restyled(second); }));
    EXPECT_DOUBLE_EQ(storedStyle(second).roundness, 0.7);
}
