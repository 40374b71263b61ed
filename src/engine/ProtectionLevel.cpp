#include "engine/ProtectionLevel.h"

#include "core/EnumTable.h"

namespace {

// A status, never stored, so no raw values.
constexpr EnumCase<ProtectionLevel> levelCases[] = {
    {.value = ProtectionLevel::full, .title = QT_TRANSLATE_NOOP("ProtectionLevel", "Protected")},
    {.value = ProtectionLevel::partial, .title = QT_TRANSLATE_NOOP("ProtectionLevel", "Partly protected")},
    {.value = ProtectionLevel::paused, .title = QT_TRANSLATE_NOOP("ProtectionLevel", "Paused")},
};

constexpr EnumTable levels("ProtectionLevel", levelCases);

} // namespace

const QList<ProtectionLevel>& allProtectionLevels()
{
    static const QList<ProtectionLevel> all = levels.all();
    return all;
}

QString title(ProtectionLevel level)
{
    return levels.title(level);
}
