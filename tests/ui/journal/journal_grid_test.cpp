/*
 * Drives the Journal's card grid through real widget events and checks layout, selection,
 * scrolling, thumbnails, animation, accessibility and looks. A test seeds entries into the Journal
 * on disk, then builds a model over the engine, a selection over the model and a grid over the
 * three of them; input goes to the grid's viewport, and results are read from the selection, the
 * grid or the recorded callbacks. Thumbnails come from a cache shared by the whole process, so the
 * fixture empties it and drops its decoder before and after each test. Decoder gates hold decoding
 * back, and a manual clock holds animations still, where a test must look at a state in between.
 */
#include "../shared/support/DecoderGate.h"
#include "harness/EngineHarness.h"
#include "harness/MotionSwitch.h"
#include "harness/WindowGrabs.h"
#include "stores/Journal.h"
#include "ui/journal/JournalCard.h"
#include "ui/journal/JournalEntriesModel.h"
#include "ui/journal/JournalEntryDrag.h"
#include "ui/journal/JournalGrid.h"
#include "ui/journal/JournalSelection.h"
#include "ui/shared/ThumbnailCache.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAnimationDriver>
#include <QDrag>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using namespace EngineTest;
using UiTest::DecoderGate;

QDateTime minutesAgo(int minutes)
{
    // Taken once, at the first call, so that the dates of all entries count from the same moment
    // and their order does not depend on how long seeding takes.
    static const QDateTime now = QDateTime::currentDateTime();
    return now.addSecs(-60 * minutes);
}

// A screenshot-like picture in its own colour, so that cards can be told apart in the grabs.
QImage picture(const QColor& colour, int width = 1280, int height = 800)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour.darker(160));
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, width, height / 12), colour.darker(220));
    // Nine light bars stand in for lines of text. The remainder varies their lengths: at a width
    // of 1280, bar 0 is 426 wide, bar 4 is 426 + 524 = 950, and bar 5 wraps round to 426 + 15 =
    // 441.
    for (int line = 0; line < 9; ++line)
        painter.fillRect(QRect(width / 14, height / 6 + line * height / 13,
                               width / 3 + (line * 131) % (width / 2), height / 40),
                         QColor(0xE8, 0xE8, 0xE8));
    painter.fillRect(QRect(width / 14, height * 5 / 6, width / 2, height / 28), Qt::black);
    return image;
}

// Animation time that moves only when the test says, so that a moment in the middle of a change
// holds still while it is looked at.
class ManualAnimationClock : public QAnimationDriver
{
public:
    // Installing replaces the driver behind Qt's animations for the whole application, so an
    // instance must live only as long as its test needs frozen time; the destructor gives the
    // clock back.
    ManualAnimationClock() { install(); }
    ~ManualAnimationClock() override { uninstall(); }
    void forward(qint64 milliseconds)
    {
        // Animations started meanwhile join the clock two turns of the event loop later (their
        // timer's, then the clock's) and take its next tick as their start.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // This tick still shows the old time and gives waiting animations their start. Without it
        // they would start at the later tick and show no progress: from 0, forward(50) ticks at 0
        // and then at 50, so a new animation has run for 50.
        advance();
        m_now += milliseconds;
        advance();
    }
    // Animations read their time from here, so none of them moves on between two calls of
    // forward(), however long the test really takes.
    qint64 elapsed() const override { return m_now; }

private:
    qint64 m_now = 0;
};

struct Seed
{
    QString name;
    int findings = 2;
    // Must not exceed findings, because seed() takes the ids of the first ones by index.
    int shown = 0; // findings left visible
    CaptureSource source = CaptureSource::file;
    QColor colour = QColor(0x2A, 0x5D, 0x8F);
    bool cleanImage = true;
    // Bytes that are no image where the clean image should be.
    bool corrupt = false;
};

// A grid whose drags are recorded instead of run, so that no nested drag loop waits for a drop.
class RecordingGrid : public JournalGrid
{
public:
    using JournalGrid::JournalGrid;
    std::optional<QUuid> draggedId;
    QList<QUrl> draggedUrls;
    int dragCount = 0;

protected:
    void execDrag(QDrag& drag) override
    {
        ++dragCount;
        // The id and the URLs are copied out while the drag is at hand, so the checks do not
        // depend on it living beyond this call.
        draggedId = JournalEntryDrag::entryId(drag.mimeData());
        draggedUrls = drag.mimeData()->urls();
    }
};

class JournalGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The cache outlives a single test, so thumbnails or a decoder left by an earlier one
        // could otherwise answer for this one.
        cache().clear();
        cache().setDecoder({});
        harness.recognizer->setLines(secretLines());
        harness.makeEngine();
    }

    void TearDown() override
    {
        // The order matters. The grid goes first, so that late results find no receiver; then the
        // gates open, since a decode held at a closed gate would keep its count above zero and the
        // wait below would time out. The decoder is replaced only after the held decodes have gone
        // through, and one more turn of the event loop has delivered what they posted.
        grid.reset();
        for (const auto& gate : gates)
            gate->open();
        for (const auto& gate : gates)
            EXPECT_TRUE(QTest::qWaitFor([&] { return gate->waiting() == 0; }));
        QTest::qWait(0);
        cache().setDecoder({});
        cache().clear();
    }

    static ThumbnailCache& cache() { return ThumbnailCache::shared(); }
    ShieldEngine& engine() { return harness.engine(); }

    // Entries written into the Journal as if caught earlier, the first one newest.
    void seed(const QList<Seed>& seeds)
    {
        harness.editJournalOffline([&](Journal& journal) {
            // Each entry is seven minutes older than the one before: 8, 15, 22 minutes ago and so
            // on. Together with the insertion at the end below, the first seed becomes row 0.
            int minutes = 1;
            for (const Seed& seed : seeds) {
                JournalEntry entry;
                entry.id = QUuid::createUuid();
                entry.date = minutesAgo(minutes += 7);
                entry.source = seed.source;
                entry.displayName = seed.name;
                // Rule titles alternate, and each finding lies 60 below the last, so the entries
                // hold findings that differ in title and place.
                for (int i = 0; i < seed.findings; ++i)
                    entry.findings << Finding::make("test.rule", i % 2 ? "Stripe Secret Key" : "GitHub Token",
                                                    RuleCategory::custom, QRectF(80, 100 + 60 * i, 600, 28));
                // The findings left visible are the first ones. The entry's set stays unassigned
                // when there are none, so an ordinary entry carries no empty set.
                QSet<QUuid> shown;
                for (int i = 0; i < seed.shown; ++i)
                    shown.insert(entry.findings.at(i).id);
                if (!shown.isEmpty())
                    entry.disabledFindingIDs = shown;
                entry.pixelWidth = 1280;
                entry.pixelHeight = 800;
                // The directory has to exist before the two image files can be written into it.
                journal.createEntryDirectory(entry.id);
                const QByteArray png = encode(picture(seed.colour), "PNG");
                writeFile(journal.originalImagePath(entry.id), png);
                if (seed.cleanImage)
                    writeFile(journal.cleanImagePath(entry.id),
                              seed.corrupt ? QByteArray("no picture") : png);
                journal.insertEntry(journal.entries().size(), entry);
            }
        });
    }

    void seedCount(int count)
    {
        QList<Seed> seeds;
        // A hue step of 37 shares no factor with 360, so colours repeat only after 360 entries;
        // entry 10 has 370 % 360 = 10, close to the first but not the same.
        for (int i = 0; i < count; ++i)
            seeds << Seed{QString("Shot %1.png").arg(i), 1, 0, CaptureSource::file,
                          QColor::fromHsv((i * 37) % 360, 140, 200)};
        seed(seeds);
    }

    // The entries model and the selection over it, for a new grid.
    void makeModel()
    {
        // Torn down from the top: the grid refers to the selection and the model, and the
        // selection to the model, so none may outlive what it was built on. Callers that make
        // several grids get a fresh, empty selection each time.
        grid.reset();
        selection.reset();
        model = std::make_unique<JournalEntriesModel>(engine());
        selection = std::make_unique<JournalSelection>(*model);
    }

    // The grid in a window of that size, shown.
    void makeGrid(QSize size = QSize(740, 560))
    {
        makeModel();
        grid = std::make_unique<RecordingGrid>(engine(), *model, *selection);
        // The callbacks only record. Nothing is opened or deleted in response, so rows keep their
        // entries while a test goes on checking them.
        grid->setOnOpen([this](const JournalEntry& entry) { opened << entry.id; });
        grid->setOnDelete([this](const QSet<QUuid>& ids) { deleted << ids; });
        grid->resize(size);
        grid->show();
        // Input and painting need a window that is really on screen; without this wait the first
        // events could come before the layout has its final size.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    }

    // Rows are positions in the model's current list. After a search or a removal the same row can
    // name another entry, so ids that must survive such a change are taken beforehand.
    QUuid id(int row) const { return model->entryAt(row).id; }
    // Card rectangles are in the coordinates of the scrolled content, while events need viewport
    // coordinates. The result holds for the current scroll position only and should be asked for
    // again after scrolling.
    QPoint centre(int row) const { return grid->toViewport(grid->cardRect(row).center()); }
    QWidget* viewport() const { return grid->viewport(); }
    QSet<QUuid> ids(std::initializer_list<int> rows) const
    {
        QSet<QUuid> result;
        for (int row : rows)
            result.insert(id(row));
        return result;
    }
    // Only cards that meet the viewport count, since those further off need not be loaded. A card
    // whose image is missing counts as finished; otherwise a wait on this would run into its
    // timeout as soon as one clean image is gone or unreadable.
    bool thumbnailsShown()
    {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QRect shown(grid->toViewport(grid->cardRect(row).topLeft()), grid->cardSize().toSize());
            if (viewport()->rect().intersects(shown) && !grid->isThumbnailShown(id(row)) &&
                !grid->isImageMissing(id(row)))
                return false;
        }
        return true;
    }

    // The order of these members is also their lifetime: destruction runs from the bottom up, so
    // the grid goes before the selection, the model and the harness it refers to.
    EngineHarness harness;
    std::unique_ptr<JournalEntriesModel> model;
    std::unique_ptr<JournalSelection> selection;
    std::unique_ptr<RecordingGrid> grid;
    QList<QUuid> opened;
    QList<QSet<QUuid>> deleted;
    // Gates are kept here as well as in the test, so that TearDown can open them even when an
    // assertion ends the test early.
    std::vector<std::shared_ptr<DecoderGate>> gates;
};

TEST_F(JournalGridTest, ColumnsAdaptToTheWidth)
{
    seedCount(7);
    // The widths lie on the steps between column counts. Of 456, 416 is left inside the padding,
    // exactly 2 * 200 + 16, so two columns fit; at 455 one is missing and a single card remains.
    // In the same way 672 leaves 632 = 3 * 200 + 2 * 16.
    struct Case
    {
        int width;
        int columns;
    };
    // 20 of padding on each side; columns of 200 to 280 with 16 between them.
    for (const Case c : {Case{240, 1}, Case{455, 1}, Case{456, 2}, Case{672, 3}, Case{1200, 5}}) {
        SCOPED_TRACE(c.width);
        grid.reset();
        // Tall enough for every row, so that no scroll bar takes width.
        makeGrid(QSize(c.width, 2400));
        // Guards the arithmetic: a frame or a scroll bar would take some of the width and shift
        // the steps.
        ASSERT_EQ(grid->viewport()->width(), c.width);
        EXPECT_EQ(grid->columnCount(), c.columns);
        const qreal width = grid->cardSize().width();
        EXPECT_GE(width, JournalGrid::minimumCardWidth);
        EXPECT_LE(width, JournalGrid::maximumCardWidth);
        // Cards 16 apart, the row centred.
        if (c.columns > 1) {
            EXPECT_DOUBLE_EQ(grid->cardRect(1).left() - grid->cardRect(0).right(),
                             JournalGrid::columnSpacing);
        }
        const qreal left = grid->cardRect(0).left();
        // Measured to the last card of the first row. Cards stop growing at their maximum width,
        // so a row can leave more than the padding free, and the rest must be split evenly between
        // the two sides.
        const qreal right = c.width - grid->cardRect(c.columns - 1).right();
        EXPECT_NEAR(left, right, 1.0);
        EXPECT_GE(left, JournalGrid::contentPadding);
        // Every listed entry has its frame; the second row starts one card and 16 below the first.
        EXPECT_EQ(grid->frames().size(), 7);
        EXPECT_DOUBLE_EQ(grid->cardRect(c.columns).top(),
                         grid->cardRect(0).bottom() + JournalGrid::rowSpacing);
    }
}

TEST_F(JournalGridTest, ClicksSelectThroughTheSelection)
{
    seedCount(8);
    makeGrid(QSize(740, 800));
    ASSERT_EQ(grid->columnCount(), 3);

    // One sequence of clicks as a person makes them; each step is checked after it.
    struct Step
    {
        const char* name;
        int row; // -1: the empty area below the last row
        Qt::KeyboardModifiers modifiers;
        std::initializer_list<int> selected;
        // Where the next Shift-click extends from. A plain or a Ctrl-click moves it to the clicked
        // card, even if that click deselects the card; Shift-clicks and clicks on the empty area
        // leave it where it was.
        int anchor;
    };
    const Step steps[] = {
        {"plain click", 1, Qt::NoModifier, {1}, 1},
        {"Shift-click extends from the anchor", 4, Qt::ShiftModifier, {1, 2, 3, 4}, 1},
        {"Ctrl-click adds", 7, Qt::ControlModifier, {1, 2, 3, 4, 7}, 7},
        {"Ctrl-click on a selected card removes it", 2, Qt::ControlModifier, {1, 3, 4, 7}, 2},
        {"Shift on the empty area keeps the selection", -1, Qt::ShiftModifier, {1, 3, 4, 7}, 2},
        {"a plain click on the empty area clears it", -1, Qt::NoModifier, {}, 2},
    };
    // Eight cards in three columns fill three rows, which end above this point; the assertion
    // below makes sure that it really hits no card.
    const QPoint empty(viewport()->width() / 2, viewport()->height() - 10);
    ASSERT_LT(grid->rowAt(empty), 0);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        QTest::mouseClick(viewport(), Qt::LeftButton, step.modifiers,
                          step.row < 0 ? empty : centre(step.row));
        EXPECT_EQ(selection->selection(), ids(step.selected));
        EXPECT_EQ(selection->anchor(), id(step.anchor));
        EXPECT_TRUE(grid->hasFocus());
    }
    // Clicks never ask for a scroll, and the gap between two cards is background.
    EXPECT_FALSE(selection->reveal().has_value());
    // Eight to the right of the first card is the middle of the gap of 16, as far as possible from
    // both neighbours.
    const QRectF first = grid->cardRect(0);
    EXPECT_LT(grid->rowAt(grid->toViewport(QPointF(first.right() + 8, first.center().y()))), 0);
}

TEST_F(JournalGridTest, ABandDraggedOnTheEmptyAreaSelectsTheCardsItTouches)
{
    seedCount(8);
    makeGrid();
    selection->setSelection(ids({7}));

    // From the padding above the first card down into the second card of the second row.
    const QPoint start = grid->toViewport(QPointF(5, 5));
    // With three columns, row 4 is the middle card of the second line. The band therefore reaches
    // cards 0 and 1 above and 3 and 4 below, and stays clear of the third column.
    const QPoint end = centre(4);
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(viewport(), start + QPoint(2, 0));
    EXPECT_FALSE(grid->gridState().band.has_value()) << "a move under 3 points is no band";
    QTest::mouseMove(viewport(), end);
    ASSERT_TRUE(grid->gridState().band.has_value());
    // Checked before the release: the selection follows the band as it is dragged, and the card
    // selected earlier drops out because no modifier was held.
    EXPECT_EQ(selection->selection(), ids({0, 1, 3, 4}));
    UiTest::grab(*grid, "journal-grid-band");
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, end);
    EXPECT_FALSE(grid->gridState().band.has_value());
    EXPECT_EQ(selection->selection(), ids({0, 1, 3, 4}));

    // With Ctrl as the band starts, the hits are added to what was selected.
    selection->setSelection(ids({7}));
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::ControlModifier, start);
    // QTest::mouseMove takes no modifiers, so this move is built by hand, with the left button
    // held down and Ctrl pressed.
    QMouseEvent move(QEvent::MouseMove, end, viewport()->mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                     Qt::ControlModifier);
    QApplication::sendEvent(viewport(), &move);
    EXPECT_EQ(selection->selection(), ids({0, 1, 3, 4, 7}));
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::ControlModifier, end);

    // A press on the background released within 3 points is a background click.
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(viewport(), start + QPoint(1, 1));
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, start + QPoint(1, 1));
    EXPECT_TRUE(selection->selection().isEmpty());
}

TEST_F(JournalGridTest, ArrowKeysMoveAndRevealTheCard)
{
    seedCount(30);
    makeGrid(QSize(740, 420));
    ASSERT_EQ(grid->columnCount(), 3);
    QScrollBar* bar = grid->verticalScrollBar();
    ASSERT_EQ(bar->value(), 0);

    QTest::keyClick(grid.get(), Qt::Key_Right);
    EXPECT_EQ(selection->selection(), ids({0})) << "nothing selected: the first card";
    QTest::keyClick(grid.get(), Qt::Key_Right);
    QTest::keyClick(grid.get(), Qt::Key_Down);
    // Right leads from card 0 to card 1, and Down adds one line of three: 1 + 3 = 4.
    EXPECT_EQ(selection->selection(), ids({4}));
    QTest::keyClick(grid.get(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selection->selection(), ids({4, 5, 6, 7}));
    EXPECT_EQ(selection->anchor(), id(4));

    // Far down: the card is scrolled into view on the next turn, with as little scrolling as shows it.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(grid.get(), Qt::Key_Down);
    // Plain Down goes on from card 7, where the Shift step ended, and not from the anchor at 4: 7
    // + 6 * 3 = 25. Counting from the anchor would have given 22.
    EXPECT_EQ(selection->selection(), ids({25}));
    EXPECT_FALSE(selection->reveal().has_value()) << "the grid takes the request at once";
    // Both conditions are needed, because isScrolling() is false before the scroll has begun, too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !grid->isScrolling() && bar->value() > 0; }));
    const QRectF card = grid->cardRect(25);
    EXPECT_LE(card.bottom(), bar->value() + viewport()->height());
    EXPECT_GE(card.top(), bar->value());
    // The scroll bar holds whole numbers while card edges can be fractions, hence the tolerance of
    // one.
    EXPECT_NEAR(card.bottom(), bar->value() + viewport()->height(), 1.0);
}

TEST_F(JournalGridTest, ARevealScrollsWithASpringUnlessMotionIsReduced)
{
    seedCount(30);
    for (const bool reduced : {true, false}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        // Set before the grid is built and in force for the whole round; its destructor ends it
        // before the next round begins.
        MotionSwitch motion(reduced);
        makeGrid(QSize(740, 420));
        QScrollBar* bar = grid->verticalScrollBar();
        ASSERT_EQ(bar->value(), 0);
        bool scrollSetOff = false;
        int valueWhenSetOff = -1;
        // The signal marks the moment the scroll is set off. The position is stored right there,
        // because by the time the wait below returns an animated scroll could have moved on.
        QObject::connect(grid.get(), &JournalGrid::revealed, grid.get(), [&] {
            scrollSetOff = true;
            valueWhenSetOff = bar->value();
        });
        selection->setReveal(id(25));
        ASSERT_TRUE(QTest::qWaitFor([&] { return scrollSetOff; }));
        const QRectF card = grid->cardRect(25);
        // Rounded up so that the card's last fraction of a pixel is in view as well: a bottom edge
        // at 1500.4 in a viewport 420 high needs 1081, not 1080.
        const int target = int(std::ceil(card.bottom() - viewport()->height()));
        if (reduced) {
            EXPECT_EQ(valueWhenSetOff, target);
            EXPECT_FALSE(grid->isScrolling());
        } else {
            EXPECT_LT(valueWhenSetOff, target) << "landed without animating";
            ASSERT_TRUE(QTest::qWaitFor([&] { return !grid->isScrolling(); }));
            EXPECT_EQ(bar->value(), target);
        }
    }
}

TEST_F(JournalGridTest, ARevealRequestScrollsWhenTheGridIsShown)
{
    seedCount(30);
    // The parts are put together by hand here, since makeGrid() shows the grid at once and the
    // request has to be pending before that.
    makeModel();
    selection->setReveal(model->entryAt(28).id);
    grid = std::make_unique<RecordingGrid>(engine(), *model, *selection);
    grid->resize(740, 420);
    EXPECT_TRUE(selection->reveal().has_value()) << "taken only when shown";
    grid->show();
    EXPECT_FALSE(selection->reveal().has_value());
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->verticalScrollBar()->value() > 0; }));
    EXPECT_FALSE(grid->isScrolling()) << "no animation when the grid is shown";
    // Row 28 is in the last of the ten lines (27 to 29), so showing it takes the scroll bar to its
    // end.
    EXPECT_EQ(grid->verticalScrollBar()->value(), grid->verticalScrollBar()->maximum());

    // A request for an entry that is not listed is cleared all the same.
    selection->setReveal(QUuid::createUuid());
    EXPECT_FALSE(selection->reveal().has_value());
}

TEST_F(JournalGridTest, OpenAndDeleteGoToTheOwner)
{
    seedCount(5);
    makeGrid();

    // As a double click arrives: a click, then the second press as a double click, then its release.
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, centre(2));
    QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier, centre(2));
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, centre(2));
    // Exactly one entry: the single click that begins the sequence selects the card but does not
    // open it.
    EXPECT_EQ(opened, QList<QUuid>{id(2)});
    EXPECT_EQ(selection->selection(), ids({2}));

    // Return and Space open the anchor's entry when it is selected, else the first selected one.
    selection->setSelection(ids({1, 3, 4}));
    selection->setAnchor(id(3));
    QTest::keyClick(grid.get(), Qt::Key_Return);
    // Row 0 is not among the selected 1, 3 and 4, so Space falls back to the first of these, row
    // 1.
    selection->setAnchor(id(0));
    QTest::keyClick(grid.get(), Qt::Key_Space);
    EXPECT_EQ(opened, (QList<QUuid>{id(2), id(3), id(1)}));

    QTest::keyClick(grid.get(), Qt::Key_Delete);
    // One call with the whole set, not one call for each card, so the owner can treat the deletion
    // as a single step.
    ASSERT_EQ(deleted.size(), 1);
    EXPECT_EQ(deleted.first(), ids({1, 3, 4}));

    // With nothing selected the keys are left to the window.
    selection->setSelection({});
    // Built by hand because the accepted flag is the result here: a key event that the grid leaves
    // unaccepted can travel on to its parent, and QTest::keyClick would not show the flag.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(grid.get(), &space);
    EXPECT_FALSE(space.isAccepted());
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(grid.get(), &del);
    EXPECT_FALSE(del.isAccepted());
    EXPECT_EQ(opened.size(), 3);
    EXPECT_EQ(deleted.size(), 1);
}

TEST_F(JournalGridTest, TheContextMenuActsOnTheSelectionOrTheCard)
{
    seedCount(5);
    makeGrid();
    std::optional<QUuid> menuEntry;
    QSet<QUuid> menuTargets;
    grid->setContextMenuHandler([&](QMenu&, const JournalEntry& entry, const QSet<QUuid>& targets) {
        menuEntry = entry.id;
        menuTargets = targets;
    });
    selection->setSelection(ids({1, 2}));

    const auto openMenu = [&](int row) {
        // A right click that QTest sends to a widget raises no context menu event, so the event is
        // sent directly, with the local and the global position it would have.
        QContextMenuEvent event(QContextMenuEvent::Mouse, centre(row), viewport()->mapToGlobal(centre(row)));
        QApplication::sendEvent(viewport(), &event);
    };
    openMenu(2);
    EXPECT_EQ(menuEntry, id(2));
    // Card 2 belongs to the selection, so the menu is for both selected cards; card 4 below does
    // not, so its menu is for that card alone.
    EXPECT_EQ(menuTargets, ids({1, 2}));
    openMenu(4);
    EXPECT_EQ(menuEntry, id(4));
    EXPECT_EQ(menuTargets, ids({4}));
    EXPECT_EQ(selection->selection(), ids({1, 2})) << "opening the menu does not change the selection";
}

TEST_F(JournalGridTest, DraggingACardCarriesOnlyThatCard)
{
    // The second entry leaves one of its three findings visible, which is why its exported copy is
    // named as partly redacted.
    seed({{"First.png"}, {"Second.png", 3, 1}, {"Third.png"}});
    makeGrid();
    selection->setSelection(ids({0, 1, 2}));

    QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, centre(1));
    // Four beyond the platform's threshold; a shorter move would still count as part of a click.
    QTest::mouseMove(viewport(), centre(1) + QPoint(QApplication::startDragDistance() + 4, 0));
    ASSERT_EQ(grid->dragCount, 1);
    EXPECT_EQ(grid->draggedId, id(1));
    ASSERT_EQ(grid->draggedUrls.size(), 1);
    EXPECT_EQ(QFileInfo(grid->draggedUrls.first().toLocalFile()).fileName(), "Second (partly redacted).png");
    EXPECT_EQ(selection->selection(), ids({0, 1, 2}));
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, centre(1));
    // A plain click would have reduced the selection to the dragged card, so the three selected
    // rows show that the release was not taken for one.
    EXPECT_EQ(selection->selection(), ids({0, 1, 2})) << "the end of a drag is no click";
    EXPECT_EQ(grid->dragCount, 1);
}

TEST_F(JournalGridTest, ThumbnailsLoadOffTheGuiThreadAndFollowTheRevision)
{
    seed({{"One.png", 2},
          {"Missing.png", 1, 0, CaptureSource::clipboard, Qt::red, false},
          {"Three.png"},
          {"Corrupt.png", 1, 0, CaptureSource::file, Qt::red, true, true}});
    auto gate = DecoderGate::make();
    // Handed to the fixture before the first assertion that could fail, so that a decode held by
    // the gate is let go in TearDown in any case.
    gates.push_back(gate);
    cache().setDecoder(gate->decoder());
    makeGrid();

    // Placeholders while decoding; the grid stays responsive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->waiting() > 0; }));
    EXPECT_TRUE(grid->thumbnail(id(0)).isNull());
    // Sent while decoding is held back: if the grid waited for its thumbnails on this thread, the
    // click could not be handled.
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, centre(0));
    EXPECT_EQ(selection->selection(), ids({0}));
    gate->open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return thumbnailsShown(); }));
    EXPECT_FALSE(gate->ranOnGuiThread());
    EXPECT_LE(ThumbnailCache::thumbnailSize(grid->thumbnail(id(0))), JournalGrid::thumbnailPixelSize);
    // Clean images that are gone or unreadable show the placeholder with its mark, and nothing breaks.
    for (int row : {1, 3}) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return grid->isImageMissing(id(row)); }));
        EXPECT_TRUE(grid->thumbnail(id(row)).isNull());
    }
    EXPECT_FALSE(grid->isImageMissing(id(0)));

    // A rewritten clean image: the old thumbnail stays until the new one has loaded.
    const JournalEntry entry = model->entryAt(0);
    const QImage before = grid->thumbnail(entry.id);
    // A second, closed gate holds only the new load. The first one is open by now and could not
    // keep the moment between the old and the new picture.
    auto slow = DecoderGate::make();
    gates.push_back(slow);
    cache().setDecoder(slow->decoder());
    // Leaving a finding visible changes what the clean image has to show, so it is written anew
    // and the entry's revision rises, which is what the next line waits for.
    engine().setFindingDisabled(entry.findings.first(), true, entry, nullptr);
    ASSERT_TRUE(harness.waitForRevision(entry, 1));
    grid->viewport()->repaint();
    ASSERT_TRUE(QTest::qWaitFor([&] { return slow->waiting() > 0; }));
    // Copies of an image share its cache key, so an equal key proves that the very same thumbnail
    // is still held. Comparing pixels would say less, as two pictures can look alike at this size.
    EXPECT_EQ(grid->thumbnail(entry.id).cacheKey(), before.cacheKey());
    slow->open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->thumbnail(entry.id).cacheKey() != before.cacheKey(); }));
    EXPECT_FALSE(grid->thumbnail(entry.id).isNull());
    // Waited for on its own: the grid may hold the new image slightly before it reports it as
    // shown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid->isThumbnailShown(entry.id); }));
}

TEST_F(JournalGridTest, AGridDeletedWhileThumbnailsLoadIsNeverTouched)
{
    seedCount(6);
    auto gate = DecoderGate::make();
    gates.push_back(gate);
    cache().setDecoder(gate->decoder());
    makeGrid();
    // Makes sure that decodes are under way before the grid goes; otherwise the test would pass
    // without having tried anything.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->waiting() > 0; }));
    // A QPointer turns null when its object is destroyed, which shows that the grid is really gone
    // while the decodes are still held.
    QPointer<JournalGrid> watched(grid.get());
    grid.reset();
    EXPECT_TRUE(watched.isNull());
    gate->open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return gate->waiting() == 0; }));
    // Their continuations come back to nobody.
    QTest::qWait(20);
    // The decoder was asked for files, so there were results on their way to the deleted grid.
    EXPECT_FALSE(gate->paths().isEmpty());
}

TEST_F(JournalGridTest, ThumbnailsFarFromTheScreenAreLetGo)
{
    seedCount(120);
    makeGrid(QSize(740, 420));
    ASSERT_TRUE(QTest::qWaitFor([&] { return thumbnailsShown(); }));
    QScrollBar* bar = grid->verticalScrollBar();
    // One page at a time, with an immediate repaint at each stop, so that cards all the way down
    // come into view and ask for their thumbnails. A single jump to the end would skip the cards
    // in between.
    for (int value = 0; value <= bar->maximum(); value += bar->pageStep()) {
        bar->setValue(value);
        grid->viewport()->repaint();
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return thumbnailsShown(); }));
    QCoreApplication::processEvents();
    // A grid that kept what it had loaded could come to hold all 120. The exact number depends on
    // how far around the viewport it keeps them, so only the upper bound is checked.
    EXPECT_LT(grid->heldThumbnailCount(), 120);
}

TEST_F(JournalGridTest, HoverFollowsThePointer)
{
    seedCount(3);
    makeGrid();
    QTest::mouseMove(viewport(), centre(1));
    EXPECT_EQ(grid->hoveredEntry(), id(1));
    // Three cards fill one line at the top, so the lower right corner lies outside the cards.
    QTest::mouseMove(viewport(), QPoint(viewport()->width() - 5, viewport()->height() - 5));
    EXPECT_FALSE(grid->hoveredEntry().has_value());
}

TEST_F(JournalGridTest, CardLooksAnimateUnlessMotionIsReduced)
{
    seedCount(4);
    enum class Look { hover, selection };
    struct Case
    {
        const char* name;
        // What leads up to the change, then the change itself.
        std::function<void()> before;
        std::function<void()> change;
        // The card that is watched, which need not be the one acted on: when the pointer moves
        // from card 1 to card 2, it is card 1 whose hover must go back to 0.
        int row;
        Look look;
        qreal target;
    };
    // These return actions to be run later. The row is captured by value because the action
    // outlives this call, and the position is worked out only when it runs, since each case has a
    // new grid.
    const auto hover = [this](int row) { return [this, row] { QTest::mouseMove(viewport(), centre(row)); }; };
    const auto leave = [this] {
        QTest::mouseMove(viewport(), QPoint(viewport()->width() - 5, viewport()->height() - 5));
    };
    const auto click = [this](int row) {
        return [this, row] { QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, centre(row)); };
    };
    const auto nothing = [] {};
    const Case cases[] = {
        {"the pointer enters a card", nothing, hover(1), 1, Look::hover, 1},
        {"the pointer moves on to another card", hover(1), hover(2), 1, Look::hover, 0},
        {"the pointer leaves the cards", hover(1), leave, 1, Look::hover, 0},
        {"a click selects a card", nothing, click(0), 0, Look::selection, 1},
        {"a click on another card deselects the first", click(0), click(3), 0, Look::selection, 0},
        {"the selection is set from outside", nothing, [this] { selection->setSelection(ids({2})); }, 2,
         Look::selection, 1},
    };
    for (const bool reduced : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (reduced ? ", reduced motion" : ", full motion"));
            MotionSwitch motion(reduced);
            // A new grid for each case, so that no look or selection is left over from the one
            // before.
            makeGrid();
            // The pointer starts off the cards (a move to where it is already is no move).
            QTest::mouseMove(viewport(), QPoint(1, 1));
            const QUuid card = id(c.row);
            const auto amount = [&] {
                return c.look == Look::hover ? grid->hoverAmount(card) : grid->selectionAmount(card);
            };
            // Brings the look to the opposite of its target. With a target of 0 the card must
            // first stand at a full 1, or there would be nothing to animate.
            c.before();
            // What came before has landed, so that the change starts from a whole look.
            ASSERT_TRUE(QTest::qWaitFor([&] { return amount() == 1 - c.target; }));
            QElapsedTimer clock;
            clock.start();
            c.change();
            if (reduced) {
                // Read straight after the change, without waiting: with reduced motion the look
                // must already be there.
                EXPECT_EQ(amount(), c.target);
                continue;
            }
            EXPECT_NE(amount(), c.target) << "landed without animating";
            ASSERT_TRUE(QTest::qWaitFor([&] { return amount() == c.target; }));
            // Half the duration is a generous lower limit. It tells an animation from a jump
            // without failing over the timing of single frames.
            EXPECT_GE(clock.elapsed(), JournalGrid::cardMotionMilliseconds / 2);
        }
    }
}

TEST_F(JournalGridTest, AChangeOfMindTurnsTheLookFromWhereItStands)
{
    seedCount(2);
    MotionSwitch motion(false);
    makeGrid();
    QTest::mouseMove(viewport(), QPoint(1, 1));
    // Installed once the pointer is off the cards, so that the first hover below is the first
    // animation to run on it.
    ManualAnimationClock clock;
    QTest::mouseMove(viewport(), centre(0));
    clock.forward(JournalGrid::cardMotionMilliseconds / 2);
    ASSERT_EQ(grid->hoveredEntry(), id(0));
    const qreal halfway = grid->hoverAmount(id(0));
    ASSERT_GT(halfway, 0);
    ASSERT_LT(halfway, 1);
    QTest::mouseMove(viewport(), centre(1));
    // No time has passed since the pointer moved on, so a fade that jumped to 1 or 0 before
    // turning round would show here.
    EXPECT_DOUBLE_EQ(grid->hoverAmount(id(0)), halfway);
    clock.forward(JournalGrid::cardMotionMilliseconds / 4);
    EXPECT_LT(grid->hoverAmount(id(0)), halfway);
    // A whole duration on top of the quarter is enough for both cards, whether a turned fade takes
    // the full time or only what is left of it.
    clock.forward(JournalGrid::cardMotionMilliseconds);
    EXPECT_EQ(grid->hoverAmount(id(0)), 0);
    EXPECT_EQ(grid->hoverAmount(id(1)), 1);
}

TEST_F(JournalGridTest, ScreenReadersFindTheCardsByName)
{
    seed({{"Alpha.png"}, {"Beta.png"}, {"Gamma.png"}});
    makeGrid();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(grid.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_FALSE(list->text(QAccessible::Name).isEmpty());
    ASSERT_EQ(list->childCount(), 3);
    QAccessibleInterface* beta = list->child(1);
    ASSERT_NE(beta, nullptr);
    EXPECT_EQ(beta->text(QAccessible::Name), "Beta.png");
    EXPECT_EQ(beta->role(), QAccessible::ListItem);
    // Children are compared by pointer here and below, so the list has to hand out the same
    // interface for the same card each time it is asked.
    EXPECT_EQ(list->indexOfChild(beta), 1);
    EXPECT_TRUE(beta->state().selectable);
    EXPECT_FALSE(beta->state().selected);
    EXPECT_EQ(beta->parent(), list);
    // Accessible rectangles and childAt() both use screen coordinates, so the centre goes in
    // without conversion.
    EXPECT_EQ(list->childAt(beta->rect().center().x(), beta->rect().center().y()), beta);

    QAccessibleActionInterface* actions = beta->actionInterface();
    ASSERT_NE(actions, nullptr);
    // Pressing through the accessibility interface has the effect of a plain click, while
    // "Preview" below reaches the same callback as a double click.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(selection->selection(), ids({1}));
    EXPECT_TRUE(beta->state().selected);
    ASSERT_TRUE(actions->actionNames().contains("Preview"));
    actions->doAction("Preview");
    EXPECT_EQ(opened, QList<QUuid>{id(1)});

    // The list follows the search.
    model->setQuery("gam");
    ASSERT_EQ(list->childCount(), 1);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "Gamma.png");
}

TEST_F(JournalGridTest, TheSourceSymbolNamesTheSourceAndTheRestOfTheCardTheFindings)
{
    seed({{"clipboard.png", 2, 0, CaptureSource::clipboard},
          {"imported.png", 1, 0, CaptureSource::imported},
          {"test shot.png", 1, 0, CaptureSource::demo}});
    makeGrid();
    struct Case
    {
        int row;
        bool onSymbol;
        QString tooltip;
    };
    const Case cases[] = {
        {0, true, title(CaptureSource::clipboard)},
        {1, true, title(CaptureSource::imported)},
        {2, true, title(CaptureSource::demo)},
        {0, false, model->entryAt(0).summary()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tooltip.toStdString());
        const QRectF card = grid->cardRect(c.row);
        // The symbol's place follows from the card's rectangle and the font, so it is in content
        // coordinates like the card and goes through the same conversion.
        const QPointF point =
            c.onSymbol ? JournalCard::sourceSymbolRect(card, grid->font()).center() : card.center();
        const QPoint at = grid->toViewport(point);
        QHelpEvent help(QEvent::ToolTip, at, viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(viewport(), &help);
        // Qt keeps one tooltip for the whole application, so this reads what the help event has
        // just put up.
        EXPECT_EQ(QToolTip::text(), c.tooltip);
        QToolTip::hideText();
    }
}

TEST_F(JournalGridTest, Grabs)
{
    // One card for each look: findings all covered, partly visible and all visible, the other
    // sources, a name too long for its card, no findings at all, and a clean image that is missing
    // or unreadable.
    seed({{"Screenshot 2024-05-02 at 10.41.07.png", 2},
          {"Clipboard image", 3, 1, CaptureSource::clipboard, QColor(0x8F, 0x4A, 0x2A)},
          {"deploy-keys.png", 2, 2, CaptureSource::imported, QColor(0x2F, 0x7D, 0x4A)},
          {"Test shot", 1, 0, CaptureSource::demo, QColor(0x5A, 0x4A, 0x8F)},
          {"Screenshot of the production dashboard with every environment variable of the service.png", 0, 0,
           CaptureSource::file, QColor(0x3A, 0x6A, 0x7A)},
          {"Missing clean image.png", 1, 0, CaptureSource::file, Qt::gray, false},
          {"Unreadable.png", 1, 0, CaptureSource::file, Qt::gray, true, true}});
    makeGrid(QSize(760, 600));
    ASSERT_TRUE(QTest::qWaitFor([&] { return thumbnailsShown(); }));
    UiTest::grab(*grid, "journal-grid");

    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, centre(1));
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::ShiftModifier, centre(2));
    QTest::mouseMove(viewport(), centre(4));
    // Waits until a card's look matches its state: 1 if it is hovered or selected, otherwise 0.
    // Without this a grab could catch a fade halfway and differ from run to run.
    const auto landed = [&](int row) {
        return QTest::qWaitFor([&] {
            return grid->hoverAmount(id(row)) == (grid->hoveredEntry() == id(row) ? 1 : 0) &&
                   grid->selectionAmount(id(row)) == (selection->selection().contains(id(row)) ? 1 : 0);
        });
    };
    for (const int row : {1, 2, 4})
        ASSERT_TRUE(landed(row));
    UiTest::grab(*grid, "journal-grid-selection-hover");
    // Card 2 is already selected, so it now shows both looks at once. Only its hover and that of
    // card 4, which the pointer leaves, have to settle.
    QTest::mouseMove(viewport(), centre(2));
    for (const int row : {2, 4})
        ASSERT_TRUE(landed(row));
    UiTest::grab(*grid, "journal-grid-selected-hovered");

    // Halfway through: the selection coming to card 3 while it goes from 1 and 2, the hover going
    // from card 2 to card 0.
    {
        MotionSwitch motion(false);
        ManualAnimationClock clock;
        QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, centre(3));
        QTest::mouseMove(viewport(), centre(0));
        // After a third of the duration the looks stand between 0 and 1, and they stay there
        // during the grab because nothing else moves the clock.
        clock.forward(JournalGrid::cardMotionMilliseconds / 3);
        ASSERT_GT(grid->selectionAmount(id(3)), 0);
        ASSERT_LT(grid->selectionAmount(id(3)), 1);
        UiTest::grab(*grid, "journal-grid-changing");
        // Lets the changes finish before the clock is taken out at the end of this block.
        clock.forward(JournalGrid::cardMotionMilliseconds);
    }

    // The grid from before goes first, so that the next one is built entirely under the other
    // language; it is also removed before that language ends.
    grid.reset();
    {
        UiTest::ScopedLanguage german("de");
        makeGrid(QSize(760, 600));
        ASSERT_TRUE(QTest::qWaitFor([&] { return thumbnailsShown(); }));
        selection->setSelection(ids({0}));
        UiTest::grab(*grid, "journal-grid-de");
        grid.reset();
    }

    engine().removeAllEntries();
    makeGrid(QSize(760, 400));
    UiTest::grab(*grid, "journal-grid-empty");
}

TEST(JournalCardTest, TextsAndBadge)
{
    struct Case
    {
        int findings;
        int shown;
        const char* count;
        bool badge;
    };
    // The count includes findings left visible, so 3 of 3 visible still reads "3 secrets". The
    // badge depends on whether at least one is visible: none for 3 and 0, one for 3 and 1. Only a
    // count of one takes the singular; zero reads "0 secrets".
    const Case cases[] = {
        {0, 0, "0 secrets", false}, {1, 0, "1 secret", false},  {3, 1, "3 secrets", true},
        {3, 3, "3 secrets", true},  {3, 0, "3 secrets", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        JournalEntry entry;
        entry.id = QUuid::createUuid();
        for (int i = 0; i < c.findings; ++i)
            entry.findings << Finding::make("test.rule", "Key", RuleCategory::custom, QRectF(0, 0, 10, 10));
        QSet<QUuid> shown;
        for (int i = 0; i < c.shown; ++i)
            shown.insert(entry.findings.at(i).id);
        // Assigned even when it is empty, unlike in the seeded entries, so the rows with nothing
        // visible also show that an empty set brings no badge.
        entry.disabledFindingIDs = shown;
        EXPECT_EQ(JournalCard::secretCountText(entry.findingCount()), c.count);
        EXPECT_EQ(JournalCard::showsBadge(entry), c.badge);
    }
}

} // namespace
