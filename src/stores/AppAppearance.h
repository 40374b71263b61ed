#pragma once

// The application's own appearance: follow the desktop, or always light, or always dark. The raw
// value is stored under "appearance". Qt 6.4 cannot ask the platform for a colour scheme, so light
// and dark are palettes of our own, set as the application palette.

#include <QList>
#include <QPalette>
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

// The palette the appearance sets; nothing for `system`, which keeps the desktop's palette.
std::optional<QPalette> palette(AppAppearance appearance);
// Sets the application palette: the appearance's own, or back to the desktop's for `system`.
// Does nothing before the QGuiApplication exists.
void apply(AppAppearance appearance);
