#include "engine/SettingsPane.h"

const QList<SettingsPane>& allSettingsPanes()
{
    static const QList<SettingsPane> all{SettingsPane::protection, SettingsPane::detectors,
                                         SettingsPane::style,      SettingsPane::rules,
                                         SettingsPane::privacy,    SettingsPane::about};
    return all;
}

QString rawValue(SettingsPane pane)
{
    switch (pane) {
    case SettingsPane::protection:
        return QStringLiteral("protection");
    case SettingsPane::detectors:
        return QStringLiteral("detectors");
    case SettingsPane::style:
        return QStringLiteral("style");
    case SettingsPane::rules:
        return QStringLiteral("rules");
    case SettingsPane::privacy:
        return QStringLiteral("privacy");
    case SettingsPane::about:
        return QStringLiteral("about");
    }
    return {};
}

std::optional<SettingsPane> settingsPaneFromRawValue(const QString& raw)
{
    for (SettingsPane pane : allSettingsPanes()) {
        if (rawValue(pane) == raw)
            return pane;
    }
    return std::nullopt;
}
