// Which compiled translation the launch language picks. The probe files in data/translations hold
// one message whose translation names the file's language.

#include "app/LaunchLanguage.h"

#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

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

} // namespace
