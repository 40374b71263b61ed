#pragma once

// The status header's switch: a small on/off switch whose label is not drawn but stays its
// accessible name, so a screen reader announces a check box named "Protection". On means
// protection runs. The knob slides with the panel's spring.

#include <QCheckBox>

class SpringAnimation;

class ProtectionSwitch : public QCheckBox
{
    Q_OBJECT

public:
    static constexpr int trackWidth = 32;
    static constexpr int trackHeight = 18;
    // The room around the track where the focus ring is drawn: the ring follows the track's round
    // ends, which it could not if the widget's edge cut it off.
    static constexpr int focusRingMargin = 3;

    explicit ProtectionSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
    void checkStateSet() override;
    void nextCheckState() override;

private:
    SpringAnimation* m_spring;
    // 0 with the knob on the left (off), 1 on the right (on).
    double m_position = 0.0;
};
