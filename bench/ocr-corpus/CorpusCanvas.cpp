#include "CorpusCanvas.h"

#include <QFontMetricsF>
#include <QJsonArray>
#include <QPainterPath>

namespace {

QJsonArray rectArray(const QRectF& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

} // namespace

CorpusCanvas::CorpusCanvas(QSize logicalSize, double scale, QColor background)
    : m_logicalSize(logicalSize), m_scale(scale),
      m_image(QSize(qRound(logicalSize.width() * scale), qRound(logicalSize.height() * scale)),
              QImage::Format_RGB32)
{
    m_image.fill(background);
    m_painter = std::make_unique<QPainter>(&m_image);
    m_painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    m_painter->scale(scale, scale);
}

void CorpusCanvas::fill(const QRectF& rect, QColor color)
{
    m_painter->fillRect(rect, color);
}

void CorpusCanvas::roundedFill(const QRectF& rect, double radius, QColor color)
{
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(color);
    m_painter->drawRoundedRect(rect, radius, radius);
}

void CorpusCanvas::outline(const QRectF& rect, double radius, QColor color)
{
    m_painter->setPen(QPen(color, 1));
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawRoundedRect(rect, radius, radius);
}

double CorpusCanvas::draw(double x, double y, const QFont& font, const QList<Span>& spans)
{
    const QFontMetricsF metrics(font);
    const double start = x;
    QString all;
    m_painter->setFont(font);
    for (const Span& span : spans) {
        m_painter->setPen(span.color);
        m_painter->drawText(QPointF(x, y), span.text);
        if (span.secret >= 0) {
            QPainterPath path;
            path.addText(QPointF(x, y), font, span.text);
            Secret& secret = m_secrets[span.secret];
            secret.text += span.text;
            secret.rects << toImage(path.boundingRect());
        }
        x += metrics.horizontalAdvance(span.text);
        all += span.text;
    }
    if (!all.trimmed().isEmpty())
        m_lines << Line{all, toImage(QRectF(start, y - metrics.ascent(), x - start, metrics.height()))};
    return x;
}

double CorpusCanvas::draw(double x, double y, const QFont& font, const QString& text, QColor color)
{
    return draw(x, y, font, QList<Span>{{text, color, -1}});
}

int CorpusCanvas::plant(const QString& detector)
{
    m_secrets << Secret{detector, {}, {}};
    return int(m_secrets.size()) - 1;
}

QRectF CorpusCanvas::toImage(const QRectF& logical) const
{
    return QRectF(logical.x() * m_scale, logical.y() * m_scale, logical.width() * m_scale,
                  logical.height() * m_scale);
}

QJsonObject CorpusCanvas::manifest(const QString& file, const QString& scene) const
{
    QJsonArray secrets;
    for (const Secret& secret : m_secrets) {
        QJsonArray rects;
        for (const QRectF& r : secret.rects)
            rects.append(rectArray(r));
        secrets.append(QJsonObject{{"detector", secret.detector}, {"text", secret.text}, {"rects", rects}});
    }
    QJsonArray lines;
    for (const Line& line : m_lines)
        lines.append(QJsonObject{{"text", line.text}, {"rect", rectArray(line.rect)}});
    return {{"file", file},       {"scene", scene}, {"width", m_image.width()}, {"height", m_image.height()},
            {"secrets", secrets}, {"lines", lines}};
}

QImage CorpusCanvas::image()
{
    m_painter.reset();
    return m_image;
}
