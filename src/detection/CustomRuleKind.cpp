#include "detection/CustomRuleKind.h"

#include <QCoreApplication>

namespace {

struct KindInfo
{
    CustomRuleKind kind;
    const char* raw;
    const char* title;
    const char* placeholder;
};

constexpr KindInfo kindTable[] = {
    {CustomRuleKind::example, "example", QT_TRANSLATE_NOOP("CustomRuleKind", "Looks like this"),
     QT_TRANSLATE_NOOP("CustomRuleKind", "Paste an example, e.g. CUS-004213")},
    {CustomRuleKind::exactText, "exactText", QT_TRANSLATE_NOOP("CustomRuleKind", "Exact text"),
     QT_TRANSLATE_NOOP("CustomRuleKind", "Text to hide, e.g. Project Falcon")},
    {CustomRuleKind::prefix, "prefix", QT_TRANSLATE_NOOP("CustomRuleKind", "Starts with"),
     QT_TRANSLATE_NOOP("CustomRuleKind", "The fixed beginning, e.g. cus_")},
    {CustomRuleKind::label, "label", QT_TRANSLATE_NOOP("CustomRuleKind", "After a label"),
     QT_TRANSLATE_NOOP("CustomRuleKind", "The label, e.g. Employee ID")},
    {CustomRuleKind::regex, "regex", QT_TRANSLATE_NOOP("CustomRuleKind", "Regular expression"),
     QT_TRANSLATE_NOOP("CustomRuleKind", "e.g. CUS-\\d{6}")},
};

const KindInfo& info(CustomRuleKind kind)
{
    return kindTable[static_cast<int>(kind)];
}

} // namespace

const QList<CustomRuleKind>& allCustomRuleKinds()
{
    static const QList<CustomRuleKind> all = [] {
        QList<CustomRuleKind> list;
        for (const KindInfo& entry : kindTable)
            list.append(entry.kind);
        return list;
    }();
    return all;
}

QString rawValue(CustomRuleKind kind)
{
    return QString::fromLatin1(info(kind).raw);
}

std::optional<CustomRuleKind> customRuleKindFromRawValue(const QString& raw)
{
    for (const KindInfo& entry : kindTable) {
        if (raw == QLatin1String(entry.raw))
            return entry.kind;
    }
    return std::nullopt;
}

QString title(CustomRuleKind kind)
{
    return QCoreApplication::translate("CustomRuleKind", info(kind).title);
}

QString placeholder(CustomRuleKind kind)
{
    return QCoreApplication::translate("CustomRuleKind", info(kind).placeholder);
}
