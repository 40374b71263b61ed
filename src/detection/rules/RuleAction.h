#pragma once

// What a user's rule does with its matches: cover them, or keep them uncovered whatever else
// matches them. The raw value is the case name.

#include <QString>

#include <cstddef>
#include <optional>

enum class RuleAction {
    blackOut,
    allow,
};

QString rawValue(RuleAction action);
std::optional<RuleAction> ruleActionFromRawValue(const QString& raw);

inline size_t qHash(RuleAction action, size_t seed = 0) noexcept
{
    return static_cast<size_t>(action) ^ (seed * 31u + 0x7f4a7c15u);
}
