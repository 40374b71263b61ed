#pragma once

// What a hit covers: the matched text, or whole lines down to the end of a block.

#include <QStringList>
#include <QtGlobal>

#include <algorithm>

class RuleScope
{
public:
    enum class Kind {
        match,
        block,
    };

    // How many lines a block covers at most, its first line included, unless it says otherwise.
    static constexpr qsizetype defaultBlockLines = 80;

    RuleScope() = default;
    static RuleScope match() { return RuleScope(Kind::match, {}, 0); }
    // Whole lines from the matching line down to the first later line holding every end marker, at
    // most `maxLines` of them (the matching line included).
    static RuleScope block(const QStringList& endMarkers, qsizetype maxLines = defaultBlockLines)
    {
        return RuleScope(Kind::block, endMarkers, std::max<qsizetype>(1, maxLines));
    }

    Kind kind() const { return m_kind; }
    const QStringList& endMarkers() const { return m_endMarkers; }
    // Block only.
    qsizetype maxLines() const { return m_maxLines; }

    bool operator==(const RuleScope&) const = default;

private:
    RuleScope(Kind kind, QStringList endMarkers, qsizetype maxLines)
        : m_kind(kind), m_endMarkers(std::move(endMarkers)), m_maxLines(maxLines)
    {
    }

    Kind m_kind = Kind::match;
    QStringList m_endMarkers;
    qsizetype m_maxLines = 0;
};
