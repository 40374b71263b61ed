#include "ui/shared/StyleControls.h"

#include "ui/UiLog.h"
#include "ui/shared/PickerOption.h"
#include "ui/shared/SegmentedPicker.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/SystemColors.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The sliders move in thousandths: fine enough to feel continuous, and each position is written
// as it is, without snapping.
constexpr int sliderScale = 1000;
constexpr double roundnessMaximum = 1.0;
constexpr double paddingMaximum = 0.6;
constexpr int endSymbolSide = 16;
constexpr int endSymbolGap = 6;
constexpr QSize swatchSize(30, 14);
constexpr qreal disabledSwatchOpacity = 0.5;

int sliderPosition(double value, double maximum)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::lround(std::clamp(value, 0.0, maximum) * sliderScale));
}

// A slider with a symbol at each end. The symbols are drawn, not widgets: they only decorate, so
// screen readers meet the slider alone.
class SliderRow : public QWidget
{
public:
    SliderRow(QSlider* slider, QString minimumSymbol, QString maximumSymbol, QWidget* parent)
        : QWidget(parent), m_minimumSymbol(std::move(minimumSymbol)),
          m_maximumSymbol(std::move(maximumSymbol))
    {
        auto* row = new QHBoxLayout(this);
        const int margin = endSymbolSide + endSymbolGap;
        row->setContentsMargins(margin, 0, margin, 0);
        row->addWidget(slider);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor ink = isEnabled() ? SystemColors::secondary(palette())
                                       : palette().color(QPalette::Disabled, QPalette::WindowText);
        const int y = (height() - endSymbolSide) / 2;
        const QSize side(endSymbolSide, endSymbolSide);
        painter.drawPixmap(0, y, Symbols::pixmap(m_minimumSymbol, side, ink, devicePixelRatioF()));
        painter.drawPixmap(width() - endSymbolSide, y,
                           Symbols::pixmap(m_maximumSymbol, side, ink, devicePixelRatioF()));
    }

private:
    QString m_minimumSymbol;
    QString m_maximumSymbol;
};

QSlider* makeSlider(double maximum, const QString& name, const QString& help)
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, static_cast<int>(std::lround(maximum * sliderScale)));
    slider->setSingleStep(sliderScale / 100);
    slider->setPageStep(sliderScale / 10);
    slider->setTracking(true);
    slider->setAccessibleName(name);
    slider->setToolTip(help);
    slider->setAccessibleDescription(help);
    return slider;
}

} // namespace

StyleControls::StyleControls(QWidget* parent)
    : QWidget(parent), m_kind(new SegmentedPicker(this)), m_color(new QPushButton(this)),
      m_corners(makeSlider(roundnessMaximum, tr("Corners"), tr("From square to fully rounded"))),
      m_padding(
          makeSlider(paddingMaximum, tr("Padding"), tr("How far the cover reaches beyond each secret"))),
      m_label(new QComboBox(this))
{
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);

    for (const RedactionKind kind : allRedactionKinds())
        m_kind->addOption(pickerOption(kind, [](RedactionKind k) { return title(k); }));
    m_kind->setAccessibleName(tr("Style"));
    form->addRow(tr("Style"), m_kind);
    connect(m_kind, &SegmentedPicker::tagChosen, this, [this](int tag) {
        RedactionStyle changed = m_style;
        changed.kind = static_cast<RedactionKind>(tag);
        write(changed);
    });

    m_color->setAccessibleName(tr("Color"));
    m_color->setIconSize(swatchSize);
    m_color->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    form->addRow(tr("Color"), m_color);
    connect(m_color, &QPushButton::clicked, this, &StyleControls::pickColor);

    auto* corners = new SliderRow(m_corners, u"square"_s, u"capsule"_s, this);
    form->addRow(tr("Corners"), corners);
    connect(m_corners, &QSlider::valueChanged, this, [this](int position) {
        if (m_showing)
            return;
        RedactionStyle changed = m_style;
        changed.roundness = static_cast<double>(position) / sliderScale;
        write(changed);
    });

    auto* padding =
        new SliderRow(m_padding, u"rectangle.compress.vertical"_s, u"rectangle.expand.vertical"_s, this);
    form->addRow(tr("Padding"), padding);
    connect(m_padding, &QSlider::valueChanged, this, [this](int position) {
        if (m_showing)
            return;
        RedactionStyle changed = m_style;
        changed.padding = static_cast<double>(position) / sliderScale;
        write(changed);
    });

    for (const RedactionLabel label : allRedactionLabels())
        addPickerOption(*m_label, pickerOption(label, [](RedactionLabel l) { return title(l); }));
    m_label->setAccessibleName(tr("Label"));
    const QString labelHelp = tr("Text printed on each cover, e.g. which kind of secret was there");
    m_label->setToolTip(labelHelp);
    m_label->setAccessibleDescription(labelHelp);
    form->addRow(tr("Label"), m_label);
    connect(m_label, &QComboBox::activated, this, [this](int index) {
        RedactionStyle changed = m_style;
        changed.label = static_cast<RedactionLabel>(m_label->itemData(index).toInt());
        write(changed);
    });

    showStyle();
}

QString StyleControls::kindHelp(RedactionKind kind)
{
    switch (kind) {
    case RedactionKind::solid:
        return tr("An opaque box in the color you pick");
    case RedactionKind::erase:
        return tr("Filled with the surrounding background, as if the text was never there");
    case RedactionKind::blur:
        return tr("Looks blurred, but is drawn from made-up text, so nothing can be recovered");
    case RedactionKind::mosaic:
        return tr("Looks pixelated, but is drawn from made-up text, so nothing can be recovered");
    }
    return {};
}

QString StyleControls::colorHelp(RedactionKind kind)
{
    if (kind == RedactionKind::solid)
        return tr("Box color");
    return tr("%1 uses the colors around each secret").arg(title(kind));
}

void StyleControls::setStyle(const RedactionStyle& style)
{
    m_style = style;
    showStyle();
}

void StyleControls::write(const RedactionStyle& style)
{
    if (m_showing || style == m_style)
        return;
    m_style = style;
    showStyle();
    Q_EMIT styleChanged(m_style);
}

void StyleControls::showStyle()
{
    m_showing = true;
    m_kind->setCurrentTag(static_cast<int>(m_style.kind));
    const QString help = kindHelp(m_style.kind);
    m_kind->setToolTip(help);
    m_kind->setAccessibleDescription(help);
    for (QAbstractButton* segment : m_kind->segments()) {
        segment->setToolTip(help);
        segment->setAccessibleDescription(help);
    }

    // Always shown with the stored colour; only a solid cover uses it.
    m_color->setEnabled(m_style.kind == RedactionKind::solid);
    m_color->setToolTip(colorHelp(m_style.kind));
    m_color->setAccessibleDescription(m_color->toolTip());
    updateColorSwatch();

    m_corners->setValue(sliderPosition(m_style.roundness, roundnessMaximum));
    m_padding->setValue(sliderPosition(m_style.padding, paddingMaximum));
    m_label->setCurrentIndex(m_label->findData(static_cast<int>(m_style.label)));
    m_showing = false;
}

void StyleControls::updateColorSwatch()
{
    const qreal ratio = devicePixelRatioF();
    QPixmap swatch(swatchSize * ratio);
    swatch.setDevicePixelRatio(ratio);
    swatch.fill(Qt::transparent);
    {
        QPainter painter(&swatch);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Mid), 1));
        painter.setBrush(m_style.color.toQColor());
        painter.drawRoundedRect(QRectF(QPointF(0.5, 0.5), QSizeF(swatchSize) - QSizeF(1, 1)), 3, 3);
    }
    // When disabled the stored colour stays visible for the other kinds, only faded like the rest
    // of a disabled control (the style's own disabled icon would turn it grey).
    QPixmap faded(swatch.size());
    faded.setDevicePixelRatio(ratio);
    faded.fill(Qt::transparent);
    {
        QPainter painter(&faded);
        painter.setOpacity(disabledSwatchOpacity);
        painter.drawPixmap(0, 0, swatch);
    }
    QIcon icon;
    icon.addPixmap(swatch, QIcon::Normal);
    icon.addPixmap(faded, QIcon::Disabled);
    m_color->setIcon(icon);
}

void StyleControls::pickColor()
{
    auto* dialog = new QColorDialog(m_style.color.toQColor(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Color"));
    // The colour is applied while it is being picked, so the covers show it at once; Cancel puts
    // back the colour the style had when the dialog opened.
    const RedactionColor before = m_style.color;
    const auto apply = [this](const QColor& picked) {
        // Stored as sRGB components whatever model the colour was picked in.
        const QColor srgb = picked.isValid() ? picked.toRgb() : QColor();
        if (!srgb.isValid()) {
            qCInfo(lcUi) << "A picked colour could not be converted to sRGB; the style keeps its colour";
            return;
        }
        const RedactionColor color{srgb.redF(), srgb.greenF(), srgb.blueF()};
        if (color == m_style.color)
            return;
        RedactionStyle changed = m_style;
        changed.color = color;
        write(changed);
    };
    connect(dialog, &QColorDialog::currentColorChanged, this, apply);
    connect(dialog, &QColorDialog::colorSelected, this, apply);
    connect(dialog, &QDialog::rejected, this, [this, before] {
        if (m_style.color == before)
            return;
        RedactionStyle restored = m_style;
        restored.color = before;
        write(restored);
    });
    dialog->open();
}

void StyleControls::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        updateColorSwatch();
}
