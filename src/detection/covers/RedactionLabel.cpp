/*
 * Keeps the stored name and title of each label choice in one table, which the functions below
 * query.
 */
#include "detection/covers/RedactionLabel.h"

#include "core/EnumTable.h"

namespace {

// Here too the titles are untranslated source text, only marked for extraction.
constexpr EnumCase<RedactionLabel> labelCases[] = {
    {RedactionLabel::none, "none", QT_TRANSLATE_NOOP("RedactionLabel", "None")},
    {RedactionLabel::redacted, "redacted", QT_TRANSLATE_NOOP("RedactionLabel", "\"REDACTED\"")},
    {RedactionLabel::secretType, "secretType", QT_TRANSLATE_NOOP("RedactionLabel", "Kind of secret")},
};

constexpr EnumTable labels("RedactionLabel", labelCases);

} // namespace

const QList<RedactionLabel>& allRedactionLabels()
{
    // Created once, on first use, so callers can hold the reference.
    static const QList<RedactionLabel> all = labels.all();
    return all;
}

QString rawValue(RedactionLabel label)
{
    return labels.raw(label);
}

std::optional<RedactionLabel> redactionLabelFromRawValue(const QString& raw)
{
    return labels.fromRaw(raw);
}

QString title(RedactionLabel label)
{
    return labels.title(label);
}
