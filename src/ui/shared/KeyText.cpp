/*
 * Gives a key sequence as text in the platform's native form.
 */
#include "ui/shared/KeyText.h"

QString keyText(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::NativeText);
}
