#include "ui/preview/CapsuleLabel.h"

#include "ui/shared/SpringAnimation.h"
#include "ui/symbols/Symbols.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int iconSize = 16;
constexpr int iconSpacing = 6;
// How far the capsule travels from its edge as it comes in.
constexpr int slideDistance = 24;
// The capsule's fill lets a little of the image through, like a frosted panel.
constexpr int fillAlpha = 238;

} // namespace

CapsuleLabel::CapsuleLabel(Edge edge, int margin, double response, QWidget* parent)
    : QWidget(parent), m_edge(edge), m_margin(margin), m_icon(new QLabel(this)), m_label(new QLabel(this)),
      m_opacity(new QGraphicsOpacityEffect(this)), m_spring(new SpringAnimation(this, response))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The symbol only decorates the text.
    m_icon->setAccessibleName(QString());
    m_icon->setFixedSize(iconSize, iconSize);
    m_label->setTextFormat(Qt::PlainText);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(iconSpacing);
    row->addWidget(m_icon);
    row->addWidget(m_label);
    setPadding(12, 6);

    m_opacity->setOpacity(0.0);
    setGraphicsEffect(m_opacity);
    m_spring->setStartValue(0.0);
    m_spring->setEndValue(0.0);
    connect(m_spring, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        m_opacity->setOpacity(std::clamp(m_progress, 0.0, 1.0));
        place();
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
    m_label->setText(text);
    setAccessibleName(text);
    adjustSize();
    place();
}

QString CapsuleLabel::text() const
{
    return m_label->text();
}

void CapsuleLabel::setSymbol(const QString& symbolName)
{
    m_symbol = symbolName;
    updateColors();
}

void CapsuleLabel::setForeground(const QColor& color)
{
    m_foreground = color;
    updateColors();
}

void CapsuleLabel::setSymbolColor(const QColor& color)
{
    m_symbolColor = color;
    updateColors();
}

void CapsuleLabel::setTextFont(const QFont& font)
{
    m_label->setFont(font);
    adjustSize();
    place();
}

void CapsuleLabel::setPadding(int horizontal, int vertical)
{
    layout()->setContentsMargins(horizontal, vertical, horizontal, vertical);
    adjustSize();
    place();
}

void CapsuleLabel::setShownAnimated(bool shown)
{
    if (shown == m_wanted)
        return;
    m_wanted = shown;
    if (!parentWidget()->isVisible()) {
        m_spring->stop();
        m_progress = shown ? 1.0 : 0.0;
        m_opacity->setOpacity(m_progress);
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
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = bounds.height() / 2.0;
    QColor fill = palette().color(QPalette::Window);
    fill.setAlpha(fillAlpha);
    QColor border = palette().color(QPalette::WindowText);
    border.setAlphaF(0.12);
    painter.setPen(QPen(border, 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(bounds, radius, radius);
}

bool CapsuleLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        place();
    return QWidget::eventFilter(watched, event);
}

void CapsuleLabel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        updateColors();
}

void CapsuleLabel::place()
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    const QSize size = sizeHint().boundedTo(parent->size() - QSize(2 * m_margin, 0));
    resize(size);
    const int x = (parent->width() - size.width()) / 2;
    const int slide = int((1.0 - m_progress) * slideDistance);
    const int y =
        m_edge == Edge::top ? m_margin - slide : parent->height() - m_margin - size.height() + slide;
    move(x, y);
}

void CapsuleLabel::updateColors()
{
    const QColor color = m_foreground.isValid() ? m_foreground : palette().color(QPalette::WindowText);
    QPalette labelPalette = m_label->palette();
    labelPalette.setColor(QPalette::WindowText, color);
    m_label->setPalette(labelPalette);
    const QColor symbolColor = m_symbolColor.isValid() ? m_symbolColor : color;
    // Drawn for a 2x screen at least, so that it stays sharp there and in pictures taken at 2x.
    m_icon->setPixmap(m_symbol.isEmpty() ? QPixmap()
                                         : Symbols::pixmap(m_symbol, QSize(iconSize, iconSize), symbolColor,
                                                           std::max(devicePixelRatioF(), 2.0)));
    m_icon->setVisible(!m_symbol.isEmpty());
}
