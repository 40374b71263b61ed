/*
 * Paints check boxes and radio buttons itself, gives push buttons with text more width, and leaves
 * all other drawing and measuring to Fusion. drawPrimitive picks the painting method; both methods
 * let startIndicator set the painter's opacity, pen and brush and return the shape's bounds, then
 * draw the shape, its mark and last the focus ring. Colours are worked out from the option's
 * palette at each paint and nothing is kept between calls, so a new palette shows at the next
 * repaint.
 */
#include "ui/theme/ThemeStyle.h"

#include "ui/theme/SystemColors.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace {

constexpr qreal checkBoxRadius = 3.5;
// Multiplied into the opacity the painter already has, so edge, filling and mark fade together.
constexpr qreal disabledOpacity = 0.45;
// Fusion adds 5 on each side, of which its frame takes 2.
constexpr int fusionTextMargin = 3;

// Mixes channel by channel, with `amount` as the share of `top`: at 0.15, a channel of 0.0 over
// 1.0 gives 0.85. Alpha is not carried over; the result is opaque.
QColor blended(const QColor& top, const QColor& bottom, qreal amount)
{
    return QColor::fromRgbF(float(top.redF() * amount + bottom.redF() * (1 - amount)),
                            float(top.greenF() * amount + bottom.greenF() * (1 - amount)),
                            float(top.blueF() * amount + bottom.blueF() * (1 - amount)));
}

// A partly checked box (State_NoChange) counts as on, so it gets the accent filling and differs
// from a checked one only by its mark.
bool isOn(const QStyleOption& option)
{
    return option.state & (QStyle::State_On | QStyle::State_NoChange);
}

// The filling of an indicator: the field colour when off, the accent when on, both a little
// darker while pressed.
QColor fill(const QStyleOption& option)
{
    const QPalette& palette = option.palette;
    const QColor fill = isOn(option) ? palette.color(QPalette::Highlight) : palette.color(QPalette::Base);
    if (option.state & QStyle::State_Sunken)
        return blended(palette.color(QPalette::WindowText), fill, 0.15);
    return fill;
}

// darker(115) divides the colour's brightness by 1.15, so a value of 230 becomes about 200 and the
// edge stands out from the accent filling.
QPen edge(const QStyleOption& option)
{
    const QPalette& palette = option.palette;
    // A disabled indicator keeps the plain edge: the palette's disabled accent is close to the
    // window colour, and the indicator would lose its outline.
    if (isOn(option) && (option.state & QStyle::State_Enabled))
        return QPen(palette.color(QPalette::Highlight).darker(115), 1.0);
    return QPen(SystemColors::controlBorder(palette), 1.0);
}

// Both flags are needed: focus gained by a mouse click alone draws no ring.
bool showsFocus(const QStyleOption& option)
{
    return (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
}

QPen focusRing(const QStyleOption& option)
{
    QColor ring = option.palette.color(QPalette::Highlight);
    ring.setAlphaF(0.6f);
    return QPen(ring, 2.0);
}

// Sets the painter up for an indicator's shape (edge and fill, faded when disabled) and gives the
// shape's bounds, inset so that the edge and the focus ring around it stay inside the indicator.
QRectF startIndicator(const QStyleOption& option, QPainter& painter)
{
    // Callers must save the painter first and restore it afterwards, since the hint, opacity, pen
    // and brush set here stay on it.
    painter.setRenderHint(QPainter::Antialiasing);
    if (!(option.state & QStyle::State_Enabled))
        painter.setOpacity(painter.opacity() * disabledOpacity);
    painter.setPen(edge(option));
    painter.setBrush(fill(option));
    // A 16 by 16 indicator gives a shape from 1.5 to 14.5, 13 wide.
    return QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5);
}

} // namespace

// QProxyStyle takes ownership of the Fusion style created here.
ThemeStyle::ThemeStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ThemeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    // The two cases return early; falling through would let Fusion paint its own indicator over
    // ours.
    switch (element) {
    case PE_IndicatorCheckBox:
        drawCheckBox(*option, *painter);
        return;
    case PE_IndicatorRadioButton:
        drawRadioButton(*option, *painter);
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QSize ThemeStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                   const QWidget* widget) const
{
    if (type == CT_PushButton) {
        // The cast gives null for an option of another type, and such a call is measured
        // unchanged. So is a button without text, which keeps an icon-only button compact.
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (button && !button->text.isEmpty()) {
            // Only the difference is added, because Fusion still adds its own margin to the size
            // passed on: 2 * (8 - 3) = 10, so contents 60 wide go in as 70.
            const QSize widened = size + QSize(2 * (buttonTextMargin - fusionTextMargin), 0);
            return QProxyStyle::sizeFromContents(type, option, widened, widget);
        }
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

void ThemeStyle::drawCheckBox(const QStyleOption& option, QPainter& painter) const
{
    painter.save();
    const QRectF box = startIndicator(option, painter);
    painter.drawRoundedRect(box, checkBoxRadius, checkBoxRadius);

    const QColor mark = option.palette.color(QPalette::HighlightedText);
    // The stroke grows with the box: 13 wide gives about 1.86. Below 10.5 wide the minimum of 1.5
    // holds, so the mark stays visible.
    QPen markPen(mark, std::max(1.5, box.width() / 7.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(markPen);
    painter.setBrush(Qt::NoBrush);
    // Tested before State_On, so a partly checked box shows the dash even if both flags are set.
    if (option.state & State_NoChange) {
        const qreal y = box.center().y();
        painter.drawLine(QPointF(box.left() + box.width() * 0.28, y),
                         QPointF(box.right() - box.width() * 0.28, y));
    } else if (option.state & State_On) {
        // The tick's three points are shares of the box, so it scales with the indicator.
        QPainterPath check;
        check.moveTo(box.left() + box.width() * 0.25, box.top() + box.height() * 0.52);
        check.lineTo(box.left() + box.width() * 0.43, box.top() + box.height() * 0.70);
        check.lineTo(box.left() + box.width() * 0.76, box.top() + box.height() * 0.32);
        painter.drawPath(check);
    }
    if (showsFocus(option)) {
        painter.setPen(focusRing(option));
        painter.setBrush(Qt::NoBrush);
        // Growing by 1.5 undoes the inset of startIndicator, and the radius grows by the same
        // amount, to 5, to keep the corners parallel.
        painter.drawRoundedRect(box.adjusted(-1.5, -1.5, 1.5, 1.5), checkBoxRadius + 1.5,
                                checkBoxRadius + 1.5);
    }
    painter.restore();
}

void ThemeStyle::drawRadioButton(const QStyleOption& option, QPainter& painter) const
{
    painter.save();
    const QRectF circle = startIndicator(option, painter);
    painter.drawEllipse(circle);
    if (option.state & State_On) {
        // drawEllipse takes radii, hence the halving below: a circle 13 wide gets a dot about 4.9
        // across.
        const qreal dot = circle.width() * 0.38;
        // Without this the edge pen would still be set and would outline the dot.
        painter.setPen(Qt::NoPen);
        painter.setBrush(option.palette.color(QPalette::HighlightedText));
        painter.drawEllipse(circle.center(), dot / 2, dot / 2);
    }
    if (showsFocus(option)) {
        painter.setPen(focusRing(option));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle.adjusted(-1.5, -1.5, 1.5, 1.5));
    }
    painter.restore();
}
