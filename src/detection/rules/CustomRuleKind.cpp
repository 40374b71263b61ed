/*
 * Answers lookups about rule kinds from one table that holds the stored name, the title and the
 * placeholder side by side. Raw values and titles go through EnumTable, while placeholder() finds
 * the row and translates its extra column itself.
 */
#include "detection/rules/CustomRuleKind.h"

#include "core/EnumTable.h"

namespace {

struct KindCase
{
    CustomRuleKind value;
    const char* raw;
    const char* title;
    const char* placeholder;
};

// The macros only mark the texts for translation; the lookup happens at call time, in the current
// language. The raw names are stored in preferences, so renaming one makes rules saved with it
// fail to load.
constexpr KindCase kindCases[] = {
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

constexpr EnumTable kinds("CustomRuleKind", kindCases);

} // namespace

const QList<CustomRuleKind>& allCustomRuleKinds()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QList<CustomRuleKind> all = kinds.all();
    return all;
}

QString rawValue(CustomRuleKind kind)
{
    return kinds.raw(kind);
}

std::optional<CustomRuleKind> customRuleKindFromRawValue(const QString& raw)
{
    return kinds.fromRaw(raw);
}

QString title(CustomRuleKind kind)
{
    return kinds.title(kind);
}

QString placeholder(CustomRuleKind kind)
{
    const KindCase* entry = kinds.find(kind);
    return entry ? QCoreApplication::translate(kinds.context(), entry->placeholder) : QString();
}
