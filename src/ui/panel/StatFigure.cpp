#include "ui/panel/StatFigure.h"

#include "ui/panel/ElidedLabel.h"
#include "ui/panel/PanelFonts.h"

#include <QLocale>
#include <QVBoxLayout>

StatFigure::StatFigure(bool emphasized, QWidget* parent) : QWidget(parent), m_emphasized(emphasized)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    m_number = new ToneLabel(emphasized ? ToneLabel::Tone::accent : ToneLabel::Tone::primary, this);
    m_number->setFont(PanelFonts::figure(font()));
    m_label = new ElidedLabel(ToneLabel::Tone::secondary, Qt::ElideRight, this);
    m_label->setFont(PanelFonts::caption(font()));
    column->addWidget(m_number);
    column->addWidget(m_label);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setValue(0);
}

void StatFigure::setValue(qint64 value)
{
    if (value == m_value)
        return;
    m_value = value;
    m_number->setText(QLocale().toString(value));
}

void StatFigure::setLabel(const QString& label)
{
    static_cast<ElidedLabel*>(m_label)->setFullText(label);
}
