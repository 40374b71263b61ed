#include "stores/AppLanguage.h"
#include "stores/SettingsFile.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(AppLanguageTest, TheFirstCodeIsMatchedExactlyOrAsAPrefixBeforeAHyphen)
{
    QTemporaryDir temp;
    const auto settings = SettingsFile::open(temp.filePath(QStringLiteral("Kelvane.conf")));
    const struct
    {
        const char* stored;
        AppLanguage expected;
    } cases[] = {
        {R"(["pt-BR"])", AppLanguage::portuguese},
        {R"(["pt-PT"])", AppLanguage::system},
        {R"(["pt"])", AppLanguage::system},
        {R"(["zh-Hans-CN"])", AppLanguage::chinese},
        {R"(["zh-Hant"])", AppLanguage::system},
        {R"(["en-GB"])", AppLanguage::english},
        {R"(["es-419"])", AppLanguage::spanish},
        {R"(["EN"])", AppLanguage::system},
        {R"(["english"])", AppLanguage::system},
        {R"(["de"])", AppLanguage::german},
        {R"(["vi-VN"])", AppLanguage::vietnamese},
        {R"(["ja"])", AppLanguage::japanese},
        {R"(["fr-CA","en"])", AppLanguage::french},
        {R"(["it","en"])", AppLanguage::system},
        {R"([])", AppLanguage::system},
        {R"([3])", AppLanguage::system},
        {"de", AppLanguage::system},
        {nullptr, AppLanguage::system},
    };
    for (const auto& c : cases) {
        if (c.stored)
            settings->setValue(QStringLiteral("AppleLanguages"), QString::fromUtf8(c.stored));
        else
            settings->remove(QStringLiteral("AppleLanguages"));
        EXPECT_EQ(currentAppLanguage(*settings), c.expected) << (c.stored ? c.stored : "absent");
    }
}

TEST(AppLanguageTest, ApplyingRecordsTheChoiceForTheNextLaunchOnly)
{
    // The standard settings file, in a folder of this test.
    QTemporaryDir temp;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(temp.path()));
    ASSERT_EQ(SettingsFile::standardPath(), temp.filePath(QStringLiteral("Kelvane/Kelvane.conf")));

    apply(AppLanguage::german);
    {
        const auto settings = SettingsFile::open();
        EXPECT_EQ(settings->value(QStringLiteral("AppleLanguages")).toString(), QStringLiteral("[\"de\"]"));
    }
    EXPECT_EQ(currentAppLanguage(), AppLanguage::german);
    EXPECT_EQ(appLanguageAtLaunch(), AppLanguage::german);

    apply(AppLanguage::system);
    {
        const auto settings = SettingsFile::open();
        EXPECT_FALSE(settings->contains(QStringLiteral("AppleLanguages")));
    }
    EXPECT_EQ(currentAppLanguage(), AppLanguage::system);
    EXPECT_EQ(appLanguageAtLaunch(), AppLanguage::german);
    qunsetenv("XDG_CONFIG_HOME");
}

TEST(AppLanguageTest, CasesRawValuesAndTitles)
{
    const QStringList codes{"", "en", "de", "es", "fr", "pt-BR", "vi", "ja", "zh-Hans"};
    ASSERT_EQ(allAppLanguages().size(), codes.size());
    for (qsizetype i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(rawValue(allAppLanguages()[i]), codes[i]);
        EXPECT_EQ(appLanguageFromRawValue(codes[i]), allAppLanguages()[i]);
    }
    EXPECT_FALSE(appLanguageFromRawValue(QStringLiteral("pt")));
    EXPECT_EQ(title(AppLanguage::system), QStringLiteral("System"));
    EXPECT_EQ(title(AppLanguage::portuguese), QStringLiteral("Português (Brasil)"));
    EXPECT_EQ(title(AppLanguage::chinese), QStringLiteral("简体中文"));
}
