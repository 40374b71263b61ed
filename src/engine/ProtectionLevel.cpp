#include "engine/ProtectionLevel.h"

#include <QCoreApplication>

const QList<ProtectionLevel>& allProtectionLevels()
{
    static const QList<ProtectionLevel> all{ProtectionLevel::full, ProtectionLevel::partial,
                                            ProtectionLevel::paused};
    return all;
}

QString title(ProtectionLevel level)
{
    switch (level) {
    case ProtectionLevel::full:
        return QCoreApplication::translate("ProtectionLevel", "Protected");
    case ProtectionLevel::partial:
        return QCoreApplication::translate("ProtectionLevel", "Partly protected");
    case ProtectionLevel::paused:
        return QCoreApplication::translate("ProtectionLevel", "Paused");
    }
    return {};
}
