/*
 * Chooses colours by whether the palette is light or dark, and measures how well two colours stand
 * apart. The text shades and the control border are translucent window text, while contrastRatio
 * ignores alpha, so such a colour must go through composited with its background before it is
 * measured.
 */
#include "ui/theme/SystemColors.h"

#include "ui/theme/ColorAlpha.h"
#include <algorithm>
#include <cmath>

namespace {

// Undoes the sRGB curve on each channel before weighting them. The weights add up to 1, so black
// gives 0 and white gives 1.
double relativeLuminance(const QColor& color)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

} // namespace

bool SystemColors::isDark(const QPalette& palette)
{
    // Equal lightness counts as light.
    return palette.color(QPalette::Window).lightnessF() < palette.color(QPalette::WindowText).lightnessF();
}

QColor SystemColors::green(const QPalette& palette)
{
    return isDark(palette) ? QColor(0x30, 0xD1, 0x58) : QColor(0x28, 0xA7, 0x45);
}

QColor SystemColors::orange(const QPalette& palette)
{
    return isDark(palette) ? QColor(0xFF, 0x9F, 0x0A) : QColor(0xE0, 0x80, 0x00);
}

QColor SystemColors::red(const QPalette& palette)
{
    return isDark(palette) ? QColor(0xFF, 0x45, 0x3A) : QColor(0xE0, 0x2F, 0x26);
}

QColor SystemColors::secondary(const QPalette& palette)
{
    return withAlpha(palette.color(QPalette::WindowText), 0.62);
}

QColor SystemColors::tertiary(const QPalette& palette)
{
    return withAlpha(palette.color(QPalette::WindowText), 0.32);
}

QColor SystemColors::quaternary(const QPalette& palette)
{
    return withAlpha(palette.color(QPalette::WindowText), isDark(palette) ? 0.18 : 0.12);
}

QColor SystemColors::controlBorder(const QPalette& palette)
{
    return withAlpha(palette.color(QPalette::WindowText), isDark(palette) ? 0.5 : 0.6);
}

double SystemColors::contrastRatio(const QColor& a, const QColor& b)
{
    const double lighter = std::max(relativeLuminance(a), relativeLuminance(b));
    const double darker = std::min(relativeLuminance(a), relativeLuminance(b));
    // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21, in either
    // argument order.
    return (lighter + 0.05) / (darker + 0.05);
}

QColor SystemColors::composited(const QColor& color, const QColor& background)
{
    const double alpha = color.alphaF();
    // Black at alpha 0.62 over white gives 0 * 0.62 + 1 * 0.38 = 0.38 in each channel.
    const auto mix = [alpha](double top, double bottom) { return top * alpha + bottom * (1.0 - alpha); };
    return QColor::fromRgbF(float(mix(color.redF(), background.redF())),
                            float(mix(color.greenF(), background.greenF())),
                            float(mix(color.blueF(), background.blueF())));
}
