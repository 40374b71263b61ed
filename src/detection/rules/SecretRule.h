#pragma once

// One detector: what the line scanner runs. Built-in detectors come from the catalogue, others
// from the user's custom rules. Never stored; the compiled expressions are shared read-only.

#include "core/RuleCategory.h"
#include "detection/rules/DetectorPattern.h"
#include "detection/rules/Regex.h"
#include "detection/rules/RuleScope.h"
#include "detection/rules/RuleValidator.h"

#include <QList>
#include <QString>
#include <QStringList>

struct SecretRule
{
    // `titleKey` is a localizable English text, resolved to the current language here. The
    // expressions are made from the patterns; a pattern that gives none is left out.
    SecretRule(QString id, const char* titleKey, RuleCategory category, QString hint,
               QList<DetectorPattern> defaultPatterns, RuleValidator validator, RuleScope scope,
               bool enabledByDefault);
    SecretRule(QString id, const QString& titleKey, RuleCategory category, QString hint,
               QList<DetectorPattern> defaultPatterns, RuleValidator validator, RuleScope scope,
               bool enabledByDefault);

    QString id;
    QString title;
    RuleCategory category;
    QString hint;
    QList<DetectorPattern> defaultPatterns;
    RuleValidator validator;
    RuleScope scope;
    bool enabledByDefault = true;
    // The expressions the scanner runs, in order. A scanner's builder may replace them.
    QList<Regex> regexes;

    // The compiled expressions of `patterns`, in order, leaving out blank strings and strings that
    // do not compile. Never fails.
    static QList<Regex> compile(const QStringList& patterns);
    // The expressions of `patterns` as a detector makes them (prefix token length 8 when unset).
    static QList<Regex> compile(const QList<DetectorPattern>& patterns);

    // The 36 built-in detectors in catalogue order. Made once per process, safe to call from any
    // thread; the same list on every call.
    static const QList<SecretRule>& builtIn();
};
