#include "detection/rules/RuleBuilder.h"
#include "stores/Preferences.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

const SecretRule& builtIn(const QString& id)
{
    const auto& all = SecretRule::builtIn();
    const auto it = std::find_if(all.cbegin(), all.cend(), [&](const SecretRule& r) { return r.id == id; });
    EXPECT_NE(it, all.cend()) << id.toStdString();
    return *it;
}

QStringList ids(const QList<SecretRule>& rules)
{
    QStringList result;
    for (const SecretRule& rule : rules)
        result.append(rule.id);
    return result;
}

const SecretRule* ruleWithId(const SecretScanner& scanner, const QString& id)
{
    for (const SecretRule& rule : scanner.rules()) {
        if (rule.id == id)
            return &rule;
    }
    return nullptr;
}

QStringList patternsOf(const SecretRule& rule)
{
    QStringList result;
    for (const Regex& regex : rule.regexes)
        result.append(regex.pattern());
    return result;
}

// The built-in ids of one category, in catalogue order, that are on by default.
QStringList defaultIds(std::initializer_list<RuleCategory> categories)
{
    QStringList result;
    for (const SecretRule& rule : SecretRule::builtIn()) {
        if (rule.enabledByDefault &&
            std::find(categories.begin(), categories.end(), rule.category) != categories.end())
            result.append(rule.id);
    }
    return result;
}

class EffectiveScannerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_temp.isValid());
        m_prefs = std::make_unique<Preferences>(m_temp.filePath(QStringLiteral("Kelvane.conf")));
    }

    CustomRule custom(const QString& value, RuleAction action = RuleAction::blackOut, bool enabled = true)
    {
        CustomRule rule;
        rule.id = QUuid::createUuid();
        rule.name = value;
        rule.action = action;
        rule.kind = CustomRuleKind::exactText;
        rule.value = value;
        rule.isEnabled = enabled;
        return rule;
    }

    QTemporaryDir m_temp;
    std::unique_ptr<Preferences> m_prefs;
};

} // namespace

TEST_F(EffectiveScannerTest, FreshSettingsRunAllButTheOptInDetectorsInPriorityOrder)
{
    ASSERT_EQ(SecretRule::builtIn().size(), 36);
    const SecretScanner scanner = m_prefs->makeScanner();
    EXPECT_EQ(scanner.rules().size(), 34);
    EXPECT_TRUE(scanner.allowRules().isEmpty());
    EXPECT_FALSE(ruleWithId(scanner, QStringLiteral("pii.email")));
    EXPECT_FALSE(ruleWithId(scanner, QStringLiteral("pii.phone")));

    const QStringList expected =
        defaultIds({RuleCategory::tokens}) +
        defaultIds({RuleCategory::ai, RuleCategory::payments, RuleCategory::cloud,
                    RuleCategory::sourceControl, RuleCategory::messaging, RuleCategory::databases}) +
        defaultIds({RuleCategory::personal}) + defaultIds({RuleCategory::generic});
    EXPECT_EQ(ids(scanner.rules()), expected);
    EXPECT_EQ(scanner.rules().first().category, RuleCategory::tokens);
    EXPECT_EQ(scanner.rules().last().category, RuleCategory::generic);
}

TEST_F(EffectiveScannerTest, SwitchesEditTheirSetAndNotifyOnEveryCall)
{
    QSignalSpy optIn(m_prefs.get(), &Preferences::enabledOptInRuleIDsChanged);
    QSignalSpy disabled(m_prefs.get(), &Preferences::disabledRuleIDsChanged);

    m_prefs->setRuleEnabled(true, builtIn(QStringLiteral("pii.email")));
    m_prefs->setRuleEnabled(false, builtIn(QStringLiteral("pii.card")));
    m_prefs->setRuleEnabled(false, builtIn(QStringLiteral("pii.card")));
    EXPECT_EQ(optIn.count(), 1);
    EXPECT_EQ(disabled.count(), 2);
    EXPECT_EQ(m_prefs->enabledOptInRuleIDs(), QSet<QString>{"pii.email"});
    EXPECT_EQ(m_prefs->disabledRuleIDs(), QSet<QString>{"pii.card"});
    EXPECT_EQ(m_prefs->settings().value(QStringLiteral("disabledRuleIDs")).toString(),
              QStringLiteral("[\"pii.card\"]"));

    const SecretScanner scanner = m_prefs->makeScanner();
    EXPECT_EQ(scanner.rules().size(), 34);
    EXPECT_FALSE(ruleWithId(scanner, QStringLiteral("pii.card")));
    const QStringList order = ids(scanner.rules());
    const qsizetype email = order.indexOf(QStringLiteral("pii.email"));
    ASSERT_GE(email, 0);
    EXPECT_EQ(scanner.rules()[email - 1].category, RuleCategory::personal);

    // Switching back removes the ids again; an opt-in detector switched off is simply not in the set.
    m_prefs->setRuleEnabled(true, builtIn(QStringLiteral("pii.card")));
    m_prefs->setRuleEnabled(false, builtIn(QStringLiteral("pii.email")));
    EXPECT_TRUE(m_prefs->disabledRuleIDs().isEmpty());
    EXPECT_TRUE(m_prefs->enabledOptInRuleIDs().isEmpty());
}

TEST_F(EffectiveScannerTest, IdsOfNoBuiltInDetectorChangeNothing)
{
    m_prefs->setDisabledRuleIDs({QStringLiteral("gone.detector"), QStringLiteral("custom.something")});
    m_prefs->setEnabledOptInRuleIDs({QStringLiteral("pii.card"), QStringLiteral("other")});
    EXPECT_EQ(ids(m_prefs->makeScanner().rules()),
              ids(Preferences(m_temp.filePath("fresh.conf")).makeScanner().rules()));
}

TEST_F(EffectiveScannerTest, OverridesReplaceOnlyTheExpressions)
{
    const SecretRule& ssn = builtIn(QStringLiteral("pii.ssn"));
    DetectorPattern prefix;
    prefix.kind = CustomRuleKind::prefix;
    prefix.value = QStringLiteral("emp_");
    const QList<DetectorPattern> override{prefix, DetectorPattern::fromRegex(QStringLiteral("(")),
                                          DetectorPattern::fromRegex(QStringLiteral("  ")),
                                          DetectorPattern::fromRegex(QStringLiteral("EMP-[0-9]{4}"))};
    m_prefs->setPatterns(override, ssn);
    EXPECT_EQ(m_prefs->patterns(ssn), override);

    const SecretScanner scanner = m_prefs->makeScanner();
    const SecretRule* rule = ruleWithId(scanner, ssn.id);
    ASSERT_TRUE(rule);
    const auto prefixExpression =
        RuleBuilder::regexPattern(CustomRuleKind::prefix, QStringLiteral("emp_"), {}, 8);
    ASSERT_TRUE(prefixExpression);
    EXPECT_EQ(patternsOf(*rule), (QStringList{*prefixExpression, QStringLiteral("EMP-[0-9]{4}")}));
    EXPECT_EQ(rule->title, ssn.title);
    EXPECT_EQ(rule->defaultPatterns, ssn.defaultPatterns);
    EXPECT_EQ(rule->validator, ssn.validator);
    EXPECT_EQ(rule->scope, ssn.scope);
    // The catalogue itself is untouched.
    EXPECT_EQ(patternsOf(builtIn(ssn.id)),
              patternsOf(*ruleWithId(Preferences(m_temp.filePath("fresh.conf")).makeScanner(), ssn.id)));

    // An empty override keeps the detector on, finding nothing.
    m_prefs->setPatterns({}, ssn);
    const SecretScanner emptied = m_prefs->makeScanner();
    rule = ruleWithId(emptied, ssn.id);
    ASSERT_TRUE(rule);
    EXPECT_TRUE(rule->regexes.isEmpty());
}

TEST_F(EffectiveScannerTest, DefaultPatternsInTheirOwnOrderDropTheOverride)
{
    const SecretRule* several = nullptr;
    for (const SecretRule& rule : SecretRule::builtIn()) {
        if (rule.defaultPatterns.size() >= 2) {
            several = &rule;
            break;
        }
    }
    ASSERT_TRUE(several);
    QList<DetectorPattern> reversed = several->defaultPatterns;
    std::reverse(reversed.begin(), reversed.end());

    m_prefs->setPatterns(reversed, *several);
    EXPECT_EQ(m_prefs->patternOverrides().value(several->id), reversed);

    QSignalSpy spy(m_prefs.get(), &Preferences::patternOverridesChanged);
    m_prefs->setPatterns(several->defaultPatterns, *several);
    EXPECT_FALSE(m_prefs->patternOverrides().contains(several->id));
    EXPECT_EQ(m_prefs->settings().value(QStringLiteral("detectorPatterns")).toString(), QStringLiteral("{}"));
    EXPECT_EQ(m_prefs->patterns(*several), several->defaultPatterns);

    // Resetting a detector without an override still writes and notifies.
    m_prefs->settings().remove(QStringLiteral("detectorPatterns"));
    m_prefs->resetPatterns(*several);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_TRUE(m_prefs->settings().contains(QStringLiteral("detectorPatterns")));
}

TEST_F(EffectiveScannerTest, CustomRulesJoinByActionInTheirOwnOrder)
{
    CustomRule broken = custom(QStringLiteral("broken"));
    broken.kind = CustomRuleKind::regex;
    broken.pattern = QStringLiteral("(");
    const CustomRule first = custom(QStringLiteral("Project Falcon"));
    const CustomRule second = custom(QStringLiteral("Project Osprey"));
    const CustomRule off = custom(QStringLiteral("Project Heron"), RuleAction::blackOut, false);
    const CustomRule allowB = custom(QStringLiteral("b.example.org"), RuleAction::allow);
    const CustomRule allowA = custom(QStringLiteral("a.example.org"), RuleAction::allow);
    const CustomRule allowOff = custom(QStringLiteral("c.example.org"), RuleAction::allow, false);
    m_prefs->setCustomRules({allowB, first, broken, off, allowOff, second, allowA});

    const SecretScanner scanner = m_prefs->makeScanner();
    EXPECT_EQ(scanner.rules().size(), 36);
    const QStringList order = ids(scanner.rules());
    const qsizetype at = order.indexOf(first.detectorID());
    ASSERT_GE(at, 1);
    EXPECT_EQ(order.at(at + 1), second.detectorID());
    EXPECT_EQ(scanner.rules()[at - 1].category, RuleCategory::databases);
    EXPECT_EQ(scanner.rules()[at + 2].category, RuleCategory::personal);
    EXPECT_EQ(ids(scanner.allowRules()), (QStringList{allowB.detectorID(), allowA.detectorID()}));

    const QList<LineHit> hits = scanner.scan({QStringLiteral("status of Project Falcon: green")});
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits[0].ruleID, first.detectorID());
    EXPECT_EQ(hits[0].category, RuleCategory::custom);
}

// What the Settings window warns of: a detector switched on whose edited patterns give the scanner
// nothing to run, and a custom rule switched on whose written text gives no expression.
TEST_F(EffectiveScannerTest, NamesWhatIsOnButMatchesNothing)
{
    const SecretRule& anthropic = builtIn(QStringLiteral("ai.anthropic"));
    const struct
    {
        const char* name;
        std::optional<QList<DetectorPattern>> patterns;
        bool matchesNothing;
    } detectorCases[] = {
        {"defaults", std::nullopt, false},
        {"a prefix too short", QList<DetectorPattern>{DetectorPattern::prefix(QStringLiteral("s"), 20)},
         true},
        {"an expression that does not compile",
         QList<DetectorPattern>{DetectorPattern::fromRegex(QStringLiteral("sk-ant-(\\w+"))}, true},
        {"none left", QList<DetectorPattern>{}, true},
        {"one unusable and one usable",
         QList<DetectorPattern>{DetectorPattern::fromRegex(QStringLiteral("sk-ant-(")),
                                DetectorPattern::prefix(QStringLiteral("sk-ant-"), 20)},
         false},
    };
    for (const auto& c : detectorCases) {
        SCOPED_TRACE(c.name);
        if (c.patterns)
            m_prefs->setPatterns(*c.patterns, anthropic);
        else
            m_prefs->resetPatterns(anthropic);
        EXPECT_EQ(m_prefs->matchesNothing(anthropic), c.matchesNothing);
        EXPECT_EQ(ids(m_prefs->enabledDetectorsMatchingNothing()),
                  c.matchesNothing ? QStringList{anthropic.id} : QStringList{});
        // The scanner holds it all the same, with nothing to run.
        const SecretScanner scanner = m_prefs->makeScanner();
        ASSERT_NE(ruleWithId(scanner, anthropic.id), nullptr);
        EXPECT_EQ(ruleWithId(scanner, anthropic.id)->regexes.isEmpty(), c.matchesNothing);
    }
    // Switched off, it is not among what is on.
    m_prefs->setPatterns({}, anthropic);
    m_prefs->setRuleEnabled(false, anthropic);
    EXPECT_TRUE(m_prefs->matchesNothing(anthropic));
    EXPECT_TRUE(m_prefs->enabledDetectorsMatchingNothing().isEmpty());

    const auto rule = [&](CustomRuleKind kind, const QString& text, bool enabled = true) {
        CustomRule made = custom(text, RuleAction::allow, enabled);
        made.kind = kind;
        made.pattern = kind == CustomRuleKind::regex ? text : QString();
        made.value = kind == CustomRuleKind::regex ? QString() : text;
        return made;
    };
    const QList<CustomRule> rules{
        rule(CustomRuleKind::example, QStringLiteral("ab")),
        rule(CustomRuleKind::example, QStringLiteral("CUS-004213")),
        rule(CustomRuleKind::prefix, QStringLiteral("c")),
        rule(CustomRuleKind::regex, QStringLiteral("a{2,1}")),
        rule(CustomRuleKind::regex, QStringLiteral("a{2,1}"), false),
        // Not written yet: nothing to warn of.
        rule(CustomRuleKind::regex, QStringLiteral(" \t")),
        rule(CustomRuleKind::exactText, QString()),
    };
    m_prefs->setCustomRules(rules);
    QList<QUuid> matchingNothing;
    for (const CustomRule& found : m_prefs->enabledCustomRulesMatchingNothing())
        matchingNothing.append(found.id);
    EXPECT_EQ(matchingNothing, (QList<QUuid>{rules[0].id, rules[2].id, rules[3].id}));
}
