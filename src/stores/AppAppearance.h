#pragma once

// The application's own appearance: follow the desktop, or always light, or always dark. The raw
// value is stored under "appearance"; the palettes that show it are interface code (ui/theme).

#include <QList>
#include <QString>

#include <optional>

enum class AppAppearance {
    system,
    light,
    dark,
};

const QList<AppAppearance>& allAppAppearances();

QString rawValue(AppAppearance appearance);
std::optional<AppAppearance> appAppearanceFromRawValue(const QString& raw);
// Localized: "System", "Light", "Dark".
QString title(AppAppearance appearance);
