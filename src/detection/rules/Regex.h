#pragma once

// A compiled ICU regular expression (ICU syntax, no options), shared read-only between threads.
// Every search runs under a time limit: a pattern that backtracks without end on a long line
// gives up and counts as no match, so a user's pattern cannot hang a scan or the interface.

#include "core/TextRange.h"
#include "detection/rules/LiteralPrefilter.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class Regex
{
public:
    struct Match
    {
        // The whole match.
        TextRange range;
        // The named group "secret", when the pattern has one and it took part in the match.
        std::optional<TextRange> secret;

        bool operator==(const Match&) const = default;
    };

    // The budget of one search, in ICU's time-limit units (each some ten thousand steps of the
    // matching engine; 50 is about ten milliseconds on a current desktop machine).
    static constexpr int defaultTimeLimit = 50;

    // A searcher over one expression. Creating one is cheap; it is used by one thread at a time,
    // so a scan makes its own and reuses it line after line.
    class Matcher
    {
    public:
        Matcher(Matcher&&) noexcept;
        Matcher& operator=(Matcher&&) noexcept;
        ~Matcher();

        // Every match inside `range` of `text`, in text order. A time-out ends the search; what was
        // found before it stays.
        QList<Match> matches(const QString& text, TextRange range);
        QList<Match> matches(const QString& text) { return matches(text, {0, text.size()}); }
        // The first match in `text`, or nothing (also on a time-out).
        std::optional<Match> firstMatch(const QString& text);
        // The same over the whole of a text whose summary the caller made once for many searches.
        QList<Match> matches(const QString& text, const LiteralPrefilter::Summary& summary);
        std::optional<Match> firstMatch(const QString& text, const LiteralPrefilter::Summary& summary);
        // Whether the last search ended because of the time limit.
        bool timedOut() const;

    private:
        friend class Regex;
        struct State;
        explicit Matcher(std::unique_ptr<State> state);
        std::unique_ptr<State> m_state;
    };

    // Nothing when the pattern does not compile.
    static std::optional<Regex> compile(const QString& pattern, int timeLimit = defaultTimeLimit);
    static bool isValid(const QString& pattern);
    // `text` with every character that has a meaning in a pattern escaped, so the result matches
    // exactly `text`. Letters, digits, the underscore and white space stay as they are.
    static QString escapedPattern(const QString& text);

    const QString& pattern() const;
    bool hasSecretGroup() const;
    Matcher matcher() const;

    // Conveniences that make a matcher for one search.
    QList<Match> matches(const QString& text) const;
    std::optional<Match> firstMatch(const QString& text) const;

private:
    struct Compiled;
    explicit Regex(std::shared_ptr<const Compiled> compiled);
    std::shared_ptr<const Compiled> m_compiled;
};
