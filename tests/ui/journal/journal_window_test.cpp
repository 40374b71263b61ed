// The Journal window against a real engine: what the list area shows, the search, the subtitle, the
// toolbar's enabled states and tooltips, delete with undo, the details column, the layout switch
// kept across openings, the engine's selection request, the refresh's toast, Space, and drops.

#include "engine/ShieldEngine.h"
#include "harness/EngineHarness.h"
#include "harness/WindowGrabs.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"
#include "ui/journal/JournalEntriesModel.h"
#include "ui/journal/JournalGrid.h"
#include "ui/journal/JournalSelection.h"
#include "ui/journal/JournalTable.h"
#include "ui/journal/JournalTexts.h"
#include "ui/journal/JournalToolbar.h"
#include "ui/journal/JournalWindow.h"
#include "ui/journal/ToastOverlay.h"
#include "ui/shared/CopyButton.h"
#include "ui/shared/SearchField.h"
#include "ui/shared/SegmentedPicker.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace EngineTest;

namespace {

// The texts of the labels showing in a window.
QStringList shownLabels(const QWidget& window)
{
    // isVisibleTo() asks whether a label would show when the window does. Labels on a hidden page
    // are left out, so a text found here belongs to the state on screen.
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisibleTo(&window))
            texts << label->text();
    return texts;
}

QStringList columnTitles(const QAbstractItemModel& model)
{
    // headerData() without a role gives the display text, the title as the user reads it.
    QStringList titles;
    for (int column = 0; column < model.columnCount(); ++column)
        titles << model.headerData(column, Qt::Horizontal).toString();
    return titles;
}

// The constructor opens no window. A test first imports its images or sets a request and then
// calls open(), so it can check what the window makes of a state it finds on opening.
class JournalWindowTest : public ::testing::Test
{
protected:
    JournalWindowTest()
    {
        harness.makeEngine();
        harness.recognizer->setLines(secretLines());
        QDir().mkpath(imagesFolder());
    }

    ~JournalWindowTest() override
    {
        // The window goes first, while the engine it refers to is still there. Objects handed to
        // deleteLater() wait for the event loop, which does not run again here, so their deletion
        // is carried out by hand before the harness is destroyed.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ShieldEngine& engine() { return harness.engine(); }
    QString imagesFolder() const { return harness.root() + QStringLiteral("/images"); }

    // Imports images of these names (each with the two secrets of the fake recognizer); their
    // entries, newest first as the Journal lists them.
    QList<JournalEntry> importNamed(const QStringList& names)
    {
        // The files have the same picture and differ in name only, so a test can tell entries
        // apart by name or id but not by content.
        QStringList paths;
        for (const QString& name : names) {
            const QString path = imagesFolder() + QLatin1Char('/') + name;
            writeFile(path, encode(screenshot(), "PNG"));
            paths.append(path);
        }
        const ImportResult result = harness.importImages(paths);
        // A mismatch is recorded and the test goes on. What is returned is the Journal's whole
        // list, so a second call in one test would also give the entries of the first.
        EXPECT_EQ(result.entries.size(), names.size());
        return engine().journal().entries();
    }

    JournalWindow& open()
    {
        // A second call would build the new window before the assignment destroys the old one. A
        // test that opens again resets `window` first, and references from the earlier open() are
        // invalid from then on.
        window = std::make_unique<JournalWindow>(engine(), [this](const QUuid& id) { opened.append(id); });
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    // Drops the order of the list, as the shared selection is a set.
    QSet<QUuid> ids(const QList<JournalEntry>& entries)
    {
        QSet<QUuid> set;
        for (const JournalEntry& entry : entries)
            set.insert(entry.id);
        return set;
    }

    EngineHarness harness;
    std::unique_ptr<JournalWindow> window;
    QList<QUuid> opened;
};

} // namespace

TEST_F(JournalWindowTest, AnEmptyJournalShowsItsEmptyStateWhateverTheSearch)
{
    JournalWindow& journal = open();
    // The window is the one window on screen: none of its parts floats as a window of its own.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // topLevelWidgets() also lists hidden windows, such as menus not yet opened, so those on
        // screen alone are compared. A child made without a parent would turn up here.
        if (widget->isVisible())
            EXPECT_EQ(widget, &journal) << widget->metaObject()->className();
    }
    EXPECT_EQ(journal.content(), JournalWindow::Content::empty);
    EXPECT_TRUE(journal.subtitle().isEmpty());
    // The query takes the text, yet the content stays `empty` and does not become `noResults`:
    // that state is for a Journal that has entries, none of which match.
    QTest::keyClicks(journal.searchField(), QStringLiteral("abc"));
    EXPECT_EQ(journal.query(), QStringLiteral("abc"));
    EXPECT_EQ(journal.content(), JournalWindow::Content::empty);
    // What needs an entry is off. Import and details do not depend on one and stay on, since
    // importing is the way out of the empty state.
    EXPECT_FALSE(journal.copyButton()->isEnabled());
    EXPECT_FALSE(journal.deleteAction()->isEnabled());
    EXPECT_FALSE(journal.previewAction()->isEnabled());
    EXPECT_TRUE(journal.importAction()->isEnabled());
    EXPECT_TRUE(journal.detailsAction()->isEnabled());
    // The search is emptied so that the picture shows the plain empty state.
    journal.setQuery(QString());
    UiTest::grab(journal, QStringLiteral("journal-empty"));
}

TEST_F(JournalWindowTest, TheEmptyStateInGerman)
{
    // Set before the window is built, so that its texts are looked up in German from the start.
    UiTest::ScopedLanguage german(QStringLiteral("de"));
    JournalWindow& journal = open();
    UiTest::grab(journal, QStringLiteral("journal-empty-de"));
    EXPECT_EQ(journal.content(), JournalWindow::Content::empty);
    const QString noCatches = QCoreApplication::translate("JournalEmptyState", "No catches yet");
    // translate() gives back the source text when it finds no translation. Without this check the
    // next one would compare English with English and pass with no German loaded.
    EXPECT_NE(noCatches, QStringLiteral("No catches yet"));
    EXPECT_TRUE(shownLabels(journal).contains(noCatches)) << shownLabels(journal).join(u" | ").toStdString();
}

TEST_F(JournalWindowTest, TypingASearchNarrowsTheListAndPrunesTheSelection)
{
    const QList<JournalEntry> entries =
        importNamed({QStringLiteral("alpha.png"), QStringLiteral("beta.PNG"), QStringLiteral("gamma.png")});
    JournalWindow& journal = open();
    journal.setJournalLayout(JournalLayout::list);
    EXPECT_EQ(journal.model().rowCount(), 3);
    // Of the three entries, at(1) is beta whether the list runs from newest or oldest. The id is
    // kept because the row will be gone once the search hides it.
    const QUuid beta = journal.model().entryAt(journal.model().rowOf(entries.at(1).id)).id;
    journal.selection().setSelection(ids(entries));
    EXPECT_EQ(journal.subtitle(), QStringLiteral("3 of 3 selected"));

    // Leading spaces and capitals do not matter to the search: "  ALPHA" has to find alpha.png.
    QTest::keyClicks(journal.searchField(), QStringLiteral("  ALPHA"));
    EXPECT_EQ(journal.model().rowCount(), 1);
    EXPECT_EQ(journal.model().entryAt(0).displayName, QStringLiteral("alpha.png"));
    // One entry is still selected, but the selection is named from two on, so the subtitle now
    // tells how many the search leaves: 1 of 3.
    EXPECT_EQ(journal.subtitle(), QStringLiteral("1 of 3 shown"));
    EXPECT_EQ(journal.selection().selection().size(), 1) << "hidden entries leave the selection at once";

    // Clearing the search brings the entries back but not their selection.
    journal.searchField()->clear();
    // clear() changes the text by code and not by typing, so the test sends the edit signal itself
    // to make the window search again.
    Q_EMIT journal.searchField()->searchTextEdited(QString());
    EXPECT_EQ(journal.model().rowCount(), 3);
    EXPECT_EQ(journal.selection().selection().size(), 1);
    EXPECT_FALSE(journal.selection().isSelected(beta));

    QTest::keyClicks(journal.searchField(), QStringLiteral("nothing-like-it"));
    // The Journal still has three entries and none match, which sets this state apart from the
    // empty one.
    EXPECT_EQ(journal.content(), JournalWindow::Content::noResults);
    UiTest::grab(journal, QStringLiteral("journal-no-results"));
}

TEST_F(JournalWindowTest, SubtitleCountsScreenshotsAndCoveredSecrets)
{
    const QList<JournalEntry> entries = importNamed({QStringLiteral("one.png")});
    JournalWindow& journal = open();
    const QString dot = QString(QChar(0x00B7));
    EXPECT_EQ(journal.subtitle(),
              QStringLiteral("1 screenshot %1 2 secrets blacked out %1 originals auto-delete after 24 hours")
                  .arg(dot));
    // Showing one finding leaves one covered.
    engine().setFindingDisabled(entries.first().findings.first(), true, entries.first(), nullptr);
    // The subtitle is waited for, as the change need not have reached it when the call returns.
    // With one of the two findings shown, one is left and the singular form appears.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return journal.subtitle().contains(QStringLiteral("1 secret blacked out")); }));
}

TEST_F(JournalWindowTest, ToolbarFollowsTheSelection)
{
    const QList<JournalEntry> entries = importNamed({QStringLiteral("a.png"), QStringLiteral("b.png")});
    JournalWindow& journal = open();
    const QString copyKey = JournalTexts::copyKey();

    // Nothing is selected yet, and the tooltip says what to do. The following steps go through
    // one, two and an unknown id, and check states and tooltips after each without waiting.
    EXPECT_EQ(journal.copyButton()->toolTip(),
              QStringLiteral("Select a screenshot to copy it (%1)").arg(copyKey));
    journal.selection().setSelection({entries.first().id});
    EXPECT_TRUE(journal.copyButton()->isEnabled());
    EXPECT_TRUE(journal.previewAction()->isEnabled());
    EXPECT_TRUE(journal.deleteAction()->isEnabled());
    EXPECT_EQ(journal.copyButton()->toolTip(),
              QStringLiteral("Copy the blacked-out image (%1)").arg(copyKey));
    EXPECT_EQ(journal.deleteAction()->toolTip(), JournalTexts::deleteHelp(1));

    journal.selection().setSelection(ids(entries));
    // Copying takes a single entry and goes off with two, while deleting works on several and
    // counts them in its tooltip.
    EXPECT_FALSE(journal.copyButton()->isEnabled());
    EXPECT_EQ(journal.copyButton()->toolTip(), QStringLiteral("Select a single screenshot to copy it"));
    EXPECT_EQ(journal.deleteAction()->toolTip(), JournalTexts::deleteHelp(2));
    // Ctrl+C with two selected copies nothing.
    QTest::keyClick(&journal, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(harness.clipboardData(QStringLiteral("image/png")).isEmpty());

    // One selected: Ctrl+C puts its clean image on the clipboard.
    journal.selection().setSelection({entries.first().id});
    // Sent to the window and not to the button, so this goes through the shortcut. The image
    // arrives on the clipboard later, which is why the next check waits.
    QTest::keyClick(&journal, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !harness.clipboardData(QStringLiteral("image/png")).isEmpty(); }));
    // The shortcut has to give the same feedback as a click on the button.
    EXPECT_TRUE(journal.copyButton()->isCopied());

    // An id whose entry is gone enables nothing that needs the entry.
    journal.selection().setSelection({QUuid::createUuid()});
    // The selection holds one id, but no entry can be found for it, so there is nothing to copy.
    // Delete goes by the selection alone and stays on.
    EXPECT_FALSE(journal.copyButton()->isEnabled());
    EXPECT_TRUE(journal.deleteAction()->isEnabled());
}

TEST_F(JournalWindowTest, DeleteTakesTheEntriesAndOneUndoBringsThemBack)
{
    const QList<JournalEntry> entries =
        importNamed({QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png")});
    JournalWindow& journal = open();
    journal.selection().setSelection(ids(entries));
    journal.deleteAction()->trigger();
    // The deleted ids leave the selection along with the entries; otherwise the toolbar would stay
    // on for entries that no longer exist.
    EXPECT_TRUE(journal.selection().selection().isEmpty());
    EXPECT_TRUE(engine().journal().entries().isEmpty());
    EXPECT_EQ(journal.content(), JournalWindow::Content::empty);

    // One Ctrl+Z for three entries: the deletion is a single step on the stack, not one per entry.
    QTest::keyClick(&journal, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(engine().journal().entries().size(), 3);
    EXPECT_EQ(journal.model().rowCount(), 3);
    // Ctrl+Shift+Z does the step again, and the undo after it, called on the stack directly, has
    // to bring back the same three.
    QTest::keyClick(&journal, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(engine().journal().entries().isEmpty());
    journal.undoStack().undo();
    EXPECT_EQ(engine().journal().entries().size(), 3);
}

TEST_F(JournalWindowTest, KeysWhileEditingTheSearchEditTheText)
{
    const QList<JournalEntry> entries = importNamed({QStringLiteral("keep.png")});
    JournalWindow& journal = open();
    journal.selection().setSelection({entries.first().id});
    journal.searchField()->setFocus();
    QTest::keyClicks(journal.searchField(), QStringLiteral("keep"));
    // The search matches the selected entry, so it stays in the list and selected. Only then could
    // a stray delete key take it away.
    ASSERT_EQ(journal.model().rowCount(), 1);
    // In a text field Ctrl+Backspace deletes the word before the cursor, here the whole text.
    QTest::keyClick(journal.searchField(), Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_TRUE(journal.searchField()->text().isEmpty());
    // The field is empty now and Delete has nothing to edit. Even so it must not be passed on to
    // the list, where the entry is still selected.
    QTest::keyClick(journal.searchField(), Qt::Key_Delete);
    EXPECT_EQ(engine().journal().entries().size(), 1) << "a key meant for the text deleted an entry";
}

TEST_F(JournalWindowTest, EveryDeleteWhileTheSearchHasTheFocusEditsTheText)
{
    const QList<JournalEntry> entries = importNamed({QStringLiteral("keep.png")});
    JournalWindow& journal = open();
    // The toolbar's buttons do not take the focus from the field when clicked.
    const auto clickButton = [&] {
        // The button is the one the toolbar made for the action. The ASSERT leaves only this
        // lambda; the test goes on and then fails on the unchanged text.
        QWidget* button = journal.toolbar().widgetForAction(journal.deleteAction());
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    };
    struct Case
    {
        const char* name;
        // The way the delete is asked for. The keys are sent to the window and not to the field,
        // so the window's own shortcuts get them and have to give way to the focused text.
        std::function<void()> press;
        // With the cursor after "ke" of "keep".
        QString text;
    };
    // With "ke|ep", Ctrl+Backspace takes the word's part before the cursor and leaves "ep"; Delete
    // takes the one letter after it and leaves "kep". The toolbar's action and button act like
    // Ctrl+Backspace.
    const Case cases[] = {
        {"Ctrl+Backspace", [&] { QTest::keyClick(&journal, Qt::Key_Backspace, Qt::ControlModifier); }, "ep"},
        {"the Delete key", [&] { QTest::keyClick(&journal, Qt::Key_Delete); }, "kep"},
        {"the toolbar's action", [&] { journal.deleteAction()->trigger(); }, "ep"},
        {"the toolbar's button", clickButton, "ep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All of it is set again for each case, since the one before has changed the text. The
        // cursor comes after the text because setText() moves it to the end.
        journal.selection().setSelection({entries.first().id});
        journal.searchField()->setFocus();
        journal.searchField()->setText(QStringLiteral("keep"));
        journal.searchField()->setCursorPosition(2);
        // Without the focus the same keys would be meant for the entry, and the case would test
        // something else.
        ASSERT_TRUE(journal.searchField()->hasFocus());
        c.press();
        EXPECT_EQ(journal.searchField()->text(), c.text);
        EXPECT_EQ(engine().journal().entries().size(), 1) << "a delete meant for the text deleted an entry";
    }
}

TEST_F(JournalWindowTest, DeleteWhileAnotherWindowDeletedTheEntryLeavesAHarmlessStep)
{
    const QList<JournalEntry> entries = importNamed({QStringLiteral("a.png"), QStringLiteral("b.png")});
    JournalWindow& journal = open();
    journal.selection().setSelection({entries.first().id});
    journal.deleteSelection();
    // Brought back and deleted again elsewhere, for good.
    journal.undoStack().undo();
    // This goes to the engine directly and past the window's undo stack, so the stack still holds
    // its step for an entry that no longer exists.
    engine().removeAllEntries();
    // The redo finds nothing to delete, and the undo after it finds nothing to bring back: it must
    // not create an entry out of what the step remembers.
    journal.undoStack().redo();
    journal.undoStack().undo();
    EXPECT_TRUE(engine().journal().entries().isEmpty());
    // And the window closes with its stack while the engine goes on.
    window.reset();
    // The steps are destroyed with the window's stack. The engine belongs to the harness and can
    // still be asked.
    EXPECT_TRUE(engine().journal().entries().isEmpty());
}

TEST_F(JournalWindowTest, SpaceAndPreviewOpenTheFocusedEntry)
{
    const QList<JournalEntry> entries =
        importNamed({QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png")});
    JournalWindow& journal = open();
    journal.setJournalLayout(JournalLayout::list);
    // With nothing selected Space opens nothing, not even the first entry.
    QTest::keyClick(&journal, Qt::Key_Space);
    EXPECT_TRUE(opened.isEmpty());

    // All three are selected, so the anchor decides: the middle one opens although another is
    // displayed before it. The key goes to the table, whose own handling of Space must not swallow
    // it.
    journal.selection().setSelection(ids(entries));
    journal.selection().setAnchor(entries.at(1).id);
    QTest::keyClick(journal.table(), Qt::Key_Space);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.last(), entries.at(1).id);

    // With the anchor outside the selection, the first selected entry in the list's order.
    journal.selection().setSelection({entries.at(2).id, entries.at(0).id});
    // The same choice through the action. The anchor is still the middle entry, which is no longer
    // selected, so it must not open.
    journal.previewAction()->trigger();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.last(), journal.model().entryAt(0).id);
}

TEST_F(JournalWindowTest, DetailsAndLayoutAreKeptAcrossOpenings)
{
    importNamed({QStringLiteral("a.png")});
    JournalWindow& journal = open();
    // What a first opening shows: the grid, with the details beside it.
    EXPECT_EQ(journal.journalLayout(), JournalLayout::grid);
    EXPECT_TRUE(journal.inspector()->isVisible());
    EXPECT_EQ(journal.detailsAction()->toolTip(), JournalTexts::detailsHelp(true));
    // Hidden and shown again on its spring, the column comes back at the width it had.
    QWidget* inspector = journal.inspector();
    // Noted before hiding, as the animation changes the width on its way.
    const int shownWidth = inspector->width();
    journal.detailsAction()->trigger();
    // The column is hidden at the end of the animation and not at the click, so the test waits for
    // it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return inspector->isHidden(); }));
    journal.detailsAction()->trigger();
    // The minimum width is back at its constant when the column has finished opening. Waiting for
    // visibility would be too early, since the column already shows while it grows.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return inspector->minimumWidth() == JournalWindow::inspectorMinimumWidth; }));
    EXPECT_TRUE(inspector->isVisible());
    EXPECT_EQ(inspector->width(), shownWidth);
    journal.detailsAction()->trigger();
    // The tooltip changes with the click, before the column has gone.
    EXPECT_EQ(journal.detailsAction()->toolTip(), JournalTexts::detailsHelp(false));
    EXPECT_TRUE(QTest::qWaitFor([&] { return inspector->isHidden(); }));

    // The picker's "List" segment.
    QAbstractButton* list = nullptr;
    // The segment is looked up by its accessible name and clicked like a user would, so the switch
    // runs through the picker and not through setJournalLayout().
    for (QAbstractButton* segment : journal.layoutPicker()->segments()) {
        if (segment->accessibleName() == QStringLiteral("List"))
            list = segment;
    }
    ASSERT_NE(list, nullptr);
    QTest::mouseClick(list, Qt::LeftButton);
    EXPECT_EQ(journal.content(), JournalWindow::Content::table);
    // Set only to show below that the next window does not take it over.
    journal.setQuery(QStringLiteral("a"));

    // Closed before the next one opens, so what the second window knows has to come from outside
    // the first. `journal` and `inspector` are invalid from here on.
    window.reset();
    JournalWindow& again = open();
    EXPECT_EQ(again.journalLayout(), JournalLayout::list);
    EXPECT_EQ(again.content(), JournalWindow::Content::table);
    EXPECT_FALSE(again.inspector()->isVisible());
    EXPECT_TRUE(again.query().isEmpty()) << "the search starts afresh";
}

TEST_F(JournalWindowTest, TheEnginesSelectionRequestIsTakenOnOpeningAndWhileOpen)
{
    const QList<JournalEntry> entries = importNamed({QStringLiteral("a.png"), QStringLiteral("b.png")});
    // Asked for before any window exists, so the request has to wait in the engine until one
    // opens.
    engine().setJournalSelection(entries.at(1).id);
    JournalWindow& journal = open();
    EXPECT_EQ(journal.selection().selection(), QSet<QUuid>{entries.at(1).id});
    EXPECT_EQ(journal.selection().anchor(), entries.at(1).id);
    // The request is cleared once taken; otherwise the next window would select the same entry
    // again.
    EXPECT_FALSE(engine().journalSelection());

    journal.selection().setSelection(ids(entries));
    engine().setJournalSelection(entries.at(0).id);
    // Taken on a later turn of the event loop, never inside the signal that asked.
    EXPECT_EQ(journal.selection().selection(), ids(entries));
    // The cleared request tells that the window has taken it, so the selection can be read right
    // after.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !engine().journalSelection(); }));
    EXPECT_EQ(journal.selection().selection(), QSet<QUuid>{entries.at(0).id});

    // An id without an entry still becomes the whole selection.
    const QUuid stranger = QUuid::createUuid();
    engine().setJournalSelection(stranger);
    // No search for the entry decides here: the id is taken as it is and replaces what was
    // selected, even though the list has no row for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !engine().journalSelection(); }));
    EXPECT_EQ(journal.selection().selection(), QSet<QUuid>{stranger});
}

TEST_F(JournalWindowTest, OpeningDropsEntriesWhoseFilesAreGoneAndSaysSo)
{
    const QList<JournalEntry> entries =
        importNamed({QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png")});
    // The originals of two entries are removed and the third keeps its file, so exactly one entry
    // has to remain.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(QFile::remove(engine().journal().originalImagePath(entries.at(i).id)));
    // The requested entry is one of the two that go, so the window has to cope with a request for
    // an entry that its own refresh removes.
    engine().setJournalSelection(entries.at(0).id);
    JournalWindow& journal = open();
    // The files are looked at off the GUI thread; the window opens with the list as it was.
    EXPECT_TRUE(QTest::qWaitFor([&] { return engine().journal().entries().size() == 1; }));
    // Waited for separately, as the toast may come later than the change in the Journal. The
    // ASSERT guards the reads of the toast below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return journal.toasts().toast().has_value(); }));
    EXPECT_EQ(journal.toasts().toast()->message,
              QStringLiteral("Removed 2 screenshots whose files were deleted"));
    EXPECT_EQ(journal.toasts().toast()->tone, Toast::Tone::warning);
    UiTest::grab(journal, QStringLiteral("journal-removed-toast"));
}

TEST_F(JournalWindowTest, DropsOfFilesAreImportedAndOurOwnCardsAreRefused)
{
    JournalWindow& journal = open();
    QWidget* area = journal.listArea();
    const QString path = imagesFolder() + QStringLiteral("/dropped.png");
    writeFile(path, encode(screenshot(), "PNG"));

    QMimeData own;
    own.setUrls({QUrl::fromLocalFile(path)});
    // The data also names a real file, which would be accepted without this type, as the drop
    // further down shows. The type of our own cards outweighs the file.
    own.setData(QStringLiteral("application/x-kelvane-journal-entry"), QByteArray("id"));
    QDragEnterEvent refused(QPoint(50, 50), Qt::CopyAction, &own, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &refused);
    EXPECT_FALSE(refused.isAccepted());
    EXPECT_FALSE(journal.isDropTargeted());

    QMimeData text;
    text.setText(QStringLiteral("just words"));
    QDragEnterEvent words(QPoint(50, 50), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &words);
    // Text without a file does not light up the area.
    EXPECT_FALSE(journal.isDropTargeted());

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &enter);
    // The same file as in the first case, now without our type, so the difference lies in that
    // type alone.
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_TRUE(journal.isDropTargeted());
    // Gives the highlight time to appear before the picture is taken.
    QTest::qWait(200);
    UiTest::grab(journal, QStringLiteral("journal-drop-targeted"));

    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &drop);
    // The highlight ends with the drop itself, not with the import, which is still waited for on
    // the next line.
    EXPECT_FALSE(journal.isDropTargeted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine().journal().entries().size() == 1; }));
    const QUuid imported = engine().journal().entries().first().id;
    // A finished import selects the new entry, so the user sees at once what came in.
    EXPECT_TRUE(QTest::qWaitFor([&] { return journal.selection().isSelected(imported); }));
    ASSERT_TRUE(journal.toasts().toast());
    EXPECT_EQ(journal.toasts().toast()->tone, Toast::Tone::success);

    // The same file from inside the Journal is ours already.
    QMimeData internal;
    // This is a plain file address without our type, so the file's place inside the Journal has to
    // give it away.
    internal.setUrls({QUrl::fromLocalFile(engine().journal().cleanImagePath(imported))});
    QDragEnterEvent enterAgain(QPoint(50, 50), Qt::CopyAction, &internal, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &enterAgain);
    QDropEvent again(QPointF(50, 50), Qt::CopyAction, &internal, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &again);
    // Waits for this message and not for just any toast, since the one for the first import may
    // still be showing.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return journal.toasts().toast() &&
               journal.toasts().toast()->message == QStringLiteral("That's already in the Journal.");
    })) << (journal.toasts().toast() ? journal.toasts().toast()->message.toStdString() : "none");
    EXPECT_EQ(engine().journal().entries().size(), 1);

    // A card dragged out of the grid carries its exported image as a file, and dragged back in it
    // is refused.
    std::unique_ptr<QMimeData> card(journal.grid()->dragData(imported));
    ASSERT_TRUE(card);
    // The card offers a file for other programs to take, so it has to exist on disk already when
    // the data is made.
    ASSERT_TRUE(card->hasUrls());
    EXPECT_TRUE(QFile::exists(card->urls().first().toLocalFile()));
    QDragEnterEvent back(QPoint(50, 50), Qt::CopyAction, card.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &back);
    // The file lies outside the test's images, but the refusal comes on entering, as for the
    // hand-made data at the top and without a toast.
    EXPECT_FALSE(back.isAccepted());
    EXPECT_FALSE(journal.isDropTargeted());
}

TEST_F(JournalWindowTest, TheListInEachLayout)
{
    importNamed({QStringLiteral("Screenshot 2026-05-04 at 10.11.12.png"), QStringLiteral("notes.png"),
                 QStringLiteral("terminal with a rather long name that will not fit.png")});
    const QList<JournalEntry> entries = engine().journal().entries();
    // One of the middle entry's two findings is shown, so the pictures contain an entry that
    // differs from its neighbours.
    engine().setFindingDisabled(entries.at(1).findings.first(), true, entries.at(1), nullptr);
    // Rendering ends before the window opens, so the pictures do not depend on how far it had
    // come.
    harness.finishRenders();
    JournalWindow& journal = open();
    journal.selection().setSelection({entries.first().id});
    journal.setJournalLayout(JournalLayout::list);
    // Time for the thumbnails and animations to settle; the checks below do not need it.
    QTest::qWait(300);
    UiTest::grab(journal, QStringLiteral("journal-window-table"));
    // Each picture shows the three entries in its own layout, the first one selected.
    EXPECT_TRUE(journal.table()->isVisible());
    EXPECT_FALSE(journal.grid()->isVisible());
    EXPECT_EQ(journal.table()->model()->rowCount(), 3);
    journal.setJournalLayout(JournalLayout::grid);
    QTest::qWait(300);
    UiTest::grab(journal, QStringLiteral("journal-window-grid"));
    EXPECT_TRUE(journal.grid()->isVisible());
    EXPECT_FALSE(journal.table()->isVisible());
    EXPECT_EQ(journal.model().rowCount(), 3);
    // The selection belongs to the window and not to a view, so it outlasts the switch from table
    // to grid.
    EXPECT_EQ(journal.selection().selection(), QSet<QUuid>{entries.first().id});
}

TEST_F(JournalWindowTest, TheListInGerman)
{
    importNamed({QStringLiteral("Bildschirmfoto.png"), QStringLiteral("notizen.png")});
    UiTest::ScopedLanguage german(QStringLiteral("de"));
    JournalWindow& journal = open();
    journal.setJournalLayout(JournalLayout::list);
    QTest::qWait(300);
    UiTest::grab(journal, QStringLiteral("journal-table-de"));
    EXPECT_TRUE(journal.table()->isVisible());
    // The translation changes titles and texts, not the rows.
    EXPECT_EQ(journal.table()->model()->rowCount(), 2);
    // The columns are titled in German.
    const QString date = QCoreApplication::translate("JournalEntriesModel", "Date");
    // As with the empty state, a missing translation would come back as "Date" and let the next
    // check pass in English.
    EXPECT_NE(date, QStringLiteral("Date"));
    EXPECT_TRUE(columnTitles(journal.model()).contains(date))
        << columnTitles(journal.model()).join(u" | ").toStdString();
}
