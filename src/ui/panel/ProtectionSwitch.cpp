/*
 * Draws a check box as a sliding switch. The checked state lives in QCheckBox; m_position is only
 * the picture of it, moved by the spring and read by paintEvent for both the knob's place and the
 * track's colour. Changes from code arrive in checkStateSet and changes by the user in
 * nextCheckState, and both send the spring to 0 or 1.
 */
#include "ui/panel/ProtectionSwitch.h"

#include "ui/shared/SpringAnimation.h"
#include "ui/theme/SystemColors.h"

#include <QPainter>

#include <algorithm>

ProtectionSwitch::ProtectionSwitch(QWidget* parent) : QCheckBox(parent), m_spring(new SpringAnimation(this))
{
    setText(tr("Protection"));
    setAccessibleName(text());
    setCursor(Qt::PointingHandCursor);
    connect(m_spring, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_position = value.toDouble();
        update();
    });
}

QSize ProtectionSwitch::sizeHint() const
{
    // 32 + 6 by 18 + 6, so 38 by 24 with the ring's margin.
    return {trackWidth + 2 * focusRingMargin, trackHeight + 2 * focusRingMargin};
}

QSize ProtectionSwitch::minimumSizeHint() const
{
    return sizeHint();
}

// The whole widget takes clicks, since the label and indicator areas a check box would test are
// not what is drawn here.
bool ProtectionSwitch::hitButton(const QPoint& position) const
{
    return rect().contains(position);
}

void ProtectionSwitch::checkStateSet()
{
    QCheckBox::checkStateSet();
    // Set from the engine's state: the knob jumps there when the panel is being built, and slides
    // when it changes while the panel shows.
    const double target = isChecked() ? 1.0 : 0.0;
    // Stopping the spring first keeps a slide still under way from overwriting the position set
    // below.
    if (!isVisible()) {
        m_spring->stop();
        m_spring->setStartValue(target);
        m_spring->setEndValue(target);
        m_position = target;
        update();
        return;
    }
    m_spring->animateTo(target);
}

// Qt holds back checkStateSet while it handles a click, so the slide has to start here too. The
// base call flips the state and must come before isChecked() is read.
void ProtectionSwitch::nextCheckState()
{
    QCheckBox::nextCheckState();
    m_spring->animateTo(isChecked() ? 1.0 : 0.0);
}

void ProtectionSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(0, 0, trackWidth, trackHeight)
                             .translated((width() - trackWidth) / 2.0, (height() - trackHeight) / 2.0);
    // A spring can swing past its target; the clamp keeps the knob inside the track and the colour
    // parts within range.
    const double position = std::clamp(m_position, 0.0, 1.0);

    QColor off = SystemColors::quaternary(palette());
    off.setAlphaF(std::min(1.0f, off.alphaF() * 1.8f));
    const QColor on = palette().color(QPalette::Highlight);
    // Each channel is mixed in proportion to the knob's way, opacity included: from 0.2 off to 1.0
    // on, the halfway opacity is 0.6.
    QColor fill;
    fill.setRgbF(off.redF() + (on.redF() - off.redF()) * position,
                 off.greenF() + (on.greenF() - off.greenF()) * position,
                 off.blueF() + (on.blueF() - off.blueF()) * position,
                 off.alphaF() + (on.alphaF() - off.alphaF()) * position);
    if (!isEnabled())
        fill.setAlphaF(fill.alphaF() * 0.4f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(track, trackHeight / 2.0, trackHeight / 2.0);

    const qreal inset = 2.0;
    const qreal knob = trackHeight - 2 * inset;
    // The knob is 18 - 4 = 14 wide and travels 32 - 4 - 14 = 14, so x runs from 2 to 16 past the
    // track's left edge.
    const qreal x = track.left() + inset + (trackWidth - 2 * inset - knob) * position;
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    painter.drawEllipse(QRectF(x, track.top() + inset, knob, knob));

    // As every other control: a ring once the keyboard has moved the focus in this window, not when
    // a click or the window's opening put it here.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        QColor ring = palette().color(QPalette::Highlight);
        ring.setAlphaF(0.5f);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ring, 2.0));
        // The ring's line is centred 1.5 outside the track and 2 wide, so it reaches 2.5 out and
        // fits the margin of 3. Adding the same 1.5 to the radius keeps its ends parallel to the
        // track's.
        painter.drawRoundedRect(track.adjusted(-1.5, -1.5, 1.5, 1.5), trackHeight / 2.0 + 1.5,
                                trackHeight / 2.0 + 1.5);
    }
}
