#pragma once

// The interface's symbols: each symbol name the windows use ("doc.on.doc", "eye.fill",
// "checkmark.shield.fill", …) maps to one bundled SVG in resources/icons, drawn in the colour asked
// for at any size, sharp at every device pixel ratio. An unknown name gives a null icon and is
// logged once.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace Symbols {

// Whether the table knows the name.
bool contains(const QString& name);

// Every name in the table.
const QStringList& names();

// The symbol tinted with `color`; its pixmaps are rendered at the size and device pixel ratio
// asked of them, so the icon stays sharp at 2x.
QIcon icon(const QString& name, const QColor& color);

// The symbol in the application palette's colours as they are when it is painted: window text, the
// disabled text colour when disabled, the highlighted text colour when selected.
QIcon icon(const QString& name);

// One rendering at `size` (in device-independent pixels) for a device pixel ratio.
QPixmap pixmap(const QString& name, const QSize& size, const QColor& color, qreal devicePixelRatio = 1.0);

} // namespace Symbols
