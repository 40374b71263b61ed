#pragma once

// Where one mark's cover goes: the mark grown by margins that scale with the text's height, clipped
// to the image, with the rounding of its corners.

#include "detection/covers/RedactionStyle.h"

#include <QRectF>
#include <QSizeF>

#include <optional>

struct CoverGeometry
{
    // The mark's height, at least 1: the height of the text it covers.
    double lineHeight = 1;
    // Margins on the left and right, and on the top and bottom.
    double dx = 2;
    double dy = 2;
    // Image pixels, top-left origin, inside the image.
    QRectF cover;
    // Never more than half the cover's shorter side.
    double cornerRadius = 0;

    // std::nullopt when the cover would lie outside the image or be thinner than 1 pixel there.
    static std::optional<CoverGeometry> make(const QRectF& mark, const QSizeF& imageSize,
                                             const RedactionStyle& style);
};
