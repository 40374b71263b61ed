#pragma once

// Decides which text is secret: given the lines recognised in one image, in reading order, it
// returns the ranges (or, for private-key blocks, the whole lines) to cover. Holds no state
// between calls; one scanner may scan on several threads at once.

#include "core/TextRange.h"
#include "detection/rules/LineHit.h"
#include "detection/rules/Regex.h"
#include "detection/rules/SecretRule.h"

#include <QList>
#include <QString>
#include <QStringList>

class SecretScanner
{
public:
    // Finds nothing.
    SecretScanner() = default;
    // `rules` are sorted by category priority (stably); `allowRules` keep their order and only
    // their expressions are used.
    SecretScanner(QList<SecretRule> rules, QList<SecretRule> allowRules);

    const QList<SecretRule>& rules() const { return m_rules; }
    const QList<SecretRule>& allowRules() const { return m_allowRules; }

    // Hits in ascending line order; within a line in the order they were first found.
    QList<LineHit> scan(const QStringList& lines) const;

    // Stable sort ascending by category priority: tokens, then the providers and custom rules,
    // then personal information, then config files.
    static void sortRules(QList<SecretRule>& rules);
    static int priority(RuleCategory category);
    // `text` with look-alike letters, dashes and quotes replaced by their ASCII forms. Keeps the
    // UTF-16 length and the position of every code unit.
    static QString fold(const QString& text);
    // All matches of each expression in `range` of `text`, expression by expression.
    static QList<Regex::Match> matches(const QList<Regex>& regexes, const QString& text, TextRange range);
    // The Luhn check over the digits of `value` (13 to 19 of them).
    static bool luhn(const QString& value);
    // Shannon entropy of `value` in bits per character (grapheme cluster).
    static double entropy(const QString& value);

private:
    QList<SecretRule> m_rules;
    QList<SecretRule> m_allowRules;
};
