#pragma once

// Reads lines of a band again with other models. The first reading, with the English model, reads
// the tokens of secrets best; a line in Chinese, Japanese or Korean (when those are read at all) or
// a line whose ink shows accents the first reading left out is read once more, on its own, and the
// new reading replaces the first only when it holds what the first could not read: characters of
// those scripts, or letters with accents.

#include "detection/recognition/LineAssembler.h"
#include "detection/recognition/RecognitionLanguages.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

namespace tesseract {
class TessBaseAPI;
}

namespace SecondReading {

// The lines of one column as first read, with their boxes in the picture the recognizer was given.
struct Column
{
    QList<LineAssembler::RawLine> lines;
    QList<QRect> boxes;
};

// Where the picture lies in the image: its first row there, and how much it was scaled.
struct Placement
{
    int top = 0;
    double scale = 1;
};

// Lends an engine of the given models (nothing when it cannot start; `error` says why), and takes
// it back.
struct Engines
{
    std::function<std::unique_ptr<tesseract::TessBaseAPI>(const QString& models, QString* error)> acquire;
    std::function<void(const QString& models, std::unique_ptr<tesseract::TessBaseAPI> engine)> release;
    // Told once per model that cannot start; its lines stay as first read.
    std::function<void(const QString& models, const QString& error)> unavailable;
};

void apply(const QImage& picture, Placement placement, const RecognitionLanguages& languages,
           QList<Column>& columns, const Engines& engines);

} // namespace SecondReading
