#pragma once

// The panes of the Settings window, in the order the window lists them. The engine only carries a
// request for one of them from code without a view to the window.

#include <QList>
#include <QString>

#include <optional>

enum class SettingsPane {
    protection,
    detectors,
    style,
    rules,
    privacy,
    about,
};

const QList<SettingsPane>& allSettingsPanes();

QString rawValue(SettingsPane pane);
std::optional<SettingsPane> settingsPaneFromRawValue(const QString& raw);
