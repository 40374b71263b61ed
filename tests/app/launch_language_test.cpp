// Which compiled translation the launch language picks. The probe files in data/translations hold
// one message whose translation names the file's language.

#include "app/LaunchLanguage.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

const QString probes = QStringLiteral(KELVANE_BINARY_DIR "/tests/app/translations");

QString languageOf(const std::unique_ptr<QTranslator>& translator)
{
    return translator ? translator->translate("probe", "language") : QStringLiteral("none");
}

TEST(LaunchLanguage, PicksTheTranslationForTheStoredChoiceOrTheSystemLanguages)
{
    const struct
    {
        const char* code;
        const char* systemLocale;
        const char* expected;
    } cases[] = {
        // A stored choice wins over the system's languages.
        {"de", "fr_FR", "de"},
        {"pt-BR", "de_DE", "pt_BR"},
        {"zh-Hans", "de_DE", "zh_Hans"},
        {"en", "de_DE", "en"},
        {"ja", "de_DE", "none"},
        // No stored choice: the system's languages, most specific name first.
        {"", "de_DE", "de"},
        {"", "de_AT", "de"},
        {"", "pt_BR", "pt_BR"},
        {"", "pt_PT", "none"},
        {"", "zh_CN", "zh_Hans"},
        {"", "en_GB", "en"},
        {"", "ja_JP", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " on " + c.systemLocale);
        const auto translator = LaunchLanguage::load(QString::fromLatin1(c.code), {probes},
                                                     QLocale(QString::fromLatin1(c.systemLocale)));
        EXPECT_EQ(languageOf(translator), QString::fromLatin1(c.expected));
    }
}

TEST(LaunchLanguage, LooksThroughTheFoldersInOrder)
{
    QTemporaryDir empty;
    const auto translator = LaunchLanguage::load("de", {empty.path(), probes, "/nonexistent"}, QLocale::c());
    EXPECT_EQ(languageOf(translator), "de");
    EXPECT_EQ(LaunchLanguage::load("de", {empty.path()}, QLocale::c()), nullptr);
}

TEST(LaunchLanguage, LoadsQtsOwnTextsInTheSameLanguage)
{
    // Qt's translations as Debian installs them (qt6-translations-l10n): the button of a
    // confirmation dialog, and the file dialog's labels.
    const struct
    {
        const char* language;
        const char* context;
        const char* source;
        const char* expected; // empty: Qt has no translation for the language
    } cases[] = {
        {"de", "QPlatformTheme", "Cancel", "Abbrechen"},
        {"de", "QFileDialog", "Look in:", "Suchen in:"},
        {"fr", "QPlatformTheme", "Cancel", "Annuler"},
        {"pt_BR", "QPlatformTheme", "Cancel", "Cancelar"},
        // Our "zh_Hans" is Qt's "zh_CN".
        {"zh_Hans", "QPlatformTheme", "Cancel", "取消"},
        {"vi", "QPlatformTheme", "Cancel", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const auto translator = LaunchLanguage::loadQt(QLocale(QString::fromLatin1(c.language)));
        if (!*c.expected) {
            EXPECT_EQ(translator, nullptr);
            continue;
        }
        ASSERT_NE(translator, nullptr);
        EXPECT_EQ(translator->translate(c.context, c.source), QString::fromUtf8(c.expected));
    }
}

// Last in this file: it installs translators on the application for good.
TEST(LaunchLanguage, AChosenLanguageAlsoSetsQtsTextsAndTheLocale)
{
    const QLocale before;
    // The build's translations (../../translations from this test) hold German.
    ASSERT_TRUE(LaunchLanguage::install(u"de"_s));
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Abbrechen"_s);
    EXPECT_EQ(QLocale().standaloneMonthName(12, QLocale::LongFormat), u"Dezember"_s);
    QLocale::setDefault(before);
}

} // namespace
