/*
 * Blurs or pixellates an image by averaging its bytes channel by channel. Both filters first
 * convert to premultiplied RGBA, which gives four bytes per pixel in a fixed order and makes
 * transparent pixels weigh less in the averages. The blur convolves rows into one temporary image
 * and then its columns into the result; pixellation adds up whole blocks and writes each mean back
 * over them.
 */
#include "detection/covers/ImageFilters.h"

#include <QColorSpace>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

QImage premultiplied(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

// `sigma` must be above zero, since the weights divide by it; gaussianBlur returns early for
// anything below 0.1. The kernel reaches three deviations to each side: sigma 2 gives 6 neighbours
// each way, 13 weights in all.
std::vector<float> gaussianKernel(double sigma)
{
    const int half = std::max(1, int(std::ceil(3 * sigma)));
    std::vector<float> kernel(2 * half + 1);
    double sum = 0;
    for (int i = -half; i <= half; ++i) {
        const double weight = std::exp(-(double(i) * i) / (2 * sigma * sigma));
        kernel[i + half] = float(weight);
        sum += weight;
    }
    // Dividing by the sum makes the weights add up to 1, so an evenly coloured area keeps its
    // value.
    for (float& weight : kernel)
        weight = float(weight / sum);
    return kernel;
}

// One pass of the kernel along rows (horizontal) or columns, reading clamped coordinates.
void convolve(const QImage& source, QImage& target, const std::vector<float>& kernel, bool horizontal)
{
    const int width = source.width();
    const int height = source.height();
    const int half = int(kernel.size() / 2);
    const int length = horizontal ? width : height;
    const int lines = horizontal ? height : width;
    std::vector<float> in(size_t(length) * 4);
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length; ++i) {
            const uchar* pixel =
                horizontal ? source.constScanLine(line) + 4 * i : source.constScanLine(i) + 4 * line;
            for (int c = 0; c < 4; ++c)
                in[size_t(i) * 4 + c] = pixel[c];
        }
        for (int i = 0; i < length; ++i) {
            float sum[4] = {0, 0, 0, 0};
            for (int k = -half; k <= half; ++k) {
                // Beyond the ends the edge pixel is repeated: in a line of 10, position 8 with
                // offset 3 reads pixel 9.
                const int at = std::clamp(i + k, 0, length - 1);
                const float weight = kernel[size_t(k + half)];
                for (int c = 0; c < 4; ++c)
                    sum[c] += weight * in[size_t(at) * 4 + c];
            }
            uchar* pixel = horizontal ? target.scanLine(line) + 4 * i : target.scanLine(i) + 4 * line;
            for (int c = 0; c < 4; ++c)
                pixel[c] = uchar(std::clamp(std::lround(sum[c]), 0l, 255l));
            // Rounding may not leave a colour channel above its alpha in premultiplied form.
            for (int c = 0; c < 3; ++c)
                pixel[c] = std::min(pixel[c], pixel[3]);
        }
    }
}

} // namespace

namespace ImageFilters {

QImage gaussianBlur(const QImage& image, double radius)
{
    QImage source = premultiplied(image);
    if (source.isNull() || !std::isfinite(radius) || radius < 0.1)
        return source;
    const std::vector<float> kernel = gaussianKernel(radius);
    QImage across(source.size(), source.format());
    QImage result(source.size(), source.format());
    if (across.isNull() || result.isNull())
        return {};
    // Two passes replace one square kernel: at radius 6 each pixel needs 37 + 37 weights instead
    // of 37 * 37 = 1369.
    convolve(source, across, kernel, true);
    convolve(across, result, kernel, false);
    // The result was created without a colour space, so the source's must be carried over.
    result.setColorSpace(source.colorSpace());
    return result;
}

QImage pixellate(const QImage& image, double scale)
{
    QImage result = premultiplied(image);
    if (result.isNull() || !std::isfinite(scale) || scale <= 1)
        return result;
    const int width = result.width();
    const int height = result.height();
    // Block of each column and row; rows are counted from the bottom edge.
    std::vector<int> columnBlock(width);
    std::vector<int> rowBlock(height);
    // A pixel belongs to the block that contains its centre, so fractional scales work: at 2.5,
    // six columns fall into blocks 0, 0, 1, 1, 1, 2.
    for (int x = 0; x < width; ++x)
        columnBlock[x] = int(std::floor((x + 0.5) / scale));
    for (int y = 0; y < height; ++y)
        rowBlock[y] = int(std::floor((height - y - 0.5) / scale));
    const int columns = columnBlock.back() + 1;
    // Block numbers fall as y grows, so the last row holds the smallest and the first row the
    // largest.
    const int firstRow = rowBlock.back();
    const int rows = rowBlock.front() - firstRow + 1;

    std::vector<double> sums(size_t(columns) * rows * 4, 0.0);
    std::vector<int> counts(size_t(columns) * rows, 0);
    for (int y = 0; y < height; ++y) {
        const uchar* line = result.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            const size_t block = size_t(rowBlock[y] - firstRow) * columns + columnBlock[x];
            for (int c = 0; c < 4; ++c)
                sums[block * 4 + c] += line[4 * x + c];
            ++counts[block];
        }
    }
    // Each block read here was counted above through the same tables, so no count is zero. A mean
    // colour cannot exceed the mean alpha, so the pixels stay validly premultiplied without the
    // correction that convolve needs.
    for (int y = 0; y < height; ++y) {
        uchar* line = result.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const size_t block = size_t(rowBlock[y] - firstRow) * columns + columnBlock[x];
            for (int c = 0; c < 4; ++c)
                line[4 * x + c] = uchar(std::lround(sums[block * 4 + c] / counts[block]));
        }
    }
    return result;
}

} // namespace ImageFilters
