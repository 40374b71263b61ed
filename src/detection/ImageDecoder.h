#pragma once

// The limits of the one image decoder (Redactor::decodeImage), shared with its tests.

#include <QtGlobal>

namespace ImageDecoder {

// The most memory one decoded image may take; larger images are refused before any pixel is read.
// 256 MiB holds an 8K screenshot (7680 × 4320 at 4 bytes a pixel) with room to spare.
inline constexpr qint64 allocationLimitBytes = qint64(256) << 20;
// The most pixels along either side.
inline constexpr int maximumSide = 32768;

} // namespace ImageDecoder
