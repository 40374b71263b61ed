#include "ui/settings/RegexProblem.h"

#include <QCoreApplication>

#include <unicode/parseerr.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("RegexProblem", text);
}

// Brackets and parentheses left open at the end of the expression, skipping escaped characters
// and what stands inside a set. ICU names other faults for some of these: "[a-" reads to it as a
// range without an end, "a{" as a malformed count.
struct OpenSyntax
{
    int brackets = 0;
    int parentheses = 0;
    int strayClosing = 0;
    bool braceOpen = false;
};

OpenSyntax openSyntax(const QString& pattern)
{
    OpenSyntax open;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'\\') {
            ++i;
            continue;
        }
        if (open.brackets > 0) {
            // Sets nest in ICU ("[[a-z]&&[^q]]").
            if (c == u'[')
                ++open.brackets;
            else if (c == u']')
                --open.brackets;
            continue;
        }
        if (c == u'[') {
            ++open.brackets;
        } else if (c == u'(') {
            ++open.parentheses;
        } else if (c == u')') {
            if (open.parentheses > 0)
                --open.parentheses;
            else
                ++open.strayClosing;
        } else if (c == u'{') {
            open.braceOpen = true;
        } else if (c == u'}') {
            open.braceOpen = false;
        }
    }
    return open;
}

bool isQuantifier(QChar c)
{
    return c == u'*' || c == u'+' || c == u'?' || c == u'{';
}

QString reason(UErrorCode status, const QString& pattern, qsizetype offset)
{
    const OpenSyntax open = openSyntax(pattern);
    const bool atEnd = offset >= pattern.size();
    // The character ICU stopped at.
    const QChar stoppedAt = offset >= 1 && offset <= pattern.size() ? pattern.at(offset - 1) : QChar();
    if (open.brackets > 0 && (atEnd || status == U_REGEX_MISSING_CLOSE_BRACKET))
        return translated(QT_TRANSLATE_NOOP("RegexProblem", "a [ is not closed"));
    switch (status) {
    case U_REGEX_MISMATCHED_PAREN:
        if (open.parentheses > 0 && open.strayClosing == 0)
            return translated(QT_TRANSLATE_NOOP("RegexProblem", "a ( is not closed"));
        if (open.strayClosing > 0 && open.parentheses == 0)
            return translated(QT_TRANSLATE_NOOP("RegexProblem", "a ) has no ( before it"));
        return translated(QT_TRANSLATE_NOOP("RegexProblem", "the parentheses do not pair up"));
    case U_REGEX_MISSING_CLOSE_BRACKET:
        return translated(QT_TRANSLATE_NOOP("RegexProblem", "a [ is not closed"));
    case U_REGEX_BAD_ESCAPE_SEQUENCE:
        if (atEnd && pattern.endsWith(u'\\'))
            return translated(QT_TRANSLATE_NOOP("RegexProblem", "a \\ at the end has nothing to escape"));
        return translated(QT_TRANSLATE_NOOP("RegexProblem", "unknown backslash sequence"));
    case U_REGEX_PROPERTY_SYNTAX:
        return translated(QT_TRANSLATE_NOOP("RegexProblem", "unknown Unicode property"));
    case U_REGEX_BAD_INTERVAL:
        if (atEnd && open.braceOpen)
            return translated(QT_TRANSLATE_NOOP("RegexProblem", "a { is not closed"));
        return translated(QT_TRANSLATE_NOOP("RegexProblem", "a {min,max} count is malformed"));
    case U_REGEX_MAX_LT_MIN:
        return translated(QT_TRANSLATE_NOOP("RegexProblem", "in {min,max} the max is below the min"));
    case U_REGEX_NUMBER_TOO_BIG:
        return translated(QT_TRANSLATE_NOOP("RegexProblem", "a number is too large"));
    case U_REGEX_INVALID_BACK_REF:
        return translated(
            QT_TRANSLATE_NOOP("RegexProblem", "a back-reference names a group that does not exist"));
    case U_REGEX_INVALID_FLAG:
        return translated(QT_TRANSLATE_NOOP("RegexProblem", "unknown flag in (?...)"));
    case U_REGEX_LOOK_BEHIND_LIMIT:
        return translated(QT_TRANSLATE_NOOP("RegexProblem", "a look-behind must have a bounded length"));
    case U_REGEX_INVALID_RANGE:
        return translated(QT_TRANSLATE_NOOP("RegexProblem", "a range [x-y] runs backwards"));
    case U_REGEX_INVALID_CAPTURE_GROUP_NAME:
        return translated(QT_TRANSLATE_NOOP("RegexProblem", "a group name is not valid"));
    case U_REGEX_PATTERN_TOO_BIG:
        return translated(QT_TRANSLATE_NOOP("RegexProblem", "the expression is too large"));
    case U_REGEX_SET_CONTAINS_STRING:
        return translated(QT_TRANSLATE_NOOP("RegexProblem", "a set cannot contain a string"));
    case U_REGEX_UNIMPLEMENTED:
        return translated(QT_TRANSLATE_NOOP("RegexProblem", "a feature that is not supported"));
    case U_REGEX_RULE_SYNTAX:
    default:
        // ICU gives one code for several faults; the character it stopped at tells them apart.
        if (isQuantifier(stoppedAt))
            return translated(QT_TRANSLATE_NOOP("RegexProblem", "%1 has nothing before it to repeat"))
                .arg(stoppedAt);
        if (offset >= 3 && QStringView(pattern).mid(offset - 3, 2) == u"(?")
            return translated(QT_TRANSLATE_NOOP("RegexProblem", "unknown flag in (?...)"));
        return translated(QT_TRANSLATE_NOOP("RegexProblem", "syntax error"));
    }
}

} // namespace

std::optional<QString> RegexProblem::describe(const QString& pattern)
{
    if (pattern.isEmpty())
        return std::nullopt;
    UParseError where{};
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text(false, reinterpret_cast<const UChar*>(pattern.utf16()),
                                  int32_t(pattern.size()));
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(text, 0, where, status));
    if (U_SUCCESS(status) && compiled)
        return std::nullopt;
    // ICU's offset (in UTF-16 units) lies just past the character it stopped at ("*a" gives 1), which
    // is that character's place counted from 1, as people count. A fault found only at the end (an
    // open parenthesis or bracket, where ICU points past the end) names the last character.
    if (where.offset >= 0) {
        const qsizetype place = std::clamp<qsizetype>(where.offset, 1, pattern.size());
        return translated(QT_TRANSLATE_NOOP("RegexProblem", "%1, at character %2"))
            .arg(reason(status, pattern, where.offset), QString::number(place));
    }
    return reason(status, pattern, pattern.size());
}
