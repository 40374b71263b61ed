#pragma once

// Reads the text of an image on the device. Implementations are thread-safe: several images may be
// recognised at the same time from different threads.

#include "detection/recognition/OCRLine.h"
#include "detection/recognition/RecognitionLanguages.h"

#include <QImage>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class TextRecognizer
{
public:
    virtual ~TextRecognizer() = default;

    // The lines of text in `image`, in reading order (possibly none). std::nullopt when the image
    // cannot be read at all; `error` then says why. When lines come back but a part of the image
    // could not be read, `error` says so; it is left as it was when all of it was read.
    virtual std::optional<QList<OCRLine>> recognize(const QImage& image, QString* error = nullptr) = 0;

    // The scripts to read beyond Latin, for the images recognised from now on. Safe to call from
    // any thread while images are being read; it never waits for them.
    virtual void setLanguages(const RecognitionLanguages&) {}

    // The process-wide on-device recognizer, made on first use; safe to call from any thread.
    // Made by the pipeline (Redactor.cpp), which hands it the token prefixes of the built-in
    // detectors for its repairs.
    static std::shared_ptr<TextRecognizer> standard();
};
