// The context menu of journal entries against a real engine: its items and enabled states for one
// entry and for several, what each item does to the entries, the clipboard and the undo stack, and
// the grid's and the table's menus in the Journal window.

#include "engine/ClipboardGuard.h"
#include "engine/ShieldEngine.h"
#include "harness/EngineHarness.h"
#include "harness/WindowGrabs.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"
#include "ui/journal/EntryActions.h"
#include "ui/journal/JournalEntriesModel.h"
#include "ui/journal/JournalGrid.h"
#include "ui/journal/JournalSelection.h"
#include "ui/journal/JournalTable.h"
#include "ui/journal/JournalWindow.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>

using namespace EngineTest;

namespace {

// The items as the user reads them: "-" for a divider, a leading "~" for a greyed-out item.
QStringList items(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            texts.append(QStringLiteral("-"));
        else
            texts.append((action->isEnabled() ? QString() : QStringLiteral("~")) + action->text());
    }
    return texts;
}

QAction* item(const QMenu& menu, const QString& text)
{
    // Matches the bare text, so greyed-out items are found too. A missing item records a non-fatal
    // failure and the test goes on, so null has to be expected by callers.
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    ADD_FAILURE() << "no item " << text.toStdString() << " in " << items(menu).join(u'|').toStdString();
    return nullptr;
}

// Has to differ from RedactionStyle::defaultStyle(): the tests tell an applied style from the
// imported one by it.
RedactionStyle otherStyle()
{
    RedactionStyle style;
    style.kind = RedactionKind::mosaic;
    return style;
}

// Builds menus straight from EntryActions, without a window. Choosing an item acts on the real
// engine and on undoStack, while opening and deleting only land in `opened` and `deleted`.
// Redactions render in the background, so tests call finishRenders() before they read an entry
// back.
class EntryActionsTest : public ::testing::Test
{
protected:
    EntryActionsTest()
    {
        harness.makeEngine();
        harness.recognizer->setLines(secretLines());
        // importNamed() writes its files here, and opening a file for writing does not create its
        // folder.
        QDir().mkpath(imagesFolder());
    }

    ShieldEngine& engine() { return harness.engine(); }
    QString imagesFolder() const { return harness.root() + QStringLiteral("/images"); }

    // Imported entries with the two secrets of the fake recognizer each, in the order named.
    QList<JournalEntry> importNamed(const QStringList& names)
    {
        QStringList paths;
        for (const QString& name : names) {
            const QString path = imagesFolder() + QLatin1Char('/') + name;
            // Each name gets the same picture, so entries of one import differ by file and id, not
            // by content.
            writeFile(path, encode(screenshot(), "PNG"));
            paths.append(path);
        }
        const ImportResult result = harness.importImages(paths);
        // Tests index the result by the position of the name. A shortfall is recorded here but
        // does not stop the test.
        EXPECT_EQ(result.entries.size(), names.size());
        return result.entries;
    }

    // A JournalEntry in a test is a copy from the time it was taken; this reads the state the
    // journal holds now.
    JournalEntry current(const JournalEntry& entry) { return harness.stored(entry); }

    // Leaves `shown` of the entry's findings visible, without undo, and waits for the render.
    JournalEntry showFindings(const JournalEntry& entry, qsizetype shown)
    {
        // A disabled finding is one that is not covered. With the two findings of an import, shown
        // = 1 leaves one active and shown = 2 leaves none; a larger number would run past the end
        // of the list.
        QSet<QUuid> disabled;
        for (qsizetype i = 0; i < shown; ++i)
            disabled.insert(entry.findings.at(i).id);
        engine().setDisabledFindings(entry, disabled, nullptr, QString());
        harness.finishRenders();
        return current(entry);
    }

    // A menu filled for the entry and targets, recording what the host is asked to do.
    std::unique_ptr<QMenu> menuFor(const JournalEntry& entry, const QSet<QUuid>& targets)
    {
        auto menu = std::make_unique<QMenu>();
        // The EntryActions object is gone once this statement ends, while the menu lives on, so
        // its actions may not depend on that object. The callbacks point at the fixture.
        // `this->opened` is written out because the parameter hides the member of the same name.
        EntryActions(
            engine(), &undoStack, entry, targets,
            [this](const JournalEntry& opened) { this->opened.append(opened.id); },
            [this](const QSet<QUuid>& ids) { deleted.append(ids); })
            .fill(*menu);
        return menu;
    }

    void choose(const QMenu& menu, const QString& text)
    {
        // Triggers the action directly, without showing the menu, so no event loop is needed.
        // item() has already reported a missing text.
        if (QAction* action = item(menu, text))
            action->trigger();
    }

    static QSet<QUuid> ids(const QList<JournalEntry>& entries)
    {
        QSet<QUuid> set;
        for (const JournalEntry& entry : entries)
            set.insert(entry.id);
        return set;
    }

    // Declared first and so destroyed last: undoStack and its commands, which were given the
    // engine, go before the harness that provides it.
    EngineHarness harness;
    QUndoStack undoStack;
    // Adds up over a whole test, in the order of the requests.
    QList<QUuid> opened;
    // One set for each request, so a bulk delete must arrive as a single call with all its ids.
    QList<QSet<QUuid>> deleted;
};

// The single menu of an entry in the default style with something still covered. The tests also
// expect it for an entry without findings and for a card or row outside the selection.
const QStringList singleCovered = {
    "Preview",        "-", "Copy Image", "Copy Original", "-", "Restore Original", "~Apply Default Style",
    "Show in Folder", "-", "Delete"};

} // namespace

TEST_F(EntryActionsTest, SingleModeItemsFollowTheEntrysState)
{
    const QList<JournalEntry> entries = importNamed({"covered.png", "shown.png", "partly.png", "styled.png"});
    const JournalEntry covered = entries.at(0);
    const JournalEntry shown = showFindings(entries.at(1), 2);
    const JournalEntry partly = showFindings(entries.at(2), 1);
    // A null stack again: this is setup, not a step to undo. The entry is read back below because
    // the copy in `entries` does not have the new style.
    engine().applyStyle(otherStyle(), {entries.at(3)}, nullptr);
    harness.finishRenders();
    const JournalEntry styled = current(entries.at(3));

    // The redaction item turns to Black Out Again only when every finding shows. With one of two
    // still covered, as in `partly`, there is something to restore and the item stays Restore
    // Original. The style item depends on the style alone.
    const struct
    {
        const char* name;
        JournalEntry entry;
        QStringList expected;
    } cases[] = {
        {"every finding covered", covered, singleCovered},
        {"every finding shown",
         shown,
         {"Preview", "-", "Copy Image", "Copy Original", "-", "Black Out Again", "~Apply Default Style",
          "Show in Folder", "-", "Delete"}},
        {"partly shown", partly, singleCovered},
        {"own style unlike the default",
         styled,
         {"Preview", "-", "Copy Image", "Copy Original", "-", "Restore Original", "Apply Default Style",
          "Show in Folder", "-", "Delete"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(items(*menuFor(testCase.entry, {testCase.entry.id})), testCase.expected);
        // No targets at all is single mode too.
        EXPECT_EQ(items(*menuFor(testCase.entry, {})), testCase.expected);
    }
}

TEST_F(EntryActionsTest, AnEntryWithoutFindingsOffersRestoreOriginal)
{
    const JournalEntry entry = importNamed({"empty.png"}).first();
    // The fake recognizer finds two secrets in every import, so an entry without findings has to
    // be made by editing the journal.
    harness.editJournalOffline([&](Journal& journal) {
        journal.editEntries([&](QList<JournalEntry>& all) {
            for (JournalEntry& edited : all) {
                if (edited.id == entry.id)
                    edited.findings.clear();
            }
        });
    });
    const JournalEntry stripped = current(entry);
    ASSERT_TRUE(stripped.findings.isEmpty());
    // No finding is covered here, yet none is shown either: an empty list must not pass for "every
    // finding shown".
    EXPECT_EQ(items(*menuFor(stripped, {stripped.id})), singleCovered);
}

TEST_F(EntryActionsTest, ApplyDefaultStyleFollowsTheDefaultStyleInSettings)
{
    const JournalEntry entry = importNamed({"a.png"}).first();
    // In the default style, as imported: nothing to apply.
    ASSERT_EQ(current(entry).effectiveStyle(), RedactionStyle::defaultStyle());
    // The temporary menu lives until the end of the statement, long enough for the item taken from
    // it.
    EXPECT_FALSE(item(*menuFor(entry, {entry.id}), "Apply Default Style")->isEnabled());

    // Changing the default alone makes the item usable, because the imported entry keeps the look
    // it was rendered with.
    engine().preferences().setRedactionStyle(otherStyle());
    std::unique_ptr<QMenu> menu = menuFor(current(entry), {entry.id});
    EXPECT_TRUE(item(*menu, "Apply Default Style")->isEnabled());
    choose(*menu, "Apply Default Style");
    harness.finishRenders();
    // The concrete style of that moment is stored: a later default leaves the entry as it is.
    EXPECT_EQ(current(entry).style, otherStyle());
    EXPECT_EQ(undoStack.undoText(), ShieldEngine::changeStyleActionName());
    engine().preferences().setRedactionStyle(RedactionStyle::defaultStyle());
    EXPECT_EQ(current(entry).style, otherStyle());
    // The same comparison the other way round: now the entry holds the mosaic style and the
    // default has moved back.
    EXPECT_TRUE(item(*menuFor(current(entry), {entry.id}), "Apply Default Style")->isEnabled());
    undoStack.undo();
    harness.finishRenders();
    EXPECT_NE(current(entry).effectiveStyle(), otherStyle());
}

TEST_F(EntryActionsTest, SingleModeActionsReachTheEngineTheClipboardAndTheHost)
{
    const QList<JournalEntry> entries = importNamed({"first.png", "second.png"});
    const JournalEntry entry = entries.at(0);

    choose(*menuFor(entry, {entry.id}), "Preview");
    EXPECT_EQ(opened, QList<QUuid>{entry.id});

    choose(*menuFor(entry, {entry.id}), "Copy Image");
    // The copy does not have to be there when trigger() returns, hence the wait. Comparing with
    // the clean image's bytes also proves that Copy Image did not hand out the original.
    EXPECT_TRUE(
        waitFor([&] { return harness.clipboardData(ClipboardGuard::pngType) == harness.cleanImage(entry); }));
    EXPECT_TRUE(harness.clipboardData(ClipboardGuard::passwordManagerHintType).isEmpty());
    choose(*menuFor(entry, {entry.id}), "Copy Original");
    EXPECT_TRUE(waitFor(
        [&] { return harness.clipboardData(ClipboardGuard::pngType) == harness.originalImage(entry); }));
    // An original shows every secret: clipboard managers are told not to keep it.
    EXPECT_FALSE(harness.clipboardData(ClipboardGuard::passwordManagerHintType).isEmpty());

    // Restoring from the menu of one entry puts the restored image on the clipboard.
    harness.clipboard->copy({});
    // The clipboard was emptied just before, so the image found below can only come from the
    // restore and not from Copy Original above.
    choose(*menuFor(entry, {entry.id}), "Restore Original");
    harness.finishRenders();
    EXPECT_EQ(current(entry).activeFindings().size(), 0);
    EXPECT_EQ(undoStack.undoText(), ShieldEngine::restoreOriginalActionName());
    EXPECT_TRUE(waitFor([&] { return !harness.clipboardData(ClipboardGuard::pngType).isEmpty(); }));
    // Compared as pictures, not byte for byte as above: the restored image is a new render, and
    // its PNG need not be encoded like the imported file.
    EXPECT_TRUE(samePicture(harness.clipboardData(ClipboardGuard::pngType), harness.originalImage(entry)));

    // Filled from the entry as it is now; the copy in `entry` still has both findings covered.
    choose(*menuFor(current(entry), {entry.id}), "Black Out Again");
    harness.finishRenders();
    EXPECT_EQ(current(entry).activeFindings().size(), 2);
    EXPECT_EQ(undoStack.undoText(), ShieldEngine::blackOutAllActionName());
    undoStack.undo();
    harness.finishRenders();
    // Undo goes back one step, to the restored state with nothing covered, not to the state after
    // import.
    EXPECT_EQ(current(entry).activeFindings().size(), 0);

    choose(*menuFor(entry, {entry.id}), "Show in Folder");
    EXPECT_EQ(harness.fileManager->shown(), QStringList{*entry.filePath});

    choose(*menuFor(entry, {entry.id}), "Delete");
    EXPECT_EQ(deleted, QList<QSet<QUuid>>{{entry.id}});
    // The menu only asks: the host deletes.
    EXPECT_TRUE(engine().journal().entry(entry.id).has_value());
}

TEST_F(EntryActionsTest, BulkModeItemsCountEveryTarget)
{
    const QList<JournalEntry> entries = importNamed({"a.png", "b.png", "c.png"});
    const QSet<QUuid> targets = ids(entries);
    // Copying and Show in Folder are left out for several entries. Apply Default Style is enabled
    // although all three already have that style, unlike in the single menu.
    const QStringList allCovered = {"Preview",
                                    "-",
                                    "Restore Originals in 3 Screenshots",
                                    "Apply Default Style to 3 Screenshots",
                                    "-",
                                    "Delete 3 Screenshots"};
    EXPECT_EQ(items(*menuFor(entries.at(1), targets)), allCovered);

    // One visible finding among the six of three entries is enough for Black Out All, where the
    // single menu asks for all to be visible. The menu is opened on an entry that is fully covered
    // itself, so the targets decide, not the entry clicked.
    showFindings(entries.at(2), 1);
    EXPECT_EQ(items(*menuFor(entries.at(1), targets)),
              (QStringList{"Preview", "-", "Black Out All in 3 Screenshots",
                           "Apply Default Style to 3 Screenshots", "-", "Delete 3 Screenshots"}));

    // A target deleted elsewhere still counts; no target left at all still offers the restore.
    QSet<QUuid> withGone = targets;
    // Three real entries and one unknown id make the 4 in the text.
    withGone.insert(QUuid::createUuid());
    EXPECT_EQ(items(*menuFor(entries.at(0), withGone)).at(2), "Black Out All in 4 Screenshots");
    // With no entry to look at, nothing counts as visible, which leads to the restore item as it
    // does for covered entries.
    const QSet<QUuid> allGone = {QUuid::createUuid(), QUuid::createUuid()};
    EXPECT_EQ(items(*menuFor(entries.at(0), allGone)).at(2), "Restore Originals in 2 Screenshots");
}

TEST_F(EntryActionsTest, BulkBlackOutCoversOnlyWhatShowsAsOneUndoStep)
{
    const QList<JournalEntry> entries = importNamed({"a.png", "b.png", "c.png"});
    // The three entries start out different: both findings visible in the first, none in the
    // second, one in the third.
    showFindings(entries.at(0), 2);
    showFindings(entries.at(2), 1);
    // The second entry is covered already. An unchanged revision shows that the bulk action passed
    // it over instead of storing it again.
    const qint64 untouchedRevision = harness.revision(entries.at(1));
    harness.clipboard->copy({});
    const int steps = undoStack.count();

    QSet<QUuid> targets = ids(entries);
    // An id the journal does not know must not keep the other entries from being covered.
    targets.insert(QUuid::createUuid());
    choose(*menuFor(entries.at(1), targets), "Black Out All in 4 Screenshots");
    harness.finishRenders();
    for (const JournalEntry& entry : entries)
        EXPECT_EQ(current(entry).activeFindings().size(), 2);
    EXPECT_EQ(harness.revision(entries.at(1)), untouchedRevision);
    EXPECT_TRUE(harness.clipboard->items().isEmpty());
    EXPECT_EQ(undoStack.count(), steps + 1);
    EXPECT_EQ(undoStack.undoText(), ShieldEngine::blackOutAllActionName());

    // Each entry returns to its own earlier state, 0, 2 and 1 covered findings, so the step has to
    // remember them separately.
    undoStack.undo();
    harness.finishRenders();
    EXPECT_EQ(current(entries.at(0)).activeFindings().size(), 0);
    EXPECT_EQ(current(entries.at(1)).activeFindings().size(), 2);
    EXPECT_EQ(current(entries.at(2)).activeFindings().size(), 1);
}

TEST_F(EntryActionsTest, BulkRestoreStyleAndDeleteActOnAllTargets)
{
    const QList<JournalEntry> entries = importNamed({"a.png", "b.png", "c.png"});
    const QSet<QUuid> targets = ids(entries);
    // Emptied first, so that the check after the restore shows that nothing was copied.
    harness.clipboard->copy({});

    choose(*menuFor(entries.at(0), targets), "Restore Originals in 3 Screenshots");
    harness.finishRenders();
    for (const JournalEntry& entry : entries)
        EXPECT_EQ(current(entry).activeFindings().size(), 0);
    // Several at once copy nothing.
    EXPECT_TRUE(harness.clipboard->items().isEmpty());
    // Three entries changed, one step: a single undo has to bring all of them back.
    EXPECT_EQ(undoStack.count(), 1);
    undoStack.undo();
    harness.finishRenders();
    for (const JournalEntry& entry : entries)
        EXPECT_EQ(current(entry).activeFindings().size(), 2);

    // The menu is built after this line because the default is now unlike the style the entries
    // have.
    engine().preferences().setRedactionStyle(otherStyle());
    choose(*menuFor(entries.at(0), targets), "Apply Default Style to 3 Screenshots");
    harness.finishRenders();
    for (const JournalEntry& entry : entries)
        EXPECT_EQ(current(entry).style, otherStyle());
    EXPECT_EQ(undoStack.undoText(), ShieldEngine::changeStyleActionName());
    undoStack.undo();
    harness.finishRenders();
    for (const JournalEntry& entry : entries)
        EXPECT_NE(current(entry).effectiveStyle(), otherStyle());

    // Preview opens the one entry the menu was opened on, here the third, however many are
    // targeted.
    choose(*menuFor(entries.at(2), targets), "Preview");
    EXPECT_EQ(opened, QList<QUuid>{entries.at(2).id});
    QSet<QUuid> withGone = targets;
    // The host gets the targets as they were given, the unknown id included, and so the same four
    // that the item's text names.
    withGone.insert(QUuid::createUuid());
    choose(*menuFor(entries.at(0), withGone), "Delete 4 Screenshots");
    EXPECT_EQ(deleted, QList<QSet<QUuid>>{withGone});
}

namespace {

// Here the menus come from the window's own widgets. Undo steps therefore land on the window's
// undoStack(), not on the fixture's, and deletes really happen instead of being noted in
// `deleted`.
class EntryMenusInWindowTest : public EntryActionsTest
{
protected:
    ~EntryMenusInWindowTest() override
    {
        // The window uses the engine, which belongs to the base class and outlives this destructor
        // body. Objects the window left to deleteLater() are deleted here as well, while the
        // engine still exists.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    JournalWindow& open()
    {
        window = std::make_unique<JournalWindow>(engine(), [this](const QUuid& id) { opened.append(id); });
        window->show();
        // The menu tests work out click positions from the layout, which is settled only once the
        // window is on screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    // Opens the context menu by sending the event to `widget`, reads its items and closes it; with
    // `choice`, chooses that item instead.
    QStringList contextMenu(QWidget* widget, const QPoint& position, const QString& grabName = {},
                            const QString& choice = {})
    {
        QStringList seen;
        // Queued before the event is sent, because an open menu runs its own event loop inside
        // sendEvent(). The timer fires in that loop, and the captured locals are still alive
        // there.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // Without a menu the list stays empty. The timer may then fire only after
            // contextMenu() has returned, so nothing captured may be touched before this check.
            if (!menu)
                return;
            seen = items(*menu);
            if (!grabName.isEmpty())
                UiTest::grab(*menu, grabName);
            if (!choice.isEmpty()) {
                // Chosen by keyboard, as a user would: Return activates the current item and
                // closes the menu, which lets sendEvent() return.
                if (QAction* action = item(*menu, choice))
                    menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, position, widget->mapToGlobal(position));
        QApplication::sendEvent(widget, &event);
        return seen;
    }

    std::unique_ptr<JournalWindow> window;
};

} // namespace

TEST_F(EntryMenusInWindowTest, TheGridsMenuActsOnTheCardOrOnTheSelectionHoldingIt)
{
    const QList<JournalEntry> entries = importNamed({"a.png", "b.png", "c.png", "d.png"});
    JournalWindow& journal = open();
    journal.setJournalLayout(JournalLayout::grid);
    JournalGrid* grid = journal.grid();
    // Looks up the row by id on every call, since the order of the cards need not be that of the
    // import and rows move when entries are deleted. cardRect() is converted because the event
    // takes viewport coordinates.
    const auto cardCentre = [&](const QUuid& id) {
        return grid->toViewport(grid->cardRect(journal.model().rowOf(id)).center());
    };
    QSet<QUuid> three = {entries.at(0).id, entries.at(1).id, entries.at(2).id};
    journal.selection().setSelection(three);

    // Outside the selection: that card alone.
    EXPECT_EQ(contextMenu(grid->viewport(), cardCentre(entries.at(3).id), "entry-menu-single"),
              singleCovered);
    // One of the selected cards: all three; Preview opens the card that was clicked.
    EXPECT_EQ(contextMenu(grid->viewport(), cardCentre(entries.at(1).id), "entry-menu-bulk").at(2),
              "Restore Originals in 3 Screenshots");
    contextMenu(grid->viewport(), cardCentre(entries.at(1).id), {}, "Preview");
    EXPECT_EQ(opened, QList<QUuid>{entries.at(1).id});

    // Deleting through the menu is the window's delete: one undo step, the ids out of the selection.
    contextMenu(grid->viewport(), cardCentre(entries.at(1).id), {}, "Delete 3 Screenshots");
    // Four entries less the three selected ones; the card outside the selection has to survive.
    EXPECT_EQ(engine().journal().entries().size(), 1);
    EXPECT_TRUE(journal.selection().selection().isEmpty());
    EXPECT_EQ(journal.undoStack().undoText(), ShieldEngine::deleteActionName(3));
    journal.undoStack().undo();
    EXPECT_EQ(engine().journal().entries().size(), 4);

    // A bulk redaction from the menu is one step on the window's stack.
    journal.selection().setSelection(three);
    // The index, not the count: the undone delete is still on the stack for redo. The restore
    // replaces it, so the count stays 1 while the index goes from 0 to 1.
    const int steps = journal.undoStack().index();
    contextMenu(grid->viewport(), cardCentre(entries.at(0).id), {}, "Restore Originals in 3 Screenshots");
    harness.finishRenders();
    EXPECT_EQ(journal.undoStack().index(), steps + 1);
    EXPECT_EQ(journal.undoStack().undoText(), ShieldEngine::restoreOriginalActionName());
    EXPECT_EQ(current(entries.at(2)).activeFindings().size(), 0);
}

TEST_F(EntryMenusInWindowTest, TheTablesMenuActsOnTheSelectedRows)
{
    const QList<JournalEntry> entries = importNamed({"a.png", "b.png", "c.png"});
    JournalWindow& journal = open();
    journal.setJournalLayout(JournalLayout::list);
    JournalTable* table = journal.table();
    const auto rowCentre = [&](const QUuid& id) {
        // visualRect() already gives viewport coordinates, so unlike the grid's card this needs no
        // conversion.
        return table->visualRect(journal.model().index(journal.model().rowOf(id), 0)).center();
    };
    journal.selection().setSelection({entries.at(0).id, entries.at(1).id});
    // The third row is not selected, so its menu is for that row alone, although two others are.
    EXPECT_EQ(contextMenu(table->viewport(), rowCentre(entries.at(2).id)), singleCovered);
    EXPECT_EQ(contextMenu(table->viewport(), rowCentre(entries.at(0).id)).at(2),
              "Restore Originals in 2 Screenshots");
    // Empty space below the rows: no menu at all.
    EXPECT_TRUE(contextMenu(table->viewport(), QPoint(10, table->viewport()->height() - 2)).isEmpty());
}

TEST_F(EntryActionsTest, TheMenusInGerman)
{
    // Set before the menus are filled, as their texts are translated at that moment, and in force
    // until the test ends.
    UiTest::ScopedLanguage german(QStringLiteral("de"));
    const QList<JournalEntry> entries = importNamed({"a.png", "b.png"});
    std::unique_ptr<QMenu> single = menuFor(entries.at(0), {entries.at(0).id});
    // The menu is never shown, so it has to be given its size before it is grabbed. The grabs let
    // long German texts be checked by eye.
    single->adjustSize();
    UiTest::grab(*single, QStringLiteral("entry-menu-single-de"));
    std::unique_ptr<QMenu> bulk = menuFor(entries.at(0), ids(entries));
    bulk->adjustSize();
    UiTest::grab(*bulk, QStringLiteral("entry-menu-bulk-de"));
    // Guards the grabs: if the translation did not load, they would show English without any other
    // check failing.
    EXPECT_NE(items(*single).first(), "Preview");
}
