/*
 * Halves a picture repeatedly when it is made, so that drawing can later pick the smallest copy
 * that suffices instead of resampling the full image.
 */
#include "ui/preview/ZoomImage.h"

#include <algorithm>

std::shared_ptr<const ZoomImage> ZoomImage::make(QImage image, QSizeF size, QString key)
{
    if (image.isNull())
        return nullptr;
    // The formats the raster painter draws fastest.
    const QImage::Format format =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != format)
        image.convertTo(format);

    std::shared_ptr<ZoomImage> picture(new ZoomImage);
    picture->m_size = size.isEmpty() ? QSizeF(image.size()) : size;
    picture->m_key = std::move(key);
    picture->m_levels.append(image);
    // The test is on the halved longer side: 1920x1080 gets copies of 960x540 and 480x270, then
    // stops because 240 is below 256.
    while (std::max(picture->m_levels.last().width(), picture->m_levels.last().height()) / 2 >=
           smallestLevelSide) {
        const QImage& last = picture->m_levels.last();
        picture->m_levels.append(last.scaled(std::max(1, last.width() / 2), std::max(1, last.height() / 2),
                                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return picture;
}

const QImage& ZoomImage::level(double scale, double* levelScale) const
{
    // Walks down while the next copy still suffices: with widths 1920, 960 and 480, a scale of 0.3
    // stops at 960, since 0.25 is too little.
    qsizetype index = 0;
    while (index + 1 < m_levels.size()) {
        const double next = double(m_levels[index + 1].width()) / m_levels.first().width();
        if (next < scale)
            break;
        ++index;
    }
    if (levelScale)
        *levelScale = double(m_levels[index].width()) / m_levels.first().width();
    return m_levels[index];
}
