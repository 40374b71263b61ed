/*
 * Keeps the whole text in m_fullText and gives the base label the part that fits. That part
 * depends on the current width and font, so new text, a resize and a font change each run elide
 * again.
 */
#include "ui/panel/ElidedLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QtMath>

ElidedLabel::ElidedLabel(Tone tone, Qt::TextElideMode mode, QWidget* parent)
    : ToneLabel(tone, parent), m_mode(mode)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Keeps text that happens to look like markup from being shown as rich text.
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::setFullText(const QString& text)
{
    if (text == m_fullText && !QLabel::text().isEmpty())
        return;
    m_fullText = text;
    setAccessibleName(text);
    elide();
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {0, fontMetrics().height()};
}

// Measures the whole text, not the shortened one on show, so an elided label still asks for the
// room it needs.
QSize ElidedLabel::sizeHint() const
{
    // Eliding measures in fractions of a pixel: a width rounded down would elide the whole text.
    const int width = qCeil(QFontMetricsF(font()).horizontalAdvance(m_fullText)) + 1;
    return {width, fontMetrics().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    ToneLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    ToneLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        elide();
}

void ElidedLabel::elide()
{
    const QString shown = fontMetrics().elidedText(m_fullText, m_mode, width());
    setText(shown);
    setToolTip(shown == m_fullText && !m_alwaysShowsToolTip ? QString() : m_fullText);
}

void ElidedLabel::setAlwaysShowsFullTextAsToolTip(bool always)
{
    m_alwaysShowsToolTip = always;
    elide();
}
