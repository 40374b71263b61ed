#include "platform/HttpsUpdateFeed.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>

#include <memory>

namespace {

bool isHttps(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

} // namespace

HttpsUpdateFeed::HttpsUpdateFeed(QObject* parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this))
{
}

QFuture<std::optional<FeedRelease>> HttpsUpdateFeed::latestRelease(const QUrl& feedURL)
{
    if (!isHttps(feedURL))
        return QtFuture::makeReadyFuture(std::optional<FeedRelease>());

    QNetworkRequest request(feedURL);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(transferTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Kelvane/" KELVANE_VERSION));

    auto promise = std::make_shared<QPromise<std::optional<FeedRelease>>>();
    promise->start();
    QNetworkReply* reply = m_network->get(request);
    connect(reply, &QNetworkReply::readyRead, reply, [reply] {
        if (reply->bytesAvailable() > maximumSize)
            reply->abort();
    });
    connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
        if (!isHttps(target))
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [reply, promise] {
        std::optional<FeedRelease> release;
        if (reply->error() == QNetworkReply::NoError && isHttps(reply->url()) &&
            reply->bytesAvailable() <= maximumSize)
            release = UpdateFeed::parse(reply->readAll());
        reply->deleteLater();
        promise->addResult(release);
        promise->finish();
    });
    return promise->future();
}
