#include "ui/theme/SystemColors.h"

#include "ui/theme/ColorAlpha.h"

bool SystemColors::isDark(const QPalette& palette)
{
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
