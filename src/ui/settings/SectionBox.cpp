#include "ui/settings/SectionBox.h"

#include "ui/theme/SystemColors.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

SectionBox::SectionBox(int hairlineInset, QWidget* parent)
    : QWidget(parent), m_hairlineInset(hairlineInset), m_rows(new QVBoxLayout(this))
{
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(1);
}

void SectionBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.fillPath(shape, colours.color(QPalette::Base));
    painter.setPen(QPen(SystemColors::quaternary(colours), 1));
    painter.drawPath(shape);

    // In the layout's order, which is the order shown, not the order the rows were made in.
    QWidget* previous = nullptr;
    for (int i = 0; i < m_rows->count(); ++i) {
        QWidget* row = m_rows->itemAt(i)->widget();
        if (!row || row->isHidden())
            continue;
        if (previous) {
            const qreal y = (previous->geometry().bottom() + row->geometry().top() + 1) / 2.0;
            painter.drawLine(QPointF(m_hairlineInset, y), QPointF(width() - m_hairlineInset, y));
        }
        previous = row;
    }
}
