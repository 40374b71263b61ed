// The About pane: the version line and the feedback mail's subject from the build's version, the
// links handed to the desktop, the automatic-check box writing its key, the last check shown only
// once there was one, and each library with its licence's name, the full text read out of the
// distribution's copyright files and common licences, a missing file said as such. Grabbed in light and dark,
// and in German.

#include "engine/Updater.h"
#include "harness/EngineHarness.h"
#include "harness/WindowGrabs.h"
#include "ui/panel/ToneLabel.h"
#include "ui/settings/AboutPane.h"
#include "ui/settings/ThirdPartyLicences.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace EngineTest;
using namespace Qt::StringLiterals;

namespace {

// Gives each test a fresh engine, but no pane until openPane() is called, so a test can first
// change the settings, the engine or the language that the pane is built with.
class AboutPaneTest : public ::testing::Test
{
protected:
    // The body of a destructor runs before the members are destroyed, so the pane goes while the
    // engine it refers to and the list its callback writes to still exist. In a test that opened
    // no pane the pointer is null and the delete does nothing.
    ~AboutPaneTest() override { delete pane.data(); }

    void SetUp() override { harness.makeEngine(); }

    AboutPane& openPane()
    {
        pane = new AboutPane(harness.engine());
        // Links end up in openedUrls instead of starting a browser or a mail application during
        // the test.
        pane->setOpenUrl([this](const QUrl& url) { openedUrls.append(url); });
        pane->resize(560, 760);
        pane->show();
        // The ASSERT macros return without a value, which a function returning a reference can't
        // do, so a window that fails to appear is recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(pane.data()));
        return *pane;
    }

    EngineHarness harness;
    // Doesn't own the pane, which has no parent either: the destructor above deletes it. The
    // pointer turns null by itself if the pane goes earlier.
    QPointer<AboutPane> pane;
    QList<QUrl> openedUrls;
};

TEST(AboutPaneTexts, TheVersionLineAndTheFeedbackSubjectNameTheBuild)
{
    EXPECT_EQ(AboutPane::version(), QStringLiteral(KELVANE_VERSION));
    EXPECT_EQ(AboutPane::build(), u"1"_s);
    // Fixed numbers instead of the build's own keep the expected wording the same from one release
    // to the next.
    EXPECT_EQ(AboutPane::versionLine(u"1.4"_s, u"27"_s), u"Version 1.4 (27)"_s);

    const QUrl mail = AboutPane::feedbackUrl(u"1.4"_s, u"27"_s);
    EXPECT_EQ(mail.scheme(), u"mailto"_s);
    EXPECT_EQ(mail.path(), AboutPane::supportAddress);
    EXPECT_EQ(QUrlQuery(mail).queryItemValue(u"subject"_s, QUrl::FullyDecoded),
              u"Kelvane 1.4 (27) feedback"_s);
    // Mail applications read "+" as itself: spaces must travel as %20.
    const QString written = mail.toString(QUrl::FullyEncoded);
    EXPECT_TRUE(written.contains(u"Kelvane%201.4"_s)) << written.toStdString();
    EXPECT_FALSE(written.contains(u'+')) << written.toStdString();
}

// A share folder made by the test: <share>/doc/<package>/copyright and <share>/common-licenses/<name>.
class ShareFolder
{
public:
    // Creates or overwrites one file below the folder. A failed open ends this method but not the
    // calling test, which goes on with the failure recorded.
    void write(const QString& relativePath, const QByteArray& text) const
    {
        const QString path = m_folder.path() + u"/"_s + relativePath;
        // QFile doesn't create folders, so those on the way to the file have to be made first.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QString path() const { return m_folder.path(); }

private:
    // Deletes the folder and its files when destroyed, so a ShareFolder has to live as long as
    // anything reads from it.
    QTemporaryDir m_folder;
};

// Ends with an empty line, which closes the header paragraph; text appended to it starts a new
// one.
const QByteArray machineReadableHeader =
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
    "Upstream-Name: example\n\n";

TEST(ThirdPartyLicences, EachLibraryWithItsLicencesName)
{
    QStringList rows;
    for (const auto& component : ThirdPartyLicences::components())
        rows.append(component.name + u": "_s + ThirdPartyLicences::licenceNames(component));
    // The order is checked along with the names, since the tests below pick libraries by their
    // position.
    EXPECT_EQ(rows, (QStringList{u"Qt: GNU LGPL 3 or GNU GPL 2"_s, u"ICU: MIT License"_s,
                                 u"Tesseract: Apache License 2.0"_s, u"Leptonica: BSD 2-Clause License"_s,
                                 u"libheif: GNU LGPL 3 or later"_s}));
}

// The full text is made of the copyright holders and each licence's text under its name, never the
// packaging file's fields; a file that is missing is named.
TEST(ThirdPartyLicences, ReadsTheFullTextOutOfThePackagingFormat)
{
    const auto& components = ThirdPartyLicences::components();
    const ThirdPartyLicences::Component& qt = components[0];
    const ThirdPartyLicences::Component& icu = components[1];
    const ThirdPartyLicences::Component& leptonica = components[3];
    const QByteArray qtCopyright =
        machineReadableHeader +
        "Files: *\nCopyright: 2016-2022 The Qt Company Ltd.\nLicense: LGPL-3 or GPL-2\n\n"
        "Files: debian/*\nCopyright: 2007 Someone Else\nLicense: GPL-2\n\n"
        "License: GPL-2\n This is only a pointer to the full text.\n";
    // Pairs of file name and text. The LGPL text starts with an indent, which has to be kept, and
    // ends with a spare empty line, which must not widen the gap of two empty lines before the
    // next text.
    const QByteArray commonLicences[][2]{{"LGPL-3", "  LESSER GPL 3\n\nlesser terms\n\n"},
                                         {"GPL-3", "GPL 3 terms\n"},
                                         {"GPL-2", "GPL 2 terms\n"}};
    struct Case
    {
        const char* what;
        // Refers to an entry of the components list, which outlives the cases.
        const ThirdPartyLicences::Component& component;
        QList<std::pair<QString, QByteArray>> files;
        // Empty when a file is missing: in the second case the LGPL text could be read, yet no
        // partial text is returned.
        QString text;
        // Relative to the share folder; empty when the text is whole.
        QString missing;
    };
    const QList<Case> cases{
        {"the LGPL 3 with the GPL 3 it adds to, or the GPL 2, from the common licences",
         qt,
         {{u"doc/libqt6core6/copyright"_s, qtCopyright},
          {u"common-licenses/LGPL-3"_s, commonLicences[0][1]},
          {u"common-licenses/GPL-3"_s, commonLicences[1][1]},
          {u"common-licenses/GPL-2"_s, commonLicences[2][1]}},
         u"Copyright 2016-2022 The Qt Company Ltd.\n\n\n"
         "GNU LGPL 3\n==========\n\n  LESSER GPL 3\n\nlesser terms\n\n\nGPL 3 terms\n\n\n"
         "GNU GPL 2\n=========\n\nGPL 2 terms\n"_s,
         {}},
        {"a common licence that is not installed",
         qt,
         {{u"doc/libqt6core6/copyright"_s, qtCopyright}, {u"common-licenses/LGPL-3"_s, commonLicences[0][1]}},
         {},
         u"common-licenses/GPL-3"_s},
        {"no copyright file", qt, {}, {}, u"doc/libqt6core6/copyright"_s},
        {"a licence whose text stands in the copyright file, its empty lines written as dots",
         icu,
         {{u"doc/libicu72/copyright"_s,
           machineReadableHeader +
               "Files: *\nCopyright: Copyright \xc2\xa9 1991-2022 Unicode, Inc.\n"
               "           2022 Another Holder\nLicense: MIT\n Permission is granted.\n .\n"
               "    indented line\n THE SOFTWARE IS PROVIDED AS IS.\n\n"
               "Files: debian/*\nCopyright: 2015 A Packager\nLicense: GPL-3\n Packaging only.\n"}},
         u"Copyright \u00a9 1991-2022 Unicode, Inc.\nCopyright 2022 Another Holder\n\n\nMIT "
         u"License\n===========\n\n"
         "Permission is granted.\n\n   indented line\nTHE SOFTWARE IS PROVIDED AS IS.\n"_s,
         {}},
        {"a licence named in the whole work's paragraph, its text in a paragraph of its own",
         icu,
         {{u"doc/libicu72/copyright"_s,
           machineReadableHeader +
               "Files: *\nCopyright: 1991 Unicode, Inc.\nLicense: MIT\n\n"
               "License: GPL-3\n Not this one.\n\nLicense: MIT\n Permission is granted.\n"}},
         u"Copyright 1991 Unicode, Inc.\n\n\nMIT License\n===========\n\nPermission is granted.\n"_s,
         {}},
        {"a copyright file that holds no text of the licence",
         icu,
         {{u"doc/libicu72/copyright"_s,
           machineReadableHeader + "Files: *\nCopyright: 1991 Unicode, Inc.\nLicense: MIT\n"}},
         {},
         u"doc/libicu72/copyright"_s},
        {"a free-form copyright file, the licence still in its source's comment frame",
         leptonica,
         {{u"doc/liblept5/copyright"_s,
           "This package was debianized by a packager.\n\nLicense:\n\n"
           "/*====================================================================*\n"
           " -  Copyright (C) 2001 Leptonica.  All rights reserved.\n -\n"
           " -  Redistribution and use are permitted.\n"
           " *====================================================================*/"}},
         u"BSD 2-Clause License\n====================\n\n"
         "Copyright (C) 2001 Leptonica.  All rights reserved.\n\nRedistribution and use are permitted.\n"_s,
         {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // A new folder for each case, so that a file written for an earlier one can't stand in for
        // a file meant to be missing.
        ShareFolder share;
        for (const auto& [path, text] : each.files)
            share.write(path, text);
        const ThirdPartyLicences::LicenceText read =
            ThirdPartyLicences::licenceText(each.component, share.path());
        EXPECT_EQ(read.text, each.text);
        // The path is expected in full, with the share folder in front. A null QString equals an
        // empty one, so a whole text passes with either.
        EXPECT_EQ(read.missingPath,
                  each.missing.isEmpty() ? QString() : share.path() + u"/"_s + each.missing);
    }
}

// The files this system has installed read as licences: each one's own title is there, and none of
// the packaging format's fields.
TEST(ThirdPartyLicences, TheInstalledLicencesReadAsLicences)
{
    // In the order of components(), as the loop below uses one index for both. The GPL title
    // includes its version line because the GPL 3, which comes with the LGPL, has the same first
    // line.
    const QList<QStringList> titles{{u"GNU LESSER GENERAL PUBLIC LICENSE"_s,
                                     u"GNU GENERAL PUBLIC LICENSE\n                       Version 2"_s},
                                    {u"Permission is hereby granted"_s},
                                    {u"Apache License"_s},
                                    {u"Redistribution and use in source and binary forms"_s},
                                    {u"GNU LESSER GENERAL PUBLIC LICENSE"_s}};
    const auto& components = ThirdPartyLicences::components();
    for (qsizetype index = 0; index < components.size(); ++index) {
        const ThirdPartyLicences::Component& component = components[index];
        SCOPED_TRACE(component.name.toStdString());
        // Depends on the machine, so an absent file is no failure. The skip leaves the whole test,
        // including the libraries that would follow.
        if (!QFileInfo::exists(ThirdPartyLicences::copyrightPath(component)))
            GTEST_SKIP() << "the distribution's copyright files are not installed";
        // Called without a share folder, so it reads the system's own.
        const ThirdPartyLicences::LicenceText read = ThirdPartyLicences::licenceText(component);
        EXPECT_EQ(read.missingPath, QString());
        for (const QString& title : titles[index])
            EXPECT_TRUE(read.text.contains(title)) << title.toStdString();
        // The last two are remains of a source comment's frame rather than fields: its opening
        // line, and the dash in front of each line of text.
        for (const char* field : {"Format:", "Files:", "License:", "Upstream-Name:", "/*====", "\n -  "})
            EXPECT_FALSE(read.text.contains(QLatin1String(field))) << field;
    }
}

TEST_F(AboutPaneTest, ShowsTheVersionTheLinksAndTheUpdateControls)
{
    AboutPane& shown = openPane();
    EXPECT_EQ(shown.versionLabel()->text(), AboutPane::versionLine(AboutPane::version(), AboutPane::build()));
    EXPECT_EQ(shown.feedbackLink()->toolTip(),
              u"Write to %1 in your mail app"_s.arg(AboutPane::supportAddress));
    QTest::mouseClick(shown.websiteLink(), Qt::LeftButton);
    QTest::mouseClick(shown.feedbackLink(), Qt::LeftButton);
    // One comparison covers both the addresses and that each click opened exactly one.
    EXPECT_EQ(openedUrls, (QList<QUrl>{QUrl(AboutPane::websiteAddress),
                                       AboutPane::feedbackUrl(AboutPane::version(), AboutPane::build())}));
    EXPECT_TRUE(shown.checkForUpdatesButton()->isEnabled());
    EXPECT_TRUE(shown.checksAutomaticallyBox()->isChecked());
    // No feed is set in this build's settings: the switch says it has nothing to check against.
    EXPECT_TRUE(shown.lastCheckedLabel()->isVisibleTo(&shown));
    EXPECT_EQ(shown.lastCheckedLabel()->text(),
              u"No update source is set, so there is nothing to check against."_s);
    UiTest::grab(shown, u"settings-about"_s);
}

TEST_F(AboutPaneTest, TheAutomaticCheckBoxWritesItsKeyEachTime)
{
    AboutPane& shown = openPane();
    Updater& updater = harness.engine().updater();
    // A second reader on the engine's settings file, so that the test sees what was stored there
    // and not just what the Updater holds in memory.
    QSettings settings(harness.settingsPath(), QSettings::IniFormat);
    QTest::mouseClick(shown.checksAutomaticallyBox(), Qt::LeftButton);
    EXPECT_FALSE(updater.checksAutomatically());
    // Brings in what the engine's own settings object has written to the file since this one last
    // read it.
    settings.sync();
    EXPECT_EQ(settings.value(u"updates.checksAutomatically"_s).toBool(), false);
    // The way back is checked too, so that the key is seen to follow the box in both directions.
    QTest::mouseClick(shown.checksAutomaticallyBox(), Qt::LeftButton);
    EXPECT_TRUE(updater.checksAutomatically());
    settings.sync();
    EXPECT_EQ(settings.value(u"updates.checksAutomatically"_s).toBool(), true);
}

TEST_F(AboutPaneTest, AfterACheckItSaysWhenTheLastOneWas)
{
    {
        // The inner scope matters: the destructor of QSettings writes pending changes to the file,
        // so the address is there when the next engine is made.
        QSettings settings(harness.settingsPath(), QSettings::IniFormat);
        settings.setValue(Updater::feedURLKey, u"https://updates.example/kelvane.json"_s);
    }
    // Replaces the engine from SetUp(), which was made before the feed's address was stored. This
    // has to come before openPane(), because the pane keeps to the engine it is given.
    harness.makeEngine();
    AboutPane& shown = openPane();
    // Only the difference is compared, so checks made before the click don't matter.
    const int before = harness.updateFeed->checkCount();
    QTest::mouseClick(shown.checkForUpdatesButton(), Qt::LeftButton);
    EXPECT_EQ(harness.updateFeed->checkCount(), before + 1);
    // The click only starts the check; the label appears once the result has come in.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.lastCheckedLabel()->isVisibleTo(&shown); }));
    // The rest of the line depends on when the check ran, so only its start is compared.
    EXPECT_TRUE(shown.lastCheckedLabel()->text().startsWith(u"Last checked "_s));
    UiTest::grab(shown, u"settings-about-checked"_s);
}

TEST_F(AboutPaneTest, ListsEachLibraryWithItsLicenceAndOpensTheFullTextOfTheOneChosen)
{
    AboutPane& shown = openPane();
    QTreeWidget* list = shown.licenceList();
    // Has to hold before going on, as the rows are later reached by fixed positions up to 4.
    ASSERT_EQ(list->topLevelItemCount(), 5);
    QStringList rows;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list->topLevelItem(row);
        rows.append(item->text(0) + u": "_s + item->text(1));
        // Every row is in sight, and no licence's name is cut.
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(item))) << row;
        EXPECT_GE(list->columnWidth(0) + list->header()->sectionSize(1),
                  list->fontMetrics().horizontalAdvance(item->text(0)) +
                      list->fontMetrics().horizontalAdvance(item->text(1)));
    }
    EXPECT_EQ(rows, (QStringList{u"Qt: GNU LGPL 3 or GNU GPL 2"_s, u"ICU: MIT License"_s,
                                 u"Tesseract: Apache License 2.0"_s, u"Leptonica: BSD 2-Clause License"_s,
                                 u"libheif: GNU LGPL 3 or later"_s}));
    // The first library is chosen without a click, so the text view has something to show from the
    // start.
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
    EXPECT_TRUE(shown.licenceView()->isReadOnly());
    // The real text can be checked only where the distribution has installed it; the rest of the
    // test brings its own files.
    if (QFileInfo::exists(ThirdPartyLicences::copyrightPath(ThirdPartyLicences::components()[0]))) {
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return shown.licenceView()->toPlainText().contains(u"GNU LESSER GENERAL PUBLIC LICENSE"_s);
        }));
        UiTest::grab(shown, u"settings-about-licences"_s);
    }

    ShareFolder share;
    share.write(u"doc/libheif1/copyright"_s,
                machineReadableHeader + "Files: *\nCopyright: 2017 struktur AG\nLicense: LGPL-3+\n");
    share.write(u"common-licenses/LGPL-3"_s, "lesser terms\n");
    share.write(u"common-licenses/GPL-3"_s, "general terms\n");
    const QString heifText =
        u"Copyright 2017 struktur AG\n\n\nGNU LGPL 3 or later\n===================\n\nlesser terms\n\n\ngeneral terms\n"_s;
    // Polls, because the text is loaded in the background and arrives later through the event
    // loop. It compares the whole text and returns false if that hasn't appeared before the time
    // limit.
    const auto shows = [&](const QString& text) {
        return QTest::qWaitFor([&] { return shown.licenceView()->toPlainText() == text; });
    };
    // Has to reload the library already chosen, Qt, without a new choice in the list.
    shown.setShareFolder(share.path());
    EXPECT_TRUE(shows(
        u"The licence of Qt is not installed: %1/doc/libqt6core6/copyright is missing."_s.arg(share.path())));
    // visualItemRect() is in the viewport's coordinates, so the click goes to the viewport and not
    // to the list around it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(4)).center());
    EXPECT_TRUE(shows(heifText));

    // Each library's text is read once: chosen again, it comes from what was read, and a second
    // choice made before the first one's text arrives is the one that shows.
    ASSERT_TRUE(QFile::remove(share.path() + u"/common-licenses/LGPL-3"_s));
    // No events are processed between the two choices, so the result for ICU can't be shown before
    // libheif is chosen.
    list->setCurrentItem(list->topLevelItem(1));
    list->setCurrentItem(list->topLevelItem(4));
    EXPECT_TRUE(shows(heifText));
    // A load of the same ICU text, made by the test, gives the pane's own one time to finish.
    // Processing events then delivers what is still waiting, and a late ICU result must not
    // replace the text of libheif.
    const auto icu = ThirdPartyLicences::loadLicenceText(ThirdPartyLicences::components()[1], share.path());
    EXPECT_TRUE(QTest::qWaitFor([&] { return icu.isFinished(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.licenceView()->toPlainText(), heifText);
}

TEST_F(AboutPaneTest, InGerman)
{
    // Set before the pane is made, so that its texts are already looked up in German while it is
    // built.
    UiTest::ScopedLanguage german(u"de"_s);
    // Without the translation the picture would show the English pane under the German name.
    ASSERT_TRUE(german.isLoaded());
    AboutPane& shown = openPane();
    UiTest::grab(shown, u"settings-about-de"_s);
}

} // namespace
