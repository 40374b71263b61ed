#pragma once

// What a redaction returns.

#include "detection/Finding.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

struct RedactionResult
{
    // In the scanner's hit order: by line in reading order, then by position in the line's hits.
    QList<Finding> findings;
    // The image with every finding covered; absent when nothing was found or the renderer failed.
    std::optional<QImage> redactedImage;
    // The input image's width and height in pixels.
    QSizeF pixelSize;
    // Parts of the image (in its pixels) whose text could not be recognised: any secret there is
    // neither found nor covered. Empty when the whole image was read.
    QList<QRectF> unreadRegions;
    // Recognition, scanning and drawing together, on a clock that keeps counting during suspend.
    qint64 durationMs = 0;
};
