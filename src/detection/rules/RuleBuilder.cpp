#include "detection/rules/RuleBuilder.h"

#include "core/Graphemes.h"
#include "detection/rules/Regex.h"

#include <QCoreApplication>

#include <unicode/uchar.h>

namespace RuleBuilder {

namespace {

char32_t firstScalar(const QString& grapheme)
{
    return grapheme.isEmpty() ? 0 : grapheme.toUcs4().value(0, 0);
}

bool isLetter(char32_t c)
{
    return u_isalpha(UChar32(c));
}

// Numeric_Type decimal, digit or numeric.
bool isNumber(char32_t c)
{
    return u_getIntPropertyValue(UChar32(c), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool isLetterOrNumber(const QString& grapheme)
{
    const char32_t c = firstScalar(grapheme);
    return isLetter(c) || isNumber(c);
}

// Spaces, tabs and newlines at both ends.
QString trimmedValue(const QString& text)
{
    return text.trimmed();
}

// Every run of white space in `escaped` replaced by "\s+", so a phrase matches however it is spaced.
QString looseSpaces(const QString& escaped)
{
    QString result;
    result.reserve(escaped.size());
    bool inSpace = false;
    for (const QChar c : escaped) {
        if (c.isSpace()) {
            if (!inSpace)
                result.append(QStringLiteral("\\s+"));
            inSpace = true;
        } else {
            result.append(c);
            inSpace = false;
        }
    }
    return result;
}

struct Group
{
    CharacterClass cls;
    qsizetype count = 0;
    QString text;
};

QList<Group> groups(const QString& example)
{
    QList<Group> result;
    for (const QString& grapheme : Graphemes::split(example)) {
        const CharacterClass cls = CharacterClass::of(grapheme);
        if (cls.kind != CharacterClass::Kind::other && !result.isEmpty() &&
            result.last().cls.kind == cls.kind) {
            result.last().count += 1;
            result.last().text += grapheme;
        } else {
            result.append({cls, 1, grapheme});
        }
    }
    return result;
}

bool isAlphanumeric(CharacterClass::Kind kind)
{
    return kind != CharacterClass::Kind::other;
}

QString counted(const QString& set, qsizetype count)
{
    return set + u'{' + QString::number(count) + u'}';
}

Run singleRun(const Group& group, bool literalLead)
{
    if (literalLead)
        return {Regex::escapedPattern(group.text), {}, group.text};
    const qsizetype c = group.count;
    switch (group.cls.kind) {
    case CharacterClass::Kind::upper:
        return {counted(QStringLiteral("[A-Z]"), c),
                c == 1 ? QCoreApplication::translate("RuleBuilder", "1 capital letter")
                       : QCoreApplication::translate("RuleBuilder", "%1 capital letters").arg(c),
                std::nullopt};
    case CharacterClass::Kind::lower:
        return {counted(QStringLiteral("[a-z]"), c),
                c == 1 ? QCoreApplication::translate("RuleBuilder", "1 lowercase letter")
                       : QCoreApplication::translate("RuleBuilder", "%1 lowercase letters").arg(c),
                std::nullopt};
    case CharacterClass::Kind::digit:
        return {counted(QStringLiteral("\\d"), c),
                c == 1 ? QCoreApplication::translate("RuleBuilder", "1 digit")
                       : QCoreApplication::translate("RuleBuilder", "%1 digits").arg(c),
                std::nullopt};
    case CharacterClass::Kind::other:
        break;
    }
    if (u_isUWhiteSpace(UChar32(firstScalar(group.text))))
        return {QStringLiteral("\\s+"), QCoreApplication::translate("RuleBuilder", "a space"), std::nullopt};
    return {Regex::escapedPattern(group.text), {}, group.text};
}

QString quoted(const QString& text)
{
    return QString(QChar(0x201C)) + text + QChar(0x201D);
}

} // namespace

CharacterClass CharacterClass::of(const QString& grapheme)
{
    const char32_t c = firstScalar(grapheme);
    if (isLetter(c) && u_isUUppercase(UChar32(c)))
        return {Kind::upper, {}};
    if (isLetter(c) && u_isULowercase(UChar32(c)))
        return {Kind::lower, {}};
    if (isNumber(c))
        return {Kind::digit, {}};
    return {Kind::other, grapheme};
}

QList<Run> runs(const QString& example)
{
    const QList<Group> all = groups(example);
    QList<Run> result;
    qsizetype i = 0;
    while (i < all.size()) {
        const Group& group = all[i];
        if (isAlphanumeric(group.cls.kind)) {
            qsizetype stretchEnd = i;
            qsizetype n = 0;
            bool classes[3] = {false, false, false};
            while (stretchEnd < all.size() && isAlphanumeric(all[stretchEnd].cls.kind)) {
                n += all[stretchEnd].count;
                classes[int(all[stretchEnd].cls.kind)] = true;
                ++stretchEnd;
            }
            const int distinct = int(classes[0]) + int(classes[1]) + int(classes[2]);
            if (stretchEnd - i >= 3 && n >= 8 && distinct >= 2) {
                // A long mixed run of letters and digits: its exact shape is rarely stable, its length is.
                const qsizetype s = n >= 10 ? n / 10 : 1;
                result.append(
                    {QStringLiteral("[A-Za-z0-9]{%1,%2}").arg(n - s).arg(n + s),
                     QCoreApplication::translate("RuleBuilder", "about %1 letters and digits").arg(n),
                     std::nullopt});
                i = stretchEnd;
                continue;
            }
            // A short alphabetic lead before a separator, such as "CUS" in "CUS-004213", is kept as is.
            const bool literalLead = i == 0 && group.cls.kind != CharacterClass::Kind::digit &&
                                     group.count <= 8 && i + 1 < all.size() &&
                                     all[i + 1].cls.kind == CharacterClass::Kind::other;
            result.append(singleRun(group, literalLead));
            ++i;
            continue;
        }
        result.append(singleRun(group, false));
        ++i;
    }
    const QStringList characters = Graphemes::split(example);
    if (!characters.isEmpty()) {
        const Run boundary{QStringLiteral("\\b"), {}, std::nullopt};
        if (isLetterOrNumber(characters.first()))
            result.prepend(boundary);
        if (isLetterOrNumber(characters.last()))
            result.append(boundary);
    }
    return result;
}

std::optional<QString> regexPattern(CustomRuleKind kind, const QString& value, const QString& regex,
                                    qint64 tokenLength)
{
    const QString t = trimmedValue(value);
    switch (kind) {
    case CustomRuleKind::example: {
        if (Graphemes::count(t) < 3)
            return std::nullopt;
        QString expression;
        for (const Run& run : runs(t))
            expression += run.regex;
        return expression;
    }
    case CustomRuleKind::exactText:
        if (t.isEmpty())
            return std::nullopt;
        return QStringLiteral("(?i)") + looseSpaces(Regex::escapedPattern(t));
    case CustomRuleKind::prefix:
        if (Graphemes::count(t) < 2)
            return std::nullopt;
        return Regex::escapedPattern(t) + QStringLiteral("[A-Za-z0-9_\\-]{%1,}").arg(tokenLength);
    case CustomRuleKind::label:
        if (t.isEmpty())
            return std::nullopt;
        return QStringLiteral("(?i)") + looseSpaces(Regex::escapedPattern(t)) +
               QStringLiteral("\\s*[:=#]?\\s*(?<secret>[^\\s,;]+)");
    case CustomRuleKind::regex:
        if (regex.isEmpty())
            return std::nullopt;
        return regex;
    }
    return std::nullopt;
}

std::optional<QString> validationMessage(CustomRuleKind kind, const QString& value, const QString& pattern)
{
    const QString t = trimSpacesAndTabs(kind == CustomRuleKind::regex ? pattern : value);
    if (t.isEmpty())
        return std::nullopt;
    switch (kind) {
    case CustomRuleKind::example:
        if (Graphemes::count(t) <= 2)
            return QCoreApplication::translate("RuleBuilder", "Paste a longer example");
        return std::nullopt;
    case CustomRuleKind::prefix:
        if (Graphemes::count(t) == 1)
            return QCoreApplication::translate("RuleBuilder", "Use at least 2 characters");
        return std::nullopt;
    case CustomRuleKind::regex:
        if (!Regex::isValid(t))
            return QCoreApplication::translate("RuleBuilder", "This isn't a valid regular expression");
        return std::nullopt;
    case CustomRuleKind::exactText:
    case CustomRuleKind::label:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> patternDescription(CustomRuleKind kind, const QString& value, const QString& regex,
                                          qint64 tokenLength)
{
    const QString t = trimmedValue(value);
    switch (kind) {
    case CustomRuleKind::example: {
        if (Graphemes::count(t) < 3)
            return std::nullopt;
        QStringList pieces;
        QString pending;
        for (const Run& run : runs(t)) {
            if (run.literal) {
                pending += *run.literal;
            } else if (!run.words.isEmpty()) {
                if (!pending.isEmpty()) {
                    pieces.append(quoted(pending));
                    pending.clear();
                }
                pieces.append(run.words);
            }
        }
        if (!pending.isEmpty())
            pieces.append(quoted(pending));
        return QCoreApplication::translate("RuleBuilder", "values like this: %1")
            .arg(pieces.join(QCoreApplication::translate("RuleBuilder", ", then ")));
    }
    case CustomRuleKind::exactText:
        if (t.isEmpty())
            return std::nullopt;
        return QCoreApplication::translate("RuleBuilder", "“%1”, in any letter case").arg(t);
    case CustomRuleKind::prefix:
        if (Graphemes::count(t) < 2)
            return std::nullopt;
        return QCoreApplication::translate("RuleBuilder",
                                           "%1 followed by at least %2 letters, digits, _ or -")
            .arg(t, QString::number(tokenLength));
    case CustomRuleKind::label:
        if (t.isEmpty())
            return std::nullopt;
        return QCoreApplication::translate("RuleBuilder", "the value written after “%1”").arg(t);
    case CustomRuleKind::regex:
        if (regex.isEmpty())
            return std::nullopt;
        return QCoreApplication::translate("RuleBuilder", "whatever your regular expression matches");
    }
    return std::nullopt;
}

// Spaces and tabs only: a rule's text may legitimately end in a newline the user typed.
QString trimSpacesAndTabs(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

} // namespace RuleBuilder
