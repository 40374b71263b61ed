#pragma once

// The stateless detection and drawing operations: from an image to findings and a covered image.
// Everything here may run on any thread, several calls at once.

#include "detection/OCRLine.h"
#include "detection/RedactionMark.h"
#include "detection/RedactionResult.h"
#include "detection/RedactionStyle.h"
#include "detection/SecretScanner.h"
#include "detection/TextRecognizer.h"

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QList>
#include <QString>
#include <QThreadPool>

#include <memory>
#include <optional>

namespace Redactor {

// Recognises the text, scans it, places each hit on the image and covers it. Fails only when text
// recognition fails (`error` then says why). Runs on the calling thread.
std::optional<RedactionResult> redact(const QImage& image, const SecretScanner& scanner,
                                      const RedactionStyle& style, TextRecognizer& recognizer,
                                      QString* error = nullptr);
// The same on the redaction pool; the future holds std::nullopt when recognition failed.
QFuture<std::optional<RedactionResult>> redactAsync(QImage image, SecretScanner scanner, RedactionStyle style,
                                                    std::shared_ptr<TextRecognizer> recognizer);
// The lines of text in reading order.
std::optional<QList<OCRLine>> recognizeText(const QImage& image, TextRecognizer& recognizer,
                                            QString* error = nullptr);

// A copy of `image` (8-bit RGBA, premultiplied, in its own RGB colour space or sRGB) with every mark
// covered in `style`, in list order. std::nullopt when the bitmap cannot be made.
std::optional<QImage> render(const QImage& image, const QList<RedactionMark>& marks,
                             const RedactionStyle& style);
// `image` as one PNG without text metadata; empty when it cannot be encoded.
QByteArray pngData(const QImage& image);

// The one decoder for every image that comes in: PNG, JPEG, HEIC, TIFF, GIF, BMP and WebP, the first
// image only, pixels as stored (no automatic orientation), with a bounded allocation.
std::optional<QImage> decodeImage(const QByteArray& bytes, QString* error = nullptr);
std::optional<QImage> decodeImageFile(const QString& path, QString* error = nullptr);

// The dedicated pool for redaction jobs.
QThreadPool& pool();

} // namespace Redactor
