#pragma once

// Rebuilds a recognised line from its symbols: the text with spaces decided from the blank columns
// between glyphs (not from the recognizer's word breaks, which cut long tokens in two), underscores
// that binarisation lost put back from the image, and a box per character.

#include "detection/recognition/InkImage.h"
#include "detection/recognition/OCRLine.h"
#include "detection/recognition/TokenShape.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>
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

    // `shapes`: the tokens whose misread prefixes are restored (see TokenRepair); none leaves every
    // prefix as it was read.
    explicit LineAssembler(const InkImage& ink, QList<TokenShape> shapes = {})
        : m_ink(ink), m_shapes(std::move(shapes))
    {
    }

    // The lines of one part of the screen. A line too short to show a pitch of its own takes the
    // pitch of the monospaced lines around it when its glyphs fit that pitch.
    QList<OCRLine> assemble(const QList<RawLine>& lines) const;
    // What the other lines of a column say about the type.
    struct Surroundings
    {
        // Whether the column is set in monospaced type, when its lines agree on it.
        std::optional<bool> monospaced;
        // The pitch of its monospaced lines.
        std::optional<double> pitch;
    };
    // One line, in the type of its surroundings when it does not show its own clearly.
    OCRLine assemble(QList<Symbol> symbols, const QRectF& lineBox, const Surroundings& around = {}) const;

private:
    struct Profile;
    std::optional<OCRLine> assembleOnCells(const QList<Symbol>& symbols, const QRectF& lineBox,
                                           const Profile& profile, double pitch) const;
    static void fitWordsToInk(OCRLine& line, const std::vector<std::pair<int, int>>& clusters);
    static void dropDoubles(QList<Symbol>& symbols, bool monospaced, double pitch);
    static QRectF cellOf(const QList<Symbol>& symbols, qsizetype i, bool monospaced, double pitch,
                         double xHeight);
    // The symbol's box narrowed to the ink columns inside it.
    QRectF fitToInk(const QRectF& box, int top, int bottom) const;

    const InkImage& m_ink;
    QList<TokenShape> m_shapes;
};
