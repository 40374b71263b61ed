#pragma once

// Two ways to make a colour translucent, kept apart because they differ on a colour that is
// translucent already (the palette's quaternary shade is): `withAlpha` sets the opacity outright,
// `fadedBy` multiplies the colour's own, so a faded quaternary stays fainter than the quaternary.

#include <QColor>

QColor withAlpha(QColor color, qreal alpha);
QColor fadedBy(QColor color, qreal factor);
