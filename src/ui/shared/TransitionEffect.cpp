#include "ui/shared/TransitionEffect.h"

#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <algorithm>

TransitionEffect::TransitionEffect(Away away, QObject* parent) : QGraphicsEffect(parent), m_away(away) {}

void TransitionEffect::setProgress(qreal progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    update();
}

QRectF TransitionEffect::boundingRectFor(const QRectF& rect) const
{
    // Scaled down it stays inside; moved, it covers where it goes too.
    return rect.united(rect.translated(m_away.offset * (1.0 - m_progress)));
}

void TransitionEffect::draw(QPainter* painter)
{
    const qreal p = m_progress;
    // The spring passes its target a little on the way: opacity cannot.
    const qreal opacity = std::clamp(m_away.opacity + (1.0 - m_away.opacity) * p, 0.0, 1.0);
    if (opacity <= 0.0)
        return;
    const qreal scale = m_away.scale + (1.0 - m_away.scale) * p;
    const QPointF offset = m_away.offset * (1.0 - p);
    QPoint origin;
    const QPixmap pixmap =
        sourcePixmap(Qt::LogicalCoordinates, &origin, QGraphicsEffect::PadToEffectiveBoundingRect);
    const QRectF source = sourceBoundingRect(Qt::LogicalCoordinates);
    painter->save();
    painter->setOpacity(painter->opacity() * opacity);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->translate(source.center() + offset);
    painter->scale(scale, scale);
    painter->translate(-source.center());
    painter->drawPixmap(origin, pixmap);
    painter->restore();
}

void TransitionEffect::enter(QWidget* widget, Away away, double response)
{
    run(widget, away, true, {}, response);
}

void TransitionEffect::leave(QWidget* widget, Away away, std::function<void()> gone, double response)
{
    run(widget, away, false, std::move(gone), response);
}

void TransitionEffect::run(QWidget* widget, Away away, bool in, std::function<void()> done, double response)
{
    auto* effect = new TransitionEffect(away, widget);
    effect->setProgress(in ? 0.0 : 1.0);
    widget->setGraphicsEffect(effect);
    auto* spring = new SpringAnimation(widget, response);
    QObject::connect(spring, &QVariantAnimation::valueChanged, effect,
                     [effect](const QVariant& value) { effect->setProgress(value.toReal()); });
    const QPointer<TransitionEffect> guarded(effect);
    QObject::connect(spring, &QAbstractAnimation::finished, widget,
                     [widget, guarded, done = std::move(done)] {
                         // A later transition of the same widget has taken it over: its effect stays, and
                         // what this one would have done at its end is not done.
                         if (!guarded || widget->graphicsEffect() != guarded)
                             return;
                         widget->setGraphicsEffect(nullptr);
                         if (done)
                             done();
                     });
    QObject::connect(spring, &QAbstractAnimation::finished, spring, &QObject::deleteLater);
    spring->setEndValue(in ? 0.0 : 1.0);
    spring->animateTo(in ? 1.0 : 0.0);
}
