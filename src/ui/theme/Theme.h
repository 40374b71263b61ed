#pragma once

// How the application looks. Qt 6.4 cannot ask the platform for a colour scheme, so light and dark
// are palettes of our own, set as the application palette; `system` keeps the desktop's.

#include "stores/AppAppearance.h"

#include <QPalette>
#include <QStringList>

#include <optional>

namespace Theme {

// The palette the appearance sets; nothing for `system`, which keeps the desktop's palette.
std::optional<QPalette> palette(AppAppearance appearance);
// Sets the application palette: the appearance's own, or back to the desktop's for `system`.
// Does nothing before the QGuiApplication exists.
void apply(AppAppearance appearance);

// Sets the application's style (ThemeStyle, over Fusion) and the interface font with the fallbacks
// below. Call once, after the QApplication exists and before any window is made.
void installStyle();

// The families that Chinese, Japanese and Korean text falls back to from the interface font: for
// each of those scripts, an installed family that has a regular weight, the interface language's
// script first. Left to itself, the fallback can land on a family that is installed in bold only,
// and every such name in a list reads as bold.
QStringList cjkFallbackFamilies();

} // namespace Theme
