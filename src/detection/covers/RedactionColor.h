#pragma once

// An opaque sRGB colour, components from 0 to 1 (not clamped: a stored value is kept as read).

#include <QColor>
#include <QHashFunctions>

#include <cstddef>

struct RedactionColor
{
    double red = 0;
    double green = 0;
    double blue = 0;

    // 0.2126 R + 0.7152 G + 0.0722 B on the components as they are (no linearising).
    double luminance() const { return 0.2126 * red + 0.7152 * green + 0.0722 * blue; }
    // The colour for drawing, clamped to 0...1, opaque, in sRGB.
    QColor toQColor() const;

    bool operator==(const RedactionColor&) const = default;
};

size_t qHash(const RedactionColor& color, size_t seed = 0) noexcept;
