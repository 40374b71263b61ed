#include "stores/FileHandling.h"

#include "core/EnumTable.h"

namespace {

constexpr EnumCase<FileHandling> handlingCases[] = {
    {FileHandling::replace, "replace", QT_TRANSLATE_NOOP("FileHandling", "Replace with clean copy")},
    {FileHandling::keepBoth, "keepBoth", QT_TRANSLATE_NOOP("FileHandling", "Save clean copy next to it")},
};

constexpr EnumTable handlings("FileHandling", handlingCases);

} // namespace

const QList<FileHandling>& allFileHandlings()
{
    static const QList<FileHandling> all = handlings.all();
    return all;
}

QString rawValue(FileHandling handling)
{
    return handlings.raw(handling);
}

std::optional<FileHandling> fileHandlingFromRawValue(const QString& raw)
{
    return handlings.fromRaw(raw);
}

QString title(FileHandling handling)
{
    return handlings.title(handling);
}
