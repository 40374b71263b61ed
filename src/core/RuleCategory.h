#pragma once

// The ten groups a detector belongs to. The raw value (the case name) is stored in findings, the
// preferences and the daily statistics, so it never changes.

#include <QList>
#include <QString>

#include <cstddef>
#include <optional>

enum class RuleCategory {
    ai,
    payments,
    cloud,
    sourceControl,
    messaging,
    databases,
    tokens,
    generic,
    personal,
    custom,
};

// Every case in declaration order.
const QList<RuleCategory>& allRuleCategories();

QString rawValue(RuleCategory category);
std::optional<RuleCategory> ruleCategoryFromRawValue(const QString& raw);
// Localized title, e.g. "AI Providers".
QString title(RuleCategory category);
// Symbol name of the category's icon, e.g. "creditcard".
QString symbolName(RuleCategory category);

inline size_t qHash(RuleCategory category, size_t seed = 0) noexcept
{
    return static_cast<size_t>(category) ^ (seed * 31u + 0x9e3779b9u);
}
