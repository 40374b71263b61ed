#include "fakes/LogCapture.h"
#include "harness/EngineHarness.h"
#include "stores/Journal.h"
#include "ui/journal/JournalEntriesModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringList>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace EngineTest;
using Key = JournalSortOrder::Key;

// Within the retention period, which the engine prunes to when it starts.
QDateTime at(int minutes)
{
    static const QDateTime base = QDateTime::currentDateTime().addSecs(-2 * 3600);
    return base.addSecs(minutes * 60);
}

JournalEntry makeEntry(const QString& name, int minutes, int findingCount)
{
    JournalEntry entry;
    entry.id = QUuid::createUuid();
    entry.date = at(minutes);
    entry.displayName = name;
    for (int i = 0; i < findingCount; ++i)
        entry.findings << Finding::make("test.rule", QString("Key %1").arg(i), RuleCategory::custom,
                                        QRectF(10, 10 + i * 20, 100, 12));
    entry.pixelWidth = 800;
    entry.pixelHeight = 200;
    return entry;
}

QStringList names(const JournalEntriesModel& model)
{
    QStringList result;
    for (const JournalEntry& entry : model.entries())
        result << entry.displayName;
    return result;
}

class JournalEntriesModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        harness.recognizer->setLines(secretLines());
        harness.makeEngine();
    }

    ShieldEngine& engine() { return harness.engine(); }

    // Entries written straight into the Journal, as if caught earlier.
    void seed(const QList<JournalEntry>& entries)
    {
        harness.editJournalOffline([&](Journal& journal) {
            for (const JournalEntry& entry : entries) {
                // The Journal leaves out entries whose folder is gone.
                journal.createEntryDirectory(entry.id);
                journal.insertEntry(journal.entries().size(), entry);
            }
        });
    }

    // Every test's models are checked to the end; what their testers found fails the test.
    void TearDown() override
    {
        testers.clear();
        EXPECT_EQ(modelTesterLog.warnings().toStdString(), "");
    }

    std::unique_ptr<JournalEntriesModel> makeModel()
    {
        auto model = std::make_unique<JournalEntriesModel>(engine());
        // Checks every notification of the model for consistency with what it then reports; it
        // reports what it finds as warnings of its own category, collected below.
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Warning));
        return model;
    }

    // A model kept up to date row by row shows what a model built afresh shows.
    void expectSameAsRebuilt(const JournalEntriesModel& model)
    {
        JournalEntriesModel fresh(engine());
        fresh.setSortOrder(model.sortOrder());
        fresh.setQuery(model.query());
        EXPECT_EQ(model.ids(), fresh.ids());
        EXPECT_EQ(model.entries(), fresh.entries());
    }

    EngineHarness harness;
    LogCapture modelTesterLog{QStringLiteral("qt.modeltest")};
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(JournalEntriesModelTest, TheSearchNarrowsByNameWithoutRegardToCase)
{
    seed({makeEntry("Screenshot 2024-03-01 at 09.00.png", 0, 1), makeEntry("Invoice.PNG", 1, 2),
          makeEntry("notes.jpg", 2, 1), makeEntry("Clipboard image", 3, 1), makeEntry("png tips", 4, 0)});
    auto model = makeModel();

    struct Case
    {
        const char* name;
        QString query;
        QStringList shown;
    };
    const Case cases[] = {
        {"empty: everything, newest first",
         "",
         {"png tips", "Clipboard image", "notes.jpg", "Invoice.PNG", "Screenshot 2024-03-01 at 09.00.png"}},
        {"capitals with spaces and tabs around them",
         " \tPNG  ",
         {"png tips", "Invoice.PNG", "Screenshot 2024-03-01 at 09.00.png"}},
        {"only spaces shows everything",
         "   ",
         {"png tips", "Clipboard image", "notes.jpg", "Invoice.PNG", "Screenshot 2024-03-01 at 09.00.png"}},
        {"a line break is not trimmed", "png\n", {}},
        // Trimmed as the Detectors search is: a no-break space pasted with a name included.
        {"no-break and em spaces around",
         QStringLiteral("\u00A0png\u2003"),
         {"png tips", "Invoice.PNG", "Screenshot 2024-03-01 at 09.00.png"}},
        {"inner spaces count", "at 09", {"Screenshot 2024-03-01 at 09.00.png"}},
        {"no match", "receipt", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->setQuery(c.query);
        EXPECT_EQ(model->query(), c.query);
        EXPECT_EQ(names(*model), c.shown);
        EXPECT_EQ(model->rowCount(), c.shown.size());
        EXPECT_EQ(model->journalCount(), 5);
    }
}

TEST_F(JournalEntriesModelTest, SortOrdersAndTheirTies)
{
    seed({makeEntry("Shot 10.png", 0, 2), makeEntry("alpha.png", 1, 0), makeEntry("Shot 9.png", 2, 2),
          makeEntry("Beta.png", 3, 5)});
    auto model = makeModel();

    struct Case
    {
        const char* name;
        JournalSortOrder order;
        QStringList shown;
    };
    const Case cases[] = {
        {"date, newest first",
         {Key::date, Qt::DescendingOrder},
         {"Beta.png", "Shot 9.png", "alpha.png", "Shot 10.png"}},
        {"date, oldest first",
         {Key::date, Qt::AscendingOrder},
         {"Shot 10.png", "alpha.png", "Shot 9.png", "Beta.png"}},
        {"name: letter case does not decide, numbers by value",
         {Key::displayName, Qt::AscendingOrder},
         {"alpha.png", "Beta.png", "Shot 9.png", "Shot 10.png"}},
        {"name, reversed",
         {Key::displayName, Qt::DescendingOrder},
         {"Shot 10.png", "Shot 9.png", "Beta.png", "alpha.png"}},
        {"findings, equal counts newest first",
         {Key::findingCount, Qt::AscendingOrder},
         {"alpha.png", "Shot 9.png", "Shot 10.png", "Beta.png"}},
        {"findings, reversed, equal counts still newest first",
         {Key::findingCount, Qt::DescendingOrder},
         {"Beta.png", "Shot 9.png", "Shot 10.png", "alpha.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->setSortOrder(c.order);
        EXPECT_EQ(names(*model), c.shown);
    }

    // The sort stays in force under a search.
    model->setQuery("shot");
    EXPECT_EQ(names(*model), (QStringList{"Shot 9.png", "Shot 10.png"}));
}

TEST_F(JournalEntriesModelTest, HeaderClicksSortTheColumnsThatSort)
{
    seed({makeEntry("b.png", 0, 3), makeEntry("a.png", 1, 1)});
    auto model = makeModel();
    QSignalSpy sortChanges(model.get(), &JournalEntriesModel::sortOrderChanged);

    model->sort(JournalEntriesModel::SecretsColumn, Qt::AscendingOrder);
    EXPECT_EQ(model->sortOrder(), (JournalSortOrder{Key::findingCount, Qt::AscendingOrder}));
    EXPECT_EQ(names(*model), (QStringList{"a.png", "b.png"}));
    for (int column : {int(JournalEntriesModel::ThumbnailColumn), int(JournalEntriesModel::StatusColumn),
                       int(JournalEntriesModel::SourceColumn)})
        model->sort(column, Qt::DescendingOrder);
    EXPECT_EQ(model->sortOrder(), (JournalSortOrder{Key::findingCount, Qt::AscendingOrder}));
    model->sort(JournalEntriesModel::NameColumn, Qt::DescendingOrder);
    EXPECT_EQ(names(*model), (QStringList{"b.png", "a.png"}));
    EXPECT_EQ(sortChanges.count(), 2);
    EXPECT_EQ(JournalEntriesModel::columnForSortOrder(model->sortOrder()), JournalEntriesModel::NameColumn);
}

TEST_F(JournalEntriesModelTest, ACatchIsInsertedInPlaceWithoutAReset)
{
    seed({makeEntry("Alpha.png", -30, 1), makeEntry("Mango.png", -20, 1), makeEntry("Zulu.png", -10, 1)});
    auto model = makeModel();
    model->setSortOrder({Key::displayName, Qt::AscendingOrder});
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy inserts(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy counts(model.get(), &JournalEntriesModel::journalCountChanged);

    harness.catchFile("Kiwi.png", encode(screenshot(), "PNG"));
    ASSERT_EQ(inserts.count(), 1);
    EXPECT_EQ(inserts.at(0).at(1).toInt(), 1);
    EXPECT_EQ(names(*model), (QStringList{"Alpha.png", "Kiwi.png", "Mango.png", "Zulu.png"}));
    EXPECT_EQ(counts.count(), 1);

    // A catch the search hides is counted but not shown.
    model->setQuery("a");
    resets.clear();
    inserts.clear();
    harness.catchFile("Fig.png", encode(screenshot(), "PNG"));
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_EQ(model->journalCount(), 5);
    EXPECT_EQ(counts.count(), 2);
    EXPECT_EQ(resets.count(), 0);
    expectSameAsRebuilt(*model);
}

TEST_F(JournalEntriesModelTest, DeletesAndTheirUndoFollowRowByRow)
{
    QList<JournalEntry> caught;
    for (const char* name : {"One.png", "Two.png", "Three.png", "Four.png", "Five.png"})
        caught << harness.catchFile(name, encode(screenshot(), "PNG"));
    auto model = makeModel();
    model->setSortOrder({Key::displayName, Qt::AscendingOrder});
    ASSERT_EQ(names(*model), (QStringList{"Five.png", "Four.png", "One.png", "Three.png", "Two.png"}));
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy removals(model.get(), &QAbstractItemModel::rowsRemoved);

    // Neighbours in the Journal (newest first), apart in the name order, and one in between.
    QUndoStack undo;
    engine().deleteEntries({caught.at(1).id, caught.at(2).id, caught.at(4).id}, &undo);
    EXPECT_EQ(names(*model), (QStringList{"Four.png", "One.png"}));
    EXPECT_GE(removals.count(), 2);
    EXPECT_EQ(resets.count(), 0);
    expectSameAsRebuilt(*model);

    undo.undo();
    EXPECT_EQ(names(*model), (QStringList{"Five.png", "Four.png", "One.png", "Three.png", "Two.png"}));
    expectSameAsRebuilt(*model);
    undo.redo();
    EXPECT_EQ(names(*model), (QStringList{"Four.png", "One.png"}));
    expectSameAsRebuilt(*model);
}

TEST_F(JournalEntriesModelTest, AnEditedEntryChangesInPlaceOrMovesToItsNewPlace)
{
    const JournalEntry a = harness.catchFile("A.png", encode(screenshot(), "PNG"));
    const JournalEntry b = harness.catchFile("B.png", encode(screenshot(), "PNG"));
    const JournalEntry c = harness.catchFile("C.png", encode(screenshot(), "PNG"));
    ASSERT_EQ(a.findingCount(), 2);
    auto model = makeModel();
    model->setSortOrder({Key::findingCount, Qt::DescendingOrder});
    ASSERT_EQ(names(*model), (QStringList{"C.png", "B.png", "A.png"}));
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy moves(model.get(), &QAbstractItemModel::rowsMoved);

    // Showing a finding keeps the row where it is and raises its revision once re-rendered.
    engine().setFindingDisabled(b.findings.first(), true, b, nullptr);
    ASSERT_TRUE(harness.waitForRevision(b, 1));
    const int row = model->rowOf(b.id);
    EXPECT_EQ(row, 1);
    EXPECT_GE(changes.count(), 1);
    EXPECT_EQ(model->data(model->index(row, 0), JournalEntriesModel::ActiveFindingCountRole).toInt(), 1);
    EXPECT_EQ(model->data(model->index(row, 0), JournalEntriesModel::ThumbnailKeyRole).toString(),
              b.id.toString(QUuid::WithoutBraces).toUpper() + "-1");
    EXPECT_EQ(moves.count(), 0);

    // A rescan that finds nothing moves C to the end of a most-findings-first list.
    harness.recognizer->setLines(harmlessLines());
    ASSERT_TRUE(harness.rescan(c).has_value());
    EXPECT_EQ(names(*model), (QStringList{"B.png", "A.png", "C.png"}));
    EXPECT_EQ(moves.count(), 1);
    EXPECT_EQ(resets.count(), 0);
    expectSameAsRebuilt(*model);
}

TEST_F(JournalEntriesModelTest, RolesAndTableCells)
{
    JournalEntry partly = makeEntry("Partly.png", 0, 3);
    partly.disabledFindingIDs = QSet<QUuid>{partly.findings.at(1).id};
    partly.revision = 4;
    partly.source = CaptureSource::clipboard;
    JournalEntry empty = makeEntry("Nothing.png", 1, 0);
    empty.source = CaptureSource::demo;
    seed({partly, empty});
    auto model = makeModel();
    ASSERT_EQ(names(*model), (QStringList{"Nothing.png", "Partly.png"}));

    const auto cell = [&](int row, int column, int role) {
        return model->data(model->index(row, column), role);
    };
    EXPECT_EQ(cell(1, 0, JournalEntriesModel::IdRole).toUuid(), partly.id);
    EXPECT_EQ(cell(1, 0, JournalEntriesModel::FindingCountRole).toInt(), 3);
    EXPECT_EQ(cell(1, 0, JournalEntriesModel::ActiveFindingCountRole).toInt(), 2);
    EXPECT_EQ(cell(1, 0, JournalEntriesModel::RedactionStateRole).value<RedactionState>(),
              RedactionState::partial);
    EXPECT_EQ(cell(1, 0, JournalEntriesModel::SourceRole).value<CaptureSource>(), CaptureSource::clipboard);
    EXPECT_EQ(cell(1, 0, JournalEntriesModel::RevisionRole).toLongLong(), 4);
    EXPECT_EQ(cell(1, 0, JournalEntriesModel::CleanPathRole).toString(),
              engine().journal().cleanImagePath(partly.id));
    EXPECT_EQ(cell(1, 0, JournalEntriesModel::OriginalPathRole).toString(),
              engine().journal().originalImagePath(partly.id));
    EXPECT_EQ(cell(1, 0, JournalEntriesModel::ThumbnailKeyRole).toString(),
              partly.id.toString(QUuid::WithoutBraces).toUpper() + "-4");
    EXPECT_EQ(cell(1, 0, JournalEntriesModel::EntryRole).value<JournalEntry>(), partly);
    EXPECT_EQ(cell(1, 0, JournalEntriesModel::StateSymbolRole).toString(), "shield.lefthalf.filled");
    EXPECT_EQ(cell(1, 0, JournalEntriesModel::SourceSymbolRole).toString(), "doc.on.clipboard");

    EXPECT_EQ(cell(1, JournalEntriesModel::NameColumn, Qt::DisplayRole).toString(), "Partly.png");
    EXPECT_EQ(cell(1, JournalEntriesModel::SecretsColumn, Qt::DisplayRole).toString(), partly.summary());
    // Every title, repeats included, in stored order.
    EXPECT_EQ(cell(1, JournalEntriesModel::SecretsColumn, Qt::ToolTipRole).toString(), "Key 0, Key 1, Key 2");
    EXPECT_EQ(cell(1, JournalEntriesModel::StatusColumn, Qt::DisplayRole).toString(), "Partly redacted");
    EXPECT_EQ(cell(1, JournalEntriesModel::SourceColumn, Qt::DisplayRole).toString(), "Clipboard");
    EXPECT_FALSE(cell(1, JournalEntriesModel::DateColumn, Qt::DisplayRole).toString().isEmpty());

    // No findings: fully redacted, the empty summary, no tooltip of titles.
    EXPECT_EQ(cell(0, JournalEntriesModel::StatusColumn, Qt::DisplayRole).toString(), "Redacted");
    EXPECT_EQ(cell(0, JournalEntriesModel::StatusColumn, Qt::DecorationRole).toString(),
              "checkmark.shield.fill");
    EXPECT_EQ(cell(0, JournalEntriesModel::SecretsColumn, Qt::DisplayRole).toString(), "Nothing found");
    EXPECT_TRUE(cell(0, JournalEntriesModel::SecretsColumn, Qt::ToolTipRole).toString().isEmpty());
    EXPECT_EQ(cell(0, JournalEntriesModel::SourceColumn, Qt::DisplayRole).toString(), "Test shot");
    EXPECT_EQ(cell(0, JournalEntriesModel::SourceColumn, Qt::DecorationRole).toString(), "testtube.2");

    // Cells that a narrow list cuts short tell their whole text as tooltip.
    for (const int column : {JournalEntriesModel::NameColumn, JournalEntriesModel::StatusColumn,
                             JournalEntriesModel::SourceColumn, JournalEntriesModel::DateColumn}) {
        SCOPED_TRACE(column);
        for (const int row : {0, 1}) {
            const QString text = cell(row, column, Qt::DisplayRole).toString();
            ASSERT_FALSE(text.isEmpty());
            EXPECT_EQ(cell(row, column, Qt::ToolTipRole).toString(), text);
        }
    }

    EXPECT_EQ(model->headerData(JournalEntriesModel::ThumbnailColumn, Qt::Horizontal).toString(), "");
    EXPECT_EQ(model->headerData(JournalEntriesModel::DateColumn, Qt::Horizontal).toString(), "Date");
}

TEST_F(JournalEntriesModelTest, RemovingEverythingEmptiesTheListAndItsCount)
{
    seed({makeEntry("a.png", 0, 1), makeEntry("b.png", 1, 1), makeEntry("c.png", 2, 1)});
    auto model = makeModel();
    model->setQuery("b");
    QSignalSpy counts(model.get(), &JournalEntriesModel::journalCountChanged);
    engine().removeAllEntries();
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(model->journalCount(), 0);
    EXPECT_EQ(counts.count(), 1);
    model->setQuery("");
    EXPECT_EQ(model->rowCount(), 0);
}

} // namespace
