#pragma once

// The on-device recognizer: Tesseract's LSTM engine tuned for screenshots. Keeps one engine per
// worker alive between images and splits each image into bands recognised in parallel.

#include "detection/recognition/TextRecognizer.h"
#include "detection/recognition/TokenShape.h"

#include <QList>

#include <memory>

class TesseractRecognizer : public TextRecognizer
{
public:
    struct Options
    {
        // Folder holding eng.traineddata; empty picks Tesseract's own default.
        QString dataPath;
        // Engines kept alive and bands recognised at once; 0 means one per core.
        int workers = 0;
        // The tokens whose misread prefixes are restored; none leaves every prefix as read.
        QList<TokenShape> tokenShapes;
    };

    TesseractRecognizer();
    explicit TesseractRecognizer(Options options);
    ~TesseractRecognizer() override;

    std::optional<QList<OCRLine>> recognize(const QImage& image, QString* error = nullptr) override;
    // Starts every engine now, in parallel, so that the first image does not wait for them. Returns
    // false (with the reason in `error`) when the recognizer cannot start at all.
    bool prepare(QString* error = nullptr);

private:
    class Private;
    std::unique_ptr<Private> d;
};
