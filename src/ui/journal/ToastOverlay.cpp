#include "ui/journal/ToastOverlay.h"

#include "ui/journal/ToastView.h"
#include "ui/shared/SpringAnimation.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QTimer>

namespace {

// Places a toast view at the bottom centre of `area`, `shown` (0…1) of the way in from below the
// edge, as opaque as it is far in.
void placeView(ToastView* view, const QRect& area, double shown)
{
    if (!view)
        return;
    view->adjustSize();
    const QSize size = view->sizeHint().boundedTo(area.size());
    const int restingTop = area.bottom() + 1 - ToastOverlay::bottomPadding - size.height();
    const int hiddenTop = area.bottom() + 1;
    const int top = int(std::lround(hiddenTop + (restingTop - hiddenTop) * shown));
    view->setGeometry(area.left() + (area.width() - size.width()) / 2, top, size.width(), size.height());
    if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(view->graphicsEffect()))
        effect->setOpacity(std::clamp(shown, 0.0, 1.0));
}

} // namespace

ToastOverlay::ToastOverlay(QWidget* parent)
    : QWidget(parent), m_arrival(new SpringAnimation(this)), m_departure(new SpringAnimation(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    connect(m_arrival, &QVariantAnimation::valueChanged, this, [this] { place(); });
    connect(m_departure, &QVariantAnimation::valueChanged, this, [this] { place(); });
    connect(m_departure, &QVariantAnimation::finished, this, [this] {
        if (m_leaving)
            m_leaving->deleteLater();
    });
}

void ToastOverlay::post(const Toast& toast)
{
    setToast(toast);
    if (toast.dismissesItself())
        dismissLater(toast);
}

void ToastOverlay::dismissLater(const Toast& toast)
{
    // Nothing cancels a dismissal: it clears only its own toast, so a newer one stays.
    QTimer::singleShot(m_dismissDelay, this, [this, toast] {
        if (m_toast && *m_toast == toast)
            setToast(std::nullopt);
    });
}

void ToastOverlay::setToast(const std::optional<Toast>& toast)
{
    if (m_toast == toast)
        return;
    m_toast = toast;
    // The toast showing leaves; one still leaving from before goes at once.
    if (m_leaving)
        delete m_leaving.data();
    m_leaving = m_view;
    m_view = nullptr;
    if (m_leaving) {
        m_departure->stop();
        m_departure->setStartValue(1.0);
        m_departure->setEndValue(1.0);
        m_departure->animateTo(0.0);
    }
    if (toast) {
        auto* view = new ToastView(*toast, this);
        view->setGraphicsEffect(new QGraphicsOpacityEffect(view));
        m_view = view;
        m_arrival->stop();
        m_arrival->setStartValue(0.0);
        m_arrival->setEndValue(0.0);
        m_arrival->animateTo(1.0);
        view->show();
        raise();
    }
    place();
    Q_EMIT toastChanged();
}

void ToastOverlay::place()
{
    placeView(m_view, rect(), m_arrival->currentValue().toDouble());
    placeView(m_leaving, rect(), m_departure->currentValue().toDouble());
}

bool ToastOverlay::event(QEvent* event)
{
    if (event->type() == QEvent::Resize)
        place();
    return QWidget::event(event);
}
