#include "core/Json.h"
#include "core/RuleCategory.h"
#include "detection/rules/CustomRule.h"
#include "detection/rules/DetectorPattern.h"
#include "detection/rules/RuleAction.h"
#include "detection/rules/SecretRule.h"
#include "fakes/LogCapture.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

const QUuid ruleID = QUuid::fromString(QStringLiteral("0e5c4a1b-7d2f-4c3e-9a8b-1f2e3d4c5b6a"));

CustomRule makeRule(CustomRuleKind kind, const QString& text, const QString& name = {})
{
    CustomRule rule;
    rule.id = ruleID;
    rule.name = name;
    rule.kind = kind;
    if (kind == CustomRuleKind::regex)
        rule.pattern = text;
    else
        rule.value = text;
    return rule;
}

QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

TEST(RuleCategory, RawValuesTitlesAndSymbolsInDeclarationOrder)
{
    struct Row
    {
        const char* raw;
        const char* title;
        const char* symbol;
    };
    const Row rows[] = {
        {"ai", "AI Providers", "sparkles"},
        {"payments", "Payments", "creditcard"},
        {"cloud", "Cloud", "cloud"},
        {"sourceControl", "Source Control & Packages", "arrow.triangle.branch"},
        {"messaging", "Messaging & Email", "bubble.left.and.bubble.right"},
        {"databases", "Databases", "cylinder.split.1x2"},
        {"tokens", "Tokens & Private Keys", "key"},
        {"generic", "Config Files", "doc.text"},
        {"personal", "Personal Info", "person.text.rectangle"},
        {"custom", "Custom Rules", "slider.horizontal.3"},
    };
    const QList<RuleCategory>& all = allRuleCategories();
    ASSERT_EQ(all.size(), std::size(rows));
    for (qsizetype i = 0; i < all.size(); ++i) {
        EXPECT_EQ(rawValue(all[i]), QLatin1String(rows[i].raw));
        EXPECT_EQ(title(all[i]), QLatin1String(rows[i].title));
        EXPECT_EQ(symbolName(all[i]), QLatin1String(rows[i].symbol));
        EXPECT_EQ(ruleCategoryFromRawValue(QLatin1String(rows[i].raw)), all[i]);
    }
    EXPECT_FALSE(ruleCategoryFromRawValue(QStringLiteral("AI")));
    EXPECT_FALSE(ruleCategoryFromRawValue(QString()));
}

TEST(RuleKindsAndActions, RawValuesRoundTripAndUnknownStringsGiveNothing)
{
    EXPECT_EQ(rawValue(RuleAction::blackOut), QStringLiteral("blackOut"));
    EXPECT_EQ(rawValue(RuleAction::allow), QStringLiteral("allow"));
    EXPECT_EQ(ruleActionFromRawValue(QStringLiteral("allow")), RuleAction::allow);
    EXPECT_FALSE(ruleActionFromRawValue(QStringLiteral("block")));

    const QStringList raws{"example", "exactText", "prefix", "label", "regex"};
    ASSERT_EQ(allCustomRuleKinds().size(), raws.size());
    for (qsizetype i = 0; i < raws.size(); ++i) {
        EXPECT_EQ(rawValue(allCustomRuleKinds()[i]), raws[i]);
        EXPECT_EQ(customRuleKindFromRawValue(raws[i]), allCustomRuleKinds()[i]);
    }
    EXPECT_FALSE(customRuleKindFromRawValue(QStringLiteral("Regex")));
    EXPECT_EQ(title(CustomRuleKind::example), QStringLiteral("Looks like this"));
    EXPECT_EQ(placeholder(CustomRuleKind::regex), QStringLiteral("e.g. CUS-\\d{6}"));
}

TEST(CustomRule, DisplayName)
{
    struct Case
    {
        CustomRuleKind kind;
        QString text;
        QString name;
        QString expected;
    };
    const Case cases[] = {
        {CustomRuleKind::prefix, "cus_", "  ", "cus_..."},
        {CustomRuleKind::exactText, "  Project Falcon ", "", "Project Falcon"},
        {CustomRuleKind::example, "CUS-004213", "", "Like CUS-004213"},
        {CustomRuleKind::label, "Employee ID", "", "Employee ID value"},
        {CustomRuleKind::regex, "CUS-\\d{6}", "", "Custom rule"},
        {CustomRuleKind::example, " \t ", "", "Custom rule"},
        {CustomRuleKind::label, "", "", "Custom rule"},
        // A name is shown as stored, untrimmed.
        {CustomRuleKind::regex, "x", " Orders ", " Orders "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(makeRule(c.kind, c.text, c.name).displayName(), c.expected) << c.text.toStdString();
}

TEST(CustomRule, ActionSummaryFollowsTheAction)
{
    CustomRule rule = makeRule(CustomRuleKind::exactText, QStringLiteral("Falcon"));
    EXPECT_EQ(rule.actionSummary(QStringLiteral("it")), QStringLiteral("Blacks out it"));
    rule.action = RuleAction::allow;
    EXPECT_EQ(rule.actionSummary(QStringLiteral("it")), QStringLiteral("Never blacks out it"));
}

TEST(CustomRule, JsonRoundTripWritesEveryMember)
{
    CustomRule rule =
        makeRule(CustomRuleKind::label, QStringLiteral("Employee ID"), QStringLiteral("Staff/IDs"));
    rule.action = RuleAction::allow;
    rule.pattern = QStringLiteral("kept");
    rule.isEnabled = false;
    const QJsonObject json = rule.toJson();
    EXPECT_EQ(json.value("id").toString(), QStringLiteral("0E5C4A1B-7D2F-4C3E-9A8B-1F2E3D4C5B6A"));
    EXPECT_EQ(json.value("action").toString(), QStringLiteral("allow"));
    EXPECT_EQ(json.value("kind").toString(), QStringLiteral("label"));
    EXPECT_EQ(json.size(), 7);
    EXPECT_TRUE(Json::encode(json).contains("Staff\\/IDs"));
    EXPECT_EQ(CustomRule::fromJson(json), rule);
}

TEST(CustomRule, MissingAndNullMembersTakeDefaults)
{
    const auto rule = CustomRule::fromJson(
        parse(R"({"id":"0e5c4a1b-7d2f-4c3e-9a8b-1f2e3d4c5b6a","name":null,"kind":null,"extra":5})"));
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->id, ruleID);
    EXPECT_EQ(rule->name, QString());
    EXPECT_EQ(rule->action, RuleAction::blackOut);
    EXPECT_EQ(rule->kind, CustomRuleKind::regex);
    EXPECT_TRUE(rule->value.isEmpty());
    EXPECT_TRUE(rule->pattern.isEmpty());
    EXPECT_TRUE(rule->isEnabled);
    EXPECT_FALSE(rule->secretRule().has_value());
}

TEST(CustomRule, ReadingRejectsBadMembers)
{
    const char* rejected[] = {
        R"({})",
        R"({"name":"x"})",
        R"({"id":"not-a-uuid"})",
        R"({"id":"{0e5c4a1b-7d2f-4c3e-9a8b-1f2e3d4c5b6a}"})",
        R"({"id":"0e5c4a1b-7d2f-4c3e-9a8b-1f2e3d4c5b6a","action":"block"})",
        R"({"id":"0e5c4a1b-7d2f-4c3e-9a8b-1f2e3d4c5b6a","kind":"Regex"})",
        R"({"id":"0e5c4a1b-7d2f-4c3e-9a8b-1f2e3d4c5b6a","name":3})",
        R"({"id":"0e5c4a1b-7d2f-4c3e-9a8b-1f2e3d4c5b6a","isEnabled":"yes"})",
        R"({"id":"0e5c4a1b-7d2f-4c3e-9a8b-1f2e3d4c5b6a","pattern":["a"]})",
        R"({"id":7})",
    };
    for (const char* json : rejected)
        EXPECT_FALSE(CustomRule::fromJson(parse(json)).has_value()) << json;
}

TEST(DetectorPattern, JsonWritesTokenLengthOnlyWhenSet)
{
    const DetectorPattern plain = DetectorPattern::fromRegex(QStringLiteral("a+"));
    EXPECT_EQ(plain.kind, CustomRuleKind::regex);
    EXPECT_TRUE(plain.value.isEmpty());
    EXPECT_FALSE(plain.tokenLength.has_value());
    EXPECT_FALSE(plain.toJson().contains("tokenLength"));
    EXPECT_EQ(DetectorPattern::fromJson(plain.toJson()), plain);

    const DetectorPattern prefix = DetectorPattern::prefix(QStringLiteral("cus_"), 24);
    EXPECT_EQ(prefix.toJson().value("tokenLength").toInt(), 24);
    EXPECT_EQ(Json::encode(prefix.toJson()).count("\"tokenLength\":24"), 1);
    EXPECT_EQ(DetectorPattern::fromJson(prefix.toJson()), prefix);
}

TEST(DetectorPattern, ReadingRejectsMissingOrWrongMembers)
{
    const auto nullLength = DetectorPattern::fromJson(
        parse(R"({"kind":"prefix","value":"cus_","regex":"","tokenLength":null,"other":1})"));
    ASSERT_TRUE(nullLength);
    EXPECT_FALSE(nullLength->tokenLength.has_value());

    const char* rejected[] = {
        R"({"kind":"regex","value":""})",
        R"({"value":"","regex":"a"})",
        R"({"kind":"regex","regex":"a"})",
        R"({"kind":"Prefix","value":"","regex":""})",
        R"({"kind":"prefix","value":"x","regex":"","tokenLength":"8"})",
        R"({"kind":"prefix","value":"x","regex":"","tokenLength":8.5})",
        R"({"kind":"regex","value":1,"regex":"a"})",
    };
    for (const char* json : rejected)
        EXPECT_FALSE(DetectorPattern::fromJson(parse(json)).has_value()) << json;
}

TEST(SecretRule, CompileSkipsBlankAndBrokenPatternsAndKeepsSpaces)
{
    const QList<Regex> compiled = SecretRule::compile(QStringList{"(", "  ", "a+", ""});
    ASSERT_EQ(compiled.size(), 1);
    EXPECT_EQ(compiled[0].pattern(), QStringLiteral("a+"));

    const QList<Regex> spaced = SecretRule::compile(QStringList{" a+ "});
    ASSERT_EQ(spaced.size(), 1);
    EXPECT_FALSE(spaced[0].firstMatch(QStringLiteral("aa")).has_value());
    EXPECT_TRUE(spaced[0].firstMatch(QStringLiteral("x aa y")).has_value());
}

TEST(SecretRule, DetectorKeepsItsPlaceWhenEveryPatternFails)
{
    const SecretRule rule(QStringLiteral("test.broken"), "Broken", RuleCategory::tokens, QStringLiteral("h"),
                          {DetectorPattern::fromRegex(QStringLiteral("(")), DetectorPattern::prefix("x", 8)},
                          RuleValidator::none(), RuleScope::match(), true);
    EXPECT_TRUE(rule.regexes.isEmpty());
    EXPECT_EQ(rule.defaultPatterns.size(), 2);

    const SecretRule prefixed(
        QStringLiteral("test.prefix"), "Prefixed", RuleCategory::tokens, QString(),
        {DetectorPattern{CustomRuleKind::prefix, QStringLiteral("tk_"), {}, std::nullopt}},
        RuleValidator::none(), RuleScope::match(), true);
    ASSERT_EQ(prefixed.regexes.size(), 1);
    // Without a token length of its own a prefix asks for 8 token characters.
    EXPECT_EQ(prefixed.regexes[0].pattern(), QStringLiteral("tk_[A-Za-z0-9_\\-]{8,}"));
}

TEST(SecretRule, APatternLeftOutIsLoggedWithoutItsText)
{
    // A user's pattern may hold the very secret it is meant to find.
    const QString broken = QStringLiteral("hunter2(");
    const LogCapture log;
    EXPECT_EQ(SecretRule::compile(QStringList{"a+", broken}).size(), 1);
    CustomRule custom = makeRule(CustomRuleKind::regex, broken);
    EXPECT_FALSE(custom.secretRule());
    // A blank rule makes no expression; that is no failure.
    EXPECT_FALSE(makeRule(CustomRuleKind::regex, QStringLiteral("  ")).secretRule());

    const QStringList messages = log.texts(QStringLiteral("kelvane.detection.rules"));
    ASSERT_EQ(messages.size(), 2) << log.all().toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("2 of 2"))) << messages[0].toStdString();
    EXPECT_TRUE(messages[1].contains(custom.detectorID())) << messages[1].toStdString();
    EXPECT_FALSE(log.all().contains(QStringLiteral("hunter2")));
}

TEST(CustomRule, SecretRuleOnlyWhenTheTextGivesAnExpression)
{
    EXPECT_FALSE(makeRule(CustomRuleKind::example, QStringLiteral("ab")).secretRule());
    EXPECT_FALSE(makeRule(CustomRuleKind::regex, QStringLiteral("   ")).secretRule());
    EXPECT_FALSE(makeRule(CustomRuleKind::regex, QStringLiteral("(unclosed")).secretRule());

    const auto detector = makeRule(CustomRuleKind::example, QStringLiteral("CUS-004213")).secretRule();
    ASSERT_TRUE(detector);
    EXPECT_EQ(detector->id, QStringLiteral("custom.0E5C4A1B-7D2F-4C3E-9A8B-1F2E3D4C5B6A"));
    EXPECT_EQ(detector->title, QStringLiteral("Like CUS-004213"));
    EXPECT_EQ(detector->category, RuleCategory::custom);
    EXPECT_EQ(detector->hint, QStringLiteral("CUS-004213"));
    EXPECT_EQ(detector->validator, RuleValidator::none());
    EXPECT_EQ(detector->scope, RuleScope::match());
    EXPECT_TRUE(detector->enabledByDefault);
    ASSERT_EQ(detector->regexes.size(), 1);
    ASSERT_EQ(detector->defaultPatterns.size(), 1);
    EXPECT_EQ(detector->defaultPatterns[0], DetectorPattern::fromRegex(detector->regexes[0].pattern()));
    EXPECT_TRUE(detector->regexes[0].firstMatch(QStringLiteral("order CUS-998877 shipped")));

    // An allow rule yields the same kind of detector; the scanner's builder decides where it goes.
    CustomRule allow = makeRule(CustomRuleKind::exactText, QStringLiteral("Project Falcon"));
    allow.action = RuleAction::allow;
    const auto allowDetector = allow.secretRule();
    ASSERT_TRUE(allowDetector);
    EXPECT_TRUE(allowDetector->regexes[0].firstMatch(QStringLiteral("project   FALCON")));
}
