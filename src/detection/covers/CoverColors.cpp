#include "detection/covers/CoverColors.h"

#include <QColorSpace>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

double median(std::vector<double>& values)
{
    // The element at n / 2 of the sorted values: the upper middle one for an even count.
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace

namespace CoverRenderer {

CoverColors sampleColors(const QImage& image, const QRectF& rectangle)
{
    if (image.isNull() || !std::isfinite(rectangle.x()) || !std::isfinite(rectangle.y()) ||
        !std::isfinite(rectangle.width()) || !std::isfinite(rectangle.height()))
        return CoverColors::fallback();

    const QRectF grown =
        rectangle.normalized().adjusted(-3, -3, 3, 3) & QRectF(0, 0, image.width(), image.height());
    const int left = int(std::floor(grown.left()));
    const int top = int(std::floor(grown.top()));
    const int right = int(std::ceil(grown.right()));
    const int bottom = int(std::ceil(grown.bottom()));
    const QRect crop(left, top, right - left, bottom - top);
    if (grown.isEmpty() || crop.width() < 1 || crop.height() < 1)
        return CoverColors::fallback();

    QImage cut = image.copy(crop);
    if (cut.isNull())
        return CoverColors::fallback();
    cut.setDevicePixelRatio(1); // drawn pixel for pixel below
    if (cut.colorSpace().isValid() && cut.colorSpace() != QColorSpace(QColorSpace::SRgb))
        cut.convertToColorSpace(QColorSpace::SRgb);

    // Drawn over zeros without alpha, as the covers will be seen on an opaque background.
    QImage pixels(crop.size(), QImage::Format_RGBX8888);
    if (pixels.isNull())
        return CoverColors::fallback();
    pixels.fill(Qt::black);
    {
        QPainter painter(&pixels);
        painter.drawImage(0, 0, cut);
    }

    const QRectF inside = rectangle.normalized().translated(-crop.x(), -crop.y());
    struct Pixel
    {
        double r, g, b;
    };
    std::vector<Pixel> insidePixels;
    std::vector<Pixel> ringPixels;
    for (int row = 0; row < pixels.height(); ++row) {
        const uchar* line = pixels.constScanLine(row);
        for (int column = 0; column < pixels.width(); ++column) {
            const Pixel pixel{line[4 * column] / 255.0, line[4 * column + 1] / 255.0,
                              line[4 * column + 2] / 255.0};
            const double cx = column + 0.5;
            const double cy = row + 0.5;
            if (cx >= inside.left() && cx < inside.right() && cy >= inside.top() && cy < inside.bottom())
                insidePixels.push_back(pixel);
            else
                ringPixels.push_back(pixel);
        }
    }
    if (ringPixels.empty())
        ringPixels = insidePixels;
    if (ringPixels.empty())
        return CoverColors::fallback();

    std::vector<double> channel(ringPixels.size());
    RedactionColor background;
    for (double Pixel::*component : {&Pixel::r, &Pixel::g, &Pixel::b}) {
        std::transform(ringPixels.begin(), ringPixels.end(), channel.begin(),
                       [component](const Pixel& pixel) { return pixel.*component; });
        const double value = median(channel);
        if (component == &Pixel::r)
            background.red = value;
        else if (component == &Pixel::g)
            background.green = value;
        else
            background.blue = value;
    }

    double sumR = 0, sumG = 0, sumB = 0;
    qsizetype contrasting = 0;
    for (const Pixel& pixel : insidePixels) {
        const double difference = std::fabs(pixel.r - background.red) +
                                  std::fabs(pixel.g - background.green) +
                                  std::fabs(pixel.b - background.blue);
        if (difference > 0.45) {
            sumR += pixel.r;
            sumG += pixel.g;
            sumB += pixel.b;
            ++contrasting;
        }
    }
    RedactionColor ink;
    if (contrasting > 0) {
        ink = {sumR / double(contrasting), sumG / double(contrasting), sumB / double(contrasting)};
    } else {
        const double grey = background.luminance() >= 0.5 ? 0.2 : 0.85;
        ink = {grey, grey, grey};
    }
    return {background, ink};
}

} // namespace CoverRenderer
