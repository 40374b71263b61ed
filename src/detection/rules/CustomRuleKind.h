#pragma once

// How a rule or a detector pattern is stated. The raw value (the case name) is stored in the
// preferences; the order is the order of the kind picker.

#include <QList>
#include <QString>

#include <cstddef>
#include <optional>

enum class CustomRuleKind {
    example,
    exactText,
    prefix,
    label,
    regex,
};

const QList<CustomRuleKind>& allCustomRuleKinds();

QString rawValue(CustomRuleKind kind);
std::optional<CustomRuleKind> customRuleKindFromRawValue(const QString& raw);
// Localized name in the kind picker, e.g. "Looks like this".
QString title(CustomRuleKind kind);
// Localized placeholder of the rule's input field.
QString placeholder(CustomRuleKind kind);

inline size_t qHash(CustomRuleKind kind, size_t seed = 0) noexcept
{
    return static_cast<size_t>(kind) ^ (seed * 31u + 0x632be5abu);
}
