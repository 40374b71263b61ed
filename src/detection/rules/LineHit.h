#pragma once

// One thing the line scanner found: a range of a line, or a whole line (block hits).

#include "core/RuleCategory.h"
#include "core/TextRange.h"

#include <QString>

#include <cstddef>
#include <optional>

struct LineHit
{
    // Index of the line in the list given to the scan.
    qsizetype lineIndex = 0;
    // UTF-16 code units of the line's text; absent means the whole line.
    std::optional<TextRange> range;
    QString ruleID;
    QString title;
    RuleCategory category = RuleCategory::custom;

    bool operator==(const LineHit&) const = default;
};

size_t qHash(const LineHit& hit, size_t seed = 0) noexcept;
