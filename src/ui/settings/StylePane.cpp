#include "ui/settings/StylePane.h"

#include "engine/ShieldEngine.h"
#include "stores/Preferences.h"
#include "ui/panel/PanelFonts.h"
#include "ui/panel/ToneLabel.h"
#include "ui/settings/SettingsForm.h"
#include "ui/settings/StylePreview.h"
#include "ui/shared/SpringAnimation.h"
#include "ui/shared/StyleControls.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/ReducedMotion.h"
#include "ui/theme/SystemColors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int rowPaddingH = 12;
constexpr int rowPaddingV = 8;
constexpr int headerInset = 6;
constexpr int guaranteeSpacing = 10;
constexpr int guaranteeSymbolSize = 18;
constexpr int guaranteeSymbolWidth = 24;

double mix(double from, double to, double progress)
{
    return from + (to - from) * progress;
}

// The style part of the way from `from` to `to`: the numbers and the colour move, the kind and the
// label are the target's at once.
RedactionStyle between(const RedactionStyle& from, const RedactionStyle& to, double progress)
{
    RedactionStyle style = to;
    style.roundness = mix(from.roundness, to.roundness, progress);
    style.padding = mix(from.padding, to.padding, progress);
    style.color.red = mix(from.color.red, to.color.red, progress);
    style.color.green = mix(from.color.green, to.color.green, progress);
    style.color.blue = mix(from.color.blue, to.color.blue, progress);
    return style;
}

// The guarantee's symbol, in the green of things that are done; drawn again when the palette turns.
class GuaranteeIcon : public QLabel
{
public:
    explicit GuaranteeIcon(QWidget* parent) : QLabel(parent)
    {
        setFixedWidth(guaranteeSymbolWidth);
        setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        paintSymbol();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::PaletteChange)
            paintSymbol();
    }

private:
    void paintSymbol()
    {
        setPixmap(Symbols::pixmap(QStringLiteral("checkmark.shield.fill"),
                                  QSize(guaranteeSymbolSize, guaranteeSymbolSize),
                                  SystemColors::green(palette()), devicePixelRatioF()));
    }
};

} // namespace

StylePane::StylePane(ShieldEngine& engine, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_form(new SettingsForm(this)),
      m_resetAnimation(new SpringAnimation(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_form);
    buildPreview();
    buildDefaultStyle();
    buildGuarantee();

    m_resetAnimation->setStartValue(0.0);
    m_resetAnimation->setEndValue(1.0);
    connect(m_resetAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& progress) {
        m_controls->setStyle(
            between(m_resetFrom, m_engine.preferences().redactionStyle(), progress.toDouble()));
    });
    connect(m_resetAnimation, &QVariantAnimation::finished, this, &StylePane::showStoredStyle);

    connect(&m_engine.preferences(), &Preferences::redactionStyleChanged, this, [this] {
        // Another change than the reset's own ends its spring.
        m_resetAnimation->stop();
        showStoredStyle();
    });
    showStoredStyle();
}

void StylePane::buildPreview()
{
    FormSection* section = m_form->addSection({});
    section->headerLabel()->hide();
    m_preview = new StylePreview(m_engine.preferences().redactionStyle());
    m_preview->setFixedHeight(previewHeight);
    section->addRow(m_preview);
}

void StylePane::buildDefaultStyle()
{
    m_defaultStyle = m_form->addSection(
        tr("Default style"), tr("Used for new catches. Screenshots already in the Journal keep the "
                                "style they were redacted with; change those from the Journal."));

    // The header carries the reset at its trailing end.
    m_reset = new QPushButton(tr("Reset to Default"));
    m_reset->setFlat(true);
    m_reset->setFont(PanelFonts::callout(m_reset->font()));
    m_reset->setToolTip(tr("Go back to near-black boxes with slightly rounded corners"));
    m_reset->setAccessibleName(m_reset->text());
    m_reset->setAccessibleDescription(m_reset->toolTip());
    connect(m_reset, &QPushButton::clicked, this, &StylePane::resetToDefault);
    auto* sectionLayout = static_cast<QVBoxLayout*>(m_defaultStyle->layout());
    auto* header = new QWidget(m_defaultStyle);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, headerInset, 0);
    const int headerIndex = sectionLayout->indexOf(m_defaultStyle->headerLabel());
    sectionLayout->removeWidget(m_defaultStyle->headerLabel());
    headerRow->addWidget(m_defaultStyle->headerLabel(), 1, Qt::AlignVCenter);
    headerRow->addWidget(m_reset, 0, Qt::AlignVCenter);
    sectionLayout->insertWidget(headerIndex, header);

    auto* row = new QWidget;
    auto* rowLayout = new QVBoxLayout(row);
    rowLayout->setContentsMargins(rowPaddingH, rowPaddingV, rowPaddingH, rowPaddingV);
    m_controls = new StyleControls(row);
    rowLayout->addWidget(m_controls);
    m_defaultStyle->addRow(row);
    connect(m_controls, &StyleControls::styleChanged, this,
            [this](const RedactionStyle& style) { m_engine.preferences().setRedactionStyle(style); });
}

void StylePane::buildGuarantee()
{
    FormSection* section = m_form->addSection({});
    section->headerLabel()->hide();
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(rowPaddingH, rowPaddingV, rowPaddingH, rowPaddingV);
    layout->setSpacing(guaranteeSpacing);
    // The symbol decorates; the texts say it.
    m_guaranteeIcon = new GuaranteeIcon(row);
    layout->addWidget(m_guaranteeIcon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    const QString title = tr("Every style removes the secret first");
    const QString detail = tr("Blur and Mosaic only imitate the look. They're drawn from made-up text over "
                              "the erased area, so nothing can be recovered from them.");
    m_guaranteeTitle = new ToneLabel(title, ToneLabel::Tone::primary, row);
    m_guaranteeTitle->setWordWrap(true);
    m_guaranteeTitle->setAccessibleName(title);
    m_guaranteeDetail = new ToneLabel(detail, ToneLabel::Tone::secondary, row);
    m_guaranteeDetail->setFont(PanelFonts::caption(m_guaranteeDetail->font()));
    m_guaranteeDetail->setWordWrap(true);
    m_guaranteeDetail->setAccessibleName(detail);
    texts->addWidget(m_guaranteeTitle);
    texts->addWidget(m_guaranteeDetail);
    layout->addLayout(texts, 1);
    section->addRow(row);
}

void StylePane::resetToDefault()
{
    const RedactionStyle from = m_controls->style();
    m_engine.preferences().setRedactionStyle(RedactionStyle::defaultStyle());
    // The stored style is the default already; only the controls travel there, from where they were.
    m_resetFrom = from;
    m_resetAnimation->stop();
    ReducedMotion::start(m_resetAnimation);
    m_controls->setStyle(between(m_resetFrom, RedactionStyle::defaultStyle(), 0.0));
}

void StylePane::showStoredStyle()
{
    const RedactionStyle& style = m_engine.preferences().redactionStyle();
    m_preview->setStyle(style);
    if (m_resetAnimation->state() != QAbstractAnimation::Running)
        m_controls->setStyle(style);
    m_reset->setEnabled(!(style == RedactionStyle::defaultStyle()));
}
