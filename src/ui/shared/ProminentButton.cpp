/*
 * Draws a push button in the palette's highlight colours while it is marked prominent. The colours
 * are swapped in a copy of the palette at paint time, so the widget's own palette stays as it was
 * set and later palette changes carry through.
 */
#include "ui/shared/ProminentButton.h"

#include <QEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

ProminentButton::ProminentButton(QWidget* parent) : QPushButton(parent) {}

ProminentButton::ProminentButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void ProminentButton::setProminent(bool prominent)
{
    if (m_prominent == prominent)
        return;
    m_prominent = prominent;
    update();
}

QPalette ProminentButton::prominentPalette(const QPalette& palette)
{
    QPalette drawn = palette;
    // The disabled group is left alone, so a disabled button looks the same whether prominent or
    // not.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        drawn.setColor(group, QPalette::Button, palette.color(group, QPalette::Highlight));
        drawn.setColor(group, QPalette::ButtonText, palette.color(group, QPalette::HighlightedText));
    }
    return drawn;
}

QPalette ProminentButton::drawingPalette() const
{
    return m_prominent ? prominentPalette(palette()) : palette();
}

void ProminentButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    // Fills in the button's text, icon and state first; the palette set next then replaces the one
    // it brought.
    initStyleOption(&option);
    option.palette = drawingPalette();
    painter.drawControl(QStyle::CE_PushButton, option);
}

void ProminentButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
        update();
}
