#pragma once

// Small builders for the tests of file writes: a file's bytes, and a Journal entry with only the
// required fields.

#include "stores/JournalEntry.h"

#include <QByteArray>
#include <QString>

namespace WriteFixtures {

// The whole file; empty when it cannot be read.
QByteArray readFile(const QString& path);
JournalEntry makeEntry(const QString& displayName);

} // namespace WriteFixtures
