/*
 * Translates the layout to and from its stored text, and reads and writes the Journal's two
 * settings with a default for each.
 */
#include "ui/journal/JournalLayout.h"

#include "stores/SettingsFile.h"

#include <QSettings>

namespace {

const QString layoutKey = QStringLiteral("journal.layout");
const QString showsInspectorKey = QStringLiteral("journal.showsInspector");

} // namespace

QString rawValue(JournalLayout layout)
{
    switch (layout) {
    case JournalLayout::grid:
        return QStringLiteral("grid");
    case JournalLayout::list:
        return QStringLiteral("list");
    }
    // Reached only by a value outside the enumerators, which gives a null string.
    return {};
}

std::optional<JournalLayout> journalLayoutFromRawValue(const QString& raw)
{
    // Searching through rawValue() keeps both directions in step. A new layout must join this
    // list, or its stored text reads as no value. Letter case counts, so "Grid" matches nothing
    // and layout() falls back to grid.
    for (JournalLayout layout : {JournalLayout::grid, JournalLayout::list}) {
        if (rawValue(layout) == raw)
            return layout;
    }
    return std::nullopt;
}

namespace JournalSettings {

JournalLayout layout(const QSettings& settings)
{
    const std::optional<QString> raw = SettingsFile::stringValue(settings, layoutKey);
    return raw ? journalLayoutFromRawValue(*raw).value_or(JournalLayout::grid) : JournalLayout::grid;
}

void setLayout(QSettings& settings, JournalLayout layout)
{
    settings.setValue(layoutKey, rawValue(layout));
}

bool showsInspector(const QSettings& settings)
{
    return SettingsFile::boolValue(settings, showsInspectorKey).value_or(true);
}

void setShowsInspector(QSettings& settings, bool shows)
{
    settings.setValue(showsInspectorKey, shows);
}

} // namespace JournalSettings
