#include "detection/RedactionLabel.h"

#include <QCoreApplication>

namespace {

struct LabelInfo
{
    RedactionLabel label;
    const char* raw;
    const char* title;
};

constexpr LabelInfo labelTable[] = {
    {RedactionLabel::none, "none", QT_TRANSLATE_NOOP("RedactionLabel", "None")},
    {RedactionLabel::redacted, "redacted", QT_TRANSLATE_NOOP("RedactionLabel", "\"REDACTED\"")},
    {RedactionLabel::secretType, "secretType", QT_TRANSLATE_NOOP("RedactionLabel", "Kind of secret")},
};

const LabelInfo& info(RedactionLabel label)
{
    return labelTable[static_cast<int>(label)];
}

} // namespace

const QList<RedactionLabel>& allRedactionLabels()
{
    static const QList<RedactionLabel> all = [] {
        QList<RedactionLabel> list;
        for (const LabelInfo& entry : labelTable)
            list.append(entry.label);
        return list;
    }();
    return all;
}

QString rawValue(RedactionLabel label)
{
    return QString::fromLatin1(info(label).raw);
}

std::optional<RedactionLabel> redactionLabelFromRawValue(const QString& raw)
{
    for (const LabelInfo& entry : labelTable) {
        if (raw == QLatin1String(entry.raw))
            return entry.label;
    }
    return std::nullopt;
}

QString title(RedactionLabel label)
{
    return QCoreApplication::translate("RedactionLabel", info(label).title);
}
