#pragma once

// Which of an entry's two images the Preview window shows. Never stored.

#include <QString>

enum class ViewerVersion {
    redacted,
    original,
};

// "redacted", "original".
QString rawValue(ViewerVersion version);
