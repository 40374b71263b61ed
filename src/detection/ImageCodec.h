#pragma once

// The one image codec of every road (capture, re-render, rescan, import, clipboard): which image
// types come in, decoding them with bounded memory, and encoding without text metadata: PNG for
// the Journal and the clipboard, and the screenshot formats for writing a clean screenshot back
// under its own name.

#include <QByteArray>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace ImageCodec {

// The most memory one decoded image may take; larger images are refused before any pixel is read.
// 256 MiB holds an 8K screenshot (7680 × 4320 at 4 bytes a pixel) with room to spare.
inline constexpr qint64 allocationLimitBytes = qint64(256) << 20;
// The most pixels along either side; for HEIC 8192, the side of a square at the allocation limit
// (libheif bounds only the sides of what it decodes).
inline constexpr int maximumSide = 32768;

// MIME types of the images that come in, in this order: PNG, JPEG, HEIC, TIFF, GIF, BMP, WebP.
const QStringList& supportedMimeTypes();
// Lower-case file name extensions of the formats screenshot tools save: png, jpg, jpeg, heic, tiff,
// tif.
const QSet<QString>& screenshotSuffixes();

// PNG, JPEG, HEIC, TIFF, GIF, BMP and WebP; the first image only, pixels as stored (no automatic
// orientation), with a bounded allocation. `error` says why when nothing comes back.
std::optional<QImage> decode(const QByteArray& bytes, QString* error = nullptr);
std::optional<QImage> decodeFile(const QString& path, QString* error = nullptr);

// Quality of a clean screenshot written back as JPEG. Screenshots are mostly text, and JPEG's
// ringing around sharp edges is plain to see at the qualities meant for photographs (75 and
// below); at 92 text stays crisp to the eye, while a text-filled 1920 x 1080 screen takes about
// half the bytes it takes at 100. The covers are drawn before encoding, so the quality has no
// bearing on what a cover hides.
inline constexpr int jpegQuality = 92;
// The same trade for HEIC, on libheif's scale (0 to 100).
inline constexpr int heicQuality = 90;

// `image` as one PNG without text metadata, colour profile kept, at zlib's fastest level; an alpha
// channel that is opaque everywhere is left out. Empty when it cannot be encoded.
QByteArray encodePng(const QImage& image);
// As one baseline JPEG without text metadata, colour profile kept; an alpha channel is dropped.
QByteArray encodeJpeg(const QImage& image, int quality = jpegQuality);
// As one LZW-compressed TIFF without text metadata.
QByteArray encodeTiff(const QImage& image);
// As one HEIC image through libheif's HEVC encoder, colour profile kept; empty where libheif has
// no HEVC encoder.
QByteArray encodeHeic(const QImage& image, int quality = heicQuality);
// `image` in the format a file of that name holds by its extension (case ignored): PNG for .png,
// JPEG for .jpg and .jpeg, TIFF for .tif and .tiff, HEIC for .heic. Empty for any other name, or
// when the format cannot be written here.
QByteArray encodeForFileName(const QImage& image, const QString& fileName);

} // namespace ImageCodec
