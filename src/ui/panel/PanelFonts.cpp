/*
 * Copies the caller's font, multiplies its size by a fixed factor and sets a weight, so the family
 * and the other attributes carry over.
 */
#include "ui/panel/PanelFonts.h"

namespace {

QFont scaled(const QFont& base, qreal factor, QFont::Weight weight = QFont::Normal)
{
    QFont font = base;
    // A font sized in pixels reports -1 points. Its pixels are then converted at 96 to the inch:
    // 16 px become 12 pt, and a caption 10.08 pt.
    const qreal size = base.pointSizeF() > 0 ? base.pointSizeF() : base.pixelSize() * 0.75;
    font.setPointSizeF(size * factor);
    font.setWeight(weight);
    return font;
}

} // namespace

QFont PanelFonts::headline(const QFont& base)
{
    return scaled(base, 1.1, QFont::DemiBold);
}

QFont PanelFonts::subheadline(const QFont& base)
{
    return scaled(base, 0.92);
}

QFont PanelFonts::callout(const QFont& base)
{
    return scaled(base, 0.96);
}

QFont PanelFonts::caption(const QFont& base)
{
    return scaled(base, 0.84);
}

QFont PanelFonts::captionHeading(const QFont& base)
{
    return scaled(base, 0.84, QFont::DemiBold);
}

QFont PanelFonts::figure(const QFont& base)
{
    // The desktop's sans fonts (DejaVu, Noto, Cantarell) draw their digits at one width already.
    return scaled(base, 1.45, QFont::DemiBold);
}
