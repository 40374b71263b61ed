/*
 * Hashes a line hit over the same five members its equality compares.
 */
#include "detection/rules/LineHit.h"

size_t qHash(const LineHit& hit, size_t seed) noexcept
{
    return qHashMulti(seed, hit.lineIndex, hit.range.has_value(), hit.range.value_or(TextRange{}), hit.ruleID,
                      hit.title, hit.category);
}
