#include "ui/panel/StatFigure.h"

#include "ui/panel/ElidedLabel.h"
#include "ui/panel/PanelFonts.h"
#include "ui/shared/SpringAnimation.h"

#include <QEvent>
#include <QLayout>
#include <QLocale>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

StatFigure::StatFigure(bool emphasized, QWidget* parent) : QWidget(parent), m_count(new SpringAnimation(this))
{
    auto* column = new QVBoxLayout(this);
    // The two figures share the row; a gap on the trailing side keeps a long label of the first
    // from running into the second.
    column->setContentsMargins(0, 0, 8, 0);
    column->setSpacing(spacing);
    m_number = new ToneLabel(emphasized ? ToneLabel::Tone::accent : ToneLabel::Tone::primary, this);
    m_number->setFont(PanelFonts::figure(font()));
    m_label = new ElidedLabel(ToneLabel::Tone::secondary, Qt::ElideRight, this);
    m_label->setFont(PanelFonts::caption(font()));
    column->addWidget(m_number);
    column->addWidget(m_label);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(m_count, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { showNumber(std::llround(value.toDouble())); });
    setValue(0);
}

QSize StatFigure::minimumSizeHint() const
{
    // Beyond this the label elides rather than squeezing the week's bars.
    constexpr int widestLabel = 150;
    const QMargins margins = layout()->contentsMargins();
    const int label = std::min(m_label->sizeHint().width(), widestLabel);
    const int width = std::max(label, m_number->sizeHint().width()) + margins.left() + margins.right();
    return {width, QWidget::minimumSizeHint().height()};
}

void StatFigure::setValue(qint64 value)
{
    if (value == m_value)
        return;
    // The first value, and any value set while the panel is not on screen, is simply there.
    const bool counts = m_value >= 0 && isVisible();
    m_value = value;
    if (!counts) {
        m_count->stop();
        m_count->setEndValue(double(value));
        showNumber(value);
        return;
    }
    // Counted in floating point: the spring passes the integers on its way and may overshoot.
    m_count->animateTo(double(value));
}

void StatFigure::showNumber(qint64 value)
{
    m_shown = value;
    m_number->setText(QLocale().toString(value));
}

void StatFigure::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange)
        showNumber(m_shown);
}

void StatFigure::setLabel(const QString& label)
{
    static_cast<ElidedLabel*>(m_label)->setFullText(label);
    updateGeometry();
}
