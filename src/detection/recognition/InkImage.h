#pragma once

// A grey picture of where the text is: ink dark, background white, whatever the colours and the
// polarity of the screenshot. Each pixel's darkness is its colour distance from the background of
// the small tile around it, so light text on a dark terminal, dark text on a light desktop and
// coloured text on coloured bars all come out as dark ink on white. Text recognition works on this.

#include <QImage>
#include <QList>
#include <QRect>

#include <utility>

class InkImage
{
public:
    InkImage() = default;
    explicit InkImage(const QImage& image);

    int width() const { return m_grey.width(); }
    int height() const { return m_grey.height(); }
    bool isNull() const { return m_grey.isNull(); }
    // 8-bit grey: 255 is background, 0 full-contrast ink.
    const QImage& grey() const { return m_grey; }
    uchar at(int x, int y) const { return m_grey.constScanLine(y)[x]; }

    // Pixels at or below this grey count as ink.
    static constexpr int inkLevel = 150;

    // The vertical extents of the runs of rows that hold ink, measured in vertical strips so that
    // text beside other text does not merge; the median is a line's height from ascender to
    // descender. 0 when there is no text.
    double medianLineHeight(int top, int bottom) const;
    // How many pixels of each row are ink.
    const QList<int>& inkPerRow() const { return m_inkPerRow; }

    // The horizontal extents of the ink in rows [top, bottom), split where a gutter at least
    // `minGutter` pixels wide runs through all of those rows (between windows, panes, a sidebar and
    // its content). Each extent is given as [left, right).
    QList<std::pair<int, int>> columns(int top, int bottom, int minGutter) const;

    // The rows [top, bottom) scaled by `factor` (bilinear up, area average down).
    QImage band(int top, int bottom, double factor) const;

private:
    QImage m_grey;
    QList<int> m_inkPerRow;
};
