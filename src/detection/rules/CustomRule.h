#pragma once

// A rule the user defines: a pattern stated in one of the five kinds, and whether its matches
// are covered or always left visible. Stored under "customRules" in the preferences.

#include "detection/rules/CustomRuleKind.h"
#include "detection/rules/RuleAction.h"
#include "detection/rules/SecretRule.h"

#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <cstddef>
#include <optional>

struct CustomRule
{
    QUuid id;
    QString name;
    RuleAction action = RuleAction::blackOut;
    CustomRuleKind kind = CustomRuleKind::regex;
    // The text for every kind but `regex`.
    QString value;
    // The expression for the kind `regex`.
    QString pattern;
    bool isEnabled = true;

    // The rule's own text: `pattern` for the kind `regex`, `value` otherwise.
    QString text() const;
    // "custom." followed by the upper-case UUID.
    QString detectorID() const;
    // The name to show for the rule: its own name, or one made from its text.
    QString displayName() const;
    // The sentence under the rule's text, around the pattern builder's `description`.
    QString actionSummary(const QString& description) const;
    // The detector that scans for the rule; nothing when its text gives no usable expression.
    std::optional<SecretRule> secretRule() const;
    // Whether the rule's text is written but gives no usable expression (too short, or an expression
    // that does not compile): the rule then matches nothing. A rule not written yet is not counted.
    bool matchesNothing() const;

    QJsonObject toJson() const;
    // Nothing when "id" is missing or not a UUID, a member has the wrong type, or "action" or
    // "kind" is not a known value.
    static std::optional<CustomRule> fromJson(const QJsonObject& object);

    bool operator==(const CustomRule&) const = default;
};

size_t qHash(const CustomRule& rule, size_t seed = 0) noexcept;
