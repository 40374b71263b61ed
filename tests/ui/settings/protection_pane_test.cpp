// The Protection pane against a real engine over temporary stores: every switch writes its key and
// the engine follows, folders are added through the (injected) folder chooser without duplicates
// and removed again, Qt's folder dialog starts at home and takes several folders at once, a stored folder
// that is gone shows as not found and the screenshot folder that is not made yet as waiting, keep-both writes
// a clean copy beside a caught screenshot, the notification warning follows the notification service, the
// theme applies at once, a language change offers the restart, and "Open at login" writes and removes the
// real autostart entry. Each state is grabbed in light and dark, and the pane in German.

#include "harness/EngineHarness.h"
#include "harness/WindowGrabs.h"
#include "platform/XdgAutostartLoginItem.h"
#include "stores/AppLanguage.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"
#include "ui/panel/ElidedLabel.h"
#include "ui/panel/ProtectionSwitch.h"
#include "ui/panel/ToneLabel.h"
#include "ui/settings/FolderRow.h"
#include "ui/settings/ProtectionPane.h"
#include "ui/settings/SettingsForm.h"
#include "ui/shared/SegmentedPicker.h"
#include "ui/theme/Theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

using namespace EngineTest;
using namespace Qt::StringLiterals;

namespace {

class ProtectionPaneTest : public ::testing::Test
{
protected:
    // The pane is deleted before the harness and its engine, which are members and go after this
    // body.
    ~ProtectionPaneTest() override
    {
        delete pane.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The theme belongs to the whole application and outlives a test, so it is put back here;
        // otherwise a dark palette would carry over into the next one.
        Theme::apply(AppAppearance::system);
    }

    // Called by the tests and not from SetUp, so that they can first change what the services
    // answer.
    ShieldEngine& makeEngine()
    {
        harness.recognizer->setLines(secretLines());
        ShieldEngine& made = harness.makeEngine(dependencies());
        // Ties the stored appearance to the real application palette, which the theme test reads
        // after its clicks.
        made.preferences().setAppearanceApplier(&Theme::apply);
        return made;
    }

    // Reached through makeEngine() in the test body, when the object is fully constructed, so an
    // override in a derived fixture takes effect.
    virtual ShieldEngine::Dependencies dependencies() { return harness.dependencies(); }

    // Needs the engine to exist. To open a second pane in a test, delete the first one before,
    // since the pointer holds just one.
    ProtectionPane& openPane()
    {
        pane = new ProtectionPane(engine(), [this] { ++relaunches; });
        // Hands over the chosen folders and leaves the list empty, so a later click without a new
        // choice acts like a cancelled dialog.
        pane->setFolderChooser([this](QWidget*) { return std::exchange(chosen, {}); });
        pane->resize(560, 900);
        pane->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(pane.data()));
        return *pane;
    }

    ShieldEngine& engine() { return harness.engine(); }
    Preferences& preferences() { return engine().preferences(); }
    // What the settings file holds under the key now.
    QVariant stored(const QString& key)
    {
        // A separate settings object reads the file after the flush, so the answer does not come
        // from the preferences in use. A key that is absent gives a null value, which reads as
        // false.
        preferences().settings().sync();
        return QSettings(harness.settingsPath(), QSettings::IniFormat).value(key);
    }
    QString folder(const QString& name)
    {
        const QString path = harness.home() + u"/"_s + name;
        QDir().mkpath(path);
        return path;
    }

    EngineHarness harness;
    QPointer<ProtectionPane> pane;
    // What the next click on the add button will be answered with; set it right before that click.
    QStringList chosen;
    int relaunches = 0;
};

TEST_F(ProtectionPaneTest, ShowsTheStoredChoicesInItsFiveSections)
{
    makeEngine();
    ProtectionPane& shown = openPane();
    // Searches direct children only, so that the order of the headers is that of the pane's own
    // sections, without anything nested deeper.
    const QList<FormSection*> sections =
        shown.form()->widget()->findChildren<FormSection*>(Qt::FindDirectChildrenOnly);
    QStringList headers;
    for (FormSection* section : sections)
        headers.append(section->headerLabel()->text());
    EXPECT_EQ(headers, (QStringList{u"Guard"_s, u"Watched folders"_s, u"When a secret is found"_s,
                                    u"Appearance"_s, u"System"_s}));
    ASSERT_NE(sections[1]->footerLabel(), nullptr);
    EXPECT_EQ(sections[1]->footerLabel()->text(),
              u"New images saved to these folders are checked the moment they appear."_s);

    // Nothing has been stored by this test, so the checks from here on describe the defaults:
    // clipboard and screenshot folder on, Downloads off.
    EXPECT_TRUE(shown.clipboardSwitch()->isChecked());
    EXPECT_EQ(shown.screenshotFolderRow()->path(), u"~/Pictures/Screenshots"_s);
    EXPECT_EQ(shown.screenshotFolderRow()->presence(), FolderRow::Presence::present);
    EXPECT_TRUE(shown.screenshotFolderRow()->toggle()->isChecked());
    EXPECT_EQ(shown.downloadsRow()->path(), u"~/Downloads"_s);
    EXPECT_FALSE(shown.downloadsRow()->toggle()->isChecked());
    EXPECT_TRUE(shown.extraFolderRows().isEmpty());
    EXPECT_EQ(shown.fileHandlingPicker()->currentText(), u"Replace with clean copy"_s);
    EXPECT_EQ(shown.fileHandlingPicker()->count(), 2);
    EXPECT_EQ(shown.fileHandlingPicker()->itemText(1), u"Save clean copy next to it"_s);
    EXPECT_TRUE(shown.copiesCleanImageSwitch()->isChecked());
    EXPECT_TRUE(shown.showsNotificationsSwitch()->isChecked());
    // Asks whether the row would show with the pane, which tells a hidden row from one that is
    // merely scrolled out of view.
    EXPECT_FALSE(shown.notificationWarningRow()->isVisibleTo(&shown));
    EXPECT_EQ(shown.themePicker()->currentTag(), static_cast<int>(AppAppearance::system));
    EXPECT_EQ(shown.languagePicker()->currentText(), u"System"_s);
    EXPECT_FALSE(shown.restartRow()->isVisibleTo(&shown));
    // Linux screenshot tools show no floating thumbnail, so there is no switch for it.
    EXPECT_EQ(shown.floatingThumbnailSwitch(), nullptr);
    EXPECT_FALSE(shown.openAtLoginSwitch()->isChecked());
    // The paste key is written as this desktop writes keys.
    EXPECT_FALSE(shown.findChildren<ToneLabel*>().isEmpty());
    bool mentionsPaste = false;
    for (ToneLabel* label : shown.findChildren<ToneLabel*>())
        mentionsPaste |=
            label->text() == u"So Ctrl+V in Slack, Discord or ChatGPT pastes the safe version."_s;
    EXPECT_TRUE(mentionsPaste);
    for (QAbstractButton* button : shown.findChildren<QAbstractButton*>()) {
        // Buttons in hidden rows are left out; a visible one must have a name for screen readers,
        // and the class name in the message helps to find the culprit.
        if (button->isVisibleTo(&shown))
            EXPECT_FALSE(button->accessibleName().isEmpty()) << button->metaObject()->className();
    }
    UiTest::grab(shown, u"settings-protection"_s);
}

TEST_F(ProtectionPaneTest, EverySwitchWritesItsKeyAtOnce)
{
    makeEngine();
    ProtectionPane& shown = openPane();
    // Each case pairs a key in the file with a way to get the control and a way to read the live
    // value. They are functions, so they are evaluated afresh at every step.
    const struct
    {
        const char* key;
        std::function<QAbstractButton*()> control;
        std::function<bool()> value;
    } cases[] = {
        {"guards.clipboard", [&] { return shown.clipboardSwitch(); },
         [&] { return preferences().guardsClipboard(); }},
        {"guards.screenshotFolder", [&] { return shown.screenshotFolderRow()->toggle(); },
         [&] { return preferences().guardsScreenshotFolder(); }},
        {"guards.downloads", [&] { return shown.downloadsRow()->toggle(); },
         [&] { return preferences().guardsDownloads(); }},
        {"copiesCleanImage", [&] { return shown.copiesCleanImageSwitch(); },
         [&] { return preferences().copiesCleanImage(); }},
        {"showsNotifications", [&] { return shown.showsNotificationsSwitch(); },
         [&] { return preferences().showsNotifications(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The switches do not all start on: Downloads is off by default. The checks therefore
        // compare with the value found, not with a fixed one.
        const bool before = c.value();
        QTest::mouseClick(c.control(), Qt::LeftButton);
        EXPECT_EQ(c.value(), !before);
        EXPECT_EQ(c.control()->isChecked(), !before);
        EXPECT_EQ(stored(QString::fromLatin1(c.key)).toBool(), !before);
        // The second click tests the way back and leaves the setting as it was for the next case.
        QTest::mouseClick(c.control(), Qt::LeftButton);
        EXPECT_EQ(c.value(), before);
        EXPECT_EQ(stored(QString::fromLatin1(c.key)).toBool(), before);
    }
}

TEST_F(ProtectionPaneTest, TheEngineFollowsTheGuardSwitches)
{
    makeEngine();
    ProtectionPane& shown = openPane();
    // Watching starts some time after the engine is made, so the test waits for it before it
    // checks the level.
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine().isScreenshotFolderWatched(); }));
    EXPECT_EQ(engine().protectionLevel(), ProtectionLevel::full);

    QTest::mouseClick(shown.screenshotFolderRow()->toggle(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !engine().isScreenshotFolderWatched(); }));
    QTest::mouseClick(shown.clipboardSwitch(), Qt::LeftButton);
    // With the clipboard and the screenshot folder both off, the engine counts two open capture
    // paths, and the level falls from full to partial.
    EXPECT_TRUE(QTest::qWaitFor([&] { return engine().openCapturePathCount() == 2; }));
    EXPECT_EQ(engine().protectionLevel(), ProtectionLevel::partial);

    // A change made elsewhere (the tray panel) shows here too.
    preferences().setGuardsClipboard(true);
    // Read without waiting: the switch has followed by the time the setter returns.
    EXPECT_TRUE(shown.clipboardSwitch()->isChecked());
    preferences().setGuardsScreenshotFolder(true);
    EXPECT_TRUE(shown.screenshotFolderRow()->toggle()->isChecked());
    EXPECT_TRUE(QTest::qWaitFor([&] { return engine().isScreenshotFolderWatched(); }));
}

TEST_F(ProtectionPaneTest, AddsOnlyFoldersNotWatchedYetInTheOrderChosenAndRemovesThemAgain)
{
    makeEngine();
    const QString invoices = folder(u"Invoices"_s);
    const QString scans = folder(u"Scans"_s);
    const QString exports = folder(u"Exports"_s);
    // Stored before the pane opens, so that its row is built from the preferences and Scans counts
    // as watched when the choice is made.
    preferences().setExtraFolders({scans});
    ProtectionPane& shown = openPane();
    ASSERT_EQ(shown.extraFolderRows().size(), 1);

    // The screenshot folder, Downloads and a stored folder are skipped; the rest come in order,
    // standardized.
    chosen = {harness.screenshotFolder() + u"/"_s, exports, harness.downloadsFolder(), scans,
              harness.home() + u"/Scans/../Invoices"_s};
    // Of the five choices, the screenshot folder is recognised despite its trailing slash and
    // skipped, as are Downloads and Scans. Exports is kept, and "Scans/../Invoices" is reduced to
    // Invoices, so the list becomes Scans, Exports, Invoices.
    QTest::mouseClick(shown.addFolderButton(), Qt::LeftButton);
    EXPECT_EQ(preferences().extraFolders(), (QStringList{scans, exports, invoices}));
    EXPECT_EQ(stored(u"guards.extraFolders"_s).isNull(), false);
    EXPECT_EQ(Preferences(harness.settingsPath()).extraFolders(), preferences().extraFolders());
    QStringList titles;
    // Folders the user added can be removed but not switched off, unlike the two built-in rows.
    for (FolderRow* row : shown.extraFolderRows()) {
        titles.append(row->title());
        EXPECT_EQ(row->toggle(), nullptr);
        EXPECT_NE(row->removeButton(), nullptr);
    }
    EXPECT_EQ(titles, (QStringList{u"Scans"_s, u"Exports"_s, u"Invoices"_s}));
    EXPECT_EQ(shown.extraFolderRows()[1]->path(), u"~/Exports"_s);
    settle(700);
    UiTest::grab(shown, u"settings-protection-folders"_s);

    // Cancelling, or choosing only what is covered, changes nothing.
    QSignalSpy changes(&preferences(), &Preferences::extraFoldersChanged);
    // An empty answer is what a cancelled chooser gives.
    chosen = {};
    QTest::mouseClick(shown.addFolderButton(), Qt::LeftButton);
    chosen = {invoices, harness.screenshotFolder()};
    QTest::mouseClick(shown.addFolderButton(), Qt::LeftButton);
    // Not even a signal: the pane leaves the preferences alone when nothing new is left, although
    // the helper it could call writes on an empty addition too.
    EXPECT_EQ(changes.size(), 0);

    // Removing takes every entry of that path, and the row fades away.
    preferences().editExtraFolders([&](QStringList& folders) { folders.append(exports); });
    // The list is now Scans, Exports, Invoices, Exports, and the row at index 1 is the first
    // Exports. One click on it must take out both entries.
    QPointer<FolderRow> exportsRow = shown.extraFolderRows()[1];
    QTest::mouseClick(exportsRow->removeButton(), Qt::LeftButton);
    EXPECT_EQ(preferences().extraFolders(), (QStringList{scans, invoices}));
    EXPECT_EQ(Preferences(harness.settingsPath()).extraFolders(), (QStringList{scans, invoices}));
    // The row leaves the list at once while its widget lives on for the fade; the tracked pointer
    // turns null when the widget is finally deleted.
    EXPECT_EQ(shown.extraFolderRows().size(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return exportsRow.isNull(); }));
}

// Qt's own folder dialog, as "Add Folder..." opens it: it starts in the home folder, and the user
// picks several folders with Ctrl and clicks "Watch"; each is added as one pick would add it.
TEST_F(ProtectionPaneTest, AddFolderStartsAtHomeAndTakesSeveralFoldersAtOnce)
{
    makeEngine();
    const QString exports = folder(u"Exports"_s);
    const QString invoices = folder(u"Invoices"_s);
    const QString scans = folder(u"Scans"_s);
    preferences().setExtraFolders({scans});
    ProtectionPane& shown = openPane();
    // Must follow openPane(), which installs the injected chooser that this replaces.
    shown.setFolderChooser(&ProtectionPane::chooseFoldersWithDialog);

    // Filled while the dialog is open and checked after it has closed, so that a failed comparison
    // cannot leave the dialog standing.
    QString startedIn;
    QStringList picked;
    // Runs inside the dialog's own event loop; any failure closes the dialog so the test goes on.
    const auto pickInDialog = [&] {
        // Kept outside the inner function, so that the failure branch below can close whatever
        // dialog was found.
        QFileDialog* dialog = nullptr;
        // Gives up by returning false at the first missing piece, which leaves the closing of the
        // dialog to one place.
        const auto drive = [&]() -> bool {
            if (!QTest::qWaitFor(
                    [&] { return dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }))
                return false;
            // Read before any click, while the dialog is still where it was opened.
            startedIn = dialog->directory().absolutePath();
            // These are the object names inside Qt's own file dialog. A native dialog has no such
            // children, and the test then fails here instead of hanging.
            auto* list = dialog->findChild<QListView*>(u"listView"_s);
            auto* tree = dialog->findChild<QTreeView*>(u"treeView"_s);
            if (!list || !tree)
                return false;
            EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
            EXPECT_EQ(tree->selectionMode(), QAbstractItemView::ExtendedSelection);
            // The dialog holds both views but shows one at a time, and the clicks must go to the
            // visible one.
            QAbstractItemView* view = list->isVisible() ? static_cast<QAbstractItemView*>(list) : tree;
            // Looks the folder up by its exact name every time, because the model can still insert
            // and sort rows and an index kept from earlier may no longer fit.
            const auto row = [&](const QString& name) {
                const QModelIndexList found =
                    view->model()->match(view->model()->index(0, 0, view->rootIndex()), Qt::DisplayRole, name,
                                         1, Qt::MatchExactly);
                return found.isEmpty() ? QModelIndex() : found.first();
            };
            // The dialog's file system model lists the folder on a thread of its own.
            if (!QTest::qWaitFor([&] { return row(u"Invoices"_s).isValid() && row(u"Scans"_s).isValid(); }))
                return false;
            // The first click starts the selection and the Ctrl clicks extend it. Without the
            // modifier each click would replace the one before, leaving Scans alone.
            const QList<std::pair<QString, Qt::KeyboardModifiers>> clicks{
                {u"Exports"_s, Qt::NoModifier},
                {u"Invoices"_s, Qt::ControlModifier},
                {u"Scans"_s, Qt::ControlModifier}};
            for (const auto& [name, modifiers] : clicks) {
                // The click position comes from the item's rectangle, which has to lie inside the
                // viewport for the click to hit it.
                view->scrollTo(row(name));
                QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers,
                                  view->visualRect(row(name)).center());
            }
            // Taken before the confirming click, since that ends the dialog.
            picked = dialog->selectedFiles();
            UiTest::grabOnce(*dialog, u"settings-protection-add-folders"_s);
            QPushButton* watch = nullptr;
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == u"Watch"_s)
                    watch = button;
            // A disabled button would ignore the click and the dialog would stay open.
            if (!watch || !watch->isEnabled())
                return false;
            QTest::mouseClick(watch, Qt::LeftButton);
            return true;
        };
        // Rejecting ends the dialog's event loop; if it stayed open, the click on the add button
        // would never return.
        if (!drive()) {
            ADD_FAILURE() << "the folder dialog could not be driven";
            if (dialog)
                dialog->reject();
        }
    };
    // Queued before the click, because the click does not return until the dialog closes. The
    // timer then fires inside the dialog's loop.
    QTimer::singleShot(0, &shown, pickInDialog);
    QTest::mouseClick(shown.addFolderButton(), Qt::LeftButton);

    EXPECT_EQ(startedIn, harness.home());
    // The dialog returns all three, so it is the pane and not the dialog that leaves out Scans.
    EXPECT_EQ(picked, (QStringList{exports, invoices, scans}));
    // Scans was watched already; the other two come in the order they were picked.
    EXPECT_EQ(preferences().extraFolders(), (QStringList{scans, exports, invoices}));
    EXPECT_EQ(Preferences(harness.settingsPath()).extraFolders(), preferences().extraFolders());
}

TEST_F(ProtectionPaneTest, TheEngineWatchesAnAddedFolder)
{
    makeEngine();
    const QString shots = folder(u"Shots"_s);
    ProtectionPane& shown = openPane();
    chosen = {shots};
    QTest::mouseClick(shown.addFolderButton(), Qt::LeftButton);
    // The engine applies the change on its next turn; a screenshot written after that is caught.
    settle(50);
    // Counted after the settling and before the file is written, so that one more entry can only
    // mean the new screenshot.
    const qsizetype before = engine().journal().entries().size();
    writeFile(shots + u"/Screenshot 2.png"_s, encode(screenshot(), "PNG"));
    // Fifteen seconds instead of the default five, as the file has to be noticed, read and checked
    // first.
    EXPECT_TRUE(QTest::qWaitFor([&] { return engine().journal().entries().size() == before + 1; }, 15000));
}

TEST_F(ProtectionPaneTest, AGoneFolderIsNotFoundAndAScreenshotFolderNotMadeYetWaits)
{
    // A bare path and not the folder() helper, which would create the directory and spoil the
    // case.
    const QString later = harness.home() + u"/Pictures/Later"_s;
    harness.screenshotService->setScreenshotFolder(QUrl::fromLocalFile(later));
    makeEngine();
    preferences().setExtraFolders({harness.home() + u"/Gone"_s});
    ProtectionPane& shown = openPane();

    ASSERT_EQ(shown.extraFolderRows().size(), 1);
    FolderRow* gone = shown.extraFolderRows().first();
    // Both folders are absent from the disk, yet they are told apart: one the user added is
    // missing, the one of the screenshot tool is merely waiting.
    EXPECT_EQ(gone->presence(), FolderRow::Presence::missing);
    EXPECT_EQ(gone->pathLabel()->fullText(), u"~/Gone (not found)"_s);
    EXPECT_NE(gone->removeButton(), nullptr);

    EXPECT_EQ(shown.screenshotFolderRow()->presence(), FolderRow::Presence::waiting);
    EXPECT_EQ(shown.screenshotFolderRow()->pathLabel()->tone(), ToneLabel::Tone::secondary);
    EXPECT_TRUE(shown.screenshotFolderRow()->toggle()->isChecked());
    UiTest::grab(shown, u"settings-protection-missing-and-waiting"_s);

    // The first screenshot makes the folder; the row stops waiting.
    QDir().mkpath(later);
    // Waits in two steps, first for the engine to notice the folder and then for the row, so a
    // failure shows which of them did not follow.
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine().screenshotFolderExists(); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return shown.screenshotFolderRow()->presence() == FolderRow::Presence::present; }, 10000));
}

TEST_F(ProtectionPaneTest, TheScreenshotFolderIsReadAgainWhenThePaneComesOnScreen)
{
    makeEngine();
    const QString moved = folder(u"Captures"_s);
    // Changed after the engine was made, so the engine may still hold the former folder until the
    // pane opens.
    harness.screenshotService->setScreenshotFolder(QUrl::fromLocalFile(moved));
    ProtectionPane& shown = openPane();
    EXPECT_EQ(engine().screenshotFolder(), QUrl::fromLocalFile(moved));
    EXPECT_EQ(shown.screenshotFolderRow()->path(), u"~/Captures"_s);
}

TEST_F(ProtectionPaneTest, KeepBothWritesACleanCopyBesideTheScreenshot)
{
    makeEngine();
    ProtectionPane& shown = openPane();
    QComboBox* picker = shown.fileHandlingPicker();
    picker->setFocus();
    // One step down leads from the first entry to the second, and the key press counts as a choice
    // by the user, so the pane stores it.
    QTest::keyClick(picker, Qt::Key_Down);
    EXPECT_EQ(picker->currentText(), u"Save clean copy next to it"_s);
    EXPECT_EQ(preferences().fileHandling(), FileHandling::keepBoth);
    EXPECT_EQ(stored(u"fileHandling"_s).toString(), u"keepBoth"_s);

    const QByteArray original = encode(screenshot(), "PNG");
    harness.catchFile(u"Screenshot 3.png"_s, original);
    // The copy takes the screenshot's name with " (clean)" put before the extension.
    const QString copy = harness.shot(u"Screenshot 3 (clean).png"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(copy); }, 10000));
    // Compared byte for byte: in this mode the screenshot itself must not be rewritten.
    EXPECT_EQ(readFile(harness.shot(u"Screenshot 3.png"_s)), original);

    // Set elsewhere, the picker follows.
    preferences().setFileHandling(FileHandling::replace);
    EXPECT_EQ(picker->currentText(), u"Replace with clean copy"_s);
}

TEST_F(ProtectionPaneTest, TheNotificationWarningFollowsTheServiceAndTheSwitch)
{
    // Set before the engine is made, so that the service is unavailable from the start.
    harness.notifications->setAvailable(false);
    makeEngine();
    ProtectionPane& shown = openPane();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.notificationWarningRow()->isVisibleTo(&shown); }));
    UiTest::grab(shown, u"settings-protection-notifications-unavailable"_s);

    // The warning needs both an unavailable service and notifications switched on. Turning the
    // switch off hides it, and turning it on again brings it back.
    QTest::mouseClick(shown.showsNotificationsSwitch(), Qt::LeftButton);
    EXPECT_FALSE(shown.notificationWarningRow()->isVisibleTo(&shown));
    QTest::mouseClick(shown.showsNotificationsSwitch(), Qt::LeftButton);
    EXPECT_TRUE(shown.notificationWarningRow()->isVisibleTo(&shown));

    // A notification service that starts is noticed, also without the window becoming active.
    harness.notifications->setAvailable(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.notificationWarningRow()->isVisibleTo(&shown); }));
    harness.notifications->setAvailable(false);
    // Asks for the state again directly, so this part does not depend on when the pane would look
    // by itself.
    shown.refreshNotificationState();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.notificationWarningRow()->isVisibleTo(&shown); }));
}

TEST_F(ProtectionPaneTest, TheThemeAppliesAtOnce)
{
    makeEngine();
    ProtectionPane& shown = openPane();
    // Taken from the theme itself and not written as a number, so the check survives a change of
    // the colours.
    const QColor darkWindow = Theme::palette(AppAppearance::dark)->color(QPalette::Window);
    const QList<QAbstractButton*> segments = shown.themePicker()->segments();
    ASSERT_EQ(segments.size(), 3);
    EXPECT_EQ(segments[2]->text(), u"Dark"_s);
    EXPECT_EQ(shown.themePicker()->toolTip(), u"Light, Dark, or follow the system setting"_s);

    QTest::mouseClick(segments[2], Qt::LeftButton);
    EXPECT_EQ(preferences().appearance(), AppAppearance::dark);
    EXPECT_EQ(stored(u"appearance"_s).toString(), u"dark"_s);
    // The application's palette, not the pane's, so the change has reached the other windows as
    // well.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), darkWindow);
    UiTest::grabOnce(shown, u"settings-protection-dark-theme"_s);

    QTest::mouseClick(segments[0], Qt::LeftButton);
    EXPECT_EQ(preferences().appearance(), AppAppearance::system);
    EXPECT_NE(QApplication::palette().color(QPalette::Window), darkWindow);
}

TEST_F(ProtectionPaneTest, ALanguageOtherThanTheLaunchLanguageOffersTheRestart)
{
    makeEngine();
    // The restart row compares the choice with the launch language, so the rest of this test holds
    // only if the program started with "System".
    ASSERT_EQ(appLanguageAtLaunch(), AppLanguage::system);
    ProtectionPane& shown = openPane();
    QComboBox* picker = shown.languagePicker();
    EXPECT_EQ(picker->toolTip(),
              u"Language for Kelvane only. System follows the language of your desktop."_s);
    // "System", a divider, then the eight languages in their own names.
    EXPECT_EQ(picker->count(), 10);
    // Index 0 is "System" and index 1 the divider, so the languages start at 2; with eight of them
    // the count is 10.
    EXPECT_EQ(picker->itemText(2), u"English"_s);
    EXPECT_EQ(picker->itemText(3), u"Deutsch"_s);

    shown.setLanguage(AppLanguage::german);
    EXPECT_EQ(picker->currentText(), u"Deutsch"_s);
    // Checked twice: in the settings in use, and after the flush in the file that the next launch
    // would read.
    EXPECT_EQ(currentAppLanguage(preferences().settings()), AppLanguage::german);
    preferences().settings().sync();
    EXPECT_EQ(currentAppLanguage(QSettings(harness.settingsPath(), QSettings::IniFormat)),
              AppLanguage::german);
    EXPECT_TRUE(shown.restartRow()->isVisibleTo(&shown));
    ASSERT_NE(shown.restartButton(), nullptr);
    EXPECT_EQ(shown.restartButton()->toolTip(), u"Quit and reopen Kelvane in the new language"_s);
    settle(700);
    UiTest::grab(shown, u"settings-protection-restart"_s);
    QTest::mouseClick(shown.restartButton(), Qt::LeftButton);
    // The restart goes through the callback given by the fixture, so the test program itself keeps
    // running.
    EXPECT_EQ(relaunches, 1);

    // A pane made now starts from the stored language and offers the restart at once.
    {
        // Made without a restart callback and never shown, which is why the row is asked whether
        // it is hidden and not whether it is visible. The braces end this pane before the test
        // goes on with the first one.
        ProtectionPane again(engine());
        EXPECT_EQ(again.language(), AppLanguage::german);
        EXPECT_FALSE(again.restartRow()->isHidden());
    }

    // "System" removes the choice; it is the launch language, so the row goes.
    picker->setFocus();
    // Setting the index in code does not emit the signal for a user's choice, so the next line
    // emits it by hand.
    picker->setCurrentIndex(0);
    Q_EMIT picker->activated(0);
    EXPECT_EQ(shown.language(), AppLanguage::system);
    EXPECT_FALSE(preferences().settings().contains(u"AppleLanguages"_s));
    EXPECT_FALSE(shown.restartRow()->isVisibleTo(&shown));
}

// Replaces the harness's login item with the one that writes autostart files, so these tests check
// a real file. The three arguments are the folder it writes below, the system-wide folders and the
// command to start. Both folders lie under the harness's root, which keeps the entry out of the
// user's own autostart folder.
class ProtectionPaneLoginTest : public ProtectionPaneTest
{
protected:
    ShieldEngine::Dependencies dependencies() override
    {
        ShieldEngine::Dependencies made = harness.dependencies();
        autostart = std::make_shared<XdgAutostartLoginItem>(
            harness.root() + u"/config"_s, QStringList{harness.root() + u"/etc"_s},
            QStringList{QCoreApplication::applicationFilePath()});
        made.loginItem = autostart;
        return made;
    }

    // Shared with the engine, and kept here so that the test can ask for the path of the entry.
    std::shared_ptr<XdgAutostartLoginItem> autostart;
};

TEST_F(ProtectionPaneLoginTest, OpenAtLoginWritesAndRemovesTheAutostartEntry)
{
    makeEngine();
    ProtectionPane& shown = openPane();
    // The path is known before the file exists, so its absence can be checked first.
    const QString entry = autostart->entryPath();
    EXPECT_TRUE(entry.startsWith(harness.root() + u"/config/autostart/"_s));
    EXPECT_FALSE(QFileInfo::exists(entry));

    QTest::mouseClick(shown.openAtLoginSwitch(), Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(entry));
    // Reads the command back from the written file; it must be this test program's own path, as
    // given to the login item.
    EXPECT_EQ(XdgAutostartLoginItem::loginCommand(entry),
              QStringList{QCoreApplication::applicationFilePath()});
    EXPECT_TRUE(engine().launchesAtLogin());
    EXPECT_TRUE(shown.openAtLoginSwitch()->isChecked());

    QTest::mouseClick(shown.openAtLoginSwitch(), Qt::LeftButton);
    EXPECT_FALSE(QFileInfo::exists(entry));
    EXPECT_FALSE(engine().launchesAtLogin());
    EXPECT_FALSE(shown.openAtLoginSwitch()->isChecked());
}

TEST_F(ProtectionPaneTest, ARefusedLoginItemBeepsAndTheSwitchEndsOff)
{
    harness.loginItem->setFailing(true);
    makeEngine();
    ProtectionPane& shown = openPane();
    QSignalSpy beeps(&engine(), &ShieldEngine::beepRequested);
    QTest::mouseClick(shown.openAtLoginSwitch(), Qt::LeftButton);
    // One beep tells the user that the change was refused, and the switch goes back although the
    // click had turned it on.
    EXPECT_EQ(beeps.size(), 1);
    EXPECT_FALSE(shown.openAtLoginSwitch()->isChecked());

    // Switched on outside the application, it shows on when the pane comes on screen again.
    harness.loginItem->setFailing(false);
    harness.loginItem->setEnabled(true);
    // The pane reads the state when it is opened, so the old one is deleted and a new one made.
    // The tracked pointer turns null in between, and the destructor later deletes just the new
    // pane.
    delete pane.data();
    EXPECT_TRUE(openPane().openAtLoginSwitch()->isChecked());
}

TEST_F(ProtectionPaneTest, WhereTheToolHasAFloatingThumbnailItsSwitchSetsIt)
{
    // Set before the pane is built: without a thumbnail to control, the accessor gives null, as
    // the test of the defaults shows.
    harness.screenshotService->setHasFloatingThumbnail(true);
    harness.screenshotService->setShowsFloatingThumbnailValue(true);
    makeEngine();
    ProtectionPane& shown = openPane();
    ProtectionSwitch* thumbnail = shown.floatingThumbnailSwitch();
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_TRUE(thumbnail->isChecked());
    EXPECT_EQ(thumbnail->toolTip(),
              u"Turn off the screenshot thumbnail so every capture is saved, and checked, right away"_s);

    QTest::mouseClick(thumbnail, Qt::LeftButton);
    // The change runs on after the click returns, so the switch is checked when the pane says the
    // work is over.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isFixingThumbnail(); }));
    // One call with the value false: the click was passed on once, with the new state.
    EXPECT_EQ(harness.screenshotService->switchCalls(), QList<bool>{false});
    EXPECT_FALSE(thumbnail->isChecked());
    EXPECT_TRUE(thumbnail->isEnabled());
    EXPECT_EQ(thumbnail->toolTip(),
              u"Bring back the screenshot thumbnail. Captures dragged from it won't be checked."_s);

    // A write that does not take puts the switch back on what the tool reads.
    harness.screenshotService->setFailing(true);
    // The switch is off, so this click asks to turn the thumbnail on. The tool refuses and still
    // reads off, and the switch must show that.
    QTest::mouseClick(thumbnail, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isFixingThumbnail(); }));
    EXPECT_FALSE(thumbnail->isChecked());
}

TEST_F(ProtectionPaneTest, InGerman)
{
    UiTest::ScopedLanguage german(u"de"_s);
    ASSERT_TRUE(german.isLoaded());
    harness.notifications->setAvailable(false);
    makeEngine();
    // This folder is never created, so its row also shows the German words for a folder that was
    // not found.
    preferences().setExtraFolders({harness.home() + u"/Rechnungen"_s});
    ProtectionPane& shown = openPane();
    // French differs from the launch language, which brings up the restart row. With the
    // notification warning and the missing folder, one picture then covers the texts that are
    // usually hidden.
    shown.setLanguage(AppLanguage::french);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.notificationWarningRow()->isVisibleTo(&shown); }));
    settle(700);
    UiTest::grab(shown, u"settings-protection-de"_s);
    // Going back to "System" removes the stored choice, so the test ends without a language of its
    // own.
    shown.setLanguage(AppLanguage::system);
}

} // namespace
