/*
 * Changes the alpha of a copy; the caller's colour stays as it was.
 */
#include "ui/theme/ColorAlpha.h"

QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

QColor fadedBy(QColor color, qreal factor)
{
    color.setAlphaF(float(color.alphaF() * factor));
    return color;
}
