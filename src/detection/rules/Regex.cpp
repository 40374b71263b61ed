#include "detection/rules/Regex.h"

#include "detection/rules/LiteralPrefilter.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace {

icu::UnicodeString alias(const QString& text)
{
    // Read-only alias: QString is UTF-16 like ICU, so no copy is needed.
    return icu::UnicodeString(false, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

} // namespace

struct Regex::Compiled
{
    QString pattern;
    std::unique_ptr<icu::RegexPattern> icuPattern;
    int32_t secretGroup = -1;
    int32_t timeLimit = 0;
    // Rules a text out without starting the regex engine, when the pattern allows it.
    std::optional<LiteralPrefilter> prefilter;
};

struct Regex::Matcher::State
{
    std::shared_ptr<const Compiled> compiled;
    std::unique_ptr<icu::RegexMatcher> matcher;
    // The text being searched; the matcher refers to it until the next search.
    icu::UnicodeString input;
    bool timedOut = false;

    QList<Match> search(const QString& text, TextRange range, qsizetype maxCount,
                        const LiteralPrefilter::Summary* summary = nullptr)
    {
        QList<Match> found;
        timedOut = false;
        if (!matcher)
            return found;
        UErrorCode status = U_ZERO_ERROR;
        const qsizetype start = std::clamp<qsizetype>(range.location, 0, text.size());
        const qsizetype end = std::clamp<qsizetype>(range.end(), start, text.size());
        if (compiled->prefilter) {
            const bool whole = start == 0 && end == text.size();
            const QStringView region = QStringView(text).mid(start, end - start);
            if (summary && whole ? !compiled->prefilter->mayMatch(region, *summary)
                                 : !compiled->prefilter->mayMatch(region))
                return found;
        }
        input = alias(text);
        matcher->reset(input);
        if (start != 0 || end != text.size())
            matcher->region(start, end, status);
        while (U_SUCCESS(status) && (maxCount < 0 || found.size() < maxCount) && matcher->find(status)) {
            Match match;
            const int32_t matchStart = matcher->start(status);
            const int32_t matchEnd = matcher->end(status);
            match.range = {matchStart, matchEnd - matchStart};
            if (compiled->secretGroup >= 0) {
                const int32_t groupStart = matcher->start(compiled->secretGroup, status);
                const int32_t groupEnd = matcher->end(compiled->secretGroup, status);
                if (groupStart >= 0)
                    match.secret = TextRange{groupStart, groupEnd - groupStart};
            }
            if (U_FAILURE(status))
                break;
            found.append(match);
        }
        // A search that gives up (time limit, backtracking stack) counts as finding nothing more.
        if (status == U_REGEX_TIME_OUT || status == U_REGEX_STACK_OVERFLOW)
            timedOut = true;
        return found;
    }
};

Regex::Matcher::Matcher(std::unique_ptr<State> state) : m_state(std::move(state)) {}
Regex::Matcher::Matcher(Matcher&&) noexcept = default;
Regex::Matcher& Regex::Matcher::operator=(Matcher&&) noexcept = default;
Regex::Matcher::~Matcher() = default;

QList<Regex::Match> Regex::Matcher::matches(const QString& text, TextRange range)
{
    return m_state->search(text, range, -1);
}

std::optional<Regex::Match> Regex::Matcher::firstMatch(const QString& text)
{
    const QList<Match> found = m_state->search(text, {0, text.size()}, 1);
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

QList<Regex::Match> Regex::Matcher::matches(const QString& text, const LiteralPrefilter::Summary& summary)
{
    return m_state->search(text, {0, text.size()}, -1, &summary);
}

std::optional<Regex::Match> Regex::Matcher::firstMatch(const QString& text,
                                                       const LiteralPrefilter::Summary& summary)
{
    const QList<Match> found = m_state->search(text, {0, text.size()}, 1, &summary);
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

bool Regex::Matcher::timedOut() const
{
    return m_state->timedOut;
}

Regex::Regex(std::shared_ptr<const Compiled> compiled) : m_compiled(std::move(compiled)) {}

std::optional<Regex> Regex::compile(const QString& pattern, int timeLimit)
{
    UParseError parseError;
    UErrorCode status = U_ZERO_ERROR;
    auto compiled = std::make_shared<Compiled>();
    compiled->pattern = pattern;
    compiled->timeLimit = timeLimit;
    compiled->icuPattern.reset(icu::RegexPattern::compile(alias(pattern), 0, parseError, status));
    if (U_FAILURE(status) || !compiled->icuPattern)
        return std::nullopt;
    UErrorCode groupStatus = U_ZERO_ERROR;
    const int32_t group =
        compiled->icuPattern->groupNumberFromName(icu::UnicodeString(u"secret"), groupStatus);
    if (U_SUCCESS(groupStatus))
        compiled->secretGroup = group;
    compiled->prefilter = LiteralPrefilter::analyze(pattern);
    return Regex(std::move(compiled));
}

bool Regex::isValid(const QString& pattern)
{
    return compile(pattern).has_value();
}

QString Regex::escapedPattern(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() * 2);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // ICU takes a backslash before any non-alphanumeric ASCII character as that character.
        const bool plain = u >= 0x80 || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
                           (u >= u'0' && u <= u'9') || u == u'_' || c.isSpace();
        if (u < 0x20 && !c.isSpace()) {
            // Control characters are written by their code so the pattern stays printable.
            escaped.append(QStringLiteral("\\x{%1}").arg(int(u), 0, 16));
            continue;
        }
        if (!plain)
            escaped.append(u'\\');
        escaped.append(c);
    }
    return escaped;
}

const QString& Regex::pattern() const
{
    return m_compiled->pattern;
}

bool Regex::hasSecretGroup() const
{
    return m_compiled->secretGroup >= 0;
}

Regex::Matcher Regex::matcher() const
{
    auto state = std::make_unique<Matcher::State>();
    state->compiled = m_compiled;
    UErrorCode status = U_ZERO_ERROR;
    state->matcher.reset(m_compiled->icuPattern->matcher(status));
    if (U_FAILURE(status))
        state->matcher.reset();
    else
        state->matcher->setTimeLimit(m_compiled->timeLimit, status);
    return Matcher(std::move(state));
}

QList<Regex::Match> Regex::matches(const QString& text) const
{
    return matcher().matches(text);
}

std::optional<Regex::Match> Regex::firstMatch(const QString& text) const
{
    return matcher().firstMatch(text);
}
