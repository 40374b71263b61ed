#pragma once

// Pictures for the clipboard tests, encoded as PNG.

#include <QByteArray>
#include <QColor>

// A small picture of one colour (40 x 30).
QByteArray pngOf(QColor color);
// Noise does not compress: several megabytes, which X hands over in pieces (INCR) and a Wayland
// pipe in many reads.
QByteArray largeNoisyPng();
