#include "stores/AppAppearance.h"

#include "core/EnumTable.h"

namespace {

constexpr EnumCase<AppAppearance> appearanceCases[] = {
    {AppAppearance::system, "system", QT_TRANSLATE_NOOP("AppAppearance", "System")},
    {AppAppearance::light, "light", QT_TRANSLATE_NOOP("AppAppearance", "Light")},
    {AppAppearance::dark, "dark", QT_TRANSLATE_NOOP("AppAppearance", "Dark")},
};

constexpr EnumTable appearances("AppAppearance", appearanceCases);

} // namespace

const QList<AppAppearance>& allAppAppearances()
{
    static const QList<AppAppearance> all = appearances.all();
    return all;
}

QString rawValue(AppAppearance appearance)
{
    return appearances.raw(appearance);
}

std::optional<AppAppearance> appAppearanceFromRawValue(const QString& raw)
{
    return appearances.fromRaw(raw);
}

QString title(AppAppearance appearance)
{
    return appearances.title(appearance);
}
