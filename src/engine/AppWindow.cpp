#include "engine/AppWindow.h"

#include "core/EnumTable.h"

namespace {

constexpr EnumCase<AppWindow> windowCases[] = {
    {AppWindow::journal, "journal"},
    {AppWindow::settings, "settings"},
    {AppWindow::setup, "setup"},
    {AppWindow::viewer, "viewer"},
};

constexpr EnumTable windows("AppWindow", windowCases);

} // namespace

const QList<AppWindow>& allAppWindows()
{
    static const QList<AppWindow> all = windows.all();
    return all;
}

QString rawValue(AppWindow window)
{
    return windows.raw(window);
}

std::optional<AppWindow> appWindowFromRawValue(const QString& raw)
{
    return windows.fromRaw(raw);
}
