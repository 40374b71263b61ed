#pragma once

// The pattern builder: turns a rule stated in one of the five kinds into one ICU regular
// expression, and says in one sentence what it matches or why it cannot be used. Stateless.

#include "detection/rules/CustomRuleKind.h"

#include <QList>
#include <QString>

#include <optional>

namespace RuleBuilder {

// The class of one user-perceived character of an example.
struct CharacterClass
{
    enum class Kind {
        upper,
        lower,
        digit,
        other,
    };

    Kind kind = Kind::other;
    // The character itself, for `other` only.
    QString character;

    static CharacterClass of(const QString& grapheme);
    bool operator==(const CharacterClass&) const = default;
};

// One piece of a pattern derived from an example.
struct Run
{
    QString regex;
    // What the piece matches, localized; empty for literal pieces and word boundaries.
    QString words;
    // The example's own text when the piece matches it literally.
    std::optional<QString> literal;

    bool operator==(const Run&) const = default;
};

// The pieces of the pattern for `example` (already trimmed by the caller).
QList<Run> runs(const QString& example);
// The expression for a rule or pattern, or nothing when the input gives none.
std::optional<QString> regexPattern(CustomRuleKind kind, const QString& value, const QString& regex,
                                    qint64 tokenLength);
// The problem with the input, localized, or nothing when it is usable or empty.
std::optional<QString> validationMessage(CustomRuleKind kind, const QString& value, const QString& pattern);
// What the pattern matches, localized, or nothing when the input gives no pattern.
std::optional<QString> patternDescription(CustomRuleKind kind, const QString& value, const QString& regex,
                                          qint64 tokenLength);

// The text with spaces and tabs (not newlines) removed from both ends.
QString trimSpacesAndTabs(const QString& text);

} // namespace RuleBuilder
