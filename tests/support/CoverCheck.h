#pragma once

// Whether a secret is covered in a clean image, judged over the whole of its box rather than at a
// point: a cover that leaves part of the secret readable must fail the test that says it is covered.
//
// A pixel of the box is left when the clean image shows it as the original did, and it shows
// something: it is not the original's background (the colour most of the box had) nor the cover's
// own colour (the colour most of the clean box has: a black cover over black text leaves those
// pixels as they were and hides the text all the same), or it keeps an edge of the original with a
// neighbour also left as it was (the outline of a glyph). In a box of one colour, where the cover's
// colour explains nothing, every pixel must change. The secret is covered when no pixel is left.
// Only pixels wholly inside the box count, so that the anti-aliased edge of a cover drawn on
// fractional coordinates is not mistaken for a gap.

#include <QImage>
#include <QRect>
#include <QRectF>

#include <gtest/gtest.h>

namespace CoverCheck {

// How far (in any channel, 0-255) a pixel may move and still show as it was: enough for the noise
// of an image that was decoded, drawn on and encoded again, far less than a cover changes.
constexpr int defaultTolerance = 8;

struct Inspection
{
    // The pixels judged: those wholly inside the box and inside both images.
    QRect area;
    // Pixels of the original other than its most common colour there (none in a box of one colour).
    qsizetype inkPixels = 0;
    // Pixels left as they were, and the smallest rectangle holding all of them.
    qsizetype leftPixels = 0;
    QRect leftBounds;
};

Inspection inspect(const QImage& original, const QImage& clean, const QRectF& box,
                   int tolerance = defaultTolerance);

// Success when nothing of the box is left; otherwise a message saying where it shows.
::testing::AssertionResult isCovered(const QImage& original, const QImage& clean, const QRectF& box,
                                     int tolerance = defaultTolerance);

} // namespace CoverCheck
