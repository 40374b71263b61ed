#pragma once

// Pictures for the clipboard tests, encoded as PNG, and the wait for an image write.

#include <QByteArray>
#include <QColor>
#include <QFuture>

// A small picture of one colour (40 x 30).
QByteArray pngOf(QColor color);
// Noise does not compress: several megabytes, which X hands over in pieces (INCR) and a Wayland
// pipe in many reads.
QByteArray largeNoisyPng();
// Turns the event loop until an image write of the guard has come back (at most 10 s); whether it
// reached the clipboard.
bool written(QFuture<bool> write);
