/*
 * Restyles an existing button from outside by filtering its events: the paint event is replaced
 * with drawing of its own, and pointer events set the hover state. Hover and press each have an
 * animation that moves a value between 0 and 1 and asks the button to repaint; the circle's
 * opacity, the scale and the symbol's colour are all worked out from those two values. Hover comes
 * from the pointer's position on the circle, while press follows the button's own signals.
 */
#include "ui/panel/IconButton.h"

#include "ui/symbols/Symbols.h"
#include "ui/theme/ReducedMotion.h"
#include "ui/theme/SystemColors.h"

#include <QAbstractButton>
#include <QEnterEvent>
#include <QEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>

namespace {

QVariantAnimation* easeOut(QObject* parent, int milliseconds)
{
    auto* animation = new QVariantAnimation(parent);
    animation->setDuration(milliseconds);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    return animation;
}

// Starts from the value as it stands, so a change of direction midway does not jump: a hover that
// had reached 0.4 fades back from 0.4, not from 1.
void animate(QVariantAnimation* animation, double from, double to)
{
    animation->stop();
    animation->setStartValue(from);
    animation->setEndValue(to);
    ReducedMotion::start(animation);
}

QColor mix(const QColor& a, const QColor& b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

} // namespace

IconButton* IconButton::attach(QAbstractButton* button, const QString& symbol)
{
    return new IconButton(button, symbol);
}

IconButton::IconButton(QAbstractButton* button, const QString& symbol)
    : QObject(button), m_button(button), m_symbol(symbol), m_hoverAnimation(easeOut(this, hoverMilliseconds)),
      m_pressAnimation(easeOut(this, pressMilliseconds))
{
    button->setFixedSize(side, side);
    // Without this attribute Qt sends no hover events, and the filter could not follow the pointer
    // across the edge of the circle.
    button->setAttribute(Qt::WA_Hover);
    button->installEventFilter(this);
    connect(m_hoverAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_hover = value.toDouble();
        m_button->update();
    });
    connect(m_pressAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_press = value.toDouble();
        m_button->update();
    });
    // Following the signals rather than mouse events makes a press from the keyboard animate too.
    connect(button, &QAbstractButton::pressed, this, [this] { animate(m_pressAnimation, m_press, 1.0); });
    connect(button, &QAbstractButton::released, this, [this] { animate(m_pressAnimation, m_press, 0.0); });
}

bool IconButton::isPressed() const
{
    return m_button->isDown();
}

// With the hover at 1, a press at 0 gives 0.08, at 0.5 gives 0.04 + 0.08 = 0.12, and at 1 gives
// 0.16. A full press gives 0.16 whatever the hover.
qreal IconButton::circleOpacity() const
{
    // Hovered and not pressed: the faint circle; pressed: the deeper one.
    return hoverOpacity * m_hover * (1.0 - m_press) + pressOpacity * m_press;
}

qreal IconButton::scale() const
{
    return 1.0 - (1.0 - pressedScale) * m_press;
}

bool IconButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_button)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        paint();
        // Returning true keeps the event from the button, whose own painting would otherwise draw
        // over this.
        return true;
    case QEvent::Enter: {
        // An enter without a position (from a screen reader, say) counts as on the circle.
        const auto* enter = dynamic_cast<QEnterEvent*>(event);
        setHovered(!enter || onCircle(enter->position()));
        break;
    }
    case QEvent::HoverEnter:
    // Moves matter as well as entering, since the pointer can cross the circle's edge without
    // leaving the square.
    case QEvent::HoverMove:
        setHovered(onCircle(static_cast<QHoverEvent*>(event)->position()));
        break;
    case QEvent::Leave:
    case QEvent::HoverLeave:
        setHovered(false);
        break;
    case QEvent::MouseButtonPress:
    // The second press of a quick pair arrives as a double click, so it needs the same check.
    case QEvent::MouseButtonDblClick:
        // The circle is the control: a press in a corner of its square misses it.
        if (!onCircle(static_cast<QMouseEvent*>(event)->position())) {
            // An ignored mouse event goes on to the parent widget, while returning true keeps the
            // button from seeing it.
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

bool IconButton::onCircle(const QPointF& position) const
{
    // Compares squared distances, which needs no root. In a 30 by 30 button the radius is 15: the
    // corner (0, 0) gives 450 against 225 and misses, while (15, 1) gives 196 and hits.
    const QRectF square(m_button->rect());
    const qreal radius = square.width() / 2.0;
    const QPointF offset = position - square.center();
    return offset.x() * offset.x() + offset.y() * offset.y() <= radius * radius;
}

void IconButton::setHovered(bool hovered)
{
    // Hover moves come in a stream; without this check each would restart the animation.
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    animate(m_hoverAnimation, m_hover, hovered ? 1.0 : 0.0);
}

void IconButton::paint()
{
    QPainter painter(m_button);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_button->isEnabled())
        painter.setOpacity(disabledOpacity);
    const QPalette& palette = m_button->palette();
    const QPointF centre = QRectF(m_button->rect()).center();
    // Scales about the centre; without the two translations the control would shrink towards its
    // top left corner.
    painter.translate(centre);
    painter.scale(scale(), scale());
    painter.translate(-centre);

    QColor circle = palette.color(QPalette::WindowText);
    circle.setAlphaF(float(circleOpacity()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(circle);
    painter.drawEllipse(QRectF(m_button->rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    // The larger of the two, so a keyboard press with no pointer over the button still lights the
    // symbol.
    const qreal lit = std::max(m_hover, m_press);
    const QColor ink = mix(SystemColors::secondary(palette), palette.color(QPalette::WindowText), lit);
    const QPixmap symbol = Symbols::pixmap(m_symbol, QSize(symbolPointSize, symbolPointSize), ink,
                                           m_button->devicePixelRatioF());
    painter.drawPixmap(QRectF(centre.x() - symbolPointSize / 2.0, centre.y() - symbolPointSize / 2.0,
                              symbolPointSize, symbolPointSize),
                       symbol, QRectF(symbol.rect()));

    if (m_button->hasFocus()) {
        QColor ring = palette.color(QPalette::Highlight);
        ring.setAlphaF(0.6f);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ring, 1.5));
        // The inset leaves room for the pen: half of 1.5 reaches 0.75 outwards from an inset of 1,
        // so at full scale the ring stays 0.25 inside the edge.
        painter.drawEllipse(QRectF(m_button->rect()).adjusted(1, 1, -1, -1));
    }
}
