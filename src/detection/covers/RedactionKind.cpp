/*
 * Answers every question about a cover kind, its place in the list, stored name and title, from a
 * single table.
 */
#include "detection/covers/RedactionKind.h"

#include "core/EnumTable.h"

namespace {

// QT_TRANSLATE_NOOP only marks a title for translation; the table holds the source text.
constexpr EnumCase<RedactionKind> kindCases[] = {
    {RedactionKind::solid, "solid", QT_TRANSLATE_NOOP("RedactionKind", "Solid")},
    {RedactionKind::erase, "erase", QT_TRANSLATE_NOOP("RedactionKind", "Erase")},
    {RedactionKind::blur, "blur", QT_TRANSLATE_NOOP("RedactionKind", "Blur")},
    {RedactionKind::mosaic, "mosaic", QT_TRANSLATE_NOOP("RedactionKind", "Mosaic")},
};

constexpr EnumTable kinds("RedactionKind", kindCases);

} // namespace

const QList<RedactionKind>& allRedactionKinds()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QList<RedactionKind> all = kinds.all();
    return all;
}

QString rawValue(RedactionKind kind)
{
    return kinds.raw(kind);
}

std::optional<RedactionKind> redactionKindFromRawValue(const QString& raw)
{
    return kinds.fromRaw(raw);
}

QString title(RedactionKind kind)
{
    return kinds.title(kind);
}
