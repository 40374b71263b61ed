#pragma once

// The text written on each cover. The raw value (the case name) is stored with every style.

#include <QList>
#include <QString>

#include <cstddef>
#include <optional>

enum class RedactionLabel {
    none,
    redacted,
    secretType,
};

// Every case in the order pickers list them.
const QList<RedactionLabel>& allRedactionLabels();

QString rawValue(RedactionLabel label);
std::optional<RedactionLabel> redactionLabelFromRawValue(const QString& raw);
// Localized title, e.g. "Kind of secret".
QString title(RedactionLabel label);

inline size_t qHash(RedactionLabel label, size_t seed = 0) noexcept
{
    return static_cast<size_t>(label) ^ (seed * 31u + 0x4f1bbcdcu);
}
