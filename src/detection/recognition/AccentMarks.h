#pragma once

// Finds the lines that carry accents the first reading left out. The English model reads "Müller"
// as "Miller" and "élève" as "eleve"; reading every line again with the Latin-script model would
// double the time of every screenshot, most of which hold no accent at all. A line is read again
// only when its ink shows marks floating above the letters (dots, acutes, graves, circumflexes,
// tildes, rings) that the text read does not account for: ASCII puts such marks only over i and j
// and in a few signs (quotes, `, ^, *, °, ~).

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

namespace AccentMarks {

// A character as read, with its horizontal extent in the picture.
struct ReadCharacter
{
    QString text;
    double left = 0;
    double right = 0;
};

// `picture`: 8-bit grey, dark ink on white, as handed to the recognizer; `line`: the line's box in
// it; `read`: what was read there. A mark counts as accounted for only when a character that has
// one (an i, a quote) was read beneath it: a misread "ó" as "d" beside an "i" still shows.
bool unexplained(const QImage& picture, const QRect& line, const QList<ReadCharacter>& read);
// The marks that are not accounted for, as boxes in the picture.
QList<QRect> unexplainedMarks(const QImage& picture, const QRect& line, const QList<ReadCharacter>& read);

// The marks floating above the letters of the line (dots, accents and the like), as boxes.
QList<QRect> marks(const QImage& picture, const QRect& line);

} // namespace AccentMarks
