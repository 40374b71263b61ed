/*
 * Builds detector patterns and carries them to and from JSON. The factories fill only the members
 * their kind uses, yet "value" and "regex" are both written, empty or not, because fromJson()
 * requires both.
 */
#include "detection/rules/DetectorPattern.h"

#include "core/Json.h"

DetectorPattern DetectorPattern::fromRegex(const QString& expression)
{
    DetectorPattern pattern;
    pattern.kind = CustomRuleKind::regex;
    pattern.regex = expression;
    return pattern;
}

DetectorPattern DetectorPattern::prefix(const QString& value, qint64 tokenLength)
{
    DetectorPattern pattern;
    pattern.kind = CustomRuleKind::prefix;
    pattern.value = value;
    pattern.tokenLength = tokenLength;
    return pattern;
}

QJsonObject DetectorPattern::toJson() const
{
    QJsonObject object{
        {QStringLiteral("kind"), rawValue(kind)},
        {QStringLiteral("value"), value},
        {QStringLiteral("regex"), regex},
    };
    // An unset length leaves the key out, which reads back as unset rather than as 0.
    if (tokenLength)
        object.insert(QStringLiteral("tokenLength"), double(*tokenLength));
    return object;
}

std::optional<DetectorPattern> DetectorPattern::fromJson(const QJsonObject& object)
{
    Json::ObjectReader reader(object);
    const QString kindText = reader.string(QStringLiteral("kind"), Json::ObjectReader::Required);
    DetectorPattern pattern;
    pattern.value = reader.string(QStringLiteral("value"), Json::ObjectReader::Required);
    pattern.regex = reader.string(QStringLiteral("regex"), Json::ObjectReader::Required);
    pattern.tokenLength = reader.optionalInteger(QStringLiteral("tokenLength"));
    // Checked before the kind is looked up, so a missing or mistyped member ends the reading
    // first.
    if (!reader.ok())
        return std::nullopt;
    const auto kind = customRuleKindFromRawValue(kindText);
    if (!kind)
        return std::nullopt;
    pattern.kind = *kind;
    return pattern;
}

size_t qHash(const DetectorPattern& pattern, size_t seed) noexcept
{
    // Hashing has_value() too feeds an unset length and a length of 0 in differently, as
    // operator== tells them apart.
    return qHashMulti(seed, pattern.kind, pattern.value, pattern.regex, pattern.tokenLength.has_value(),
                      pattern.tokenLength.value_or(0));
}
