#pragma once

// The on-device recognizer: Tesseract's LSTM engine tuned for screenshots. Keeps one engine per
// worker alive between images and splits each image into bands recognised in parallel; a band wider
// than Tesseract can take is read in overlapping pieces. After a quiet
// spell the engines are destroyed and their memory handed back to the system; the next image starts
// them again.

#include "detection/recognition/RecognitionLanguages.h"
#include "detection/recognition/TextRecognizer.h"
#include "detection/recognition/TokenShape.h"

#include <QList>

#include <chrono>
#include <memory>

class TesseractRecognizer : public TextRecognizer
{
public:
    struct Options
    {
        // Folder holding the models (eng.traineddata and the others); empty picks Tesseract's own
        // default.
        QString dataPath;
        // The scripts read beyond Latin; setLanguages() changes them later.
        RecognitionLanguages languages;
        // Engines kept alive and bands recognised at once; 0 means one per core.
        int workers = 0;
        // At most this many of them while images wait (see setImagesWaiting): each engine holds
        // about 10 MB of its own, and about as much again while it reads a band.
        int workersWhileImagesWait = 4;
        // The tokens whose misread prefixes are restored; none leaves every prefix as read.
        QList<TokenShape> tokenShapes;
        // How long engines stay alive with no image to read. A tray application runs for weeks
        // between bursts of screenshots; eight idle engines hold well over 100 MB. Starting them
        // again costs the next image a fraction of a second, while screenshots taken together
        // usually come within seconds of each other.
        std::chrono::milliseconds releaseIdleAfter = std::chrono::seconds(30);
    };

    TesseractRecognizer();
    explicit TesseractRecognizer(Options options);
    ~TesseractRecognizer() override;

    std::optional<QList<OCRLine>> recognize(const QImage& image, QString* error = nullptr) override;
    std::optional<Reading> read(const QImage& image, QString* error = nullptr) override;
    // Takes effect with the next image; images being read finish with the languages they started
    // with. Engines for new models start when an image first needs them, on the recognition
    // threads.
    void setLanguages(const RecognitionLanguages& languages) override;
    RecognitionLanguages languages() const;
    // Lowers the bands read at once to workersWhileImagesWait, or raises them back. Engines beyond
    // the lower count go as the bands that use them end.
    void setImagesWaiting(bool waiting) override;
    // Starts every engine now, in parallel, so that the first image does not wait for them. Returns
    // false (with the reason in `error`) when the recognizer cannot start at all.
    bool prepare(QString* error = nullptr);
    // Engines that exist right now: idle, in use, or being destroyed after a quiet spell; all of
    // them, or those of one model ("eng", "Latin+vie", "jpn").
    int engineCount() const;
    int engineCount(const QString& models) const;

private:
    class Private;
    std::unique_ptr<Private> d;
};
