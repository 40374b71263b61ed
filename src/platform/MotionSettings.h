#pragma once

// Whether the desktop asks applications to keep motion down (its "reduce motion" or "animations
// off" setting).

#include <QObject>

#include <optional>

class MotionSettings : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // True when the desktop asks for reduced motion, false when it says animations are on, nothing
    // while it has not said (no desktop service answered, or none publishes the setting).
    virtual std::optional<bool> reducesMotion() const = 0;

Q_SIGNALS:
    void reducesMotionChanged();
};
