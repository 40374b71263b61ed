#include "engine/SettingsPane.h"

#include "core/EnumTable.h"

namespace {

// clang-format off
constexpr EnumCase<SettingsPane> paneCases[] = {
    {SettingsPane::protection, "protection"},
    {SettingsPane::detectors, "detectors"},
    {SettingsPane::style, "style"},
    {SettingsPane::rules, "rules"},
    {SettingsPane::privacy, "privacy"},
    {SettingsPane::about, "about"},
};
// clang-format on

constexpr EnumTable panes("SettingsPane", paneCases);

} // namespace

const QList<SettingsPane>& allSettingsPanes()
{
    static const QList<SettingsPane> all = panes.all();
    return all;
}

QString rawValue(SettingsPane pane)
{
    return panes.raw(pane);
}

std::optional<SettingsPane> settingsPaneFromRawValue(const QString& raw)
{
    return panes.fromRaw(raw);
}
