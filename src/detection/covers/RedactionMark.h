#pragma once

// What the renderer covers: an area in image pixels (top-left origin) and the texts of its label.

#include "core/RuleCategory.h"

#include <QRectF>
#include <QString>

struct RedactionMark
{
    QRectF rect;
    // The finding's title, drawn when the style's label shows the kind of secret.
    QString title;
    // Its category's title is the shorter label when the title does not fit.
    RuleCategory category = RuleCategory::custom;

    bool operator==(const RedactionMark&) const = default;
};
