#pragma once

// How well the capture paths are covered right now, as the menu-bar icon and panel show it.

#include <QList>
#include <QString>

enum class ProtectionLevel {
    full,
    partial,
    paused,
};

const QList<ProtectionLevel>& allProtectionLevels();

// Localized status title: "Protected", "Partly protected", "Paused".
QString title(ProtectionLevel level);
