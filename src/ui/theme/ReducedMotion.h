#pragma once

// The one place the windows learn whether to keep motion down. The desktop decides (the XDG
// portal's "enable-animations", KDE's instant animation speed; platform/DesktopMotionSettings);
// where it says nothing, Qt's effect flags do. The environment variable KELVANE_REDUCE_MOTION
// ("1" or "0") and `setOverride` put it in the hands of tests.
//
// With reduced motion every animation takes its end state at once: start animations through
// `ReducedMotion::start`, which does that, rather than QAbstractAnimation::start.

#include <QAbstractAnimation>
#include <QObject>

#include <memory>
#include <optional>

class MotionSettings;

class ReducedMotion : public QObject
{
    Q_OBJECT

public:
    // The application's one instance (created with the first question, owned by the application).
    static ReducedMotion& shared();
    // Whether motion is reduced now.
    static bool isOn();

    bool reduces() const;

    // Where the desktop's setting comes from; the session's desktop unless a test gives another.
    void setDesktop(std::shared_ptr<MotionSettings> desktop);
    // Decides for the desktop while set; nothing gives the decision back.
    void setOverride(std::optional<bool> reduces);

    // Starts `animation`; with reduced motion it jumps to its end at once (its last value and its
    // finished signal come before this returns). An endless animation (a pulse, a spinner) is not
    // started at all with reduced motion.
    static void start(QAbstractAnimation* animation,
                      QAbstractAnimation::DeletionPolicy policy = QAbstractAnimation::KeepWhenStopped);

Q_SIGNALS:
    void changed(bool reduces);

private:
    explicit ReducedMotion(QObject* parent);
    void update();

    std::shared_ptr<MotionSettings> m_desktop;
    std::optional<bool> m_override;
    bool m_reduces = false;
};
