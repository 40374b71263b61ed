/*
 * Names a version as text; anything but original reads as "redacted".
 */
#include "ui/preview/ViewerVersion.h"

QString rawValue(ViewerVersion version)
{
    return version == ViewerVersion::original ? QStringLiteral("original") : QStringLiteral("redacted");
}
