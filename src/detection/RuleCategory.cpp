#include "detection/RuleCategory.h"

#include <QCoreApplication>

namespace {

struct CategoryInfo
{
    RuleCategory category;
    const char* raw;
    const char* title;
    const char* symbol;
};

// In declaration order. The ai symbol is the small cluster of four-pointed stars.
constexpr CategoryInfo categoryTable[] = {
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

const CategoryInfo& info(RuleCategory category)
{
    return categoryTable[static_cast<int>(category)];
}

} // namespace

const QList<RuleCategory>& allRuleCategories()
{
    static const QList<RuleCategory> all = [] {
        QList<RuleCategory> list;
        for (const CategoryInfo& entry : categoryTable)
            list.append(entry.category);
        return list;
    }();
    return all;
}

QString rawValue(RuleCategory category)
{
    return QString::fromLatin1(info(category).raw);
}

std::optional<RuleCategory> ruleCategoryFromRawValue(const QString& raw)
{
    for (const CategoryInfo& entry : categoryTable) {
        if (raw == QLatin1String(entry.raw))
            return entry.category;
    }
    return std::nullopt;
}

QString title(RuleCategory category)
{
    return QCoreApplication::translate("RuleCategory", info(category).title);
}

QString symbolName(RuleCategory category)
{
    return QString::fromLatin1(info(category).symbol);
}
