#include "detection/RuleBuilder.h"

namespace RuleBuilder {

CharacterClass CharacterClass::of(const QString& grapheme)
{
    return {CharacterClass::Kind::other, grapheme};
}

QList<Run> runs(const QString& example)
{
    return {};
}

std::optional<QString> regexPattern(CustomRuleKind kind, const QString& value, const QString& regex,
                                    qint64 tokenLength)
{
    return std::nullopt;
}

std::optional<QString> validationMessage(CustomRuleKind kind, const QString& value, const QString& pattern)
{
    return std::nullopt;
}

std::optional<QString> patternDescription(CustomRuleKind kind, const QString& value, const QString& regex,
                                          qint64 tokenLength)
{
    return std::nullopt;
}

} // namespace RuleBuilder
