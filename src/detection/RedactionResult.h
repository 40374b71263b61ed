#pragma once

// What a redaction returns.

#include "detection/Finding.h"

#include <QImage>
#include <QList>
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
    // Recognition, scanning and drawing together, on a clock that keeps counting during suspend.
    qint64 durationMs = 0;
    // Why a part of the image was not recognised, so that secrets there may be left uncovered;
    // empty when all of it was read.
    QString unrecognisedPart;
};
