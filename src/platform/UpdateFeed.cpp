#include "platform/UpdateFeed.h"

#include "core/Json.h"
#include "platform/HttpsUpdateFeed.h"

std::optional<FeedRelease> UpdateFeed::parse(const QByteArray& document)
{
    const std::optional<QJsonValue> value = Json::decode(document);
    if (!value || !value->isObject())
        return std::nullopt;
    Json::ObjectReader reader(value->toObject());
    const QString versionText = reader.string(QStringLiteral("version"), Json::ObjectReader::Required);
    const std::optional<QString> pageText = reader.optionalString(QStringLiteral("url"));
    const std::optional<QString> notes = reader.optionalString(QStringLiteral("notes"));
    if (!reader.ok())
        return std::nullopt;

    qsizetype suffix = 0;
    FeedRelease release;
    release.version = QVersionNumber::fromString(versionText, &suffix);
    if (release.version.isNull() || suffix != versionText.size())
        return std::nullopt;
    release.notes = notes.value_or(QString()).trimmed();
    if (pageText) {
        const QUrl page(*pageText, QUrl::StrictMode);
        if (page.isValid() && page.scheme() == QLatin1String("https") && !page.host().isEmpty())
            release.pageURL = page;
    }
    return release;
}

std::shared_ptr<UpdateFeed> UpdateFeed::standard()
{
    static std::shared_ptr<UpdateFeed> feed = std::make_shared<HttpsUpdateFeed>();
    return feed;
}
