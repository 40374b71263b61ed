/*
 * Turns a user's rule into a detector, into the texts that present it and into JSON and back.
 * text() picks the member that counts for the kind, and the naming and checking methods start from
 * it. secretRule() and matchesNothing() put the same expression through the same three tests, so
 * they agree on which written rules can match; they differ only for a rule whose text is blank.
 */
#include "detection/rules/CustomRule.h"

#include "core/Json.h"
#include "detection/rules/RuleBuilder.h"
#include "detection/rules/RulesLog.h"

#include <QCoreApplication>

using RuleBuilder::trimSpacesAndTabs;

QString CustomRule::text() const
{
    return kind == CustomRuleKind::regex ? pattern : value;
}

QString CustomRule::detectorID() const
{
    return QStringLiteral("custom.") + Json::uuidString(id);
}

QString CustomRule::displayName() const
{
    // A name of nothing but spaces and tabs counts as unset. A real name is returned as typed,
    // with its outer blanks, whereas the names made below use the trimmed text.
    if (!trimSpacesAndTabs(name).isEmpty())
        return name;
    const QString trimmed = trimSpacesAndTabs(text());
    if (trimmed.isEmpty())
        return QCoreApplication::translate("CustomRule", "Custom rule");
    switch (kind) {
    case CustomRuleKind::example:
        return QCoreApplication::translate("CustomRule", "Like %1").arg(trimmed);
    case CustomRuleKind::exactText:
        return trimmed;
    case CustomRuleKind::prefix:
        return trimmed + QStringLiteral("...");
    case CustomRuleKind::label:
        return QCoreApplication::translate("CustomRule", "%1 value").arg(trimmed);
    // An expression makes a poor name, so this kind falls through to the generic title.
    case CustomRuleKind::regex:
        break;
    }
    return QCoreApplication::translate("CustomRule", "Custom rule");
}

QString CustomRule::actionSummary(const QString& description) const
{
    if (action == RuleAction::allow)
        return QCoreApplication::translate("CustomRule", "Never blacks out %1").arg(description);
    return QCoreApplication::translate("CustomRule", "Blacks out %1").arg(description);
}

// Neither `isEnabled` nor `action` is looked at here: a disabled or an allowing rule gets a
// detector too, and the caller has to tell them apart.
std::optional<SecretRule> CustomRule::secretRule() const
{
    const auto expression =
        RuleBuilder::regexPattern(kind, value, pattern, DetectorPattern::defaultTokenLength);
    if (!expression || trimSpacesAndTabs(*expression).isEmpty())
        return std::nullopt;
    if (!Regex::isValid(*expression)) {
        // The message names the rule by its ID only, which keeps the user's own text out of the
        // log.
        qCWarning(lcRules) << "Custom rule" << detectorID() << "does not compile and is left out";
        return std::nullopt;
    }
    return SecretRule(detectorID(), displayName(), RuleCategory::custom, text(),
                      {DetectorPattern::fromRegex(*expression)}, RuleValidator::none(), RuleScope::match(),
                      true);
}

bool CustomRule::matchesNothing() const
{
    if (trimSpacesAndTabs(text()).isEmpty())
        return false;
    const auto expression =
        RuleBuilder::regexPattern(kind, value, pattern, DetectorPattern::defaultTokenLength);
    return !expression || trimSpacesAndTabs(*expression).isEmpty() || !Regex::isValid(*expression);
}

QJsonObject CustomRule::toJson() const
{
    return QJsonObject{
        {QStringLiteral("id"), Json::uuidString(id)},
        {QStringLiteral("name"), name},
        {QStringLiteral("action"), rawValue(action)},
        {QStringLiteral("kind"), rawValue(kind)},
        {QStringLiteral("value"), value},
        {QStringLiteral("pattern"), pattern},
        {QStringLiteral("isEnabled"), isEnabled},
    };
}

std::optional<CustomRule> CustomRule::fromJson(const QJsonObject& object)
{
    Json::ObjectReader reader(object);
    CustomRule rule;
    rule.id = reader.uuid(QStringLiteral("id"), Json::ObjectReader::Required);
    rule.name = reader.string(QStringLiteral("name"));
    // Absent and unknown are treated differently: without "action" or "kind" the rule keeps the
    // member defaults, `blackOut` and `regex`, but an unknown value rejects the whole rule instead
    // of changing what it does.
    const auto actionText = reader.optionalString(QStringLiteral("action"));
    const auto kindText = reader.optionalString(QStringLiteral("kind"));
    rule.value = reader.string(QStringLiteral("value"));
    rule.pattern = reader.string(QStringLiteral("pattern"));
    rule.isEnabled = reader.boolean(QStringLiteral("isEnabled"), Json::ObjectReader::Optional, true);
    if (!reader.ok())
        return std::nullopt;
    if (actionText) {
        const auto action = ruleActionFromRawValue(*actionText);
        if (!action)
            return std::nullopt;
        rule.action = *action;
    }
    if (kindText) {
        const auto kind = customRuleKindFromRawValue(*kindText);
        if (!kind)
            return std::nullopt;
        rule.kind = *kind;
    }
    return rule;
}

size_t qHash(const CustomRule& rule, size_t seed) noexcept
{
    // Covers the seven members the defaulted operator== compares, so equal rules hash alike.
    return qHashMulti(seed, rule.id, rule.name, rule.action, rule.kind, rule.value, rule.pattern,
                      rule.isEnabled);
}
