#pragma once

// A screenshot being drawn: logical coordinates scaled by the device scale, with a record of every
// line of text drawn and of the ink of every planted secret, in image pixels.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <memory>

struct Span
{
    QString text;
    QColor color;
    // The planted secret this span belongs to, or -1.
    int secret = -1;
};

class CorpusCanvas
{
public:
    CorpusCanvas(QSize logicalSize, double scale, QColor background);

    QSize logicalSize() const { return m_logicalSize; }
    double scale() const { return m_scale; }

    void fill(const QRectF& rect, QColor color);
    void roundedFill(const QRectF& rect, double radius, QColor color);
    void outline(const QRectF& rect, double radius, QColor color);
    // Draws the spans one after the other from `x` on the baseline `y`; returns the x after the last.
    double draw(double x, double y, const QFont& font, const QList<Span>& spans);
    double draw(double x, double y, const QFont& font, const QString& text, QColor color);

    // Starts a planted secret; its spans are drawn with the returned id.
    int plant(const QString& detector);
    int plantCount() const { return int(m_secrets.size()); }

    QJsonObject manifest(const QString& file, const QString& scene) const;
    QImage image();

private:
    struct Secret
    {
        QString detector;
        QString text;
        QList<QRectF> rects;
    };
    struct Line
    {
        QString text;
        QRectF rect;
    };

    QRectF toImage(const QRectF& logical) const;

    QSize m_logicalSize;
    double m_scale;
    QImage m_image;
    std::unique_ptr<QPainter> m_painter;
    QList<Secret> m_secrets;
    QList<Line> m_lines;
};
