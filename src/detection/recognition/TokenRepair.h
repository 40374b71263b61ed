#pragma once

// Undoes the recognizer's usual misreadings where they cost a finding: the fixed prefixes of keys
// and tokens ("Alza" for "AIza", "eyI" for "eyJ", "AK1A" for "AKIA", "api@3" for "api03"), and a
// bar or bracket read in the middle of a long token in place of the letter it resembles. A repair
// is made only where what follows has the token's shape, so ordinary text is left alone.

#include <QList>
#include <QRectF>
#include <QString>

namespace TokenRepair {

// Repairs `text` in place; `boxes` holds one box per UTF-16 unit of `text` and is kept in step.
void repair(QString& text, QList<QRectF>& boxes);

} // namespace TokenRepair
