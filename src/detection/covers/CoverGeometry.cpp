#include "detection/covers/CoverGeometry.h"

#include <algorithm>
#include <cmath>

std::optional<CoverGeometry> CoverGeometry::make(const QRectF& mark, const QSizeF& imageSize,
                                                 const RedactionStyle& style)
{
    if (!std::isfinite(mark.x()) || !std::isfinite(mark.y()) || !std::isfinite(mark.width()) ||
        !std::isfinite(mark.height()))
        return std::nullopt;
    const QRectF rect = mark.normalized();
    // A style built in code may hold anything; a stored one holds finite numbers.
    const double padding = std::isfinite(style.padding) ? style.padding : 0.0;
    const double roundness = std::isfinite(style.roundness) ? std::clamp(style.roundness, 0.0, 1.0) : 0.0;

    CoverGeometry geometry;
    geometry.lineHeight = std::max(1.0, rect.height());
    geometry.dx = std::max(2.0, padding * geometry.lineHeight);
    geometry.dy = std::min(geometry.dx, std::max(2.0, 0.16 * geometry.lineHeight));
    const QRectF grown = rect.adjusted(-geometry.dx, -geometry.dy, geometry.dx, geometry.dy);
    geometry.cover = grown & QRectF(QPointF(0, 0), imageSize);
    if (geometry.cover.isEmpty() || geometry.cover.width() < 1 || geometry.cover.height() < 1)
        return std::nullopt;
    const double shorter = std::min(geometry.cover.width(), geometry.cover.height());
    geometry.cornerRadius = std::min(shorter * roundness * 0.5, shorter / 2);
    return geometry;
}
