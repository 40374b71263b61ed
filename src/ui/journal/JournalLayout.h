#pragma once

// The two ways the Journal shows its entries, kept under "journal.layout" by their raw value.

#include <QString>

#include <optional>

class QSettings;

enum class JournalLayout {
    // Cards in a grid.
    grid,
    // Rows in a table.
    list,
};

QString rawValue(JournalLayout layout);
// Any other text reads as no value.
std::optional<JournalLayout> journalLayoutFromRawValue(const QString& raw);

// The Journal window's two settings that outlive it, in the application's settings file.
namespace JournalSettings {

// "journal.layout"; grid when absent or unreadable.
JournalLayout layout(const QSettings& settings);
void setLayout(QSettings& settings, JournalLayout layout);
// "journal.showsInspector"; true when absent.
bool showsInspector(const QSettings& settings);
void setShowsInspector(QSettings& settings, bool shows);

} // namespace JournalSettings
