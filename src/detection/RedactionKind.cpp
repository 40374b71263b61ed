#include "detection/RedactionKind.h"

#include <QCoreApplication>

namespace {

struct KindInfo
{
    RedactionKind kind;
    const char* raw;
    const char* title;
};

constexpr KindInfo kindTable[] = {
    {RedactionKind::solid, "solid", QT_TRANSLATE_NOOP("RedactionKind", "Solid")},
    {RedactionKind::erase, "erase", QT_TRANSLATE_NOOP("RedactionKind", "Erase")},
    {RedactionKind::blur, "blur", QT_TRANSLATE_NOOP("RedactionKind", "Blur")},
    {RedactionKind::mosaic, "mosaic", QT_TRANSLATE_NOOP("RedactionKind", "Mosaic")},
};

const KindInfo& info(RedactionKind kind)
{
    return kindTable[static_cast<int>(kind)];
}

} // namespace

const QList<RedactionKind>& allRedactionKinds()
{
    static const QList<RedactionKind> all = [] {
        QList<RedactionKind> list;
        for (const KindInfo& entry : kindTable)
            list.append(entry.kind);
        return list;
    }();
    return all;
}

QString rawValue(RedactionKind kind)
{
    return QString::fromLatin1(info(kind).raw);
}

std::optional<RedactionKind> redactionKindFromRawValue(const QString& raw)
{
    for (const KindInfo& entry : kindTable) {
        if (raw == QLatin1String(entry.raw))
            return entry.kind;
    }
    return std::nullopt;
}

QString title(RedactionKind kind)
{
    return QCoreApplication::translate("RedactionKind", info(kind).title);
}
