#include "engine/RulesFromText.h"

#include "core/Graphemes.h"
#include "detection/rules/Regex.h"
#include "detection/rules/RuleBuilder.h"
#include "stores/Preferences.h"

#include <QUuid>

#include <algorithm>

namespace RulesFromText {

namespace {

// Whether a custom rule of this kind can be made from the text: the pattern builder gives a pattern
// with more than spaces and tabs in it, and that pattern compiles.
bool isUsablePattern(CustomRuleKind kind, const QString& value)
{
    const std::optional<QString> pattern = RuleBuilder::regexPattern(kind, value, QString(), 8);
    if (!pattern)
        return false;
    const bool blank = std::all_of(pattern->cbegin(), pattern->cend(),
                                   [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); });
    return !blank && Regex::isValid(*pattern);
}

CustomRule ruleFromText(RuleAction action, CustomRuleKind kind, const QString& value)
{
    CustomRule rule;
    rule.id = QUuid::createUuid();
    rule.action = action;
    rule.kind = kind;
    rule.value = value;
    rule.isEnabled = true;
    return rule;
}

bool hasRule(const Preferences& preferences, RuleAction action, CustomRuleKind kind, const QString& value)
{
    const QList<CustomRule>& rules = preferences.customRules();
    return std::any_of(rules.cbegin(), rules.cend(), [&](const CustomRule& rule) {
        return rule.action == action && rule.kind == kind && rule.value == value;
    });
}

} // namespace

bool addBlackOutRule(Preferences& preferences, const QString& text)
{
    const QString value = text.trimmed();
    if (Graphemes::count(value) < 3)
        return false;
    // An example that gives no usable pattern falls back to the exact text, tested the same way.
    const CustomRuleKind kind =
        isUsablePattern(CustomRuleKind::example, value) ? CustomRuleKind::example : CustomRuleKind::exactText;
    if (!isUsablePattern(kind, value) || hasRule(preferences, RuleAction::blackOut, kind, value))
        return false;
    preferences.editCustomRules(
        [&](QList<CustomRule>& list) { list.append(ruleFromText(RuleAction::blackOut, kind, value)); });
    return true;
}

bool addAllowRule(Preferences& preferences, const QString& text)
{
    const QString value = text.trimmed();
    if (value.isEmpty() || hasRule(preferences, RuleAction::allow, CustomRuleKind::exactText, value))
        return false;
    preferences.editCustomRules([&](QList<CustomRule>& list) {
        list.append(ruleFromText(RuleAction::allow, CustomRuleKind::exactText, value));
    });
    return true;
}

} // namespace RulesFromText
