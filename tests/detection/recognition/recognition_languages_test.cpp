// Which scripts the rules' texts and the interface language need read, and which characters each
// model may give.

#include "detection/recognition/RecognitionLanguages.h"

#include <gtest/gtest.h>

namespace {

// Plain aggregate filled by position: the three flags stand side by side with the same type, so a
// row with two of them swapped still compiles and only fails, or wrongly passes, at run time.
struct NeedCase
{
    const char* name;
    QStringList texts;
    // Language codes in order of preference; the row with "fr" before "ja" expects no Japanese.
    QStringList interface;
    bool japanese;
    bool chinese;
    bool korean;
};

} // namespace

TEST(RecognitionLanguages, NeededScriptsFollowRuleTextsAndTheInterfaceLanguage)
{
    // Han characters alone set both Japanese and Chinese unless the interface language settles it:
    // "ja" leaves only Japanese, "zh-Hans" only Chinese. Codes must match on the whole language
    // part, since "ja-JP" counts and "jam" does not.
    const NeedCase cases[] = {
        {"nothing", {}, {}, false, false, false},
        {"accented Latin needs no second model",
         {"Kundennummer Müller", "código del proyecto"},
         {"de"},
         false,
         false,
         false},
        {"kana is Japanese", {"パスワード"}, {"en"}, true, false, false},
        {"Han alone could be either", {"顧客番号"}, {"en-GB"}, true, true, false},
        {"Han alone under a Japanese interface", {"顧客番号"}, {"ja"}, true, false, false},
        {"Han alone under a Chinese interface", {"密码"}, {"zh-Hans"}, false, true, false},
        {"Hangul is Korean", {"비밀번호"}, {}, false, false, true},
        {"Japanese interface alone", {"ACME-"}, {"ja-JP", "en"}, true, false, false},
        {"Chinese interface alone", {}, {"zh-Hans-CN"}, false, true, false},
        {"only the first interface language counts", {}, {"fr", "ja"}, false, false, false},
        {"a code that merely starts like one is not it", {}, {"jam"}, false, false, false},
    };
    for (const NeedCase& c : cases) {
        const RecognitionLanguages needed = RecognitionLanguages::needed(c.texts, c.interface);
        EXPECT_EQ(needed.japanese, c.japanese) << c.name;
        EXPECT_EQ(needed.chinese, c.chinese) << c.name;
        EXPECT_EQ(needed.korean, c.korean) << c.name;
        // Derived from the three flags rather than given its own column, so a further script has
        // to be added to this expression too.
        EXPECT_EQ(needed.readsCJK(), c.japanese || c.chinese || c.korean) << c.name;
    }
}

TEST(RecognitionLanguages, ModelNamesOfTheSecondReading)
{
    EXPECT_EQ(RecognitionLanguages{}.cjkModels(), QString());
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into several macro arguments.
    EXPECT_EQ((RecognitionLanguages{true, false, false}.cjkModels()), "jpn");
    EXPECT_EQ((RecognitionLanguages{true, true, true}.cjkModels()), "jpn+chi_sim+kor");
}

TEST(RecognitionLanguages, TheFirstReadingKeepsToAsciiTheAccentReadingAddsOnlyLetters)
{
    const QString primary =
        QString::fromUtf8(RecognitionLanguages::characters(RecognitionLanguages::primaryModel()));
    // Space and tilde are the two ends of printable ASCII, 0x20 and 0x7E; the loop below then bars
    // everything from 0x80 up.
    EXPECT_TRUE(primary.contains(' '));
    EXPECT_TRUE(primary.contains('~'));
    for (const QChar c : primary)
        EXPECT_LT(c.unicode(), 0x80);

    const QString accents =
        QString::fromUtf8(RecognitionLanguages::characters(RecognitionLanguages::accentModels()));
    // Stricter than a superset: the ASCII characters must come first and in the same order.
    EXPECT_TRUE(accents.startsWith(primary));
    for (const char* letter : {"ü", "Ö", "ß", "ñ", "Ç", "ã", "ế", "Đ", "ơ", "ł", "¿"})
        EXPECT_TRUE(accents.contains(QString::fromUtf8(letter))) << letter;
    // Look-alikes of the signs inside tokens stay out, and so do the multiplication and division
    // signs among the Latin-1 letters.
    for (const char* sign : {"€", "—", "’", "×", "÷", "顧"})
        EXPECT_FALSE(accents.contains(QString::fromUtf8(sign))) << sign;

    EXPECT_TRUE(RecognitionLanguages::characters("jpn").isEmpty());
}

TEST(RecognitionLanguages, TellsAccentedLettersAndCJKApart)
{
    EXPECT_TRUE(RecognitionLanguages::hasAccentedLetter("Müller"));
    EXPECT_TRUE(RecognitionLanguages::hasAccentedLetter("mật khẩu"));
    // The euro sign lies outside ASCII but is no letter, so testing for codes above 0x7F would not
    // be enough.
    EXPECT_FALSE(RecognitionLanguages::hasAccentedLetter("Muller 4711 €"));
    // Unicode counts Han characters as letters, so a non-ASCII letter test alone would wrongly
    // accept these.
    EXPECT_FALSE(RecognitionLanguages::hasAccentedLetter("顧客番号"));
    EXPECT_TRUE(RecognitionLanguages::hasCJK("ID: 顧客番号"));
    EXPECT_TRUE(RecognitionLanguages::hasCJK("パスワード"));
    EXPECT_TRUE(RecognitionLanguages::hasCJK("비밀번호"));
    EXPECT_FALSE(RecognitionLanguages::hasCJK("Größe"));
}
