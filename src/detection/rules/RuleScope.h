#pragma once

// What a hit covers: the matched text, or whole lines down to the end of a block.

#include <QStringList>

class RuleScope
{
public:
    enum class Kind {
        match,
        block,
    };

    RuleScope() = default;
    static RuleScope match() { return RuleScope(Kind::match, {}); }
    // Whole lines from the matching line down to the first later line holding every end marker.
    static RuleScope block(const QStringList& endMarkers) { return RuleScope(Kind::block, endMarkers); }

    Kind kind() const { return m_kind; }
    const QStringList& endMarkers() const { return m_endMarkers; }

    bool operator==(const RuleScope&) const = default;

private:
    RuleScope(Kind kind, QStringList endMarkers) : m_kind(kind), m_endMarkers(std::move(endMarkers)) {}

    Kind m_kind = Kind::match;
    QStringList m_endMarkers;
};
