#include "ui/shared/SpringAnimation.h"

#include "ui/theme/ReducedMotion.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The spring stops counting as moving once it is this close to its target.
constexpr double settledWithin = 0.01;

// Damping fractions at or above 1 move like the critically damped spring.
double clampedDamping(double dampingFraction)
{
    return std::clamp(dampingFraction, 0.05, 1.0);
}

// The step response of a spring released at 0 towards 1 at rest, `t` seconds in.
double stepResponse(double t, double response, double dampingFraction)
{
    const double omega = 2.0 * std::numbers::pi / std::max(response, 1e-3);
    const double zeta = clampedDamping(dampingFraction);
    if (zeta >= 1.0)
        return 1.0 - (1.0 + omega * t) * std::exp(-omega * t);
    const double damped = omega * std::sqrt(1.0 - zeta * zeta);
    const double envelope = std::exp(-zeta * omega * t);
    return 1.0 - envelope * (std::cos(damped * t) + zeta * omega / damped * std::sin(damped * t));
}

} // namespace

SpringAnimation::SpringAnimation(QObject* parent, double response, double dampingFraction)
    : QVariantAnimation(parent), m_response(response), m_dampingFraction(dampingFraction)
{
    setDuration(settlingTime(response, dampingFraction));
}

int SpringAnimation::settlingTime(double response, double dampingFraction)
{
    const double omega = 2.0 * std::numbers::pi / std::max(response, 1e-3);
    const double zeta = clampedDamping(dampingFraction);
    // Under-damped: the envelope e^(-ζωt) falls to 1%. Critically damped: (1 + ωt)e^(-ωt) does,
    // which takes ωt ≈ 6.64.
    const double seconds = zeta >= 1.0 ? 6.64 / omega : std::log(1.0 / settledWithin) / (zeta * omega);
    return std::max(1, static_cast<int>(std::lround(seconds * 1000.0)));
}

double SpringAnimation::position(double progress, double response, double dampingFraction)
{
    if (progress <= 0.0)
        return 0.0;
    if (progress >= 1.0)
        return 1.0;
    const double duration = settlingTime(response, dampingFraction) / 1000.0;
    // Scaled so the last frame lands on the target instead of jumping the last 1%.
    return stepResponse(progress * duration, response, dampingFraction) /
           stepResponse(duration, response, dampingFraction);
}

void SpringAnimation::animateTo(const QVariant& target)
{
    QVariant from = currentValue();
    if (state() != Running && endValue().isValid())
        from = endValue();
    if (!from.isValid())
        from = target;
    stop();
    setStartValue(from);
    setEndValue(target);
    ReducedMotion::start(this);
}

QVariant SpringAnimation::interpolated(const QVariant& from, const QVariant& to, qreal progress) const
{
    return QVariantAnimation::interpolated(from, to, position(progress, m_response, m_dampingFraction));
}

void SpringAnimation::fade(QWidget* widget, Fade fade, double response)
{
    const bool in = fade == Fade::in;
    auto* effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(in ? 0.0 : 1.0);
    widget->setGraphicsEffect(effect);
    auto* spring = new SpringAnimation(widget, response);
    QObject::connect(spring, &QVariantAnimation::valueChanged, effect, [effect](const QVariant& value) {
        effect->setOpacity(std::clamp(value.toDouble(), 0.0, 1.0));
    });
    QObject::connect(spring, &QAbstractAnimation::finished, widget, [widget, in] {
        if (in)
            widget->setGraphicsEffect(nullptr);
        else
            widget->deleteLater();
    });
    spring->setEndValue(in ? 0.0 : 1.0);
    spring->animateTo(in ? 1.0 : 0.0);
}
