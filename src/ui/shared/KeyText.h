#pragma once

// Keys as the windows' texts name them: the desktop's own words (Ctrl+C), never another
// platform's glyphs.

#include <QKeySequence>
#include <QString>

QString keyText(const QKeySequence& keys);
