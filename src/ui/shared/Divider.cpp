#include "ui/shared/Divider.h"

#include "ui/theme/SystemColors.h"

#include <QPainter>

Divider::Divider(Qt::Orientation orientation, QWidget* parent, int indent) : QWidget(parent), m_indent(indent)
{
    if (orientation == Qt::Horizontal)
        setFixedHeight(1);
    else
        setFixedWidth(1);
}

void Divider::paintEvent(QPaintEvent*)
{
    QRect line = rect();
    if (isRightToLeft())
        line.setRight(line.right() - m_indent);
    else
        line.setLeft(line.left() + m_indent);
    QPainter(this).fillRect(line, SystemColors::quaternary(palette()));
}
