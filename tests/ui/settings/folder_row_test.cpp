// A folder row: a missing folder in orange as not found and a folder not made yet as waiting in
// the ordinary shade, the switch with its changing help text, the remove button, a row with no
// control, a long path shortened in the middle; and adding folders to the preferences as they are
// given.

#include "harness/EngineHarness.h"
#include "harness/WindowGrabs.h"
#include "stores/Preferences.h"
#include "ui/panel/ElidedLabel.h"
#include "ui/panel/ProtectionSwitch.h"
#include "ui/settings/FolderRow.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace EngineTest;
using namespace Qt::StringLiterals;

namespace {

// Builds a settings row straight from its constructor arguments, with no engine behind it, and
// checks which controls and texts those arguments produce. A binding gives the row a switch, whose
// state comes from the getter and whose clicks go to the setter; a remove action without a binding
// gives a remove button instead. The presence value decides what is added after the path and in
// which tone. The last case builds no row and works on a preferences object over a settings file,
// where a static helper appends folders and the observers are told.
TEST(FolderRow, AMissingFolderIsNotFoundInOrangeAndCanBeRemoved)
{
    int removals = 0;
    FolderRow row(u"folder"_s, u"Invoices"_s, u"~/Invoices"_s, std::nullopt, FolderRow::Presence::missing,
                  [&removals] { ++removals; });
    row.resize(420, row.sizeHint().height());
    row.show();
    EXPECT_EQ(row.pathLabel()->fullText(), u"~/Invoices (not found)"_s);
    EXPECT_EQ(row.pathLabel()->tone(), ToneLabel::Tone::warning);
    EXPECT_EQ(row.toggle(), nullptr);
    // An assertion that stops the test, because the next lines use the pointer and a null one
    // would crash the whole test program.
    ASSERT_NE(row.removeButton(), nullptr);
    EXPECT_EQ(row.removeButton()->toolTip(), u"Stop watching Invoices"_s);
    EXPECT_EQ(row.removeButton()->accessibleName(), u"Stop watching Invoices"_s);
    UiTest::grab(row, u"folder-row-missing"_s);
    // A click on the button itself shows that it is wired to the action given to the constructor,
    // and that one click runs it once.
    QTest::mouseClick(row.removeButton(), Qt::LeftButton);
    EXPECT_EQ(removals, 1);
}

TEST(FolderRow, AFolderNotMadeYetWaitsInTheOrdinaryShade)
{
    bool on = true;
    FolderRow row(u"camera.viewfinder"_s, u"Screenshot folder"_s, u"~/Pictures/Screenshots"_s,
                  FolderRow::Binding{[&on] { return on; }, [&on](bool value) { on = value; }},
                  FolderRow::Presence::waiting, {});
    row.resize(460, row.sizeHint().height());
    EXPECT_EQ(row.pathLabel()->fullText(), u"~/Pictures/Screenshots (made with the first screenshot)"_s);
    EXPECT_EQ(row.pathLabel()->tone(), ToneLabel::Tone::secondary);
    EXPECT_NE(row.toggle(), nullptr);
    UiTest::grab(row, u"folder-row-waiting"_s);
}

TEST(FolderRow, TheSwitchWritesThroughItsBindingAndSaysWhatAClickWillDo)
{
    bool on = true;
    // Keeps the values the setter receives in order, so the comparison below also fails on a write
    // too many, not just on a wrong final state.
    QList<bool> written;
    // Both a binding and a remove action are given, and the binding wins: the row gets a switch
    // and no remove button.
    FolderRow row(u"arrow.down.circle"_s, u"Downloads"_s, u"~/Downloads"_s,
                  FolderRow::Binding{[&on] { return on; },
                                     [&](bool value) {
                                         written.append(value);
                                         // Without this the getter would go on answering true and
                                         // the switch would spring back, as it does for the row at
                                         // the end of this test.
                                         on = value;
                                     }},
                  FolderRow::Presence::present, [] { FAIL() << "a row with a switch has no remove button"; });
    row.resize(420, row.sizeHint().height());
    row.show();
    ASSERT_NE(row.toggle(), nullptr);
    EXPECT_EQ(row.removeButton(), nullptr);
    EXPECT_EQ(row.pathLabel()->fullText(), u"~/Downloads"_s);
    EXPECT_EQ(row.toggle()->accessibleName(), u"Downloads"_s);
    EXPECT_TRUE(row.toggle()->isChecked());
    EXPECT_EQ(row.toggle()->toolTip(), u"Stop watching Downloads"_s);

    // The click takes the value from true to false, and the help text then names the opposite
    // action, so "Watch" stands there while the switch is off.
    QTest::mouseClick(row.toggle(), Qt::LeftButton);
    EXPECT_FALSE(row.toggle()->isChecked());
    EXPECT_EQ(row.toggle()->toolTip(), u"Watch Downloads"_s);
    QTest::mouseClick(row.toggle(), Qt::LeftButton);
    EXPECT_EQ(row.toggle()->toolTip(), u"Stop watching Downloads"_s);
    EXPECT_EQ(written, (QList<bool>{false, true}));

    // A setter that refuses leaves the switch on the value that holds.
    FolderRow stubborn(u"folder"_s, u"Fixed"_s, u"/fixed"_s,
                       FolderRow::Binding{[] { return true; }, [](bool) {}}, FolderRow::Presence::present,
                       {});
    QTest::mouseClick(stubborn.toggle(), Qt::LeftButton);
    EXPECT_TRUE(stubborn.toggle()->isChecked());
}

TEST(FolderRow, WithNeitherSwitchNorRemoveActionThereIsNoControl)
{
    FolderRow row(u"folder"_s, u"Shots"_s, u"/shots"_s, std::nullopt, FolderRow::Presence::present, {});
    EXPECT_EQ(row.toggle(), nullptr);
    EXPECT_EQ(row.removeButton(), nullptr);
    // The two accessors cover just the known controls; searching the children would also find a
    // button that neither of them returns.
    EXPECT_TRUE(row.findChildren<QAbstractButton*>().isEmpty());
}

TEST(FolderRow, ALongPathKeepsItsStartAndItsEnd)
{
    const QString path = u"~/Projects/clients/northwind/2026/quarterly-reports/screenshots/incoming/final"_s;
    FolderRow row(u"folder"_s, u"final"_s, path, std::nullopt, FolderRow::Presence::present, [] {});
    // The path has 78 characters, too many for a row 300 pixels wide, so the label must shorten
    // it.
    row.resize(300, row.sizeHint().height());
    row.show();
    // How much text fits depends on the laid-out width, so the shown text is read after the window
    // is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    const QString shown = row.pathLabel()->text();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(u"~/"_s)) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(u"final"_s)) << shown.toStdString();
    // The whole path is still what a screen reader reads.
    EXPECT_EQ(row.pathLabel()->accessibleName(), path);
    UiTest::grab(row, u"folder-row-long-path"_s);
}

TEST(FolderRow, AddingFoldersAppendsThemAsGivenAndAlwaysWritesTheList)
{
    EngineHarness harness;
    Preferences preferences(harness.settingsPath());
    QSignalSpy changes(&preferences, &Preferences::extraFoldersChanged);

    FolderRow::addExtraFolders(preferences, {u"/a"_s, u"/b"_s});
    // "/a" is stored already and is still appended, giving /a, /b, /a. The signal comes once for a
    // call, not once for a folder: two calls, two signals.
    FolderRow::addExtraFolders(preferences, {u"/a"_s});
    EXPECT_EQ(preferences.extraFolders(), (QStringList{u"/a"_s, u"/b"_s, u"/a"_s}));
    EXPECT_EQ(changes.size(), 2);

    // Nothing to add still tells the observers, and the key holds the list.
    preferences.settings().remove(u"guards.extraFolders"_s);
    // The key was taken out behind the object's back, so finding it again proves that an empty
    // addition writes too.
    FolderRow::addExtraFolders(preferences, {});
    EXPECT_EQ(changes.size(), 3);
    EXPECT_EQ(preferences.extraFolders().size(), 3);
    EXPECT_TRUE(preferences.settings().contains(u"guards.extraFolders"_s));
    preferences.settings().sync();
    EXPECT_EQ(Preferences(harness.settingsPath()).extraFolders(), preferences.extraFolders());
}

} // namespace
