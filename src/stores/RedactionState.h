#pragma once

// How much of a journal entry's image is covered. Never stored: always derived from the entry
// (JournalEntry::redactionState).

#include <QString>

enum class RedactionState {
    full,
    partial,
    none,
};

// Localized: "Redacted", "Partly redacted", "Original".
QString title(RedactionState state);
