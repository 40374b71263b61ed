/*
 * Converts a cover style to and from JSON, names it for display and hashes it. Kind and label
 * travel as their raw values, so a style written by toJson can be read back by fromJson.
 */
#include "detection/covers/RedactionStyle.h"

#include "core/Json.h"

#include <QCoreApplication>

const RedactionStyle& RedactionStyle::defaultStyle()
{
    static const RedactionStyle style;
    return style;
}

QString RedactionStyle::displayName() const
{
    // Only a solid cover's name mentions its label; other kinds show their plain title even when
    // one is set.
    if (kind == RedactionKind::solid && label != RedactionLabel::none)
        return QCoreApplication::translate("RedactionStyle", "Solid with label");
    return title(kind);
}

QJsonObject RedactionStyle::toJson() const
{
    return QJsonObject{
        {QStringLiteral("kind"), rawValue(kind)},
        {QStringLiteral("color"), QJsonObject{{QStringLiteral("red"), color.red},
                                              {QStringLiteral("green"), color.green},
                                              {QStringLiteral("blue"), color.blue}}},
        {QStringLiteral("roundness"), roundness},
        {QStringLiteral("padding"), padding},
        {QStringLiteral("label"), rawValue(label)},
    };
}

std::optional<RedactionStyle> RedactionStyle::fromJson(const QJsonObject& object)
{
    Json::ObjectReader reader(object);
    const auto kind =
        redactionKindFromRawValue(reader.string(QStringLiteral("kind"), Json::ObjectReader::Required));
    // The nested object has a reader of its own, whose errors are kept apart, hence the two ok()
    // checks below.
    Json::ObjectReader colorReader(reader.object(QStringLiteral("color"), Json::ObjectReader::Required));
    const RedactionColor color{colorReader.number(QStringLiteral("red"), Json::ObjectReader::Required),
                               colorReader.number(QStringLiteral("green"), Json::ObjectReader::Required),
                               colorReader.number(QStringLiteral("blue"), Json::ObjectReader::Required)};
    const double roundness = reader.number(QStringLiteral("roundness"), Json::ObjectReader::Required);
    const double padding = reader.number(QStringLiteral("padding"), Json::ObjectReader::Required);
    const auto label =
        redactionLabelFromRawValue(reader.string(QStringLiteral("label"), Json::ObjectReader::Required));
    // Everything is read first and judged once here, so no partly read style gets out.
    if (!reader.ok() || !colorReader.ok() || !kind || !label)
        return std::nullopt;
    return RedactionStyle{*kind, color, roundness, padding, *label};
}

size_t qHash(const RedactionStyle& style, size_t seed) noexcept
{
    // Adding 0.0 turns -0.0 into 0.0: the two compare equal, so they must hash alike.
    return qHashMulti(seed, style.kind, style.color, style.roundness + 0.0, style.padding + 0.0, style.label);
}
