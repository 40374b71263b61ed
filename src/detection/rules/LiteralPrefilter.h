#pragma once

// A cheap test that rules a text out before the regex engine runs: the literal pieces that every
// match of a pattern must contain. Most lines of a screen hold none of a detector's literals, and
// a substring search is far cheaper than starting a regex search. The analysis is conservative: a
// pattern it does not fully understand gets no prefilter and is always searched.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

class LiteralPrefilter
{
public:
    // A compact sketch of one text (which characters and which pairs of neighbouring characters it
    // holds), made once per line and shared by every prefilter that looks at the line. It can say
    // for certain that a literal is absent; when it cannot, the text itself is searched.
    class Summary
    {
    public:
        explicit Summary(QStringView text);

        bool isAscii() const { return m_ascii; }
        // False only when `literal` cannot occur in the text (ASCII letters compared in any case).
        bool mayContain(const QString& literal) const;

    private:
        static constexpr int pairBits = 2048;
        bool hasPair(char16_t a, char16_t b) const;

        std::array<quint64, pairBits / 64> m_pairs{};
        std::array<quint64, 2> m_ascii128{};
        bool m_ascii = true;
    };

    // Nothing when the pattern has no required literal or uses syntax the analysis does not follow.
    static std::optional<LiteralPrefilter> analyze(const QString& pattern);

    // False only when no match of the pattern can lie in `text`.
    bool mayMatch(QStringView text) const;
    // The same, for a whole text whose summary is at hand.
    bool mayMatch(QStringView text, const Summary& summary) const;

    // Each entry: at least one of its strings occurs in every match.
    const QList<QStringList>& requirements() const { return m_requirements; }
    bool caseInsensitive() const { return m_caseInsensitive; }

private:
    QList<QStringList> m_requirements;
    bool m_caseInsensitive = false;
};
