#pragma once

// The few named colours the windows use beside the palette's roles: the signal colours (green for
// done, orange for a warning) and the hierarchy of text shades (secondary for supporting text,
// tertiary and quaternary for fills behind text). Each is worked out from the palette it is drawn
// with, so it suits light, dark and high-contrast palettes alike.

#include <QColor>
#include <QPalette>

namespace SystemColors {

// Whether the palette draws light text on a dark window.
bool isDark(const QPalette& palette);

QColor green(const QPalette& palette);
QColor orange(const QPalette& palette);
QColor red(const QPalette& palette);

// The palette's window text at falling strengths.
QColor secondary(const QPalette& palette);
QColor tertiary(const QPalette& palette);
QColor quaternary(const QPalette& palette);

// The edge of a control that is not filled (an unchecked check box or radio button): strong enough
// to tell it from the window and from the field it stands in, in light and dark alike.
QColor controlBorder(const QPalette& palette);

// The contrast ratio of two opaque colours as accessibility guidelines measure it: 1 for the same
// colour, 21 for black on white. Text wants at least 4.5, the edges of controls at least 3.
double contrastRatio(const QColor& a, const QColor& b);

// `color` drawn over `background` (its alpha applied), as an opaque colour.
QColor composited(const QColor& color, const QColor& background);

} // namespace SystemColors
