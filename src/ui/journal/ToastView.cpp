#include "ui/journal/ToastView.h"

#include "ui/symbols/Symbols.h"
#include "ui/theme/SystemColors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QVariantAnimation>

namespace {

constexpr qreal borderWidth = 0.5;
// The callout font against body text.
constexpr qreal calloutFontScale = 12.0 / 13.0;
constexpr int spinnerPeriodMilliseconds = 900;

// The text as it fits in two lines of `width`: the lines broken where the layout breaks them, the
// second ending in an ellipsis when there is more.
QString twoLines(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    while (lines.size() < 2) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (lines.size() == 1 && line.textStart() + line.textLength() < text.size()) {
            // The last line shown takes the rest, cut to the width.
            const QFontMetrics metrics(font);
            lines.append(metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// The small indeterminate indicator of work under way: an arc going round.
class ToastSpinner : public QWidget
{
public:
    explicit ToastSpinner(QWidget* parent) : QWidget(parent), m_turn(new QVariantAnimation(this))
    {
        setFixedSize(ToastView::iconSize, ToastView::iconSize);
        m_turn->setStartValue(0.0);
        m_turn->setEndValue(360.0);
        m_turn->setDuration(spinnerPeriodMilliseconds);
        m_turn->setLoopCount(-1);
        connect(m_turn, &QVariantAnimation::valueChanged, this, [this] { update(); });
    }

protected:
    void showEvent(QShowEvent*) override { m_turn->start(); }
    void hideEvent(QHideEvent*) override { m_turn->stop(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal angle = m_turn->currentValue().toReal();
        QPen track(SystemColors::quaternary(palette()), 2.0);
        painter.setPen(track);
        const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
        painter.drawEllipse(box);
        QPen arc(SystemColors::secondary(palette()), 2.0, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(arc);
        painter.drawArc(box, int(-angle * 16), 100 * 16);
    }

private:
    QVariantAnimation* m_turn;
};

ToastView::ToastView(const Toast& toast, QWidget* parent) : QWidget(parent), m_toast(toast)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(toast.message);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    row->setSpacing(spacing);
    if (toast.tone == Toast::Tone::progress) {
        m_spinner = new ToastSpinner(this);
        row->addWidget(m_spinner, 0, Qt::AlignVCenter);
    } else {
        m_icon = new QLabel(this);
        m_icon->setFixedSize(iconSize, iconSize);
        // The message says it all; the icon only repeats its tone.
        m_icon->setAccessibleName(QString());
        row->addWidget(m_icon, 0, Qt::AlignVCenter);
    }
    m_message = new QLabel(this);
    m_message->setTextFormat(Qt::PlainText);
    QFont callout = font();
    callout.setPointSizeF(callout.pointSizeF() * calloutFontScale);
    m_message->setFont(callout);
    row->addWidget(m_message, 1, Qt::AlignVCenter);
    updateLook();
}

QString ToastView::shownText() const
{
    return m_message->text();
}

QString ToastView::symbolName(Toast::Tone tone)
{
    switch (tone) {
    case Toast::Tone::progress:
        return {};
    case Toast::Tone::success:
        return QStringLiteral("checkmark.shield.fill");
    case Toast::Tone::clean:
        return QStringLiteral("checkmark.circle.fill");
    case Toast::Tone::warning:
        return QStringLiteral("exclamationmark.triangle.fill");
    }
    return {};
}

QColor ToastView::toneColor(Toast::Tone tone, const QPalette& palette)
{
    switch (tone) {
    case Toast::Tone::progress:
        return palette.color(QPalette::WindowText);
    case Toast::Tone::success:
    case Toast::Tone::clean:
        return SystemColors::green(palette);
    case Toast::Tone::warning:
        return SystemColors::orange(palette);
    }
    return palette.color(QPalette::WindowText);
}

void ToastView::updateLook()
{
    if (m_icon) {
        m_icon->setPixmap(Symbols::pixmap(symbolName(m_toast.tone), QSize(iconSize, iconSize),
                                          toneColor(m_toast.tone, palette()), devicePixelRatioF()));
    }
    const QString text = twoLines(m_toast.message, m_message->font(), maximumMessageWidth);
    m_message->setText(text);
    m_message->setFixedWidth(
        std::min(maximumMessageWidth, QFontMetrics(m_message->font()).size(0, text).width() + 1));
    adjustSize();
}

void ToastView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        updateLook();
    QWidget::changeEvent(event);
}

void ToastView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule =
        QRectF(rect()).adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2);
    const qreal radius = std::min(capsule.height() / 2, 22.0);
    QColor material = palette().color(QPalette::Base);
    material.setAlphaF(0.96f);
    painter.setPen(QPen(SystemColors::quaternary(palette()), borderWidth));
    painter.setBrush(material);
    painter.drawRoundedRect(capsule, radius, radius);
}
