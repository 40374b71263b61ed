#pragma once

// The look of the tray panel's round icon controls (the Journal, Settings and More buttons): the
// button's symbol in the secondary colour that turns primary under the pointer, over a faint circle
// that deepens while pressed, the control shrinking a little as it is pressed, and drawn faded when
// disabled. It is attached to a button and paints it; the button keeps its own behaviour and its
// accessible name.

#include <QObject>
#include <QPointF>
#include <QString>

class QAbstractButton;
class QVariantAnimation;

class IconButton : public QObject
{
    Q_OBJECT

public:
    static constexpr int side = 30;
    static constexpr int symbolPointSize = 16;
    static constexpr qreal hoverOpacity = 0.08;
    static constexpr qreal pressOpacity = 0.16;
    static constexpr qreal pressedScale = 0.92;
    static constexpr qreal disabledOpacity = 0.4;
    static constexpr int hoverMilliseconds = 120;
    static constexpr int pressMilliseconds = 80;

    // Makes `button` a 30 x 30 round icon control showing `symbol`; the returned look belongs to
    // the button.
    static IconButton* attach(QAbstractButton* button, const QString& symbol);

    bool isHovered() const { return m_hovered; }
    bool isPressed() const;
    // The circle's opacity and the control's scale as drawn now.
    qreal circleOpacity() const;
    qreal scale() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IconButton(QAbstractButton* button, const QString& symbol);
    void paint();
    void setHovered(bool hovered);
    // Whether a point of the button lies on its circle, the only part that takes the pointer.
    bool onCircle(const QPointF& position) const;

    QAbstractButton* m_button;
    QString m_symbol;
    bool m_hovered = false;
    bool m_wasDown = false;
    // 0 to 1: how far the hover and the press have come.
    double m_hover = 0.0;
    double m_press = 0.0;
    QVariantAnimation* m_hoverAnimation;
    QVariantAnimation* m_pressAnimation;
};
