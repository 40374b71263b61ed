#include "ui/shared/CopyButton.h"

#include "ui/shared/SpringAnimation.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/SystemColors.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr double iconSpringResponse = 0.25;
constexpr double iconSpringDamping = 0.85;
// The symbol that is going away shrinks to this size; the one that comes grows from it.
constexpr double hiddenScale = 0.6;

const QString copySymbol = u"doc.on.doc"_s;
const QString checkSymbol = u"checkmark.circle.fill"_s;

} // namespace

// Draws the two symbols on top of each other, each at the opacity and scale the spring has reached.
class CopyButtonIconEngine : public QIconEngine
{
public:
    explicit CopyButtonIconEngine(CopyButton* button) : m_button(button) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        if (!m_button)
            return;
        const double progress = m_button->m_checkProgress;
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const int side = std::min(rect.width(), rect.height());
        const QPointF centre = QRectF(rect).center();
        const auto draw = [&](const QString& name, const QColor& color, double opacity, double scale) {
            opacity = std::clamp(opacity, 0.0, 1.0);
            if (opacity <= 0.0 || scale <= 0.0)
                return;
            const QPixmap pixmap = Symbols::pixmap(name, QSize(side, side), color, ratio);
            const double drawn = side * scale;
            painter->save();
            painter->setOpacity(painter->opacity() * opacity);
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawPixmap(QRectF(centre.x() - drawn / 2, centre.y() - drawn / 2, drawn, drawn), pixmap,
                                QRectF(pixmap.rect()));
            painter->restore();
        };
        QColor copyColor = m_button->copySymbolColor();
        QColor checkColor = m_button->checkmarkColor();
        if (mode == QIcon::Disabled) {
            copyColor = m_button->palette().color(QPalette::Disabled, QPalette::ButtonText);
            checkColor.setAlphaF(checkColor.alphaF() * 0.5);
        }
        draw(copySymbol, copyColor, 1.0 - progress, 1.0 - (1.0 - hiddenScale) * progress);
        draw(checkSymbol, checkColor, progress, hiddenScale + (1.0 - hiddenScale) * progress);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QIconEngine* clone() const override { return new CopyButtonIconEngine(m_button); }

private:
    // The icon may be copied by the style beyond the button's life.
    QPointer<CopyButton> m_button;
};

CopyButton::CopyButton(const QString& title, const QString& help, bool prominent, bool expands,
                       std::function<void()> action, QWidget* parent)
    : ProminentButton(parent), m_action(std::move(action)),
      m_spring(new SpringAnimation(this, iconSpringResponse, iconSpringDamping))
{
    setIcon(QIcon(new CopyButtonIconEngine(this)));
    m_spring->setStartValue(0.0);
    m_spring->setEndValue(0.0);
    m_reset.setSingleShot(true);
    // A coarse timer may fire a little early; the checkmark stays at least its full time.
    m_reset.setTimerType(Qt::PreciseTimer);
    m_reset.setInterval(confirmationMilliseconds);
    connect(&m_reset, &QTimer::timeout, this, [this] { setCopied(false); });
    connect(this, &QPushButton::clicked, this, &CopyButton::copy);
    connect(m_spring, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_checkProgress = value.toDouble();
        update();
    });
    setTitle(title);
    setHelp(help);
    setProminent(prominent);
    setExpands(expands);
}

void CopyButton::setTitle(const QString& title)
{
    m_title = title;
    setAccessibleName(title);
    updateLabel();
}

void CopyButton::setHelp(const QString& help)
{
    setToolTip(help);
    setAccessibleDescription(help);
}

void CopyButton::setExpands(bool expands)
{
    m_expands = expands;
    // Not expanding: exactly as wide as title and icon. Expanding: the whole width offered, with the
    // label centred (the push button centres its label).
    setSizePolicy(expands ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateGeometry();
}

void CopyButton::setAction(std::function<void()> action)
{
    m_action = std::move(action);
}

void CopyButton::setIconOnly(bool iconOnly)
{
    m_iconOnly = iconOnly;
    updateLabel();
}

void CopyButton::setConfirmationDuration(int milliseconds)
{
    m_reset.setInterval(milliseconds);
}

void CopyButton::updateLabel()
{
    setText(m_iconOnly ? QString() : m_title);
    updateGeometry();
}

void CopyButton::copy()
{
    if (m_action)
        m_action();
    // Restarting the timer drops the reset the previous click had planned.
    m_reset.start();
    setCopied(true);
}

void CopyButton::setCopied(bool copied)
{
    if (m_copied == copied)
        return;
    m_copied = copied;
    m_spring->animateTo(copied ? 1.0 : 0.0);
    Q_EMIT copiedChanged(copied);
}

QColor CopyButton::copySymbolColor() const
{
    const QPalette drawn = drawingPalette();
    return drawn.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
}

QColor CopyButton::checkmarkColor() const
{
    if (isProminent())
        return drawingPalette().color(QPalette::Active, QPalette::ButtonText);
    return SystemColors::green(palette());
}
