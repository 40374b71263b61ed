#include "ui/journal/DropOverlay.h"

#include "ui/symbols/Symbols.h"
#include "ui/theme/SystemColors.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr qreal accentTintOpacity = 0.06;
constexpr qreal dashOn = 8.0;
constexpr qreal dashOff = 6.0;
// Title-3 and callout against body text.
constexpr qreal titleFontScale = 15.0 / 13.0;
constexpr qreal calloutFontScale = 12.0 / 13.0;

} // namespace

DropOverlay::DropOverlay(QWidget* parent)
    : QWidget(parent), m_symbol(new QLabel(this)),
      m_title(new QLabel(tr("Drop images to redact them"), this)),
      m_message(new QLabel(tr("Your original files stay untouched."), this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(margin, margin, margin, margin);
    stack->setSpacing(spacing);
    stack->addStretch();
    // The texts say what the picture shows.
    m_symbol->setAccessibleName(QString());
    m_symbol->setFixedSize(symbolSize + 6, symbolSize + 6);
    m_symbol->setAlignment(Qt::AlignCenter);
    stack->addWidget(m_symbol, 0, Qt::AlignHCenter);
    QFont title = font();
    title.setPointSizeF(title.pointSizeF() * titleFontScale);
    title.setWeight(QFont::DemiBold);
    m_title->setFont(title);
    m_title->setAlignment(Qt::AlignCenter);
    stack->addWidget(m_title, 0, Qt::AlignHCenter);
    QFont callout = font();
    callout.setPointSizeF(callout.pointSizeF() * calloutFontScale);
    m_message->setFont(callout);
    m_message->setAlignment(Qt::AlignCenter);
    stack->addWidget(m_message, 0, Qt::AlignHCenter);
    stack->addStretch();
    updateLook();
}

void DropOverlay::updateLook()
{
    const QColor accent = palette().color(QPalette::Highlight);
    m_symbol->setPixmap(Symbols::pixmap(QStringLiteral("square.and.arrow.down"),
                                        QSize(symbolSize, symbolSize), accent, devicePixelRatioF()));
    QPalette secondary = m_message->palette();
    secondary.setColor(QPalette::WindowText, SystemColors::secondary(palette()));
    m_message->setPalette(secondary);
}

void DropOverlay::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        updateLook();
    QWidget::changeEvent(event);
}

void DropOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Stroked inside the edge: the shape is inset by half the line.
    const QRectF panel = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    const QRectF stroke =
        panel.adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2);
    const QColor accent = palette().color(QPalette::Highlight);
    QColor material = palette().color(QPalette::Window);
    material.setAlphaF(0.94f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(material);
    painter.drawRoundedRect(panel, cornerRadius, cornerRadius);
    QColor tint = accent;
    tint.setAlphaF(float(accentTintOpacity));
    painter.setBrush(tint);
    painter.drawRoundedRect(panel, cornerRadius, cornerRadius);
    QPen dashed(accent, borderWidth);
    // Dash lengths are in units of the pen's width.
    dashed.setDashPattern({dashOn / borderWidth, dashOff / borderWidth});
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(stroke, cornerRadius - borderWidth / 2, cornerRadius - borderWidth / 2);
}
