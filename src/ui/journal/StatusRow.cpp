#include "ui/journal/StatusRow.h"

#include "engine/ShieldEngine.h"
#include "ui/panel/PanelFonts.h"
#include "ui/panel/ToneLabel.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/ColorAlpha.h"
#include "ui/theme/ReducedMotion.h"
#include "ui/theme/SystemColors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal fullBackgroundOpacity = 0.35;
constexpr qreal warningBackgroundOpacity = 0.1;


} // namespace

StatusRow::StatusRow(ShieldEngine& engine, QUndoStack* undoStack, const JournalEntry& entry, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_undoStack(undoStack), m_entry(entry),
      m_headline(new ToneLabel(ToneLabel::Tone::primary, this)),
      m_caption(new ToneLabel(ToneLabel::Tone::secondary, this)), m_button(new ProminentButton(this)),
      m_fade(new QVariantAnimation(this))
{
    // At least 50 high; a text that does not fit on one line in a narrow column or a long
    // language takes a second line rather than losing its end.
    setMinimumHeight(rowHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    row->setSpacing(spacing);
    // The icon is drawn in this frame; it decorates, the headline says it.
    row->addSpacing(iconFrameWidth);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    QFont headlineFont = PanelFonts::callout(font());
    headlineFont.setWeight(QFont::DemiBold);
    m_headline->setFont(headlineFont);
    m_headline->setWordWrap(true);
    m_headline->setMinimumWidth(1);
    m_caption->setFont(PanelFonts::caption(font()));
    m_caption->setWordWrap(true);
    m_caption->setMinimumWidth(1);
    texts->addStretch(1);
    texts->addWidget(m_headline);
    texts->addWidget(m_caption);
    texts->addStretch(1);
    // The row's spacing (10) keeps at least the 8 the texts need from the button.
    row->addLayout(texts, 1);

    // The main action of the row whenever it shows, in the one look every main action has: the
    // row's colour and symbol already tell a partly covered entry from the original.
    m_button->setProminent(true);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    m_button->setFont(small);
    // Hidden for a fully covered entry, but it keeps its place, so the texts keep the same width
    // whatever the state and do not jump when the last secret is covered.
    QSizePolicy buttonPolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    buttonPolicy.setRetainSizeWhenHidden(true);
    m_button->setSizePolicy(buttonPolicy);
    row->addWidget(m_button, 0, Qt::AlignVCenter);
    connect(m_button, &QPushButton::clicked, this,
            [this] { m_engine.blackOutAll(m_entry, m_undoStack, /*copyToClipboard=*/true); });

    m_fade->setDuration(fadeMilliseconds);
    m_fade->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_background = value.value<QColor>();
        update();
    });
    refresh(false);
}

void StatusRow::setEntry(const JournalEntry& entry)
{
    if (entry == m_entry)
        return;
    const bool sameEntry = entry.id == m_entry.id;
    m_entry = entry;
    refresh(sameEntry);
}

QString StatusRow::headline(const JournalEntry& entry)
{
    const qsizetype total = entry.secretCount();
    const qsizetype covered = entry.coveredSecretCount();
    switch (entry.redactionState()) {
    case RedactionState::full:
        return total == 1 ? tr("1 secret blacked out") : tr("All %1 secrets blacked out").arg(total);
    case RedactionState::partial:
        return tr("%1 of %2 left visible").arg(total - covered).arg(total);
    case RedactionState::none:
        break;
    }
    return tr("Showing the original");
}

QString StatusRow::caption(RedactionState state)
{
    switch (state) {
    case RedactionState::full:
        return tr("Safe to share. The file matches this preview.");
    case RedactionState::partial:
        return tr("The file shows exactly what you see here.");
    case RedactionState::none:
        break;
    }
    return tr("The file and copied image contain every secret.");
}

QString StatusRow::symbol(RedactionState state)
{
    switch (state) {
    case RedactionState::full:
        return u"checkmark.shield.fill"_s;
    case RedactionState::partial:
        return u"eye"_s;
    case RedactionState::none:
        break;
    }
    return u"exclamationmark.triangle.fill"_s;
}

QString StatusRow::headlineText() const
{
    return m_headline->text();
}

QString StatusRow::captionText() const
{
    return m_caption->text();
}

QColor StatusRow::targetBackground() const
{
    if (m_entry.redactionState() == RedactionState::full)
        return fadedBy(SystemColors::quaternary(palette()), fullBackgroundOpacity);
    return fadedBy(SystemColors::orange(palette()), warningBackgroundOpacity);
}

QColor StatusRow::iconColor() const
{
    return m_entry.redactionState() == RedactionState::full ? SystemColors::green(palette())
                                                            : SystemColors::orange(palette());
}

void StatusRow::refresh(bool animated)
{
    const RedactionState state = m_entry.redactionState();
    const QString headlineText = headline(m_entry);
    const QString captionText = caption(state);
    m_headline->setText(headlineText);
    m_caption->setText(captionText);
    setToolTip(captionText);
    setAccessibleName(headlineText);
    setAccessibleDescription(captionText);

    m_button->setText(tr("Black Out All"));
    m_button->setAccessibleName(m_button->text());
    m_button->setToolTip(tr("Cover every secret again and update the screenshot file"));
    m_button->setEnabled(state != RedactionState::full);
    m_button->setVisible(state != RedactionState::full);

    const QColor target = targetBackground();
    m_fade->stop();
    if (animated && m_background.isValid() && m_background != target) {
        m_fade->setStartValue(m_background);
        m_fade->setEndValue(target);
        ReducedMotion::start(m_fade);
    } else {
        m_background = target;
    }
    update();
}

void StatusRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_background);
    painter.drawRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    const QPixmap icon = Symbols::pixmap(symbol(m_entry.redactionState()), QSize(iconSize, iconSize),
                                         iconColor(), devicePixelRatioF());
    painter.drawPixmap(horizontalPadding + (iconFrameWidth - iconSize) / 2, (height() - iconSize) / 2, icon);
}

void StatusRow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LanguageChange)
        refresh(false);
}
