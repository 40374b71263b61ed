#include "ui/panel/LatestCatch.h"

#include "engine/ShieldEngine.h"
#include "stores/Journal.h"
#include "ui/panel/PanelDates.h"
#include "ui/panel/PanelFonts.h"
#include "ui/panel/ToneLabel.h"
#include "ui/shared/CopyButton.h"
#include "ui/shared/FindingChips.h"
#include "ui/shared/KeyText.h"
#include "ui/shared/PeekableImage.h"
#include "ui/shared/SpringAnimation.h"
#include "ui/shared/TransitionEffect.h"
#include "ui/shared/ProminentButton.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/ReducedMotion.h"
#include "ui/theme/SystemColors.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal previewBackgroundOpacity = 0.35;
constexpr int headerSymbolSize = 11;
// A new catch's preview grows to full size from this scale.
constexpr qreal newPreviewScale = 0.96;

// The preview's bed: a rounded, faintly tinted rectangle behind the image, seen where the image
// does not fill the frame.
class PreviewFrame : public QWidget
{
public:
    explicit PreviewFrame(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor bed = SystemColors::quaternary(palette());
        bed.setAlphaF(float(bed.alphaF() * previewBackgroundOpacity));
        painter.setPen(Qt::NoPen);
        painter.setBrush(bed);
        painter.drawRoundedRect(QRectF(rect()), LatestCatch::previewCornerRadius,
                                LatestCatch::previewCornerRadius);
    }
};

QString copyShortcutText()
{
    return keyText(QKeySequence::Copy);
}

} // namespace

LatestCatch::LatestCatch(ShieldEngine& engine, const JournalEntry& entry, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_entry(entry)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);

    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    auto* heading = new ToneLabel(tr("Last catch").toUpper(), ToneLabel::Tone::secondary, this);
    heading->setFont(PanelFonts::captionHeading(font()));
    heading->setAccessibleName(tr("Last catch"));
    header->addWidget(heading, 0, Qt::AlignBaseline);
    header->addStretch(1);
    m_source = new ToneLabel(ToneLabel::Tone::secondary, this);
    m_source->setFont(PanelFonts::caption(font()));
    header->addWidget(m_source, 0, Qt::AlignBaseline);
    header->addSpacing(2);
    m_date = new ToneLabel(ToneLabel::Tone::tertiary, this);
    m_date->setFont(PanelFonts::caption(font()));
    header->addWidget(m_date, 0, Qt::AlignBaseline);
    column->addLayout(header);

    auto* frame = new PreviewFrame(this);
    m_previewFrame = frame;
    frame->setFixedHeight(previewHeight);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    m_preview = new PeekableImage(frame);
    m_preview->setMaxPixelSize(previewPixelSize);
    m_preview->setCornerRadius(previewCornerRadius);
    frameLayout->addWidget(m_preview);
    column->addWidget(frame);

    m_chips = new FindingChips(this);
    column->addWidget(m_chips);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(buttonSpacing);
    m_copy = new CopyButton(
        QString(), QString(), true, true, [this] { copy(); }, this);
    m_redaction = new ProminentButton(this);
    m_redaction->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_redaction, &ProminentButton::clicked, this, &LatestCatch::redact);
    buttons->addWidget(m_copy, 1);
    buttons->addWidget(m_redaction, 1);
    column->addLayout(buttons);

    // Ctrl+C anywhere in the panel copies, and shows the copy button's checkmark as a click does.
    auto* copyShortcut = new QShortcut(QKeySequence::Copy, this);
    copyShortcut->setContext(Qt::WindowShortcut);
    connect(copyShortcut, &QShortcut::activated, m_copy, &CopyButton::copy);

    refresh(true);
}

void LatestCatch::setEntry(const JournalEntry& entry)
{
    if (entry == m_entry)
        return;
    const bool changed = entry.id != m_entry.id;
    if (changed && isVisible() && !ReducedMotion::isOn())
        bringInPreview();
    m_entry = entry;
    refresh(changed);
}

void LatestCatch::bringInPreview()
{
    // The old preview, as it was drawn, fades out over the new one, which scales in from 0.96 about
    // its centre while it fades in.
    auto* leaving = new QLabel(this);
    leaving->setAttribute(Qt::WA_TransparentForMouseEvents);
    leaving->setAccessibleName(QString());
    leaving->setPixmap(m_previewFrame->grab());
    leaving->setGeometry(m_previewFrame->geometry());
    leaving->show();
    leaving->raise();
    SpringAnimation::fade(leaving, SpringAnimation::Fade::outAndDelete);
    TransitionEffect::enter(m_previewFrame, {.opacity = 0.0, .scale = newPreviewScale});
}

bool LatestCatch::showsOriginal(const JournalEntry& entry)
{
    return !entry.findings.isEmpty() && entry.activeFindings().isEmpty();
}

QString LatestCatch::imageKey(const JournalEntry& entry)
{
    return entry.id.toString(QUuid::WithoutBraces).toUpper() + u'-' + QString::number(entry.revisionValue());
}

QString LatestCatch::sourceSymbol(CaptureSource source)
{
    switch (source) {
    case CaptureSource::file:
        return u"photo"_s;
    case CaptureSource::clipboard:
        return u"doc.on.clipboard"_s;
    case CaptureSource::demo:
        return u"testtube.2"_s;
    case CaptureSource::imported:
        break;
    }
    return u"square.and.arrow.down"_s;
}

void LatestCatch::copy()
{
    // The clean image is the image as it now stands; for an entry that shows its original that is
    // the original, which then goes to the clipboard marked for clipboard managers not to keep.
    m_engine.copyEntryImage(m_entry, showsOriginal(m_entry));
}

void LatestCatch::redact()
{
    if (showsOriginal(m_entry))
        m_engine.blackOutAll(m_entry, nullptr, true);
    else
        m_engine.restoreOriginal(m_entry, nullptr, true);
}

void LatestCatch::refresh(bool entryChanged)
{
    const bool original = showsOriginal(m_entry);
    const Journal& journal = m_engine.journal();
    m_preview->setEntry(journal.cleanImagePath(m_entry.id), journal.originalImagePath(m_entry.id),
                        imageKey(m_entry));
    m_preview->setCanPeek(m_entry.findings.isEmpty() || !m_entry.activeFindings().isEmpty());
    m_preview->setAccessibleName(m_entry.displayName);
    if (entryChanged || m_entry.findings != m_chipFindings || m_chips->chips().isEmpty()) {
        m_chips->setFindings(m_entry.findings, chipLimit);
        m_chipFindings = m_entry.findings;
    }

    const QString shortcut = copyShortcutText();
    // The main action is the safe one: copying the clean image, or, while the original shows,
    // covering the secrets again, never copying the image that shows them.
    m_copy->setProminent(!original);
    m_redaction->setProminent(original);
    if (original) {
        m_copy->setTitle(tr("Copy Original"));
        m_copy->setHelp(tr("Copy the original image (%1)").arg(shortcut));
        m_redaction->setText(tr("Black Out"));
        m_redaction->setToolTip(tr("Cover every secret again"));
        // The symbol is a cover as it will be drawn: black, on the accent fill of the main action.
        m_redaction->setIcon(Symbols::icon(u"square.fill"_s, Qt::black));
    } else {
        m_copy->setTitle(tr("Copy Clean"));
        m_copy->setHelp(tr("Copy the blacked-out image (%1)").arg(shortcut));
        m_redaction->setText(tr("Undo"));
        m_redaction->setToolTip(tr("Put the original back and copy it"));
        m_redaction->setIcon(Symbols::icon(u"arrow.uturn.backward"_s));
    }
    m_redaction->setAccessibleName(m_redaction->text());

    m_source->setText(title(m_entry.source));
    m_source->setLeadingSymbol(sourceSymbol(m_entry.source), headerSymbolSize);
    refreshDate();
}

void LatestCatch::refreshDate()
{
    m_date->setText(PanelDates::relative(m_entry.date, m_engine.clock().now()));
}

void LatestCatch::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refreshDate();
}
