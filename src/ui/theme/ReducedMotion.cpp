#include "ui/theme/ReducedMotion.h"

#include "platform/DesktopMotionSettings.h"

#include <QApplication>
#include <QPointer>

namespace {

// "1" or "0" in KELVANE_REDUCE_MOTION; anything else leaves it to the desktop.
std::optional<bool> environmentOverride()
{
    const QByteArray value = qgetenv("KELVANE_REDUCE_MOTION");
    if (value == "1")
        return true;
    if (value == "0")
        return false;
    return std::nullopt;
}

} // namespace

ReducedMotion::ReducedMotion(QObject* parent) : QObject(parent), m_override(environmentOverride())
{
    // A test that decides through the environment never asks the desktop.
    if (!m_override)
        setDesktop(std::make_shared<DesktopMotionSettings>());
    update();
}

ReducedMotion& ReducedMotion::shared()
{
    static QPointer<ReducedMotion> instance;
    if (!instance)
        instance = new ReducedMotion(QCoreApplication::instance());
    return *instance;
}

bool ReducedMotion::isOn()
{
    return shared().reduces();
}

bool ReducedMotion::reduces() const
{
    return m_reduces;
}

void ReducedMotion::setDesktop(std::shared_ptr<MotionSettings> desktop)
{
    if (m_desktop)
        m_desktop->disconnect(this);
    m_desktop = std::move(desktop);
    if (m_desktop)
        connect(m_desktop.get(), &MotionSettings::reducesMotionChanged, this, &ReducedMotion::update);
    update();
}

void ReducedMotion::setOverride(std::optional<bool> reduces)
{
    m_override = reduces;
    update();
}

void ReducedMotion::update()
{
    bool reduces = false;
    if (m_override)
        reduces = *m_override;
    else if (const std::optional<bool> desktop = m_desktop ? m_desktop->reducesMotion() : std::nullopt)
        reduces = *desktop;
    else
        // Desktops that switch their effects off tell Qt so through its platform theme.
        reduces = qobject_cast<QApplication*>(QCoreApplication::instance()) &&
                  !QApplication::isEffectEnabled(Qt::UI_General);
    if (reduces == m_reduces)
        return;
    m_reduces = reduces;
    Q_EMIT changed(reduces);
}

void ReducedMotion::start(QAbstractAnimation* animation, QAbstractAnimation::DeletionPolicy policy)
{
    if (!isOn()) {
        animation->start(policy);
        return;
    }
    const int total = animation->totalDuration();
    if (total < 0) {
        animation->stop();
        if (policy == QAbstractAnimation::DeleteWhenStopped)
            animation->deleteLater();
        return;
    }
    // Reaching the end while running gives the end value and `finished`, as a run that played out.
    animation->start(policy);
    if (animation->state() == QAbstractAnimation::Running)
        animation->setCurrentTime(total);
}
