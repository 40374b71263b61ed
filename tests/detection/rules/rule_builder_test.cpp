#include "detection/rules/Regex.h"
#include "detection/rules/RuleBuilder.h"

#include <gtest/gtest.h>

using RuleBuilder::patternDescription;
using RuleBuilder::regexPattern;
using RuleBuilder::validationMessage;

namespace {

// E(x) for one character, the way the builder writes it.
QString e(const char* text)
{
    return Regex::escapedPattern(QString::fromUtf8(text));
}

} // namespace

TEST(PatternBuilder, WorkedExamples)
{
    struct Case
    {
        CustomRuleKind kind;
        QString input;
        QString expression;
        QString description;
    };
    const Case cases[] = {
        {CustomRuleKind::example, "CUS-004213", "\\bCUS" + e("-") + "\\d{6}\\b",
         "values like this: “CUS-”, then 6 digits"},
        {CustomRuleKind::example, "ORD 2024 77", "\\bORD\\s+\\d{4}\\s+\\d{2}\\b",
         "values like this: “ORD”, then a space, then 4 digits, then a space, then 2 digits"},
        {CustomRuleKind::example, "ORD-7A2B9C4D", "\\bORD" + e("-") + "[A-Za-z0-9]{7,9}\\b",
         "values like this: “ORD-”, then about 8 letters and digits"},
        {CustomRuleKind::example, "A1B2C3D4", "\\b[A-Za-z0-9]{7,9}\\b",
         "values like this: about 8 letters and digits"},
        {CustomRuleKind::example, "2024-ABC", "\\b\\d{4}" + e("-") + "[A-Z]{3}\\b",
         "values like this: 4 digits, then “-”, then 3 capital letters"},
        {CustomRuleKind::example, "abcdefghij", "\\b[a-z]{10}\\b", "values like this: 10 lowercase letters"},
        {CustomRuleKind::exactText, "Project Falcon", "(?i)Project\\s+Falcon",
         "“Project Falcon”, in any letter case"},
        {CustomRuleKind::prefix, "cus_", "cus_[A-Za-z0-9_\\-]{8,}",
         "cus_ followed by at least 8 letters, digits, _ or -"},
        {CustomRuleKind::label, "Employee ID", "(?i)Employee\\s+ID\\s*[:=#]?\\s*(?<secret>[^\\s,;]+)",
         "the value written after “Employee ID”"},
        {CustomRuleKind::regex, "CUS-\\d{6}", "CUS-\\d{6}", "whatever your regular expression matches"},
        // Edge shapes.
        {CustomRuleKind::example, "a-1", "\\ba" + e("-") + "\\d{1}\\b",
         "values like this: “a-”, then 1 digit"},
        {CustomRuleKind::example, "ABCDEFGHIJ-12", "\\b[A-Z]{10}" + e("-") + "\\d{2}\\b",
         "values like this: 10 capital letters, then “-”, then 2 digits"},
        {CustomRuleKind::example, "a1b2c3", "\\b[a-z]{1}\\d{1}[a-z]{1}\\d{1}[a-z]{1}\\d{1}\\b",
         "values like this: 1 lowercase letter, then 1 digit, then 1 lowercase letter, then 1 digit, then 1 "
         "lowercase letter, then 1 digit"},
        {CustomRuleKind::example, "#A1234567", e("#") + "[A-Z]{1}\\d{7}\\b",
         "values like this: “#”, then 1 capital letter, then 7 digits"},
        {CustomRuleKind::example, "#A1b2C3d4", e("#") + "[A-Za-z0-9]{7,9}\\b",
         "values like this: “#”, then about 8 letters and digits"},
        {CustomRuleKind::example, "ab  12", "\\bab\\s+\\s+\\d{2}\\b",
         "values like this: “ab”, then a space, then a space, then 2 digits"},
        {CustomRuleKind::example, "漢字語", "\\b漢字語\\b", "values like this: “漢字語”"},
        {CustomRuleKind::exactText, "a.b  c", "(?i)a" + e(".") + "b\\s+c", "“a.b  c”, in any letter case"},
    };
    for (const Case& c : cases) {
        const QString value = c.kind == CustomRuleKind::regex ? QString() : c.input;
        const QString regex = c.kind == CustomRuleKind::regex ? c.input : QString();
        EXPECT_EQ(regexPattern(c.kind, value, regex, 8), c.expression) << c.input.toStdString();
        EXPECT_EQ(patternDescription(c.kind, value, regex, 8), c.description) << c.input.toStdString();
        EXPECT_EQ(validationMessage(c.kind, value, regex), std::nullopt) << c.input.toStdString();
        EXPECT_TRUE(Regex::isValid(*regexPattern(c.kind, value, regex, 8))) << c.input.toStdString();
    }
}

TEST(PatternBuilder, DerivedExampleMatchesValuesOfTheSameShape)
{
    const auto regex = Regex::compile(*regexPattern(CustomRuleKind::example, "ORD-7A2B9C4D", {}, 8));
    EXPECT_TRUE(regex->firstMatch(QStringLiteral("see ORD-X9Y8Z7W6 now")));
    EXPECT_TRUE(regex->firstMatch(QStringLiteral("ORD-1234567")));
    EXPECT_FALSE(regex->firstMatch(QStringLiteral("ORD-123456")));
    EXPECT_FALSE(regex->firstMatch(QStringLiteral("XORD-7A2B9C4D")));
}

TEST(PatternBuilder, CollapseWidthGrowsWithLength)
{
    struct Case
    {
        int length;
        QString range;
    };
    const Case cases[] = {{8, "{7,9}"},    {9, "{8,10}"},   {10, "{9,11}"},  {19, "{18,20}"},
                          {20, "{18,22}"}, {25, "{23,27}"}, {29, "{27,31}"}, {30, "{27,33}"}};
    for (const Case& c : cases) {
        QString example;
        for (int i = 0; i < c.length; ++i)
            example.append(i % 2 == 0 ? QChar(u'A' + i % 26) : QChar(u'0' + i % 10));
        EXPECT_EQ(regexPattern(CustomRuleKind::example, example, {}, 8), "\\b[A-Za-z0-9]" + c.range + "\\b")
            << c.length;
    }
}

TEST(PatternBuilder, RunsSeparateLiteralsWordsAndBoundaries)
{
    const QList<RuleBuilder::Run> runs = RuleBuilder::runs(QStringLiteral("CUS-0042"));
    ASSERT_EQ(runs.size(), 5);
    EXPECT_EQ(runs[0], (RuleBuilder::Run{"\\b", {}, std::nullopt}));
    EXPECT_EQ(runs[1], (RuleBuilder::Run{"CUS", {}, QStringLiteral("CUS")}));
    EXPECT_EQ(runs[2].literal, QStringLiteral("-"));
    EXPECT_EQ(runs[3], (RuleBuilder::Run{"\\d{4}", "4 digits", std::nullopt}));
    EXPECT_EQ(runs[4], runs[0]);
    EXPECT_TRUE(RuleBuilder::runs(QString()).isEmpty());

    // Letter case is judged per user-perceived character: "É" written as E plus a combining accent
    // is one capital letter, and its regex piece counts it once.
    const QString decomposed = QStringLiteral("E\u0301TE-12");
    EXPECT_EQ(regexPattern(CustomRuleKind::example, decomposed, {}, 8),
              "\\bE\u0301TE" + e("-") + "\\d{2}\\b");
    EXPECT_EQ(RuleBuilder::CharacterClass::of(QStringLiteral("E\u0301")).kind,
              RuleBuilder::CharacterClass::Kind::upper);
    EXPECT_EQ(RuleBuilder::CharacterClass::of(QStringLiteral("-")),
              (RuleBuilder::CharacterClass{RuleBuilder::CharacterClass::Kind::other, "-"}));
}

TEST(PatternBuilder, InputTooShortOrBlankGivesNothing)
{
    struct Case
    {
        CustomRuleKind kind;
        QString text;
        std::optional<QString> message;
    };
    const Case cases[] = {
        {CustomRuleKind::example, "ab", "Paste a longer example"},
        {CustomRuleKind::prefix, "c", "Use at least 2 characters"},
        // Only spaces and tabs are trimmed for the message: the newline makes it three characters.
        {CustomRuleKind::example, "ab\n", std::nullopt},
        {CustomRuleKind::example, " \t ", std::nullopt},
        {CustomRuleKind::exactText, "", std::nullopt},
        {CustomRuleKind::exactText, "  \n ", std::nullopt},
        {CustomRuleKind::prefix, "", std::nullopt},
        {CustomRuleKind::label, "  ", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(validationMessage(c.kind, c.text, {}), c.message) << c.text.toStdString();
        EXPECT_EQ(regexPattern(c.kind, c.text, {}, 8), std::nullopt) << c.text.toStdString();
        EXPECT_EQ(patternDescription(c.kind, c.text, {}, 8), std::nullopt) << c.text.toStdString();
    }
    EXPECT_EQ(validationMessage(CustomRuleKind::regex, {}, QStringLiteral(" \t")), std::nullopt);
    EXPECT_EQ(regexPattern(CustomRuleKind::regex, {}, {}, 8), std::nullopt);
    EXPECT_EQ(patternDescription(CustomRuleKind::regex, {}, {}, 8), std::nullopt);
}

TEST(PatternBuilder, ValueIsTrimmedAndOtherArgumentIgnored)
{
    EXPECT_EQ(
        regexPattern(CustomRuleKind::example, QStringLiteral("  CUS-004213\n"), QStringLiteral("ignored"), 8),
        regexPattern(CustomRuleKind::example, QStringLiteral("CUS-004213"), {}, 8));
    EXPECT_EQ(regexPattern(CustomRuleKind::prefix, QStringLiteral("cus_"), {}, 24),
              QStringLiteral("cus_[A-Za-z0-9_\\-]{24,}"));
    EXPECT_EQ(patternDescription(CustomRuleKind::prefix, QStringLiteral("cus_"), {}, 24),
              QStringLiteral("cus_ followed by at least 24 letters, digits, _ or -"));
    // A regular expression is used exactly as written, white space and all.
    EXPECT_EQ(regexPattern(CustomRuleKind::regex, QStringLiteral("ignored"), QStringLiteral(" a "), 8),
              QStringLiteral(" a "));
}

TEST(PatternBuilder, BrokenRegexIsReturnedButFlagged)
{
    EXPECT_EQ(regexPattern(CustomRuleKind::regex, {}, QStringLiteral("(a"), 8), QStringLiteral("(a"));
    EXPECT_EQ(validationMessage(CustomRuleKind::regex, {}, QStringLiteral("(a")),
              QStringLiteral("This isn't a valid regular expression"));
    EXPECT_EQ(patternDescription(CustomRuleKind::regex, {}, QStringLiteral("(a"), 8),
              QStringLiteral("whatever your regular expression matches"));
    // The message looks at the pattern for the kind regex and at the value for the others.
    EXPECT_EQ(validationMessage(CustomRuleKind::exactText, QStringLiteral("(a"), QStringLiteral("(")),
              std::nullopt);
}

TEST(PatternBuilder, ExactTextAndLabelMatchLiterallyInAnyCase)
{
    const auto exact =
        Regex::compile(*regexPattern(CustomRuleKind::exactText, QStringLiteral("C++ (beta)?"), {}, 8));
    EXPECT_TRUE(exact->firstMatch(QStringLiteral("we ship c++   (BETA)? today")));
    EXPECT_FALSE(exact->firstMatch(QStringLiteral("C+ (beta)")));

    const auto label =
        Regex::compile(*regexPattern(CustomRuleKind::label, QStringLiteral("Employee ID"), {}, 8));
    const auto match = label->firstMatch(QStringLiteral("employee  id: E-77;x"));
    ASSERT_TRUE(match && match->secret);
    EXPECT_EQ(*match->secret, (TextRange{14, 4}));
}
