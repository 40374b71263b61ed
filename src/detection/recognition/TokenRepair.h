#pragma once

// Undoes the recognizer's usual misreadings where they cost a finding: the fixed prefixes of keys
// and tokens ("Alza" for "AIza", "eyI" for "eyJ", "AK1A" for "AKIA"), a zero read as "@" and a bar
// or bracket read in the middle of a long token in place of the letter it resembles. A repair is
// made only where what follows has the token's shape, so ordinary text is left alone.

#include "detection/recognition/TokenShape.h"

#include <QList>
#include <QRectF>
#include <QString>

namespace TokenRepair {

// Repairs `text` in place; `boxes` holds one box per UTF-16 unit of `text` and is kept in step.
// A prefix is restored only for the tokens of `shapes`, and only where at least their least body
// follows.
void repair(QString& text, QList<QRectF>& boxes, const QList<TokenShape>& shapes);

} // namespace TokenRepair
