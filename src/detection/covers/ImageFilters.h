#pragma once

// The two filters of the made-up text covers. Both treat the image as if its edge pixels went on
// for ever outside it, and return an image of the same size and format (8-bit RGBA premultiplied,
// the input's colour space).

#include <QImage>

namespace ImageFilters {

// Separable Gaussian blur with standard deviation `radius` (at least a tenth of a pixel is blurred;
// less returns the image unchanged).
QImage gaussianBlur(const QImage& image, double radius);
// Square blocks of `scale` pixels, aligned to the bottom-left corner, each filled with the mean of
// its pixels.
QImage pixellate(const QImage& image, double scale);

} // namespace ImageFilters
