#pragma once

// The colours of the area around a secret, used by the covers that blend in with the image:
// the background, and the ink of the text on it. Both opaque sRGB.

#include "detection/covers/RedactionColor.h"

#include <QImage>
#include <QRectF>

struct CoverColors
{
    RedactionColor background;
    RedactionColor ink;

    // Used whenever the area cannot be sampled: the default style's colour with light grey ink.
    static CoverColors fallback() { return {{0.07, 0.07, 0.08}, {0.85, 0.85, 0.85}}; }

    bool operator==(const CoverColors&) const = default;
};

namespace CoverRenderer {

// Estimates the colours from the pixels in and just around `rectangle` (image pixels, top-left
// origin, already clipped to the image). Reads only a crop 3 pixels wider on every side.
CoverColors sampleColors(const QImage& image, const QRectF& rectangle);

} // namespace CoverRenderer
