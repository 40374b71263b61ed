#include "ui/journal/InspectorSectionHeader.h"

#include "ui/panel/PanelFonts.h"
#include "ui/shared/SpringAnimation.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/ReducedMotion.h"
#include "ui/theme/SystemColors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

constexpr int chevronSide = 10;
constexpr qreal openAngle = 90.0;

// The header's button: the chevron, turned by the open state, and the title beside it, both in the
// secondary colour. Its accessible name is the title; its description says whether it is open.
class ChevronButton : public QAbstractButton
{
public:
    ChevronButton(const QString& title, QWidget* parent) : QAbstractButton(parent)
    {
        setText(title);
        setAccessibleName(title);
        setCursor(Qt::ArrowCursor);
        setFocusPolicy(Qt::TabFocus);
        setFont(PanelFonts::captionHeading(font()));
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }

    void setAngle(qreal angle)
    {
        m_angle = angle;
        update();
    }

    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        return {chevronSide + InspectorSectionHeader::spacing + metrics.horizontalAdvance(text()) + 2,
                std::max(metrics.height(), chevronSide) + 4};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor ink = SystemColors::secondary(palette());
        const qreal middle = height() / 2.0;
        painter.save();
        painter.translate(chevronSide / 2.0, middle);
        painter.rotate(m_angle);
        const QPixmap chevron =
            Symbols::pixmap(u"chevron.right"_s, QSize(chevronSide, chevronSide), ink, devicePixelRatioF());
        painter.drawPixmap(QPointF(-chevronSide / 2.0, -chevronSide / 2.0), chevron);
        painter.restore();
        painter.setPen(ink);
        const QRect textArea(chevronSide + InspectorSectionHeader::spacing, 0,
                             width() - chevronSide - InspectorSectionHeader::spacing, height());
        painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft,
                         fontMetrics().elidedText(text(), Qt::ElideRight, textArea.width()));
        if (hasFocus()) {
            QPen focus(palette().color(QPalette::Highlight));
            focus.setWidthF(1.5);
            painter.setPen(focus);
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 3, 3);
        }
    }
    void changeEvent(QEvent* event) override
    {
        QAbstractButton::changeEvent(event);
        if (event->type() == QEvent::PaletteChange)
            update();
    }

private:
    qreal m_angle = 0.0;
};

} // namespace

InspectorSectionHeader::InspectorSectionHeader(const QString& title, QWidget* trailing, bool expanded,
                                               QWidget* parent)
    : QWidget(parent), m_title(title), m_expanded(expanded), m_angle(expanded ? openAngle : 0.0),
      m_button(new ChevronButton(title, this)), m_trailing(trailing),
      m_spring(new SpringAnimation(this, springResponse, springDampingFraction))
{
    setMinimumHeight(minimumRowHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    row->addWidget(m_button, 0, Qt::AlignVCenter);
    row->addStretch(1);
    if (m_trailing)
        row->addWidget(m_trailing, 0, Qt::AlignVCenter);

    static_cast<ChevronButton*>(m_button)->setAngle(m_angle);
    // The spring starts from where the chevron stands.
    m_spring->setStartValue(m_angle);
    m_spring->setEndValue(m_angle);
    connect(m_button, &QAbstractButton::clicked, this, &InspectorSectionHeader::toggle);
    connect(m_spring, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_angle = value.toReal();
        static_cast<ChevronButton*>(m_button)->setAngle(m_angle);
    });
    retranslate();
}

void InspectorSectionHeader::setExpanded(bool expanded, bool animated)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    const qreal target = expanded ? openAngle : 0.0;
    if (animated) {
        m_spring->animateTo(target);
    } else {
        m_spring->stop();
        m_spring->setStartValue(target);
        m_spring->setEndValue(target);
        m_angle = target;
        static_cast<ChevronButton*>(m_button)->setAngle(m_angle);
    }
    retranslate();
    Q_EMIT expandedChanged(expanded, animated);
}

void InspectorSectionHeader::toggle()
{
    setExpanded(!m_expanded, !ReducedMotion::isOn());
}

void InspectorSectionHeader::reveal(QWidget* content, bool expanded, bool animated)
{
    if (!expanded) {
        content->hide();
        return;
    }
    if (!animated || ReducedMotion::isOn() || content->isVisible()) {
        content->show();
        return;
    }
    auto* effect = new QGraphicsOpacityEffect(content);
    effect->setOpacity(0.0);
    content->setGraphicsEffect(effect);
    content->show();
    auto* fade = new QVariantAnimation(content);
    fade->setDuration(SpringAnimation::settlingTime(springResponse, springDampingFraction));
    fade->setEasingCurve(QEasingCurve::OutCubic);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    const QPointer<QGraphicsOpacityEffect> guarded(effect);
    connect(fade, &QVariantAnimation::valueChanged, content, [guarded](const QVariant& value) {
        if (guarded)
            guarded->setOpacity(value.toReal());
    });
    // The effect goes once the content is fully there: an opacity effect draws its widget through
    // an offscreen buffer, which is not worth keeping.
    connect(fade, &QVariantAnimation::finished, content, [content, guarded] {
        if (guarded && content->graphicsEffect() == guarded)
            content->setGraphicsEffect(nullptr);
    });
    ReducedMotion::start(fade, QAbstractAnimation::DeleteWhenStopped);
}

void InspectorSectionHeader::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void InspectorSectionHeader::mouseReleaseEvent(QMouseEvent* event)
{
    const bool clicked =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (clicked)
        toggle();
}

void InspectorSectionHeader::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void InspectorSectionHeader::retranslate()
{
    setToolTip(m_expanded ? tr("Collapse %1").arg(m_title) : tr("Expand %1").arg(m_title));
    m_button->setToolTip(toolTip());
    m_button->setAccessibleDescription(m_expanded ? tr("Expanded") : tr("Collapsed"));
}
