#pragma once

// How a secret is covered in an image. Stored as JSON in the preferences and with each journal
// entry; nothing is validated or clamped here (the renderer bounds what it draws).

#include "detection/covers/RedactionColor.h"
#include "detection/covers/RedactionKind.h"
#include "detection/covers/RedactionLabel.h"

#include <QJsonObject>
#include <QString>

#include <cstddef>
#include <optional>

struct RedactionStyle
{
    RedactionKind kind = RedactionKind::solid;
    // The fill of a solid cover; the other kinds take their colours from the image.
    RedactionColor color{0.07, 0.07, 0.08};
    // Corner rounding as a fraction of half the cover's shorter side.
    double roundness = 0.25;
    // How far the cover reaches beyond the text, as a fraction of the mark's height.
    double padding = 0.14;
    RedactionLabel label = RedactionLabel::none;

    // The style used whenever no other is set (the values above).
    static const RedactionStyle& defaultStyle();

    // Localized name shown for an entry's style, e.g. "Solid with label".
    QString displayName() const;

    QJsonObject toJson() const;
    // All five members (and the three colour components) are required; a wrong type or an unknown
    // kind or label fails the whole style. Numbers are kept as they are.
    static std::optional<RedactionStyle> fromJson(const QJsonObject& object);

    bool operator==(const RedactionStyle&) const = default;
};

size_t qHash(const RedactionStyle& style, size_t seed = 0) noexcept;
