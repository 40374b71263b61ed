#pragma once

// What a cover is made of. The raw value (the case name) is stored in the preferences and in every
// journal entry's style, so it never changes.

#include <QList>
#include <QString>

#include <cstddef>
#include <optional>

enum class RedactionKind {
    solid,
    erase,
    blur,
    mosaic,
};

// Every case in the order pickers list them.
const QList<RedactionKind>& allRedactionKinds();

QString rawValue(RedactionKind kind);
std::optional<RedactionKind> redactionKindFromRawValue(const QString& raw);
// Localized title, e.g. "Solid".
QString title(RedactionKind kind);

inline size_t qHash(RedactionKind kind, size_t seed = 0) noexcept
{
    return static_cast<size_t>(kind) ^ (seed * 31u + 0x2545f491u);
}
