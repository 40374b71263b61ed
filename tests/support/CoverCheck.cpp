/*
 * Compares an original and a clean image pixel by pixel inside a box and reports which pixels
 * still show what they showed before. isCovered() first rejects missing images and unequal sizes,
 * then turns the counts and bounds from inspect() into a test result. inspect() makes two passes:
 * the first finds the background and counts the ink, the second needs both to decide which
 * unchanged pixels give something away. Nothing is kept between calls.
 */
#include "support/CoverCheck.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The channels are compared one by one, so a shift of 9 in blue alone is a change at tolerance 8.
// Alpha is ignored.
bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QRect wholePixelsInside(const QRectF& box)
{
    // Rounds inwards: a box from 10.3 to 20.7 gives left 11 and right 20, so pixels 11 to 19
    // count. The 1 is taken off because QRect's corner points are inclusive.
    const int left = int(std::ceil(box.left()));
    const int top = int(std::ceil(box.top()));
    const int right = int(std::floor(box.right()));
    const int bottom = int(std::floor(box.bottom()));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRgb mostCommon(const QImage& image, const QRect& area)
{
    // Exact colours are counted, without tolerance. The area must hold at least one pixel, since
    // key() on the end iterator is invalid; inspect() returns early for an empty area.
    QHash<QRgb, qsizetype> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    return std::max_element(counts.cbegin(), counts.cend()).key();
}

std::string text(const QRect& r)
{
    return "[" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width()) +
           " x " + std::to_string(r.height()) + "]";
}

} // namespace

CoverCheck::Inspection CoverCheck::inspect(const QImage& originalImage, const QImage& cleanImage,
                                           const QRectF& box, int tolerance)
{
    // One opaque format for both, so that pixel() values compare whatever format each image was
    // decoded to.
    const QImage original = originalImage.convertToFormat(QImage::Format_RGB32);
    const QImage clean = cleanImage.convertToFormat(QImage::Format_RGB32);
    Inspection inspection;
    inspection.area = wholePixelsInside(box).intersected(original.rect()).intersected(clean.rect());
    if (inspection.area.isEmpty())
        return inspection;

    const QRgb background = mostCommon(original, inspection.area);
    for (int y = inspection.area.top(); y <= inspection.area.bottom(); ++y) {
        for (int x = inspection.area.left(); x <= inspection.area.right(); ++x)
            inspection.inkPixels += near(original.pixel(x, y), background, tolerance) ? 0 : 1;
    }
    // Over a box of one colour there is nothing a cover's colour could explain: all of it must change.
    const bool flat = inspection.inkPixels == 0;
    const QRgb cover = mostCommon(clean, inspection.area);
    const auto kept = [&](int x, int y) { return near(original.pixel(x, y), clean.pixel(x, y), tolerance); };
    // A contrast two pixels of one cover colour cannot have between them.
    const int edge = 3 * tolerance;
    const auto keptEdge = [&](int x, int y, int nx, int ny) {
        return inspection.area.contains(nx, ny) &&
               !near(original.pixel(x, y), original.pixel(nx, ny), edge) && kept(nx, ny);
    };
    for (int y = inspection.area.top(); y <= inspection.area.bottom(); ++y) {
        for (int x = inspection.area.left(); x <= inspection.area.right(); ++x) {
            // A changed pixel is never left, and keptEdge() relies on this check, as it tests only
            // the neighbour for being kept.
            if (!kept(x, y))
                continue;
            const QRgb before = original.pixel(x, y);
            const bool keptInk =
                !near(before, background, tolerance) && !near(clean.pixel(x, y), cover, tolerance);
            if (flat || keptInk || keptEdge(x, y, x + 1, y) || keptEdge(x, y, x, y + 1) ||
                keptEdge(x, y, x - 1, y) || keptEdge(x, y, x, y - 1)) {
                ++inspection.leftPixels;
                inspection.leftBounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return inspection;
}

::testing::AssertionResult CoverCheck::isCovered(const QImage& original, const QImage& clean,
                                                 const QRectF& box, int tolerance)
{
    if (original.isNull() || clean.isNull())
        return ::testing::AssertionFailure() << "no image to compare (original or clean is missing)";
    // Must come before inspect(), which clips the box to both images and would judge just the part
    // they share.
    if (original.size() != clean.size())
        return ::testing::AssertionFailure()
               << "the clean image is " << clean.width() << " x " << clean.height() << ", the original "
               << original.width() << " x " << original.height();
    const Inspection found = inspect(original, clean, box, tolerance);
    if (found.area.isEmpty())
        return ::testing::AssertionFailure() << "the box lies outside the image";
    if (found.leftPixels > 0)
        return ::testing::AssertionFailure() << found.leftPixels << " pixels of the box " << text(found.area)
                                             << " are left as they were, within " << text(found.leftBounds);
    return ::testing::AssertionSuccess() << "the box " << text(found.area) << " is covered";
}
