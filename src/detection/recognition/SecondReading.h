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

// The second readings of one band's lines, one model at a time, for a caller that shares the few
// engines of the other models among many bands: it asks which models the next lines need, and when
// no engine of them is free it can read something else first and come back.
class Lines
{
public:
    Lines(const QImage& picture, Placement placement, const RecognitionLanguages& languages,
          QList<Column> columns);
    ~Lines();
    Lines(Lines&&) noexcept;
    Lines& operator=(Lines&&) noexcept;

    // The models the next line to read again needs; empty once no line is left to read again.
    QString nextModels();
    // Reads again, with an engine of nextModels(), every line that those models are for.
    void read(tesseract::TessBaseAPI& engine);
    // Leaves the lines those models are for as first read: the models cannot start.
    void skip();
    // The lines, as read so far.
    QList<Column> takeColumns();

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace SecondReading
