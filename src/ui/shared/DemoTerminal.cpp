#include "ui/shared/DemoTerminal.h"

#include "ui/shared/AccessibleRole.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Sizes in points (logical pixels).
constexpr qreal dotSize = 9;
constexpr qreal dotSpacing = 6;
constexpr qreal dotOpacity = 0.85;
constexpr qreal titleFontSize = 10;
constexpr qreal barPaddingH = 10;
constexpr qreal barPaddingV = 8;
constexpr qreal lineFontSize = 11.5;
constexpr qreal lineSpacing = 5;
constexpr qreal textPadding = 12;
constexpr qreal cornerRadius = 12;
constexpr qreal borderWidth = 0.5;
// The clear block on the right of the title is as wide as the three dots with their gaps.
constexpr qreal dotsWidth = 3 * dotSize + 2 * dotSpacing;

// The card is dark in either appearance: its greys are fixed white levels.
QColor whiteLevel(qreal level)
{
    return QColor::fromRgbF(float(level), float(level), float(level));
}

const QColor cardBackground = whiteLevel(0.1);
const QColor barBackground = whiteLevel(0.17);
const QColor titleColor = whiteLevel(0.55);
const QColor credentialColor = whiteLevel(0.92);
const QColor plainColor = QColor::fromRgbF(0.55f, 0.85f, 0.60f);
const QColor borderColor = whiteLevel(0.3);
// The window buttons' red, yellow and green in their dark-appearance shades.
const QColor dotColors[] = {QColor(0xFF, 0x45, 0x3A), QColor(0xFF, 0xD6, 0x0A), QColor(0x30, 0xD1, 0x58)};

// Sizes are in points whatever the device's resolution, so the widget on screen and the rendered
// image have the same proportions.
QFont sized(QFont font, qreal points, const QPaintDevice& device)
{
    font.setPointSizeF(points * 72.0 / device.logicalDpiY());
    // Hinting would round 11.5 to 12 pixels and measure the card differently from how it is drawn
    // at 2x.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont titleFont(const QPaintDevice& device)
{
    QFont font = sized(QFontDatabase::systemFont(QFontDatabase::GeneralFont), titleFontSize, device);
    font.setWeight(QFont::Medium);
    return font;
}

QFont lineFont(const QPaintDevice& device)
{
    QFont font = sized(QFontDatabase::systemFont(QFontDatabase::FixedFont), lineFontSize, device);
    font.setStyleHint(QFont::Monospace);
    font.setWeight(QFont::Normal);
    return font;
}

// A device for measuring when no painter is at hand; text is measured at the same resolution
// everywhere.
const QPaintDevice& measuringDevice()
{
    static const QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    return device;
}

qreal barHeight(const QPaintDevice& device)
{
    return std::max(dotSize, QFontMetricsF(titleFont(device), &device).height()) + 2 * barPaddingV;
}

qreal rowHeight(const QPaintDevice& device)
{
    return QFontMetricsF(lineFont(device), &device).height();
}

qreal heightOn(const QPaintDevice& device)
{
    const auto rows = qreal(DemoTerminal::lines().size());
    return barHeight(device) + 2 * textPadding + rows * rowHeight(device) + (rows - 1) * lineSpacing;
}

QString joined(std::initializer_list<const char*> pieces)
{
    QString text;
    for (const char* piece : pieces)
        text += QLatin1String(piece);
    return text;
}

} // namespace

DemoTerminal::DemoTerminal(QWidget* parent) : QWidget(parent)
{
    // A picture, announced by its title; its lines are decoration for the test shot and the preview.
    AccessibleRole::assign(staticMetaObject, QAccessible::Graphic);

    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(title());
}

const QList<DemoTerminal::Line>& DemoTerminal::lines()
{
    // Each credential is joined from its detector's prefix, cut in two, and a made-up body.
    static const QList<Line> all = {
        {QStringLiteral("$ cat .env.production"), false},
        {joined({"STRIPE_SECRET_KEY=", "sk_", "live_", "83HyUe4GmbQ0TwPo6sDxAj1Kf"}), true},
        {joined({"ANTHROPIC_API_KEY=", "sk-", "ant-api03-", "Wp4tEa9Yc1Ju6Sn0Bv2X"}), true},
        {joined({"GITHUB_TOKEN=", "gh", "p_", "Ta8Ne3Ro1Ui7Ow5Ys2Ce9Lh4Mk6Gf0Dz8Q"}), true},
        {joined({"DATABASE_URL=postgres://admin:", "Pl4nkT0wer", "@", "acme-db", "/app"}), true},
        {QStringLiteral("NODE_ENV=production"), false},
        {QStringLiteral("PORT=3000"), false},
    };
    return all;
}

QString DemoTerminal::title()
{
    return QStringLiteral("zsh \u00B7 acme-api");
}

QImage DemoTerminal::renderToImage(qreal width, qreal scale)
{
    const QSize pixels(int(std::ceil(width * scale)), int(std::ceil(cardHeight() * scale)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintCard(painter, width);
    painter.end();
    // A plain bitmap: the pipeline measures findings in pixels, and a ratio left on the image would
    // have it drawn at its size in points.
    image.setDevicePixelRatio(1);
    return image;
}

qreal DemoTerminal::cardHeight()
{
    return heightOn(measuringDevice());
}

qreal DemoTerminal::naturalWidth()
{
    const QFontMetricsF metrics(lineFont(measuringDevice()), &measuringDevice());
    qreal widest = 0;
    for (const Line& line : lines())
        widest = std::max(widest, metrics.horizontalAdvance(line.text));
    return std::ceil(widest + 2 * textPadding);
}

QRectF DemoTerminal::lineRect(int index)
{
    const QPaintDevice& device = measuringDevice();
    const qreal row = rowHeight(device);
    const qreal width = QFontMetricsF(lineFont(device), &device).horizontalAdvance(lines().value(index).text);
    return {textPadding, barHeight(device) + textPadding + index * (row + lineSpacing), width, row};
}

QSize DemoTerminal::sizeHint() const
{
    return {int(designWidth), int(std::ceil(cardHeight()))};
}

QSize DemoTerminal::minimumSizeHint() const
{
    return {int(naturalWidth()), int(std::ceil(cardHeight()))};
}

void DemoTerminal::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintCard(painter, width());
}

void DemoTerminal::paintCard(QPainter& painter, qreal width)
{
    const QPaintDevice& device = *painter.device();
    const qreal height = heightOn(device);
    const qreal bar = barHeight(device);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    QPainterPath card;
    card.addRoundedRect(QRectF(0, 0, width, height), cornerRadius, cornerRadius);
    painter.save();
    painter.setClipPath(card);
    painter.fillRect(QRectF(0, 0, width, height), cardBackground);
    painter.fillRect(QRectF(0, 0, width, bar), barBackground);

    // Title bar: the dots on the left, the title centred between them and a clear block as wide.
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        QColor dot = dotColors[i];
        dot.setAlphaF(float(dotOpacity));
        painter.setBrush(dot);
        painter.drawEllipse(
            QRectF(barPaddingH + i * (dotSize + dotSpacing), (bar - dotSize) / 2, dotSize, dotSize));
    }
    painter.setFont(titleFont(device));
    painter.setPen(titleColor);
    const QRectF titleArea(barPaddingH + dotsWidth + dotSpacing, 0,
                           width - 2 * (barPaddingH + dotsWidth + dotSpacing), bar);
    painter.drawText(titleArea, Qt::AlignCenter | Qt::TextSingleLine, title());

    // Text area: one line per row at its natural width, never wrapped or elided.
    painter.setFont(lineFont(device));
    const qreal row = rowHeight(device);
    qreal y = bar + textPadding;
    for (const Line& line : lines()) {
        painter.setPen(line.isCredential ? credentialColor : plainColor);
        painter.drawText(QRectF(textPadding, y, width, row),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line.text);
        y += row + lineSpacing;
    }
    painter.restore();

    // The border lies inside the card's edge.
    const qreal inset = borderWidth / 2;
    QPainterPath border;
    border.addRoundedRect(QRectF(inset, inset, width - borderWidth, height - borderWidth),
                          cornerRadius - inset, cornerRadius - inset);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(borderColor, borderWidth));
    painter.drawPath(border);
}
