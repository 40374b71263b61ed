#pragma once

// The application's window identifiers. The raw value (the case name) names the window when a
// view or the menu-bar icon opens it.

#include <QList>
#include <QString>

#include <cstddef>
#include <optional>

enum class AppWindow {
    journal,
    settings,
    setup,
    viewer,
};

const QList<AppWindow>& allAppWindows();

QString rawValue(AppWindow window);
std::optional<AppWindow> appWindowFromRawValue(const QString& raw);

inline size_t qHash(AppWindow window, size_t seed = 0) noexcept
{
    return static_cast<size_t>(window) ^ (seed * 31u + 0x27d4eb2fu);
}
