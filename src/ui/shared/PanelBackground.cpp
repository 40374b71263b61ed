/*
 * Paints a rounded sheet from the current palette on each repaint, so it holds no colours of its
 * own.
 */
#include "ui/shared/PanelBackground.h"

#include <QPainter>

PanelBackground::PanelBackground(QWidget* parent) : QWidget(parent) {}

void PanelBackground::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor sheet = palette().color(QPalette::Window);
    sheet.setAlphaF(float(opacity));
    QColor edge = palette().color(QPalette::WindowText);
    edge.setAlphaF(0.18f);
    // Half a unit in, the 1-wide edge stays inside the widget.
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(edge, 1.0));
    painter.setBrush(sheet);
    painter.drawRoundedRect(bounds, cornerRadius, cornerRadius);
}
