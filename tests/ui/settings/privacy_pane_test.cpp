// The "Journal & Privacy" pane against a real engine: the count of originals follows the Journal,
// the retention writes its key at once, the Journal folder and window open through the pane's
// actions, the paths shown are the real ones, and "Delete All" after its confirmation leaves no
// original anywhere in the Journal folder, the trash of deleted entries included, while cancelling
// changes nothing. Grabbed in light and dark, and in German.

#include "harness/EngineHarness.h"
#include "harness/WindowGrabs.h"
#include "stores/Journal.h"
#include "stores/Preferences.h"
#include "ui/panel/ElidedLabel.h"
#include "ui/panel/ToneLabel.h"
#include "ui/settings/PrivacyFact.h"
#include "ui/settings/PrivacyPane.h"
#include "ui/shared/AbbreviatedPath.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

using namespace EngineTest;
using namespace Qt::StringLiterals;

namespace {

// Runs the privacy pane over an engine whose recognizer reports lines with secrets, so that a
// screenshot handed to it ends up as a Journal entry. The pane's two ways out, opening an
// application window and opening a URL, are replaced by lists that the tests read afterwards.
// Deletions are judged by searching the Journal folder for original files, not just by what the
// pane says. The engine is made before each test, while a test opens the pane itself, so it can
// fill the Journal first.
class PrivacyPaneTest : public ::testing::Test
{
protected:
    // The body runs before the members are destroyed, so the pane goes while the engine it was
    // built on still exists. Deleting a null pointer does nothing, which covers a test that opened
    // no pane.
    ~PrivacyPaneTest() override
    {
        delete pane.data();
        // Objects handed to deleteLater() wait for an event loop, and none runs here, so their
        // deletions are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void SetUp() override
    {
        harness.recognizer->setLines(secretLines());
        harness.makeEngine();
    }

    // Meant to be called once in a test: a second call would overwrite the pointer, and the
    // destructor would then delete just the newer pane.
    PrivacyPane& openPane()
    {
        pane = new PrivacyPane(engine(), [this](AppWindow window) { opened.append(window); });
        // The answer is read from the member at the moment of the call, so a test can change it
        // after the pane is open.
        pane->setOpenUrl([this](const QUrl& url) {
            openedUrls.append(url);
            return opensUrls;
        });
        pane->resize(560, 720);
        pane->show();
        // Not an ASSERT, because those return without a value and this method has to return a
        // reference.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(pane.data()));
        return *pane;
    }

    ShieldEngine& engine() { return harness.engine(); }
    JournalEntry catchShot(const QString& name)
    {
        return harness.catchFile(name, encode(screenshot(), "PNG"));
    }

    // Every original.png left under the Journal folder, in any folder below it.
    QStringList originalsOnDisk() const
    {
        QStringList found;
        // With the hidden flag the search also enters hidden folders; an original left in one
        // would otherwise go unnoticed.
        QDirIterator files(harness.journalDirectory(), {u"original.png"_s}, QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            found.append(files.next());
        return found;
    }

    EngineHarness harness;
    QPointer<PrivacyPane> pane;
    QList<AppWindow> opened;
    QList<QUrl> openedUrls;
    // Whether something on the desktop opens what the pane asks to open.
    bool opensUrls = true;
};

TEST(PrivacyPaneTexts, TheCountIsSingularOnlyForOne)
{
    EXPECT_EQ(PrivacyPane::storedText(0), u"0 originals"_s);
    EXPECT_EQ(PrivacyPane::storedText(1), u"1 original"_s);
    EXPECT_EQ(PrivacyPane::storedText(2), u"2 originals"_s);
}

TEST_F(PrivacyPaneTest, AnEmptyJournalHasNothingToDelete)
{
    PrivacyPane& shown = openPane();
    EXPECT_EQ(shown.storedLabel()->text(), u"0 originals"_s);
    EXPECT_FALSE(shown.deleteAllButton()->isEnabled());
    // No retention has been written to the settings yet, so this is the default.
    EXPECT_EQ(shown.retentionPicker()->currentText(), u"24 hours"_s);
    QStringList retentions;
    for (int i = 0; i < shown.retentionPicker()->count(); ++i)
        retentions.append(shown.retentionPicker()->itemText(i));
    EXPECT_EQ(retentions, (QStringList{u"1 hour"_s, u"24 hours"_s, u"7 days"_s, u"30 days"_s}));
    // The real places, with the home folder as "~".
    EXPECT_EQ(shown.journalPathLabel()->fullText(), abbreviatedPath(harness.journalDirectory()));
    EXPECT_EQ(shown.settingsPathLabel()->fullText(), abbreviatedPath(harness.settingsPath()));
    ASSERT_EQ(shown.facts().size(), 3);
    EXPECT_TRUE(shown.facts()[0]->detailLabel()->text().contains(u"Tesseract"_s));
    for (PrivacyFact* fact : shown.facts())
        EXPECT_EQ(fact->checkLabel()->accessibleName(), u"Guaranteed"_s);
    UiTest::grab(shown, u"settings-privacy-empty"_s);
}

TEST_F(PrivacyPaneTest, TheCountFollowsTheJournal)
{
    PrivacyPane& shown = openPane();
    catchShot(u"Screenshot 1.png"_s);
    // The label is polled while events are processed, because the pane need not have caught up
    // when the catch returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.storedLabel()->text() == u"1 original"_s; }));
    EXPECT_TRUE(shown.deleteAllButton()->isEnabled());
    catchShot(u"Screenshot 2.png"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.storedLabel()->text() == u"2 originals"_s; }));
    EXPECT_EQ(shown.storedLabel()->accessibleName(), u"2 originals"_s);
    UiTest::grab(shown, u"settings-privacy-two"_s);
}

TEST_F(PrivacyPaneTest, TheRetentionIsStoredAtOnceAndPrunesNothingYet)
{
    catchShot(u"Screenshot 1.png"_s);
    PrivacyPane& shown = openPane();
    QComboBox* picker = shown.retentionPicker();
    picker->setFocus();
    // One step up leads from "24 hours" to "1 hour". A key press makes the combo box report a
    // choice by the user, which setting the index in code would not do.
    QTest::keyClick(picker, Qt::Key_Up);
    EXPECT_EQ(picker->currentText(), u"1 hour"_s);
    EXPECT_EQ(engine().preferences().retention(), JournalRetention::oneHour);
    // Flushes the change to the file, which the separate settings object below then reads.
    engine().preferences().settings().sync();
    EXPECT_EQ(
        QSettings(harness.settingsPath(), QSettings::IniFormat).value(u"journalRetentionHours"_s).toInt(), 1);
    EXPECT_EQ(engine().journal().entries().size(), 1);
}

TEST_F(PrivacyPaneTest, TheFolderAndTheJournalWindowOpenThroughTheirButtons)
{
    PrivacyPane& shown = openPane();
    EXPECT_EQ(shown.showFolderButton()->toolTip(),
              u"Open the folder where originals are kept on this computer"_s);
    QTest::mouseClick(shown.showFolderButton(), Qt::LeftButton);
    EXPECT_EQ(openedUrls, QList<QUrl>{QUrl::fromLocalFile(engine().journal().directory())});
    QTest::mouseClick(shown.openJournalButton(), Qt::LeftButton);
    EXPECT_EQ(opened, QList<AppWindow>{AppWindow::journal});
    EXPECT_EQ(shown.findChild<QMessageBox*>(), nullptr);
}

TEST_F(PrivacyPaneTest, AFolderNothingCanShowIsToldWithItsPathToCopy)
{
    PrivacyPane& shown = openPane();
    opensUrls = false;
    QTest::mouseClick(shown.showFolderButton(), Qt::LeftButton);
    // The message is already there when the click returns, so it is opened without blocking; a
    // dialog with a loop of its own would hold the test here.
    QPointer<QMessageBox> told = shown.window()->findChild<QMessageBox*>();
    ASSERT_NE(told, nullptr);
    EXPECT_TRUE(told->isVisible());
    const QString folder = engine().journal().directory();
    EXPECT_TRUE(told->informativeText().contains(folder)) << told->informativeText().toStdString();
    QPushButton* copy = nullptr;
    for (QAbstractButton* button : told->buttons()) {
        if (button->text() == u"Copy Path"_s)
            copy = qobject_cast<QPushButton*>(button);
    }
    ASSERT_NE(copy, nullptr);
    copy->click();
    EXPECT_EQ(harness.clipboardData(u"text/plain"_s), folder.toUtf8());
    EXPECT_TRUE(QTest::qWaitFor([&] { return told.isNull(); }));
}

TEST_F(PrivacyPaneTest, DeleteAllLeavesNoOriginalOnDiskTheTrashIncluded)
{
    const JournalEntry first = catchShot(u"Screenshot 1.png"_s);
    catchShot(u"Screenshot 2.png"_s);
    const JournalEntry third = catchShot(u"Screenshot 3.png"_s);
    // A deleted entry waits in the trash, with its original, for an undo.
    engine().deleteEntries({third.id}, nullptr);
    // Two entries but three originals: the deleted entry's file is still under the Journal folder.
    // Without this starting point the test would not show that the trash is emptied.
    ASSERT_EQ(engine().journal().entries().size(), 2);
    ASSERT_EQ(originalsOnDisk().size(), 3);
    PrivacyPane& shown = openPane();

    // Cancelling changes nothing.
    QTest::mouseClick(shown.deleteAllButton(), Qt::LeftButton);
    ASSERT_NE(shown.confirmation(), nullptr);
    EXPECT_EQ(shown.confirmation()->text(), u"Delete every original in the Journal?"_s);
    UiTest::grabOnce(*shown.confirmation(), u"settings-privacy-confirm-delete"_s);
    shown.confirmation()->button(QMessageBox::Cancel)->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.confirmation() == nullptr; }));
    EXPECT_EQ(engine().journal().entries().size(), 2);
    EXPECT_EQ(originalsOnDisk().size(), 3);

    QTest::mouseClick(shown.deleteAllButton(), Qt::LeftButton);
    ASSERT_NE(shown.confirmation(), nullptr);
    QPushButton* deleteAll = nullptr;
    for (QAbstractButton* button : shown.confirmation()->buttons()) {
        if (button->text() == u"Delete All"_s)
            deleteAll = qobject_cast<QPushButton*>(button);
    }
    ASSERT_NE(deleteAll, nullptr);
    EXPECT_EQ(shown.confirmation()->buttonRole(deleteAll), QMessageBox::DestructiveRole);
    // The folders go on the pool, held here so that the pane is seen while they go.
    QThreadPool* pool = &Journal::fileWorkPool();
    // The pool is shared beyond this test, so its thread count is remembered and put back below.
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QSemaphore release;
    // The semaphore starts at zero, so this job blocks and occupies the pool's one thread. The
    // deletion queued by the click has to wait behind it.
    QFuture<void> holder = QtConcurrent::run(pool, [&release] { release.acquire(); });
    deleteAll->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.confirmation() == nullptr; }));
    // The list is empty at once, and the pane shows that it is busy while the GUI thread goes on.
    EXPECT_TRUE(engine().journal().entries().isEmpty());
    EXPECT_FALSE(shown.deletingIndicator()->isHidden());
    EXPECT_EQ(shown.deletingIndicator()->accessibleName(), u"Deleting originals..."_s);
    EXPECT_FALSE(shown.deleteAllButton()->isEnabled());
    UiTest::grab(shown, u"settings-privacy-deleting"_s);
    // The release must come before the wait, or the job would never end and the test would hang.
    release.release();
    holder.waitForFinished();
    pool->setMaxThreadCount(threads);
    // The indicator is hidden once the file work is over, so this wait has to pass before the disk
    // is searched.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.deletingIndicator()->isHidden(); }));

    EXPECT_EQ(originalsOnDisk(), QStringList());
    EXPECT_FALSE(QFileInfo::exists(engine().journal().entryDirectory(first.id)));
    EXPECT_EQ(shown.storedLabel()->text(), u"0 originals"_s);
    EXPECT_FALSE(shown.deleteAllButton()->isEnabled());
    // The screenshots outside the Journal stay.
    EXPECT_TRUE(QFileInfo::exists(harness.shot(u"Screenshot 1.png"_s)));
    EXPECT_TRUE(QFileInfo::exists(harness.shot(u"Screenshot 3.png"_s)));
}

TEST_F(PrivacyPaneTest, InGerman)
{
    UiTest::ScopedLanguage german(u"de"_s);
    ASSERT_TRUE(german.isLoaded());
    // Caught after the language is loaded and before the pane opens, so the picture shows a German
    // pane with one original to delete.
    catchShot(u"Screenshot 1.png"_s);
    PrivacyPane& shown = openPane();
    UiTest::grab(shown, u"settings-privacy-de"_s);
}

} // namespace
