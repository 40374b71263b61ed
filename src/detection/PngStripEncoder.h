#pragma once

// A PNG writer for the clean screenshots on the capture road, where every millisecond before the
// clean file replaces the screenshot is a moment in which it can be shared with its secrets. The
// image is cut into strips of rows that are filtered and compressed side by side on all cores; the
// strips' compressed pieces join into one zlib stream (each piece ends on a byte boundary, and each
// starts with the last 32 KB of the rows before it as its dictionary, so little compression is
// lost at the cuts). Any PNG decoder reads the result as one ordinary image.

#include <QByteArray>
#include <QImage>

#include <optional>

namespace PngStripEncoder {

// `image` as an 8-bit RGB PNG (RGBA when it has an alpha channel and `keepAlpha`), no text
// metadata, its colour profile and resolution kept, at zlib `level`. Nothing for the formats it
// does not write (grey, indexed, more than 8 bits a channel), which go to Qt's writer, and when
// zlib fails.
std::optional<QByteArray> encode(const QImage& image, int level, bool keepAlpha = true);

} // namespace PngStripEncoder
