#pragma once

// An entry's own style before a style change, kept by the change's undo step.

#include "detection/covers/RedactionStyle.h"

#include <QUuid>

struct EntryStyle
{
    QUuid entryID;
    RedactionStyle style;

    bool operator==(const EntryStyle&) const = default;
};
