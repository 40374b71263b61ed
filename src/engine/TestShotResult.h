#pragma once

// The answer of a test shot: the redaction's result, and the journal entry when one was recorded
// (nothing was found, or an image could not be encoded, leaves it out).

#include "detection/RedactionResult.h"
#include "stores/JournalEntry.h"

#include <optional>

struct TestShotResult
{
    std::optional<JournalEntry> entry;
    RedactionResult result;
};
