#pragma once

// How a view enters or leaves: drawn at a scale about its centre, moved by an offset and faded,
// on the windows' spring. At progress 1 the view is drawn as it is; at 0 as `Away` describes. The
// effect is removed once a view has arrived (an effect draws through an offscreen buffer, not worth
// keeping). With reduced motion (ui/theme/ReducedMotion) the view arrives or leaves at once.

#include "ui/shared/SpringAnimation.h"

#include <QGraphicsEffect>
#include <QPointF>

#include <functional>

class TransitionEffect : public QGraphicsEffect
{
    Q_OBJECT

public:
    // Where the view is while it is away.
    struct Away
    {
        qreal opacity = 0.0;
        qreal scale = 1.0;
        QPointF offset;
    };

    TransitionEffect(Away away, QObject* parent = nullptr);

    qreal progress() const { return m_progress; }
    void setProgress(qreal progress);

    // Brings `widget` in from `away`.
    static void enter(QWidget* widget, Away away, double response = SpringAnimation::defaultResponse);
    // Takes `widget` out to `away`, then calls `gone` (which hides or deletes it), unless another
    // transition of the widget has begun meanwhile.
    static void leave(QWidget* widget, Away away, std::function<void()> gone,
                      double response = SpringAnimation::defaultResponse);

protected:
    void draw(QPainter* painter) override;
    QRectF boundingRectFor(const QRectF& rect) const override;

private:
    static void run(QWidget* widget, Away away, bool in, std::function<void()> done, double response);

    Away m_away;
    qreal m_progress = 1.0;
};
