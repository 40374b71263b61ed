// The Journal's table over the shared model: a header click sorts for both views, the selection
// follows the shared one both ways, Return and double clicks open the first selected entry, the
// context menu's targets, reveal requests, and thumbnails decoded off the GUI thread.

#include "harness/EngineHarness.h"
#include "stores/Journal.h"
#include "ui/journal/JournalEntriesModel.h"
#include "ui/journal/JournalSelection.h"
#include "ui/journal/JournalTable.h"
#include "ui/shared/ThumbnailCache.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

using namespace EngineTest;

namespace {

// The members are built in the order harness, model, selection, table, as each needs the ones
// before it. They are declared in that order too, so C++ destroys them in reverse and the table
// goes before the selection and model it was given by reference.
class JournalTableTest : public ::testing::Test
{
protected:
    JournalTableTest()
    {
        harness.makeEngine();
        // The lines are set before the import below, so the fake recognizer has its answers ready
        // when the images come in.
        harness.recognizer->setLines(secretLines());
        const QString folder = harness.root() + QStringLiteral("/images");
        QDir().mkpath(folder);
        QStringList paths;
        // The names are neither in ascending nor in descending order, so the order of import
        // cannot pass for a sort by name.
        for (const char* name : {"b.png", "a.png", "c.png"}) {
            paths.append(folder + QLatin1Char('/') + QLatin1String(name));
            writeFile(paths.last(), encode(screenshot(), "PNG"));
        }
        harness.importImages(paths);
        model = std::make_unique<JournalEntriesModel>(harness.engine());
        selection = std::make_unique<JournalSelection>(*model);
        table = std::make_unique<JournalTable>(*model, *selection);
        table->resize(900, 400);
        // Each entry the table opens is noted by id; the tests compare the length of this list
        // before and after an action to tell one opening from none or two.
        table->setOnOpen([this](const JournalEntry& entry) { opened.append(entry.id); });
        table->show();
        // An EXPECT, because GoogleTest's ASSERT macros return from the function, which a
        // constructor does not allow. A failure here is recorded, and the test body still runs.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    }

    // The cache is shared by the whole process, so a decoder set by one test would stay for the
    // next ones. An empty function takes its place. This runs before the members are destroyed,
    // while the table still exists.
    ~JournalTableTest() override { ThumbnailCache::shared().setDecoder({}); }

    // Goes by the model's present order: after a new sort the same row can give another id, so a
    // test that follows one entry has to keep its id.
    QUuid idAt(int row) const { return model->entryAt(row).id; }

    EngineHarness harness;
    std::unique_ptr<JournalEntriesModel> model;
    std::unique_ptr<JournalSelection> selection;
    std::unique_ptr<JournalTable> table;
    QList<QUuid> opened;
};

} // namespace

TEST_F(JournalTableTest, AHeaderClickSortsTheSharedModelAndOnlySortableColumnsSort)
{
    QHeaderView* header = table->horizontalHeader();
    // The click goes to the header's viewport, the widget that gets the mouse in a Qt scroll area.
    // It lands 10 pixels right of the section's left edge, clear of the boundary where a press
    // would start a resize.
    const auto clickHeader = [&](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
    };
    clickHeader(JournalEntriesModel::NameColumn);
    EXPECT_EQ(model->sortOrder().key, JournalSortOrder::Key::displayName);
    // The direction of the first click is left open: it is only noted, and the second click has to
    // give the other one.
    const Qt::SortOrder first = model->sortOrder().order;
    clickHeader(JournalEntriesModel::NameColumn);
    EXPECT_NE(model->sortOrder().order, first) << "a second click reverses the order";

    const JournalSortOrder before = model->sortOrder();
    // Qt's header can move its sort indicator on a click by itself, so an unchanged model does not
    // prove an unchanged indicator. Both are checked, the model by key and direction together.
    clickHeader(JournalEntriesModel::StatusColumn);
    EXPECT_EQ(model->sortOrder(), before);
    EXPECT_EQ(header->sortIndicatorSection(), int(JournalEntriesModel::NameColumn))
        << "the indicator stays on the column that sorts";
}

TEST_F(JournalTableTest, SelectionFollowsBothWays)
{
    // From the shared selection to the table. Rows 0 and 2 leave a gap, so a table that selected
    // the range between them would show three rows.
    selection->setSelection({idAt(0), idAt(2)});
    EXPECT_EQ(table->selectionModel()->selectedRows().size(), 2);

    // From the table to the shared selection. A plain click without modifiers replaces what was
    // selected, so the two rows above give way to row 1.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(model->index(1, JournalEntriesModel::NameColumn)).center());
    EXPECT_EQ(selection->selection(), QSet<QUuid>{idAt(1)});

    // Rows that move with a new sort keep their selection, which is kept by id.
    const QUuid selected = idAt(1);
    // The id was read before this sort, since row 1 may hold another entry afterwards. The test
    // then looks for the id in whichever row is selected now.
    model->setSortOrder({JournalSortOrder::Key::displayName, Qt::AscendingOrder});
    EXPECT_EQ(selection->selection(), QSet<QUuid>{selected});
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    // Has to stop the test on a failure: first() on an empty list is not allowed.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(model->entryAt(rows.first().row()).id, selected);
}

TEST_F(JournalTableTest, OpeningTheContextMenuLeavesTheSelection)
{
    QList<QSet<QUuid>> requests;
    // Only the targets are noted; the first argument and the position are not compared. The signal
    // is counted as well, since one right click must ask for one menu.
    QObject::connect(
        table.get(), &JournalTable::contextMenuRequested,
        [&](const auto&, const QSet<QUuid>& targets, const QPoint&) { requests.append(targets); });
    struct Case
    {
        const char* name;
        int row; // -1: the empty space below the rows
        QSet<QUuid> targets;
    };
    const Case cases[] = {
        {"a selected row: the whole selection", 1, {idAt(0), idAt(1)}},
        {"a row outside the selection: that row alone", 2, {idAt(2)}},
        {"empty space: nothing", -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, so that the check after the click measures what this click did
        // and not what an earlier case left.
        selection->setSelection({idAt(0), idAt(1)});
        requests.clear();
        // A row is hit in the middle of its name cell. For -1 the point lies 5 pixels above the
        // viewport's bottom edge, below the three rows.
        const QPoint point =
            c.row >= 0 ? table->visualRect(model->index(c.row, JournalEntriesModel::NameColumn)).center()
                       : QPoint(100, table->viewport()->height() - 5);
        // The press comes first because a Qt item view changes its selection on the press: by
        // default a right press on an unselected row would select that row alone. The menu event
        // is then sent by hand and the release last, so the selection has to hold through all
        // three.
        QTest::mousePress(table->viewport(), Qt::RightButton, {}, point);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, point, table->viewport()->mapToGlobal(point));
        QCoreApplication::sendEvent(table->viewport(), &menu);
        QTest::mouseRelease(table->viewport(), Qt::RightButton, {}, point);
        EXPECT_EQ(selection->selection(), (QSet<QUuid>{idAt(0), idAt(1)}));
        // Guards first() below. As an ASSERT it leaves the whole test, so the remaining cases do
        // not run after a failure here.
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests.first(), c.targets);
    }
}

TEST_F(JournalTableTest, ReturnAndDoubleClickOpenTheFirstSelectedInDisplayOrder)
{
    // A set has no order, so the ids say nothing about which is first. Rows 1 and 2 are selected,
    // and the entry in row 1 has to open because it is displayed higher.
    selection->setSelection({idAt(2), idAt(1)});
    QTest::keyClick(table.get(), Qt::Key_Return);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.last(), idAt(1));

    // With nothing selected, Return must not fall back to a current row or to the first one: the
    // list of opened entries stays at one.
    selection->setSelection({});
    QTest::keyClick(table.get(), Qt::Key_Return);
    EXPECT_EQ(opened.size(), 1);

    // The selection is empty here, so the entry that opens has to come from the clicks. The single
    // click must not open anything and the double click must open once, which takes the count from
    // 1 to 2.
    const QPoint third = table->visualRect(model->index(2, JournalEntriesModel::NameColumn)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, third);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, third);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.last(), idAt(2));
}

TEST_F(JournalTableTest, ContextMenuTargetsAndReveal)
{
    // The three cases of the context menu again, asked directly without events: row 1 is selected
    // and gives the whole selection, row 2 is not and gives itself, and -1 gives an empty set.
    selection->setSelection({idAt(0), idAt(1)});
    EXPECT_EQ(table->menuTargets(1), (QSet<QUuid>{idAt(0), idAt(1)}));
    EXPECT_EQ(table->menuTargets(2), QSet<QUuid>{idAt(2)});
    EXPECT_TRUE(table->menuTargets(-1).isEmpty());
    // Goes by display order like Return, whatever the order of the ids given. An id without a row
    // gives no entry, so a caller has to test the result before it reads from it.
    EXPECT_EQ(table->firstEntry({idAt(2), idAt(1)})->id, idAt(1));
    EXPECT_FALSE(table->firstEntry({QUuid::createUuid()}));

    // A reveal of an id that is no row is taken all the same.
    selection->setReveal(QUuid::createUuid());
    // Read without a turn of the event loop in between: the table takes a reveal while it is being
    // set. If an unknown id were left standing, it would still be pending here.
    EXPECT_FALSE(selection->reveal());
    selection->setReveal(idAt(2));
    EXPECT_FALSE(selection->reveal());
}

TEST_F(JournalTableTest, ThumbnailsAreDecodedOffTheGuiThreadAndMissingFilesLeaveThePlaceholder)
{
    // The first table's loads land in the cache when they finish: they finish before it is emptied.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // A picture is null until its load has finished. qWaitFor runs the event loop between its
        // tries, which lets results from other threads arrive; a plain loop here would block them.
        for (int row = 0; row < 3; ++row) {
            if (table->thumbnail(model->index(row, 0)).isNull())
                return false;
        }
        return true;
    }));
    table.reset();
    // With the pictures gone from the cache, the second table has to decode again and goes through
    // the counting decoder. Without this it could take them from memory and the test would count
    // nothing.
    ThumbnailCache::shared().clear();
    // Atomic because the decoder may run on several threads at once while the test reads the
    // counts on this one.
    std::atomic<int> onGuiThread = 0;
    std::atomic<int> decoded = 0;
    QThread* gui = QThread::currentThread();
    // Counts and then hands on to the real decoding, so the wait below ends with real pictures.
    ThumbnailCache::shared().setDecoder([&](const QString& path, int size) {
        if (QThread::currentThread() == gui)
            ++onGuiThread;
        ++decoded;
        return ThumbnailCache::decodeFile(path, size);
    });
    // Removed before the second table exists, so row 2 cannot load its picture in time. The model
    // still has the row, as only the file is gone.
    QFile::remove(harness.engine().journal().cleanImagePath(idAt(2)));
    table = std::make_unique<JournalTable>(*model, *selection);
    table->resize(900, 400);
    table->show();
    // Waits for rows 0 and 1 only; with row 2 included the wait would run into its time limit.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !table->thumbnail(model->index(0, 0)).isNull() &&
               !table->thumbnail(model->index(1, 0)).isNull();
    }));
    // At least two, for the two files that exist. Whether the missing one reaches the decoder is
    // left open.
    EXPECT_GE(decoded.load(), 2);
    EXPECT_EQ(onGuiThread.load(), 0);
    // That a picture never comes cannot be waited for, so the load of row 2 gets another 100 ms in
    // which a wrong result would show.
    QTest::qWait(100);
    EXPECT_TRUE(table->thumbnail(model->index(2, 0)).isNull());
}

TEST(JournalTableColumns, FitTheWidthWithoutScrollingSideways)
{
    // Adds up the width of each column for one available width, the total that must not exceed the
    // room.
    const auto sum = [](int available) {
        int total = 0;
        for (int column = 0; column < JournalEntriesModel::ColumnCount; ++column)
            total += JournalTable::fittedWidth(column, available);
        return total;
    };
    // The sums are taken from the table's own widths, so the cases below keep their meaning when a
    // single column's width is changed.
    int minimum = 0;
    int ideal = 0;
    for (int column = 0; column < JournalEntriesModel::ColumnCount; ++column) {
        minimum += JournalTable::minimumWidth(column);
        ideal += JournalTable::idealWidth(column);
    }
    // `ideals` expects the total to be exactly the ideal one, even with 200 pixels to spare:
    // columns do not stretch. `minimums` expects the columns after the first at their minimum.
    // With both false only the bounds are checked.
    const struct
    {
        const char* name;
        int available;
        bool ideals;
        bool minimums;
    } cases[] = {
        {"wider than the ideal widths", ideal + 200, true, false},
        {"exactly the ideal widths", ideal, true, false},
        {"between minimums and ideals", (minimum + ideal) / 2, false, false},
        {"exactly the minimums", minimum, false, true},
        // The list beside the inspector at the window's default size.
        {"narrower than the minimums", 536, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JournalTable::fittedWidth(JournalEntriesModel::ThumbnailColumn, c.available),
                  JournalTable::thumbnailColumnWidth);
        if (c.ideals) {
            EXPECT_EQ(sum(c.available), ideal);
        } else {
            // The total may fall short by what rounding down costs, less than a pixel per column.
            // For 536 it has to lie between 536 minus the number of columns and 536.
            EXPECT_LE(sum(c.available), c.available);
            EXPECT_GE(sum(c.available), c.available - JournalEntriesModel::ColumnCount);
        }
        // Starts at 1 because the first column is not part of this comparison; the thumbnail's
        // fixed width is checked above.
        for (int column = 1; column < JournalEntriesModel::ColumnCount; ++column) {
            const int width = JournalTable::fittedWidth(column, c.available);
            EXPECT_LE(width, JournalTable::idealWidth(column));
            if (c.minimums)
                EXPECT_EQ(width, JournalTable::minimumWidth(column));
            // The name keeps the most room, as its ideal width says.
            EXPECT_LE(width, JournalTable::fittedWidth(JournalEntriesModel::NameColumn, c.available));
        }
    }
}

TEST_F(JournalTableTest, EveryColumnIsInViewBesideTheInspector)
{
    for (const int width : {536, 700, 1200}) {
        SCOPED_TRACE(width);
        table->resize(width, 400);
        // Lets events posted by the resize run before the scroll bar and the sections are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
        const QHeaderView* header = table->horizontalHeader();
        // Compared with the viewport and not with the table, which is wider by its frame and any
        // vertical scroll bar.
        EXPECT_LE(header->sectionViewportPosition(JournalEntriesModel::DateColumn) +
                      header->sectionSize(JournalEntriesModel::DateColumn),
                  table->viewport()->width());
    }
}

TEST(JournalTableThumbnail, IsFittedIntoTheCellBoxAtThePixelRatio)
{
    // The numbers show a box of 52 by 32 points. 520x260 is bound by the width and shrinks to a
    // tenth, 160x320 by the height. 30x10 is enlarged, and its height of 17.3 becomes 17. 2000x1
    // would be 0.026 high and is kept at 1, since a height of 0 would make the image null. At
    // ratio 2 the box counts 104 by 64 pixels.
    const struct
    {
        QSize image;
        qreal ratio;
        QSize pixels;
    } cases[] = {
        {{520, 260}, 1.0, {52, 26}}, {{520, 260}, 2.0, {104, 52}}, {{160, 320}, 1.0, {16, 32}},
        {{30, 10}, 1.0, {52, 17}},   {{2000, 1}, 1.0, {52, 1}},
    };
    for (const auto& c : cases) {
        QImage image(c.image, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QImage fitted = JournalTable::fittedThumbnail(image, c.ratio);
        // QImage's size is in pixels, not points: at ratio 2 the 104x52 image is drawn 52x26
        // large, which needs the ratio checked next to be set on the image.
        EXPECT_EQ(fitted.size(), c.pixels) << c.image.width() << "x" << c.image.height() << " @" << c.ratio;
        EXPECT_EQ(fitted.devicePixelRatio(), c.ratio);
        // The corner has the image's own colour, so the result is the picture itself without a
        // margin around it.
        EXPECT_EQ(fitted.pixelColor(0, 0), QColor(Qt::darkCyan));
    }
    EXPECT_TRUE(JournalTable::fittedThumbnail(QImage(), 1.0).isNull());
}

TEST_F(JournalTableTest, OnlyTheRowsAroundTheScreenKeepTheirPictures)
{
    // Entries without images are enough: every painted row asks for its picture all the same.
    table.reset();
    // Taken down in reverse order of building, as the selection refers to the model and the model
    // to the engine. They are built again after the edit, from the engine the harness has then.
    selection.reset();
    model.reset();
    harness.editJournalOffline([](Journal& journal) {
        QList<JournalEntry> entries = journal.entries();
        for (int i = 0; i < 400; ++i) {
            // A copy, not a reference: append() below can move the list's storage. Each copy needs
            // an id of its own, since the selection and the pictures go by id. With the three
            // imported entries this makes 403.
            JournalEntry entry = entries.first();
            entry.id = QUuid::createUuid();
            entry.displayName = QStringLiteral("Row %1.png").arg(i);
            journal.createEntryDirectory(entry.id);
            entries.append(entry);
        }
        journal.setEntries(entries);
    });
    model = std::make_unique<JournalEntriesModel>(harness.engine());
    selection = std::make_unique<JournalSelection>(*model);
    table = std::make_unique<JournalTable>(*model, *selection);
    table->resize(900, 400);
    table->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    ASSERT_EQ(model->rowCount(), 403);
    for (int step = 0; step <= 10; ++step) {
        // Multiplied before it is divided, so step 10 gives exactly the maximum and the last rows
        // are reached too.
        table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum() * step / 10);
        // repaint() paints at once, where update() would only ask for it, so the rows at this
        // position have requested their pictures before the count is read.
        table->viewport()->repaint();
        QCoreApplication::processEvents();
        // Checked at each stop: a table that kept what it had scrolled past would still be within
        // the limit at first and go over it further down.
        EXPECT_LE(table->thumbnailCount(), table->keptThumbnails()) << "step " << step;
    }
    // Without this the test would also pass if no picture were ever counted.
    EXPECT_GT(table->thumbnailCount(), 0);
}
