#pragma once

// The start of a token the detectors look for, as the repairs of misread prefixes need it. The
// recognizer is handed these by whoever makes it; it knows only how glyphs get confused, not
// which tokens there are.

#include <QString>

struct TokenShape
{
    // The text every such token starts with.
    QString prefix;
    // How many token characters (letters, digits, "_" and "-") follow the prefix at least.
    qsizetype minimumBody = 0;

    bool operator==(const TokenShape&) const = default;
};
