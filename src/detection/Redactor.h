#pragma once

// The stateless detection and drawing operations: from an image to findings and a covered image.
// Everything here may run on any thread, several calls at once.

#include "detection/RedactionResult.h"
#include "detection/covers/RedactionMark.h"
#include "detection/covers/RedactionStyle.h"
#include "detection/recognition/OCRLine.h"
#include "detection/recognition/TextRecognizer.h"
#include "detection/recognition/TokenShape.h"
#include "detection/rules/SecretRule.h"
#include "detection/rules/SecretScanner.h"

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
// The lines of text in reading order. `unrecognisedPart` (if given) says why a part of the image
// was not read; it is empty when all of it was.
std::optional<QList<OCRLine>> recognizeText(const QImage& image, TextRecognizer& recognizer,
                                            QString* error = nullptr, QString* unrecognisedPart = nullptr);

// A copy of `image` (8-bit RGBA, premultiplied, in its own RGB colour space or sRGB) with every mark
// covered in `style`, in list order. std::nullopt when the bitmap cannot be made.
std::optional<QImage> render(const QImage& image, const QList<RedactionMark>& marks,
                             const RedactionStyle& style);
// Decoding and PNG encoding are ImageCodec's.

// The starts of the tokens `rules` find, as the recognizer's repairs of misread prefixes take them.
// The standard recognizer (TextRecognizer::standard(), made in Redactor.cpp) gets those of the
// built-in detectors.
QList<TokenShape> tokenShapes(const QList<SecretRule>& rules);

// The dedicated pool for redaction jobs.
QThreadPool& pool();

} // namespace Redactor
