/*
 * Lays out a title above an elided detail, with a status pixmap at the end, and paints the leading
 * symbol and the warning background itself. A new state goes through setState, which remakes the
 * status pixmap at once and sends m_warning towards 1 or 0: the spring moves it while the row is
 * visible, and a hidden row jumps straight there. The status pixmap has its colour fixed when it
 * is made, so a palette change makes it again, while paintEvent picks its colours afresh.
 */
#include "ui/panel/CoverageRow.h"

#include "ui/panel/ElidedLabel.h"
#include "ui/panel/PanelFonts.h"
#include "ui/panel/ToneLabel.h"
#include "ui/shared/SpringAnimation.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/SystemColors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int textSpacing = 1;
constexpr qreal warningWashOpacity = 0.1;

} // namespace

CoverageRow::CoverageRow(const QString& symbol, QWidget* parent)
    : QWidget(parent), m_symbol(symbol), m_spring(new SpringAnimation(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    row->setSpacing(spacing);
    // Keeps the leading column free of child widgets, because paintEvent draws the symbol there.
    row->addSpacing(symbolWidth);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(textSpacing);
    m_title = new ToneLabel(ToneLabel::Tone::primary, this);
    m_title->setFont(PanelFonts::callout(font()));
    m_detail = new ElidedLabel(ToneLabel::Tone::secondary, Qt::ElideMiddle, this);
    m_detail->setFont(PanelFonts::caption(font()));
    texts->addWidget(m_title);
    texts->addWidget(m_detail);
    row->addLayout(texts, 1);

    m_status = new QLabel(this);
    m_status->setFixedSize(symbolPointSize + 4, symbolPointSize + 4);
    m_status->setAlignment(Qt::AlignCenter);
    row->addWidget(m_status, 0, Qt::AlignVCenter);

    connect(m_spring, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_warning = value.toDouble();
        update();
    });
    // setState ignores a state equal to the current one and m_state starts as on, so the first
    // status pixmap has to be made here.
    updateStatus();
}

void CoverageRow::setTitle(const QString& title)
{
    m_title->setText(title);
    m_title->setAccessibleName(title);
}

void CoverageRow::setDetail(const QString& detail)
{
    m_detail->setFullText(detail);
}

void CoverageRow::setState(CoverageState state)
{
    if (state == m_state)
        return;
    m_state = state;
    const double target = state == CoverageState::warning ? 1.0 : 0.0;
    if (isVisible()) {
        m_spring->animateTo(target);
    } else {
        // Stopping first keeps a spring still under way from overwriting the value set below. The
        // end value is set as well, so that the spring's target agrees with the state.
        m_spring->stop();
        m_spring->setEndValue(target);
        m_warning = target;
    }
    updateStatus();
    // The new status symbol replaces the old one with a fade of its own.
    if (isVisible())
        SpringAnimation::fade(m_status, SpringAnimation::Fade::in);
}

QString CoverageRow::title() const
{
    return m_title->text();
}

QString CoverageRow::detail() const
{
    return m_detail->fullText();
}

QString CoverageRow::statusSymbol(CoverageState state)
{
    // With no default case, compilers can warn about an enumerator left out. The warning case
    // leaves the switch to share the final return, so a value outside the enum would show as a
    // warning rather than as protected.
    switch (state) {
    case CoverageState::on:
        return u"checkmark.circle.fill"_s;
    case CoverageState::off:
        return u"minus.circle"_s;
    case CoverageState::warning:
        break;
    }
    return u"exclamationmark.triangle.fill"_s;
}

QString CoverageRow::statusLabel(CoverageState state)
{
    switch (state) {
    case CoverageState::on:
        return tr("Protected");
    case CoverageState::off:
        return tr("Off");
    case CoverageState::warning:
        break;
    }
    return tr("Needs attention");
}

QColor CoverageRow::statusColor(CoverageState state, const QPalette& palette)
{
    switch (state) {
    case CoverageState::on:
        return SystemColors::green(palette);
    case CoverageState::off:
        return SystemColors::secondary(palette);
    case CoverageState::warning:
        break;
    }
    return SystemColors::orange(palette);
}

void CoverageRow::updateStatus()
{
    m_status->setPixmap(Symbols::pixmap(statusSymbol(m_state), QSize(symbolPointSize, symbolPointSize),
                                        statusColor(m_state, palette()), devicePixelRatioF()));
    m_status->setAccessibleName(statusLabel(m_state));
    update();
}

void CoverageRow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        updateStatus();
}

void CoverageRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A value of 0 or less paints no background, and one above 1 is capped so that an overshoot
    // cannot deepen it: 0.5 gives an opacity of 0.05, and 1.2 gives 0.1 just as 1 does.
    if (m_warning > 0.0) {
        QColor wash = SystemColors::orange(palette());
        wash.setAlphaF(float(warningWashOpacity * std::min(1.0, m_warning)));
        painter.setPen(Qt::NoPen);
        painter.setBrush(wash);
        painter.drawRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    }
    const QPixmap symbol = Symbols::pixmap(m_symbol, QSize(symbolPointSize, symbolPointSize),
                                           SystemColors::secondary(palette()), devicePixelRatioF());
    const QRectF room(horizontalPadding, 0, symbolWidth, height());
    // Centres the symbol in its column: 6 + 22 / 2 puts the middle at x = 17, and taking off half
    // of 13 puts the left edge at 10.5. The source rectangle below is the whole pixmap in its own
    // pixels, so a denser one is scaled into the same 13 by 13 square.
    const QRectF target(room.center().x() - symbolPointSize / 2.0, room.center().y() - symbolPointSize / 2.0,
                        symbolPointSize, symbolPointSize);
    painter.drawPixmap(target, symbol, QRectF(symbol.rect()));
}
