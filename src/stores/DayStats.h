#pragma once

// One local calendar day's counts: images checked, images that held secrets, secrets covered and
// secrets per category raw value.

#include "detection/Finding.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

struct DayStats
{
    qint64 scanned = 0;
    qint64 caught = 0;
    qint64 secrets = 0;
    // Category raw value -> secrets; a category without secrets has no member.
    QMap<QString, qint64> categories;

    // One more caught image with these findings; its secrets are counted (Finding::secrets), so a
    // key block found line by line counts once.
    void addCatch(const QList<Finding>& findings);
    // Adds another day's counts to this one.
    void add(const DayStats& other);

    // {"scanned", "caught", "secrets", "categories": {raw value: count}}
    QJsonObject toJson() const;
    // All four members are required; others are ignored.
    static std::optional<DayStats> fromJson(const QJsonObject& object);

    bool operator==(const DayStats&) const = default;
};
