// The About pane: the version line and the feedback mail's subject from the build's version, the
// links handed to the desktop, the automatic-check box writing its key, the last check shown only
// once there was one, and the licences read from the distribution's copyright files, a missing one
// said as such. Grabbed in light and dark, and in German.

#include "engine/Updater.h"
#include "harness/EngineHarness.h"
#include "harness/WindowGrabs.h"
#include "ui/panel/ToneLabel.h"
#include "ui/settings/AboutPane.h"
#include "ui/settings/ThirdPartyLicences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace EngineTest;
using namespace Qt::StringLiterals;

namespace {

class AboutPaneTest : public ::testing::Test
{
protected:
    ~AboutPaneTest() override { delete pane.data(); }

    void SetUp() override { harness.makeEngine(); }

    AboutPane& openPane()
    {
        pane = new AboutPane(harness.engine());
        pane->setOpenUrl([this](const QUrl& url) { openedUrls.append(url); });
        pane->resize(560, 760);
        pane->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(pane.data()));
        return *pane;
    }

    EngineHarness harness;
    QPointer<AboutPane> pane;
    QList<QUrl> openedUrls;
};

TEST(AboutPaneTexts, TheVersionLineAndTheFeedbackSubjectNameTheBuild)
{
    EXPECT_EQ(AboutPane::version(), QStringLiteral(KELVANE_VERSION));
    EXPECT_EQ(AboutPane::build(), u"1"_s);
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

TEST(ThirdPartyLicences, ReadsEachCopyrightFileAndSaysWhichIsMissing)
{
    QTemporaryDir doc;
    QDir().mkpath(doc.path() + u"/libicu72"_s);
    QFile icu(doc.path() + u"/libicu72/copyright"_s);
    ASSERT_TRUE(icu.open(QIODevice::WriteOnly));
    icu.write("ICU licence text\n");
    icu.close();

    QStringList names;
    for (const auto& component : ThirdPartyLicences::components())
        names.append(component.name);
    EXPECT_EQ(names, (QStringList{u"Qt"_s, u"ICU"_s, u"Tesseract"_s, u"Leptonica"_s, u"libheif"_s}));
    const auto& components = ThirdPartyLicences::components();
    EXPECT_EQ(ThirdPartyLicences::licenceText(components[1], doc.path()), u"ICU licence text\n"_s);
    EXPECT_EQ(ThirdPartyLicences::licenceText(components[0], doc.path()), std::nullopt);
    EXPECT_EQ(ThirdPartyLicences::licencePath(components[0], doc.path()),
              doc.path() + u"/libqt6core6/copyright"_s);
}

TEST_F(AboutPaneTest, ShowsTheVersionTheLinksAndTheUpdateControls)
{
    AboutPane& shown = openPane();
    EXPECT_EQ(shown.versionLabel()->text(), AboutPane::versionLine(AboutPane::version(), AboutPane::build()));
    EXPECT_EQ(shown.feedbackLink()->toolTip(),
              u"Write to %1 in your mail app"_s.arg(AboutPane::supportAddress));
    QTest::mouseClick(shown.websiteLink(), Qt::LeftButton);
    QTest::mouseClick(shown.feedbackLink(), Qt::LeftButton);
    EXPECT_EQ(openedUrls, (QList<QUrl>{QUrl(AboutPane::websiteAddress),
                                       AboutPane::feedbackUrl(AboutPane::version(), AboutPane::build())}));
    EXPECT_TRUE(shown.checkForUpdatesButton()->isEnabled());
    EXPECT_TRUE(shown.checksAutomaticallyBox()->isChecked());
    // No feed is set in this build's settings: the switch says it has nothing to check against.
    EXPECT_TRUE(shown.lastCheckedLabel()->isVisibleTo(&shown));
    EXPECT_EQ(shown.lastCheckedLabel()->text(), u"No update source is set, so there is nothing to check against."_s);
    UiTest::grab(shown, u"settings-about"_s);
}

TEST_F(AboutPaneTest, TheAutomaticCheckBoxWritesItsKeyEachTime)
{
    AboutPane& shown = openPane();
    Updater& updater = harness.engine().updater();
    QSettings settings(harness.settingsPath(), QSettings::IniFormat);
    QTest::mouseClick(shown.checksAutomaticallyBox(), Qt::LeftButton);
    EXPECT_FALSE(updater.checksAutomatically());
    settings.sync();
    EXPECT_EQ(settings.value(u"updates.checksAutomatically"_s).toBool(), false);
    QTest::mouseClick(shown.checksAutomaticallyBox(), Qt::LeftButton);
    EXPECT_TRUE(updater.checksAutomatically());
    settings.sync();
    EXPECT_EQ(settings.value(u"updates.checksAutomatically"_s).toBool(), true);
}

TEST_F(AboutPaneTest, AfterACheckItSaysWhenTheLastOneWas)
{
    {
        QSettings settings(harness.settingsPath(), QSettings::IniFormat);
        settings.setValue(Updater::feedURLKey, u"https://updates.example/kelvane.json"_s);
    }
    harness.makeEngine();
    AboutPane& shown = openPane();
    const int before = harness.updateFeed->checkCount();
    QTest::mouseClick(shown.checkForUpdatesButton(), Qt::LeftButton);
    EXPECT_EQ(harness.updateFeed->checkCount(), before + 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.lastCheckedLabel()->isVisibleTo(&shown); }));
    EXPECT_TRUE(shown.lastCheckedLabel()->text().startsWith(u"Last checked "_s));
    UiTest::grab(shown, u"settings-about-checked"_s);
}

TEST_F(AboutPaneTest, ShowsTheDistributionsLicenceTextsAndSaysWhenOneIsMissing)
{
    AboutPane& shown = openPane();
    const QString qtCopyright = ThirdPartyLicences::licencePath(ThirdPartyLicences::components()[0]);
    if (QFileInfo::exists(qtCopyright))
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown.licenceView()->toPlainText().contains(u"Qt"_s); }));
    EXPECT_TRUE(shown.licenceView()->isReadOnly());

    QTemporaryDir doc;
    QDir().mkpath(doc.path() + u"/libheif1"_s);
    QFile heif(doc.path() + u"/libheif1/copyright"_s);
    ASSERT_TRUE(heif.open(QIODevice::WriteOnly));
    heif.write("libheif is free software\n");
    heif.close();
    const auto shows = [&](const QString& text) {
        return QTest::qWaitFor([&] { return shown.licenceView()->toPlainText() == text; });
    };
    shown.setDocumentationFolder(doc.path());
    EXPECT_TRUE(
        shows(u"The licence of Qt is not installed: %1/libqt6core6/copyright is missing."_s.arg(doc.path())));
    shown.licencePicker()->setCurrentIndex(4);
    EXPECT_TRUE(shows(u"libheif is free software\n"_s));

    // Each file is read once: the text chosen again comes from what was read, and a second choice
    // made before the first text arrives is the one that shows.
    ASSERT_TRUE(heif.remove());
    shown.licencePicker()->setCurrentIndex(1);
    shown.licencePicker()->setCurrentIndex(4);
    EXPECT_TRUE(shows(u"libheif is free software\n"_s));
    const auto icu = ThirdPartyLicences::loadLicenceText(ThirdPartyLicences::components()[1], doc.path());
    EXPECT_TRUE(QTest::qWaitFor([&] { return icu.isFinished(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.licenceView()->toPlainText(), u"libheif is free software\n"_s);
}

TEST_F(AboutPaneTest, InGerman)
{
    UiTest::ScopedLanguage german(u"de"_s);
    ASSERT_TRUE(german.isLoaded());
    AboutPane& shown = openPane();
    UiTest::grab(shown, u"settings-about-de"_s);
}

} // namespace
