#pragma once

// One pattern of a detector, stated the way a user states a rule. Stored under
// "detectorPatterns" in the preferences.

#include "detection/rules/CustomRuleKind.h"

#include <QJsonObject>
#include <QString>

#include <cstddef>
#include <optional>

struct DetectorPattern
{
    // Used for a prefix pattern without a token length of its own.
    static constexpr qint64 defaultTokenLength = 8;

    CustomRuleKind kind = CustomRuleKind::regex;
    // The text for every kind but `regex`.
    QString value;
    // The expression for the kind `regex`.
    QString regex;
    // Prefix only: the least number of token characters after the prefix.
    std::optional<qint64> tokenLength;

    // A pattern of kind `regex` holding `expression` unchanged.
    static DetectorPattern fromRegex(const QString& expression);
    static DetectorPattern prefix(const QString& value, qint64 tokenLength);

    QJsonObject toJson() const;
    // Nothing when a member is missing or of the wrong type, or the kind is unknown.
    static std::optional<DetectorPattern> fromJson(const QJsonObject& object);

    bool operator==(const DetectorPattern&) const = default;
};

size_t qHash(const DetectorPattern& pattern, size_t seed = 0) noexcept;
