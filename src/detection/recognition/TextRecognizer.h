#pragma once

// Reads the text of an image on the device. Implementations are thread-safe: several images may be
// recognised at the same time from different threads.

#include "detection/recognition/OCRLine.h"
#include "detection/recognition/RecognitionLanguages.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

class TextRecognizer
{
public:
    virtual ~TextRecognizer() = default;

    // The lines of text in `image`, in reading order (possibly none). std::nullopt when the image
    // cannot be read at all; `error` then says why.
    virtual std::optional<QList<OCRLine>> recognize(const QImage& image, QString* error = nullptr) = 0;

    struct Reading
    {
        // In reading order.
        QList<OCRLine> lines;
        // Parts of the image (in its pixels) the recognizer gave up on: their text, if any, was not
        // read, so nothing in them was looked at for secrets.
        QList<QRectF> unreadRegions;
    };
    // As recognize(), and also says which parts of the image could not be read. A recognizer that
    // reads every image whole need not override it.
    virtual std::optional<Reading> read(const QImage& image, QString* error = nullptr);

    // The scripts to read beyond Latin, for the images recognised from now on. Safe to call from
    // any thread while images are being read; it never waits for them.
    virtual void setLanguages(const RecognitionLanguages&) {}

    // Whether more images wait to be read after this one. A recognizer that reads parts of an image
    // side by side may then read fewer at once, keeping fewer engines and their buffers alive: a
    // burst of screenshots trades speed for a bound on memory. Safe to call from any thread; images
    // already being read go on as they are.
    virtual void setImagesWaiting(bool) {}

    // The process-wide on-device recognizer, made on first use; safe to call from any thread.
    // Made by the pipeline (Redactor.cpp), which hands it the token prefixes of the built-in
    // detectors for its repairs.
    static std::shared_ptr<TextRecognizer> standard();
};
