#pragma once

// How the application looks. Qt 6.4 cannot ask the platform for a colour scheme, so light and dark
// are palettes of our own, set as the application palette; `system` keeps the desktop's.

#include "stores/AppAppearance.h"

#include <QPalette>

#include <optional>

namespace Theme {

// The palette the appearance sets; nothing for `system`, which keeps the desktop's palette.
std::optional<QPalette> palette(AppAppearance appearance);
// Sets the application palette: the appearance's own, or back to the desktop's for `system`.
// Does nothing before the QGuiApplication exists.
void apply(AppAppearance appearance);

} // namespace Theme
