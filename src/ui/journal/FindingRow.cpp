#include "ui/journal/FindingRow.h"

#include "ui/panel/PanelFonts.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/ReducedMotion.h"
#include "ui/theme/SystemColors.h"

#include <QCheckBox>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QVariantAnimation>

namespace {

// The badge's small print (caption2) against the row's callout.
constexpr qreal badgeFontScale = 0.78;

} // namespace

FindingRow::FindingRow(const Finding& finding, bool isOn, OnChange onChange, QWidget* parent)
    : QWidget(parent), m_finding(finding), m_isOn(isOn), m_onChange(std::move(onChange)),
      m_checkBox(new QCheckBox(this)), m_badgeOpacity(isOn ? 0.0 : 1.0),
      m_badgeFade(new QVariantAnimation(this))
{
    setFont(PanelFonts::callout(font()));
    setFixedHeight(rowHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(horizontalPadding, 0, horizontalPadding, 0);
    row->setSpacing(spacing);
    row->addWidget(m_checkBox, 0, Qt::AlignVCenter);
    row->addStretch(1);

    m_checkBox->setChecked(m_isOn);
    // The checkbox reports what the user asked for and goes straight back to the state it was
    // handed: the engine decides, and the owner passes the stored state down again. Toggled rather
    // than clicked, so that a screen reader's toggle action is heard too.
    connect(m_checkBox, &QCheckBox::toggled, this, [this](bool checked) {
        {
            const QSignalBlocker blocker(m_checkBox);
            m_checkBox->setChecked(m_isOn);
        }
        if (m_onChange)
            m_onChange(checked);
    });

    m_badgeFade->setDuration(badgeFadeMilliseconds);
    m_badgeFade->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_badgeFade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_badgeOpacity = value.toReal();
        update();
    });
    refresh();
}

void FindingRow::setFinding(const Finding& finding)
{
    if (finding == m_finding)
        return;
    m_finding = finding;
    refresh();
}

void FindingRow::setOn(bool isOn)
{
    if (isOn == m_isOn)
        return;
    m_isOn = isOn;
    {
        const QSignalBlocker blocker(m_checkBox);
        m_checkBox->setChecked(isOn);
    }
    m_badgeFade->stop();
    m_badgeFade->setStartValue(m_badgeOpacity);
    m_badgeFade->setEndValue(isOn ? 0.0 : 1.0);
    ReducedMotion::start(m_badgeFade);
    refresh();
}

void FindingRow::setHovered(bool hovered)
{
    if (hovered == m_isHovered)
        return;
    m_isHovered = hovered;
    update();
}

QString FindingRow::help(bool isOn)
{
    return isOn ? tr("Blacked out. Click to leave it visible.") : tr("Visible. Click to black it out.");
}

QString FindingRow::badgeText() const
{
    return tr("Visible");
}

void FindingRow::refresh()
{
    const QString text = help(m_isOn);
    setToolTip(text);
    m_checkBox->setToolTip(text);
    m_checkBox->setAccessibleName(m_finding.title);
    m_checkBox->setAccessibleDescription(text);
    update();
}

int FindingRow::textLeft() const
{
    return m_checkBox->geometry().right() + 1 + spacing + symbolWidth + spacing;
}

QSize FindingRow::sizeHint() const
{
    const QFontMetrics metrics(font());
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * badgeFontScale);
    const int badge = QFontMetrics(small).horizontalAdvance(badgeText());
    return {horizontalPadding * 2 + m_checkBox->sizeHint().width() + spacing * 2 + symbolWidth +
                metrics.horizontalAdvance(m_finding.title) + minimumGap + badge,
            rowHeight};
}

QSize FindingRow::minimumSizeHint() const
{
    return {horizontalPadding * 2 + m_checkBox->sizeHint().width() + spacing * 2 + symbolWidth + minimumGap,
            rowHeight};
}

void FindingRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_isHovered) {
        QColor hover = palette().color(QPalette::Highlight);
        hover.setAlphaF(float(hoverOpacity));
        painter.fillRect(rect(), hover);
    }
    const QColor secondary = SystemColors::secondary(palette());
    const int middle = height() / 2;

    const int symbolLeft = m_checkBox->geometry().right() + 1 + spacing;
    const QPixmap symbol = Symbols::pixmap(symbolName(m_finding.category), QSize(symbolWidth, symbolWidth),
                                           secondary, devicePixelRatioF());
    painter.drawPixmap(symbolLeft, middle - symbolWidth / 2, symbol);

    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * badgeFontScale);
    small.setWeight(QFont::Medium);
    const QString badge = badgeText();
    const int badgeWidth = QFontMetrics(small).horizontalAdvance(badge);
    const int right = width() - horizontalPadding;
    if (m_badgeOpacity > 0.0) {
        painter.save();
        painter.setOpacity(m_badgeOpacity);
        painter.setFont(small);
        painter.setPen(SystemColors::orange(palette()));
        painter.drawText(QRect(right - badgeWidth, 0, badgeWidth, height()),
                         Qt::AlignVCenter | Qt::AlignRight, badge);
        painter.restore();
    }

    const int left = textLeft();
    const QRect titleArea(left, 0, std::max(0, right - badgeWidth - minimumGap - left), height());
    painter.setPen(m_isOn ? palette().color(QPalette::WindowText) : secondary);
    painter.drawText(titleArea, Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(m_finding.title, Qt::ElideRight, titleArea.width()));
}

void FindingRow::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void FindingRow::mouseReleaseEvent(QMouseEvent* event)
{
    const bool clicked =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (clicked && m_onChange)
        m_onChange(!m_isOn);
}

void FindingRow::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    Q_EMIT hoverChanged(true);
}

void FindingRow::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    Q_EMIT hoverChanged(false);
}

void FindingRow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        refresh();
    else if (event->type() == QEvent::PaletteChange)
        update();
}
