#pragma once

// The line scanner run over the lines of a screenshot, with what the lines' places on the screen
// tell that their texts alone do not:
// - A private-key block is a column of text. Reading order interleaves windows that stand side by
//   side, so the lines between the block's rows may belong to a neighbouring window; those are not
//   the key's, and are scanned on their own instead.
// - A form field shows its value beside or under its label, and the recognizer reads the two as
//   separate lines (or with the field's border between them). A password field's value is scanned as
//   if it were written after its label.
// - A console shows a new key under the label that names it ("Copy the secret access key:"): a value
//   that looks like a credential is scanned as if it were written after that label.

#include "detection/recognition/OCRLine.h"
#include "detection/rules/LineHit.h"
#include "detection/rules/SecretScanner.h"

#include <QList>

namespace LayoutScan {

// The hits of `scanner` over `lines` (in reading order), in ascending line order.
QList<LineHit> scan(const SecretScanner& scanner, const QList<OCRLine>& lines);

} // namespace LayoutScan
