#include "detection/rules/RuleAction.h"

QString rawValue(RuleAction action)
{
    return action == RuleAction::allow ? QStringLiteral("allow") : QStringLiteral("blackOut");
}

std::optional<RuleAction> ruleActionFromRawValue(const QString& raw)
{
    if (raw == QLatin1String("blackOut"))
        return RuleAction::blackOut;
    if (raw == QLatin1String("allow"))
        return RuleAction::allow;
    return std::nullopt;
}
