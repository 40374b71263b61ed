#pragma once

// Where a journal entry's image came from. The raw value is stored in the journal index.

#include <QList>
#include <QString>

#include <cstddef>
#include <optional>

enum class CaptureSource {
    file,
    clipboard,
    demo,
    imported,
};

const QList<CaptureSource>& allCaptureSources();

QString rawValue(CaptureSource source);
// Exact, case-sensitive match of one of the four raw values.
std::optional<CaptureSource> captureSourceFromRawValue(const QString& raw);
// Localized, e.g. "Screenshot file".
QString title(CaptureSource source);

inline size_t qHash(CaptureSource source, size_t seed = 0) noexcept
{
    return static_cast<size_t>(source) ^ (seed * 31u + 0x85ebca6bu);
}
