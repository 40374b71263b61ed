#include "detection/rules/SecretRule.h"

#include "detection/rules/RuleBuilder.h"
#include "detection/rules/RulesLog.h"

#include <QCoreApplication>

SecretRule::SecretRule(QString id, const char* titleKey, RuleCategory category, QString hint,
                       QList<DetectorPattern> defaultPatterns, RuleValidator validator, RuleScope scope,
                       bool enabledByDefault)
    : id(std::move(id)), title(QCoreApplication::translate("SecretRule", titleKey)), category(category),
      hint(std::move(hint)), defaultPatterns(std::move(defaultPatterns)), validator(validator),
      scope(std::move(scope)), enabledByDefault(enabledByDefault), regexes(compile(this->defaultPatterns))
{
}

SecretRule::SecretRule(QString id, const QString& titleKey, RuleCategory category, QString hint,
                       QList<DetectorPattern> defaultPatterns, RuleValidator validator, RuleScope scope,
                       bool enabledByDefault)
    : SecretRule(std::move(id), titleKey.toUtf8().constData(), category, std::move(hint),
                 std::move(defaultPatterns), validator, std::move(scope), enabledByDefault)
{
}

QList<Regex> SecretRule::compile(const QStringList& patterns)
{
    QList<Regex> compiled;
    for (qsizetype i = 0; i < patterns.size(); ++i) {
        const QString& pattern = patterns[i];
        // Trimmed only to recognise a blank pattern; the pattern itself is compiled as written.
        if (RuleBuilder::trimSpacesAndTabs(pattern).isEmpty())
            continue;
        if (auto regex = Regex::compile(pattern))
            compiled.append(std::move(*regex));
        else
            qCWarning(lcRules) << "Pattern" << i + 1 << "of" << patterns.size()
                               << "does not compile and is left out";
    }
    return compiled;
}

QList<Regex> SecretRule::compile(const QList<DetectorPattern>& patterns)
{
    QStringList expressions;
    for (const DetectorPattern& pattern : patterns) {
        if (auto expression =
                RuleBuilder::regexPattern(pattern.kind, pattern.value, pattern.regex,
                                          pattern.tokenLength.value_or(DetectorPattern::defaultTokenLength)))
            expressions.append(*expression);
    }
    return compile(expressions);
}
