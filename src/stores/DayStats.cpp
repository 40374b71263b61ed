#include "stores/DayStats.h"

#include "core/Json.h"

void DayStats::addCatch(const QList<Finding>& findings)
{
    caught += 1;
    // A key block found line by line is one secret, in the counts and in its category alike.
    const QList<QList<Finding>> found = Finding::secrets(findings);
    secrets += found.size();
    for (const QList<Finding>& secret : found)
        categories[rawValue(secret.first().category)] += 1;
}

void DayStats::add(const DayStats& other)
{
    scanned += other.scanned;
    caught += other.caught;
    secrets += other.secrets;
    for (auto it = other.categories.cbegin(); it != other.categories.cend(); ++it)
        categories[it.key()] += it.value();
}

QJsonObject DayStats::toJson() const
{
    QJsonObject categoryObject;
    for (auto it = categories.cbegin(); it != categories.cend(); ++it)
        categoryObject.insert(it.key(), QJsonValue(it.value()));
    QJsonObject object;
    object.insert(QStringLiteral("scanned"), QJsonValue(scanned));
    object.insert(QStringLiteral("caught"), QJsonValue(caught));
    object.insert(QStringLiteral("secrets"), QJsonValue(secrets));
    object.insert(QStringLiteral("categories"), categoryObject);
    return object;
}

std::optional<DayStats> DayStats::fromJson(const QJsonObject& object)
{
    Json::ObjectReader reader(object);
    DayStats day;
    day.scanned = reader.integer(QStringLiteral("scanned"), Json::ObjectReader::Required);
    day.caught = reader.integer(QStringLiteral("caught"), Json::ObjectReader::Required);
    day.secrets = reader.integer(QStringLiteral("secrets"), Json::ObjectReader::Required);
    const QJsonObject categoryObject =
        reader.object(QStringLiteral("categories"), Json::ObjectReader::Required);
    Json::ObjectReader categoryReader(categoryObject);
    for (const QString& name : categoryObject.keys())
        day.categories.insert(name, categoryReader.integer(name, Json::ObjectReader::Required));
    if (!reader.ok() || !categoryReader.ok())
        return std::nullopt;
    return day;
}
