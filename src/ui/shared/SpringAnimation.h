#pragma once

// The windows' one animation: a damped spring. The panel and the Journal animate their state
// changes with a response of 0.5 s and a damping fraction of 0.85; the copy button's icon with a
// response of 0.25 s. The spring's motion is the easing; the animation lasts until the spring has
// come within 1% of its target (about 0.43 s for the panel's spring) and then ends exactly on it.
// With reduced motion (ui/theme/ReducedMotion) every run lands on its target at once.

#include <QVariantAnimation>

class QWidget;

class SpringAnimation : public QVariantAnimation
{
    Q_OBJECT

public:
    static constexpr double defaultResponse = 0.5;
    static constexpr double defaultDampingFraction = 0.85;

    // `response`: the period of the undamped spring, in seconds. `dampingFraction`: 1 is critically
    // damped (no overshoot); below 1 the spring overshoots a little and settles.
    explicit SpringAnimation(QObject* parent = nullptr, double response = defaultResponse,
                             double dampingFraction = defaultDampingFraction);

    double response() const { return m_response; }
    double dampingFraction() const { return m_dampingFraction; }

    // Runs from the value shown now (where a running animation has got to, else the end value of
    // the last run, else `target`) to `target`. Interrupting a run continues from where it was.
    void animateTo(const QVariant& target);

    // How far the spring has come at `progress` (0…1 of the duration): 0 at the start, exactly 1 at
    // the end, slightly above 1 on the way when it is under-damped.
    static double position(double progress, double response, double dampingFraction);
    // How long a spring takes to settle within 1% of its target, in milliseconds.
    static int settlingTime(double response, double dampingFraction);

    // Fades `widget` in on a spring of its own, or out and then deletes it: how rows of a list come
    // and go.
    enum class Fade { in, outAndDelete };
    static void fade(QWidget* widget, Fade fade, double response = defaultResponse);

protected:
    QVariant interpolated(const QVariant& from, const QVariant& to, qreal progress) const override;

private:
    double m_response;
    double m_dampingFraction;
};
