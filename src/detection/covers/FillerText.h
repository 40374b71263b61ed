#pragma once

// Made-up text for the blur and mosaic covers: bars or blocks laid out like words, in the colours of
// the real text, then blurred or pixellated. Its shapes come from a seed that depends only on the
// cover's position and width, never on the secret, so the cover cannot be undone to reveal it.

#include "detection/covers/CoverColors.h"
#include "detection/covers/RedactionKind.h"

#include <QImage>
#include <QRectF>

#include <optional>

struct FillerText
{
    // Whole pixels of the image (the cover's size rounded up).
    int width = 0;
    int height = 0;
    double lineHeight = 1;
    int rows = 1;
    double rowHeight = 1;
    // Width of one made-up glyph; words never reach past `rightLimit`.
    double glyphWidth = 0;
    double rightLimit = 0;
    double startX = 0;
    // Height of a blurred word's bar (its corners are rounded by a third of it).
    double barHeight = 0;
    // Filter strength: the blur's radius and the mosaic's block size.
    double blurRadius = 0;
    double pixellateScale = 0;

    // The layout for a cover of `width` × `height` pixels whose text lines are `lineHeight` high;
    // std::nullopt when the image would have no pixels.
    static std::optional<FillerText> layout(double width, double height, double lineHeight);

    // The unfiltered made-up text: background, then bars (blur) or blocks of varying height and
    // opacity (mosaic), drawn from the generator started with `seed`.
    QImage draw(const CoverColors& colors, RedactionKind kind, qint64 seed) const;
};

namespace CoverRenderer {

// The seed of a cover rectangle: from its rounded position and width only.
qint64 noiseSeed(const QRectF& rectangle);
// The blurred (any kind but mosaic) or pixellated made-up text, ⌈width⌉ × ⌈height⌉ pixels in sRGB;
// std::nullopt when it has no pixels or cannot be made.
std::optional<QImage> fakeTextImage(const CoverColors& colors, RedactionKind kind, double width,
                                    double height, double lineHeight, qint64 seed);

} // namespace CoverRenderer
