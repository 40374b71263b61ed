#include "core/RuleCategory.h"

#include "core/EnumTable.h"

namespace {

struct CategoryCase
{
    RuleCategory value;
    const char* raw;
    const char* title;
    const char* symbol;
};

// In declaration order. The ai symbol is the small cluster of four-pointed stars.
constexpr CategoryCase categoryCases[] = {
    {RuleCategory::ai, "ai", QT_TRANSLATE_NOOP("RuleCategory", "AI Providers"), "sparkles"},
    {RuleCategory::payments, "payments", QT_TRANSLATE_NOOP("RuleCategory", "Payments"), "creditcard"},
    {RuleCategory::cloud, "cloud", QT_TRANSLATE_NOOP("RuleCategory", "Cloud"), "cloud"},
    {RuleCategory::sourceControl, "sourceControl",
     QT_TRANSLATE_NOOP("RuleCategory", "Source Control & Packages"), "arrow.triangle.branch"},
    {RuleCategory::messaging, "messaging", QT_TRANSLATE_NOOP("RuleCategory", "Messaging & Email"),
     "bubble.left.and.bubble.right"},
    {RuleCategory::databases, "databases", QT_TRANSLATE_NOOP("RuleCategory", "Databases"),
     "cylinder.split.1x2"},
    {RuleCategory::tokens, "tokens", QT_TRANSLATE_NOOP("RuleCategory", "Tokens & Private Keys"), "key"},
    {RuleCategory::generic, "generic", QT_TRANSLATE_NOOP("RuleCategory", "Config Files"), "doc.text"},
    {RuleCategory::personal, "personal", QT_TRANSLATE_NOOP("RuleCategory", "Personal Info"),
     "person.text.rectangle"},
    {RuleCategory::custom, "custom", QT_TRANSLATE_NOOP("RuleCategory", "Custom Rules"),
     "slider.horizontal.3"},
};

constexpr EnumTable categories("RuleCategory", categoryCases);

} // namespace

const QList<RuleCategory>& allRuleCategories()
{
    static const QList<RuleCategory> all = categories.all();
    return all;
}

QString rawValue(RuleCategory category)
{
    return categories.raw(category);
}

std::optional<RuleCategory> ruleCategoryFromRawValue(const QString& raw)
{
    return categories.fromRaw(raw);
}

QString title(RuleCategory category)
{
    return categories.title(category);
}

QString symbolName(RuleCategory category)
{
    const CategoryCase* entry = categories.find(category);
    return entry ? QString::fromLatin1(entry->symbol) : QString();
}
