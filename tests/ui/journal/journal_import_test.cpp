// Importing images into the Journal: what a chosen folder or file list expands to, the toasts
// before and after, and the whole import through the window's file and folder commands against a
// real engine with a folder of mixed files, which must stay exactly as they were.

#include "engine/ShieldEngine.h"
#include "harness/EngineHarness.h"
#include "harness/WindowGrabs.h"
#include "stores/Journal.h"
#include "ui/journal/JournalImport.h"
#include "ui/journal/JournalSelection.h"
#include "ui/journal/JournalWindow.h"
#include "ui/journal/ToastOverlay.h"
#include "ui/journal/ToastView.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QtEndian>

#include <gtest/gtest.h>

#include <memory>

using namespace EngineTest;

namespace {

// Bitwise CRC-32 as PNG chunks carry it: the register starts at all ones, takes in each byte at
// its low end and is complemented before it is returned.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        // Each round shifts out the low bit and folds the polynomial in only if that bit was one.
        // 0u - 1u is all ones and lets the constant through, 0u - 0u is zero and masks it out.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small, valid PNG whose header claims a picture far beyond what may be decoded.
QByteArray oversizedPng()
{
    // Encoded as a real picture first, so that only the claimed size is out of the ordinary.
    QByteArray png = encode(QImage(4, 4, QImage::Format_RGB32), "PNG");
    // Signature (8), chunk length (4), "IHDR" (4), then width and height.
    qToBigEndian<quint32>(40000, png.data() + 16);
    // Both sides claim 40000, which makes 1.6 billion pixels, or 6.4 GB at four bytes each, while
    // the data holds 16 pixels.
    qToBigEndian<quint32>(40000, png.data() + 20);
    // The checksum covers the chunk's type and its 13 data bytes, 17 bytes from offset 12, and is
    // stored right behind them at offset 29. Left stale, the file could be turned down as damaged
    // and the size would never be put to the test.
    qToBigEndian<quint32>(crc32(png.mid(12, 4 + 13)), png.data() + 12 + 4 + 13);
    return png;
}

// Builds an import's result by hand and returns the toast for it, so the wording is tested without
// running an import. The secrets in the message are entries times findingsEach: 3 and 2 give 6.
Toast summaryOf(int entries, int findingsEach, const QStringList& clean, const QStringList& failed)
{
    ImportResult result;
    for (int i = 0; i < entries; ++i) {
        JournalEntry entry;
        entry.id = QUuid::createUuid();
        // The findings stay blank, as the expected messages depend only on how many there are.
        for (int f = 0; f < findingsEach; ++f)
            entry.findings.append(Finding{});
        result.entries.append(entry);
    }
    result.nothingFound = clean;
    result.unreadable = failed;
    return JournalImport::summary(result);
}

// Each test gets its own engine, an empty folder for the files to import and, once open() has been
// called, a window whose chooser answers with what the test put into picked.
class JournalImportTest : public ::testing::Test
{
protected:
    JournalImportTest()
    {
        harness.makeEngine();
        // The totals in the tests rest on these lines: each readable screenshot gives two secrets,
        // so one image reads "Blacked out 2 secrets in 1 image".
        harness.recognizer->setLines(secretLines());
        QDir().mkpath(folder());
    }

    ~JournalImportTest() override
    {
        // The window was built on the harness's engine, so it has to go while that engine still
        // exists.
        window.reset();
        // Objects handed to deleteLater wait for an event loop, and none runs any more at this
        // point. Their deletion is forced here, before the harness is destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ShieldEngine& engine() { return harness.engine(); }
    QString folder() const { return harness.root() + QStringLiteral("/chosen"); }
    QString path(const QString& name) const { return folder() + QLatin1Char('/') + name; }
    QUrl url(const QString& name) const { return QUrl::fromLocalFile(path(name)); }

    // Cuts the folder and the slash after it from each path. A path from elsewhere is kept whole,
    // so a wrong result shows up in the failure message instead of being shortened into something
    // plausible.
    QStringList namesOf(const QStringList& paths)
    {
        QStringList names;
        for (const QString& file : paths)
            names.append(file.startsWith(folder()) ? file.mid(folder().size() + 1) : file);
        return names;
    }

    // Shows a new window and returns it once it is exposed. The reference holds until window is
    // reset or open() is called again. With realDialog the chooser stays as the window made it, so
    // a file dialog comes up.
    JournalWindow& open(bool realDialog = false)
    {
        window = std::make_unique<JournalWindow>(engine());
        // The chooser hands over whatever the test picked, and notes which kind was asked for.
        if (!realDialog)
            window->setImportChooser([this](JournalWindow::ImportChoice choice, auto chosen) {
                // The answer is given within the call itself. A test must therefore fill picked
                // before it triggers a command, and can check asked as soon as the trigger
                // returns.
                asked.append(choice);
                chosen(picked);
            });
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    // Gives an empty string without a window as well as without a toast, so a wait can poll it
    // before the first toast has appeared.
    QString toastMessage() const
    {
        return window && window->toasts().toast() ? window->toasts().toast()->message : QString();
    }

    // Declared before the window, and so destroyed after it.
    EngineHarness harness;
    std::unique_ptr<JournalWindow> window;
    // The kinds asked for, oldest first.
    QList<JournalWindow::ImportChoice> asked;
    // What the chooser answers with; an empty list stands for a cancelled dialog.
    QList<QUrl> picked;
};

} // namespace

TEST_F(JournalImportTest, AFolderIsOpenedOneLevelDeepAndOnlyVisibleImagesAreKept)
{
    // The contents are no pictures at all, so whatever is kept below is kept for its name alone.
    for (const char* name : {"b.png", "a.PNG", ".hidden.png", "notes.txt", "noextension", "C.jpeg"})
        writeFile(path(QString::fromLatin1(name)), "x");
    // A folder named like an image tells the two steps apart: listing the chosen folder returns
    // it, planning drops it. The picture inside it would turn up only if folders were opened more
    // than one level deep.
    QDir().mkpath(path("sub.png"));
    writeFile(path("sub.png/inner.png"), "x");

    // Plain string order: upper case before lower case.
    EXPECT_EQ(namesOf(JournalImport::filesToImport(QUrl::fromLocalFile(folder()))),
              (QStringList{"C.jpeg", "a.PNG", "b.png", "noextension", "notes.txt", "sub.png"}));
    EXPECT_EQ(namesOf(JournalImport::plan({QUrl::fromLocalFile(folder())}, engine().journal()).fresh),
              (QStringList{"C.jpeg", "a.PNG", "b.png"}));
    // A file chosen and also reached through its folder is imported twice; nothing is where
    // nothing exists.
    EXPECT_EQ(namesOf(JournalImport::plan({url("b.png"), QUrl::fromLocalFile(folder()), url("gone.png")},
                                          engine().journal())
                          .fresh),
              (QStringList{"b.png", "C.jpeg", "a.PNG", "b.png"}));
}

// The message follows from what is left of the choice after planning: nothing usable, only files
// the Journal already holds, one file, which is named, or several, which are counted.
TEST_F(JournalImportTest, TheToastBeforeImportingRefusesOrSaysWhatIsChecked)
{
    writeFile(path("notes.txt"), "x");
    writeFile(path("fresh.png"), "x");
    writeFile(path("other.png"), "x");
    const JournalEntry entry = harness.catchFile(QStringLiteral("caught.png"), encode(screenshot(), "PNG"));
    // A picture the Journal keeps itself, to stand for a user choosing a file from the Journal's
    // own storage.
    const QUrl internal = QUrl::fromLocalFile(engine().journal().cleanImagePath(entry.id));
    const struct
    {
        const char* name;
        QList<QUrl> urls;
        const char* message;
        Toast::Tone tone;
    } cases[] = {
        {"a text file alone",
         {url("notes.txt")},
         "Only PNG, JPEG, HEIC, TIFF, GIF, BMP and WebP images can be redacted.",
         Toast::Tone::warning},
        {"nothing at all",
         {},
         "Only PNG, JPEG, HEIC, TIFF, GIF, BMP and WebP images can be redacted.",
         Toast::Tone::warning},
        {"our own file", {internal}, "That's already in the Journal.", Toast::Tone::clean},
        {"our own file and one fresh",
         {internal, url("fresh.png")},
         "Checking fresh.png...",
         Toast::Tone::progress},
        {"two fresh", {url("fresh.png"), url("other.png")}, "Checking 2 images...", Toast::Tone::progress},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // With the Journal's own file and fresh.png chosen, only fresh.png remains in the plan, so
        // the toast gives its name and does not count two.
        const JournalImport::Plan plan = JournalImport::plan(testCase.urls, engine().journal());
        const Toast toast = JournalImport::startToast(plan);
        EXPECT_EQ(toast.message, testCase.message);
        EXPECT_EQ(toast.tone, testCase.tone);
    }
}

// A single file is named or counted in the singular, several are counted. The tone is success as
// soon as there is one entry, even beside failures; without entries it is warning if a file could
// not be read, and clean otherwise.
TEST_F(JournalImportTest, TheSummaryCountsAndNamesWhatHappened)
{
    const struct
    {
        int entries;
        int findingsEach;
        QStringList clean;
        QStringList failed;
        const char* message;
        Toast::Tone tone;
    } cases[] = {
        {2,
         0,
         {"c.png"},
         {},
         "Blacked out 0 secrets in 2 images \u00B7 1 image had nothing to hide",
         Toast::Tone::success},
        {1, 1, {}, {}, "Blacked out 1 secret in 1 image", Toast::Tone::success},
        {3,
         2,
         {"x.png", "y.png"},
         {},
         "Blacked out 6 secrets in 3 images \u00B7 2 images had nothing to hide",
         Toast::Tone::success},
        {0, 0, {"a.png"}, {}, "No secrets found in a.png", Toast::Tone::clean},
        {0,
         0,
         {"a.png", "b.png", "c.png"},
         {"b.heic"},
         "3 images had nothing to hide \u00B7 couldn't read b.heic",
         Toast::Tone::warning},
        {0, 0, {}, {"x.png", "y.heic"}, "couldn't read 2 files: x.png, y.heic", Toast::Tone::warning},
        {1,
         2,
         {},
         {"x.png", "y.png", "z.png"},
         "Blacked out 2 secrets in 1 image \u00B7 couldn't read 3 files: "
         "x.png, y.png, z.png",
         Toast::Tone::success},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.message);
        const Toast toast =
            summaryOf(testCase.entries, testCase.findingsEach, testCase.clean, testCase.failed);
        // The separating dot is not ASCII, so the literal has to be read as UTF-8 to match.
        EXPECT_EQ(toast.message, QString::fromUtf8(testCase.message));
        EXPECT_EQ(toast.tone, testCase.tone);
    }
}

TEST_F(JournalImportTest, AFolderOfMixedFilesIsImportedAndLeftAsItWas)
{
    const QImage picture = screenshot();
    // The leading digits fix the order of the files, and with it the order in which the summary
    // names those it couldn't read.
    QStringList images = {"1 shot.png", "2 photo.jpg"};
    writeFile(path("1 shot.png"), encode(picture, "PNG"));
    writeFile(path("2 photo.jpg"), encode(picture, "JPEG"));
    // HEIC can't be written everywhere, so this file is optional, and the counts below are taken
    // from images instead of being fixed.
    if (const std::optional<QByteArray> heic = encodeHeic(picture)) {
        writeFile(path("3 phone.heic"), *heic);
        images.append("3 phone.heic");
    }
    writeFile(path("4 words.png"), "these are words, not a picture");
    const QByteArray png = encode(picture, "PNG");
    // The first third still begins as a PNG does, so the file looks right until its data ends too
    // early.
    writeFile(path("5 truncated.png"), png.left(png.size() / 3));
    writeFile(path("6 huge.png"), oversizedPng());
    // Far beyond what may be decoded, and not read for that: the file is sparse.
    {
        QFile huge(path("7 enormous.png"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // One tebibyte in length, with hardly any disk space behind it.
        ASSERT_TRUE(huge.resize(qint64(1) << 40));
    }
    writeFile(path("notes.txt"), "not even named as an image");
    // The bytes and the modification time of each file, taken before the window opens, for the
    // comparison at the end.
    QHash<QString, std::pair<QByteArray, QDateTime>> before;
    for (const QFileInfo& info : QDir(folder()).entryInfoList(QDir::Files)) {
        // The enormous file is left out, as reading it here would load all of it into memory. Its
        // size is checked on its own at the end.
        if (info.size() < (qint64(1) << 30))
            before.insert(info.fileName(), {*readFile(info.filePath()), info.lastModified()});
    }

    JournalWindow& journal = open();
    picked = {QUrl::fromLocalFile(folder())};
    journal.importFolderAction()->trigger();
    EXPECT_EQ(asked, QList<JournalWindow::ImportChoice>{JournalWindow::ImportChoice::folder});
    // The folder is listed off the GUI thread; then the progress toast stays while the engine works,
    // and the summary replaces it.
    const QString checking = QStringLiteral("Checking %1 images...").arg(images.size() + 4);
    // The four broken files count as well, since only their names have been looked at so far: 7
    // images with the HEIC, 6 without. notes.txt is not among them.
    EXPECT_TRUE(QTest::qWaitFor([&] { return toastMessage() == checking; }));
    EXPECT_EQ(journal.toasts().toast()->tone, Toast::Tone::progress);
    UiTest::grab(journal, QStringLiteral("journal-import-progress"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return journal.toasts().toast()->tone != Toast::Tone::progress; }, 30000));

    // Two secrets for each readable picture, so 6 in 3 images with the HEIC and 4 in 2 without.
    const QString expected =
        QStringLiteral("Blacked out %1 secrets in %2 images \u00B7 couldn't read 4 files: 4 words.png, 5 "
                       "truncated.png, 6 huge.png, 7 enormous.png")
            .arg(images.size() * 2)
            .arg(images.size());
    EXPECT_EQ(toastMessage(), expected);
    EXPECT_EQ(journal.toasts().toast()->tone, Toast::Tone::success);
    // Pictured once the progress toast has left and the summary has come in.
    QTest::qWait(700);
    // The toast's fade is a graphics effect, which QWidget::render leaves out of the picture.
    journal.toasts().view()->setGraphicsEffect(nullptr);
    UiTest::grab(journal, QStringLiteral("journal-import-summary"));

    // The new entries are selected, the first one anchored and revealed.
    QSet<QUuid> imported;
    QStringList names;
    for (const JournalEntry& entry : engine().journal().entries()) {
        imported.insert(entry.id);
        names.append(entry.displayName);
        EXPECT_EQ(entry.source, CaptureSource::imported);
    }
    // Sorted because the Journal's own order is not what is tested here; images is already in
    // sorted order.
    names.sort();
    EXPECT_EQ(names, images);
    EXPECT_EQ(journal.selection().selection(), imported);

    // The chosen files are exactly as they were.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QFileInfo info(path(it.key()));
        EXPECT_EQ(readFile(info.filePath()), it.value().first);
        EXPECT_EQ(info.lastModified(), it.value().second);
    }
    EXPECT_EQ(QFileInfo(path("7 enormous.png")).size(), qint64(1) << 40);
}

TEST_F(JournalImportTest, TheCommandsAskForImagesOrAFolderAndACancelImportsNothing)
{
    writeFile(path("one.png"), encode(screenshot(), "PNG"));
    JournalWindow& journal = open();
    // The empty Journal offers both ways as buttons.
    QPushButton* images = nullptr;
    QPushButton* folder = nullptr;
    for (QPushButton* button : journal.findChildren<QPushButton*>()) {
        if (button->text() == "Import Images...")
            images = button;
        if (button->text() == "Import Folder...")
            folder = button;
    }
    // The buttons are found by their visible text, so a changed label ends the test here, before a
    // null pointer is used.
    ASSERT_TRUE(images && folder);
    EXPECT_EQ(images->toolTip(), "Choose images to redact (Ctrl+O)");
    EXPECT_EQ(folder->toolTip(), "Choose a folder whose images to redact (Ctrl+Shift+O)");
    UiTest::grab(journal, QStringLiteral("journal-empty-import-buttons"));

    // Cancelled: nothing is asked of the engine and no toast shows.
    picked = {};
    QTest::mouseClick(folder, Qt::LeftButton);
    QTest::mouseClick(images, Qt::LeftButton);
    EXPECT_EQ(asked, (QList<JournalWindow::ImportChoice>{JournalWindow::ImportChoice::folder,
                                                         JournalWindow::ImportChoice::images}));
    EXPECT_FALSE(journal.toasts().toast());

    // The toolbar's button imports images; its menu offers both ways with their keys.
    auto* button =
        qobject_cast<QToolButton*>(journal.findChild<QToolBar*>()->widgetForAction(journal.importAction()));
    ASSERT_TRUE(button);
    // In this mode a click on the button itself triggers its action, and only the arrow beside it
    // opens the menu.
    EXPECT_EQ(button->popupMode(), QToolButton::MenuButtonPopup);
    QStringList menu;
    for (const QAction* action : journal.importAction()->menu()->actions())
        menu.append(action->text() + QLatin1Char(' ') +
                    action->shortcut().toString(QKeySequence::NativeText));
    EXPECT_EQ(menu, (QStringList{"Import Images... Ctrl+O", "Import Folder... Ctrl+Shift+O"}));

    picked = {url("one.png")};
    asked.clear();
    QTest::keyClick(&journal, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(asked, QList<JournalWindow::ImportChoice>{JournalWindow::ImportChoice::images});
    // The chooser has already answered when the key press returns, but the toast comes later, so
    // it has to be waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return toastMessage() == "Checking one.png..."; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine().journal().entries().size() == 1; }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return toastMessage() == "Blacked out 2 secrets in 1 image"; }));

    // The window closed while an import runs is not touched when it ends.
    picked = {url("one.png")};
    // The chooser hands over the same file whichever kind is asked for. Importing it again makes a
    // second entry, which is how the end of this import is recognised without a window.
    QTest::keyClick(&journal, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(asked.constLast(), JournalWindow::ImportChoice::folder);
    window.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return engine().journal().entries().size() == 2; }, 20000));
    // The entry alone does not show that the import has finished reporting back, so some time is
    // left for that while the window is gone.
    settle(50);
}

TEST_F(JournalImportTest, TheFileDialogsChoiceIsImported)
{
    writeFile(path("picked.png"), encode(screenshot(), "PNG"));
    const struct
    {
        const char* name;
        QAction* (JournalWindow::*action)() const;
        QString typed;
        // Entries in the Journal after the case, which add up: the folder holds one image, and
        // choosing that image afterwards makes a second entry.
        int entries;
    } cases[] = {
        {"a folder", &JournalWindow::importFolderAction, folder(), 1},
        {"an image", &JournalWindow::importAction, path("picked.png"), 2},
    };
    JournalWindow& journal = open(/*realDialog=*/true);
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        (journal.*testCase.action)()->trigger();
        auto* dialog = journal.findChild<QFileDialog*>();
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        EXPECT_EQ(dialog->labelText(QFileDialog::Accept), "Redact");
        // This is the object name of the input field in Qt's own file dialog. A native dialog has
        // no such child, and the test would stop at the assertion.
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(field);
        field->setText(testCase.typed);
        // Called by name because QFileDialog declares accept() protected.
        QMetaObject::invokeMethod(dialog, "accept");
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return engine().journal().entries().size() == testCase.entries; }, 20000));
        // Deletes the finished dialog now. Otherwise the next round's findChild could return the
        // old dialog instead of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(JournalImportTest, TheSummaryInGerman)
{
    UiTest::ScopedLanguage german(QStringLiteral("de"));
    writeFile(path("eins.png"), encode(screenshot(), "PNG"));
    // One good picture and two broken files bring both parts of the summary into the picture taken
    // below.
    writeFile(path("kaputt.png"), "kein Bild");
    writeFile(path("leer.png"), "auch kein Bild");
    JournalWindow& journal = open();
    picked = {QUrl::fromLocalFile(folder())};
    journal.importFolderAction()->trigger();
    // There is no toast until the folder has been listed, hence the check before its tone is read.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return journal.toasts().toast() && journal.toasts().toast()->tone != Toast::Tone::progress; },
        20000));
    // Shows only that the part about unreadable files is no longer in English; the German wording
    // is not compared.
    EXPECT_FALSE(toastMessage().contains("couldn't"));
    QTest::qWait(700);
    journal.toasts().view()->setGraphicsEffect(nullptr);
    UiTest::grab(journal, QStringLiteral("journal-import-summary-de"));
}
