#include "platform/HttpsUpdateFeed.h"

#include "platform/PlatformLog.h"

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

// The update check only learns that the feed gave no release; why is kept here.
void logFailure(const QUrl& feedURL, const QString& reason)
{
    qCWarning(lcPlatform, "Update feed %s could not be read: %s",
              qUtf8Printable(feedURL.toString(QUrl::RemoveUserInfo)), qUtf8Printable(reason));
}

} // namespace

HttpsUpdateFeed::HttpsUpdateFeed(QObject* parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this))
{
}

QFuture<std::optional<FeedRelease>> HttpsUpdateFeed::latestRelease(const QUrl& feedURL)
{
    if (!isHttps(feedURL)) {
        logFailure(feedURL, QStringLiteral("only https addresses are used"));
        return QtFuture::makeReadyFuture(std::optional<FeedRelease>());
    }

    QNetworkRequest request(feedURL);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(transferTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Kelvane/" KELVANE_VERSION));

    auto promise = std::make_shared<QPromise<std::optional<FeedRelease>>>();
    promise->start();
    QNetworkReply* reply = m_network->get(request);
    // Why we broke the transfer off ourselves; the reply itself only says it was cancelled.
    auto refusal = std::make_shared<QString>();
    connect(reply, &QNetworkReply::readyRead, reply, [reply, refusal] {
        if (reply->bytesAvailable() > maximumSize) {
            *refusal = QStringLiteral("the document is larger than %1 bytes").arg(maximumSize);
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::redirected, reply, [reply, refusal](const QUrl& target) {
        if (!isHttps(target)) {
            *refusal = QStringLiteral("redirected to an address that is not https");
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [reply, promise, refusal, feedURL] {
        std::optional<FeedRelease> release;
        if (!refusal->isEmpty())
            logFailure(feedURL, *refusal);
        else if (reply->error() != QNetworkReply::NoError)
            logFailure(feedURL, reply->errorString());
        else if (!isHttps(reply->url()))
            logFailure(feedURL, QStringLiteral("redirected to an address that is not https"));
        else if (reply->bytesAvailable() > maximumSize)
            logFailure(feedURL, QStringLiteral("the document is larger than %1 bytes").arg(maximumSize));
        else if (release = UpdateFeed::parse(reply->readAll()); !release)
            logFailure(feedURL, QStringLiteral("not a release document"));
        reply->deleteLater();
        promise->addResult(release);
        promise->finish();
    });
    return promise->future();
}
