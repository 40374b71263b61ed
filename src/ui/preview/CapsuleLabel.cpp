#include "ui/preview/CapsuleLabel.h"

#include "ui/shared/SpringAnimation.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/SystemColors.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int iconSize = 16;
constexpr int iconSpacing = 6;
// How far the capsule travels from its edge as it comes in.
constexpr int slideDistance = 24;
// Text on the plate reads at least this well (the contrast asked of body text).
constexpr double minimumTextContrast = 4.5;
// The plate's edge, which sets it off from an image of its own colour.
constexpr float edgeAlpha = 0.22f;

} // namespace

CapsuleLabel::CapsuleLabel(Edge edge, int margin, double response, QWidget* parent)
    : QLabel(parent), m_edge(edge), m_margin(margin), m_textFont(font()),
      m_spring(new SpringAnimation(this, response))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    m_spring->setStartValue(0.0);
    m_spring->setEndValue(0.0);
    connect(m_spring, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        place();
        update();
    });
    connect(m_spring, &QVariantAnimation::finished, this, [this] {
        if (!m_wanted)
            hide();
    });
    parent->installEventFilter(this);
    hide();
}

void CapsuleLabel::setText(const QString& text)
{
    QLabel::setText(text);
    setAccessibleName(text);
    place();
}

void CapsuleLabel::setSymbol(const QString& symbolName)
{
    m_symbol = symbolName;
    place();
    update();
}

void CapsuleLabel::setForeground(const QColor& color)
{
    m_foreground = color;
    update();
}

void CapsuleLabel::setSymbolColor(const QColor& color)
{
    m_symbolColor = color;
    update();
}

void CapsuleLabel::setTextFont(const QFont& font)
{
    m_textFont = font;
    place();
}

void CapsuleLabel::setPadding(int horizontal, int vertical)
{
    m_horizontalPadding = horizontal;
    m_verticalPadding = vertical;
    place();
}

QSize CapsuleLabel::sizeHint() const
{
    const QFontMetrics metrics(m_textFont);
    const int iconWidth = m_symbol.isEmpty() ? 0 : iconSize + iconSpacing;
    const int height = std::max(metrics.height(), m_symbol.isEmpty() ? 0 : iconSize);
    // A pixel or two more than the advance: at fractional glyph positions the text can end just past
    // it, and would then be elided.
    return {2 * m_horizontalPadding + iconWidth + metrics.horizontalAdvance(text()) + 2,
            2 * m_verticalPadding + height};
}

void CapsuleLabel::setShownAnimated(bool shown)
{
    if (shown == m_wanted)
        return;
    m_wanted = shown;
    if (!parentWidget()->isVisible()) {
        m_spring->stop();
        m_progress = shown ? 1.0 : 0.0;
        setVisible(shown);
        place();
        return;
    }
    if (shown) {
        show();
        raise();
    }
    m_spring->animateTo(shown ? 1.0 : 0.0);
}

void CapsuleLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(std::clamp(m_progress, 0.0, 1.0));
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = bounds.height() / 2.0;
    QColor border = palette().color(QPalette::WindowText);
    border.setAlphaF(edgeAlpha);
    painter.setPen(QPen(border, 1.0));
    painter.setBrush(plateColor());
    painter.drawRoundedRect(bounds, radius, radius);

    const QColor color = textColor();
    QRect content =
        rect().adjusted(m_horizontalPadding, m_verticalPadding, -m_horizontalPadding, -m_verticalPadding);
    if (!m_symbol.isEmpty()) {
        const QRect iconRect(content.left(), content.center().y() - iconSize / 2 + 1, iconSize, iconSize);
        Symbols::icon(m_symbol, m_symbolColor.isValid() ? m_symbolColor : color).paint(&painter, iconRect);
        content.setLeft(iconRect.right() + 1 + iconSpacing);
    }
    painter.setFont(m_textFont);
    painter.setPen(color);
    const QString shown = QFontMetrics(m_textFont).elidedText(text(), Qt::ElideRight, content.width());
    painter.drawText(content, Qt::AlignVCenter | Qt::AlignLeft, shown);
}

QColor CapsuleLabel::plateColor() const
{
    QColor plate = palette().color(QPalette::Base);
    plate.setAlpha(255);
    return plate;
}

QColor CapsuleLabel::textColor() const
{
    const QColor plate = plateColor();
    QColor color = m_foreground.isValid() ? m_foreground : palette().color(QPalette::WindowText);
    color.setAlpha(255);
    // Toward black on a light plate, toward white on a dark one, in small steps, until it reads.
    const QColor far = plate.lightnessF() > 0.5f ? QColor(Qt::black) : QColor(Qt::white);
    for (int step = 0; step < 20 && SystemColors::contrastRatio(color, plate) < minimumTextContrast; ++step) {
        QColor toward = far;
        toward.setAlphaF(0.1f);
        color = SystemColors::composited(toward, color);
    }
    return color;
}

bool CapsuleLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        place();
    return QLabel::eventFilter(watched, event);
}

void CapsuleLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        place();
}

void CapsuleLabel::place()
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    const QSize size(std::min(sizeHint().width(), std::max(0, parent->width() - 2 * m_margin)),
                     sizeHint().height());
    const int x = (parent->width() - size.width()) / 2;
    const int slide = int((1.0 - m_progress) * slideDistance);
    const int y =
        m_edge == Edge::top ? m_margin - slide : parent->height() - m_margin - size.height() + slide;
    setGeometry(x, y, size.width(), size.height());
}
