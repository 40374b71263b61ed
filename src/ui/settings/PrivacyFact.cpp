#include "ui/settings/PrivacyFact.h"

#include "ui/panel/PanelFonts.h"
#include "ui/panel/ToneLabel.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/SystemColors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int rowPaddingH = 12;
constexpr int rowPaddingV = 8;
constexpr int symbolSize = 18;
constexpr int symbolWidth = 24;
constexpr int minimumGap = 8;

} // namespace

PrivacyFact::PrivacyFact(const QString& symbol, const QString& title, const QString& detail, QWidget* parent)
    : QWidget(parent), m_symbol(symbol)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(rowPaddingH, rowPaddingV, rowPaddingH, rowPaddingV);
    row->setSpacing(spacing);

    // The symbol decorates; the texts say the fact.
    m_icon = new QLabel(this);
    m_icon->setFixedWidth(symbolWidth);
    m_icon->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    row->addWidget(m_icon, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_title = new ToneLabel(title, ToneLabel::Tone::primary, this);
    m_title->setWordWrap(true);
    m_title->setAccessibleName(title);
    m_detail = new ToneLabel(detail, ToneLabel::Tone::secondary, this);
    m_detail->setFont(PanelFonts::caption(font()));
    m_detail->setWordWrap(true);
    m_detail->setAccessibleName(detail);
    texts->addWidget(m_title);
    texts->addWidget(m_detail);
    row->addLayout(texts, 1);
    row->addSpacing(minimumGap);

    m_check = new QLabel(this);
    m_check->setFixedSize(checkSize, checkSize);
    m_check->setAccessibleName(tr("Guaranteed"));
    m_check->setToolTip(m_check->accessibleName());
    row->addWidget(m_check, 0, Qt::AlignVCenter);
    paintSymbols();
}

void PrivacyFact::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        paintSymbols();
}

void PrivacyFact::paintSymbols()
{
    const qreal ratio = devicePixelRatioF();
    m_icon->setPixmap(
        Symbols::pixmap(m_symbol, QSize(symbolSize, symbolSize), SystemColors::secondary(palette()), ratio));
    m_check->setPixmap(Symbols::pixmap(QStringLiteral("checkmark.circle.fill"), QSize(checkSize, checkSize),
                                       SystemColors::green(palette()), ratio));
}
