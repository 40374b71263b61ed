#pragma once

// The selectable text of one image, laid out from the recognizer's lines: where each character
// sits, which characters form words and lines, and which character a point falls on. Positions are
// offsets into text(), the lines in reading order joined by line feeds, the way a text editor
// counts them; a selection across lines therefore holds a line feed between them. Everything is in
// pixels of the recognised image, top-left origin. Pure data: made off the GUI thread, read on it.

#include "core/TextRange.h"
#include "detection/recognition/OCRLine.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class LiveTextAnalysis
{
public:
    LiveTextAnalysis() = default;
    // Lines as the recognizer gave them, in reading order; blank lines are left out.
    explicit LiveTextAnalysis(const QList<OCRLine>& lines);

    bool isEmpty() const { return m_lines.isEmpty(); }
    // Every line, joined by line feeds.
    const QString& text() const { return m_text; }
    QString text(TextRange range) const;
    qsizetype length() const { return m_text.size(); }

    // Whether the point lies on a line of text (its box, grown a little so that thin lines and the
    // gaps between words can still be hit).
    bool hasTextAt(QPointF point) const;
    // The caret offset nearest to the point, anywhere on the image: within the nearest line, before
    // the character whose middle lies right of the point. Points beside a line select to its ends.
    qsizetype offsetAt(QPointF point) const;
    // The character under the point, or nearest to it in the nearest line (0 without text).
    qsizetype characterAt(QPointF point) const;
    // The word (a run without spaces) at the offset, or the empty range at the offset when it falls
    // on a space or between lines.
    TextRange wordAt(qsizetype offset) const;
    // The whole line holding the offset, without its line feed.
    TextRange lineAt(qsizetype offset) const;

    // One rectangle per line the range touches, spanning its characters in that line.
    QList<QRectF> rects(TextRange range) const;
    // The box of the character at the offset; a line feed has an empty box at its line's end.
    QRectF characterRect(qsizetype offset) const;

private:
    struct Line
    {
        qsizetype start = 0; // offset of its first character in m_text
        QString text;
        QRectF box;
        // One box per UTF-16 unit: the recognizer's where it gave a plausible one, else a share of
        // its word; spaces span the gap between their neighbours.
        QList<QRectF> characters;
    };

    static Line layOut(const OCRLine& line);
    int lineIndexAt(qsizetype offset) const;
    int nearestLine(QPointF point) const;

    QList<Line> m_lines;
    QString m_text;
};
