#pragma once

// The one image codec of every road (capture, re-render, rescan, import, clipboard): which image
// types come in, decoding them with bounded memory, and encoding PNG without text metadata.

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
// The most pixels along either side.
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

// `image` as one PNG without text metadata, colour profile kept; empty when it cannot be encoded.
QByteArray encodePng(const QImage& image);

} // namespace ImageCodec
