#pragma once

// A run of UTF-16 code units inside a string (QString indexes, ICU's native indexes).

#include <QHashFunctions>

#include <algorithm>
#include <cstddef>

struct TextRange
{
    qsizetype location = 0;
    qsizetype length = 0;

    qsizetype end() const { return location + length; }
    // Whether the two ranges share at least one code unit.
    bool overlaps(const TextRange& other) const
    {
        return std::min(end(), other.end()) - std::max(location, other.location) > 0;
    }
    // Whether `other` lies entirely inside this range.
    bool contains(const TextRange& other) const { return other.location >= location && other.end() <= end(); }
    // The smallest range covering both.
    TextRange united(const TextRange& other) const
    {
        const qsizetype start = std::min(location, other.location);
        return {start, std::max(end(), other.end()) - start};
    }

    bool operator==(const TextRange&) const = default;
};

inline size_t qHash(const TextRange& range, size_t seed = 0) noexcept
{
    return qHashMulti(seed, range.location, range.length);
}
