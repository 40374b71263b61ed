#include "detection/SecretScanner.h"

SecretScanner::SecretScanner(QList<SecretRule> rules, QList<SecretRule> allowRules)
    : m_rules(std::move(rules)), m_allowRules(std::move(allowRules))
{
    sortRules(m_rules);
}

QList<LineHit> SecretScanner::scan(const QStringList& lines) const
{
    return {};
}

void SecretScanner::sortRules(QList<SecretRule>& rules)
{
    std::stable_sort(rules.begin(), rules.end(), [](const SecretRule& a, const SecretRule& b) {
        return priority(a.category) < priority(b.category);
    });
}

int SecretScanner::priority(RuleCategory category)
{
    switch (category) {
    case RuleCategory::tokens:
        return 0;
    case RuleCategory::personal:
        return 2;
    case RuleCategory::generic:
        return 3;
    default:
        return 1;
    }
}

QString SecretScanner::fold(const QString& text)
{
    return text;
}

QList<Regex::Match> SecretScanner::matches(const QList<Regex>& regexes, const QString& text, TextRange range)
{
    QList<Regex::Match> all;
    for (const Regex& regex : regexes)
        all.append(regex.matcher().matches(text, range));
    return all;
}

bool SecretScanner::luhn(const QString& value)
{
    return false;
}

double SecretScanner::entropy(const QString& value)
{
    return 0;
}
