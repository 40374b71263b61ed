#pragma once

// Rebuilds a recognised line from its symbols: the text with spaces decided from the blank columns
// between glyphs (not from the recognizer's word breaks, which cut long tokens in two), underscores
// that binarisation lost put back from the image, and a box per character.

#include "detection/InkImage.h"
#include "detection/OCRLine.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <vector>

class LineAssembler
{
public:
    struct Symbol
    {
        QString text;
        // In image pixels.
        QRectF box;
        // The recognizer started a new word here.
        bool startsWord = false;
        // The recognizer's confidence, 0 to 100.
        float confidence = 0;
    };

    struct RawLine
    {
        // In reading order.
        QList<Symbol> symbols;
        // The recognizer's box of the whole line.
        QRectF box;
    };

    explicit LineAssembler(const InkImage& ink) : m_ink(ink) {}

    // The lines of one part of the screen. A line too short to show a pitch of its own takes the
    // pitch of the monospaced lines around it when its glyphs fit that pitch.
    QList<OCRLine> assemble(const QList<RawLine>& lines) const;
    // One line; `sharedPitch` is the pitch of the monospaced text around it, when there is any.
    OCRLine assemble(QList<Symbol> symbols, const QRectF& lineBox,
                     std::optional<double> sharedPitch = {}) const;

private:
    struct Profile;
    static void dropDoubles(QList<Symbol>& symbols, bool monospaced, double pitch);
    static QRectF cellOf(const QList<Symbol>& symbols, qsizetype i, bool monospaced, double pitch,
                         double xHeight);
    // The symbol's box narrowed to the ink columns inside it.
    QRectF fitToInk(const QRectF& box, int top, int bottom) const;

    const InkImage& m_ink;
};
