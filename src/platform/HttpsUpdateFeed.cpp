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

QFuture<FeedAnswer> HttpsUpdateFeed::latestRelease(const QUrl& feedURL)
{
    if (!isHttps(feedURL)) {
        const QString reason = tr("The update address is not an https address.");
        logFailure(feedURL, reason);
        return QtFuture::makeReadyFuture(FeedAnswer{std::nullopt, reason});
    }

    QNetworkRequest request(feedURL);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(transferTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Kelvane/" KELVANE_VERSION));

    auto promise = std::make_shared<QPromise<FeedAnswer>>();
    promise->start();
    QNetworkReply* reply = m_network->get(request);
    // Why we broke the transfer off ourselves; the reply itself only says it was cancelled.
    auto refusal = std::make_shared<QString>();
    connect(reply, &QNetworkReply::readyRead, reply, [reply, refusal] {
        if (reply->bytesAvailable() > maximumSize) {
            *refusal = tr("The update feed is larger than %1 bytes.").arg(maximumSize);
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::redirected, reply, [reply, refusal](const QUrl& target) {
        if (!isHttps(target)) {
            *refusal = tr("The update address sent the check on to an address that is not https.");
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [reply, promise, refusal, feedURL] {
        FeedAnswer answer;
        if (!refusal->isEmpty())
            answer.error = *refusal;
        else if (reply->error() != QNetworkReply::NoError)
            answer.error = reply->errorString();
        else if (!isHttps(reply->url()))
            answer.error = tr("The update address sent the check on to an address that is not https.");
        else if (reply->bytesAvailable() > maximumSize)
            answer.error = tr("The update feed is larger than %1 bytes.").arg(maximumSize);
        else if (answer.release = UpdateFeed::parse(reply->readAll()); !answer.release)
            answer.error = tr("The update feed does not describe a release.");
        if (!answer.release)
            logFailure(feedURL, answer.error);
        reply->deleteLater();
        promise->addResult(answer);
        promise->finish();
    });
    return promise->future();
}
