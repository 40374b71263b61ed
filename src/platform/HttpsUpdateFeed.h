#pragma once

// Reads the update feed over HTTPS only: a plain-http address, or a redirect to one, is refused,
// certificates are checked as usual, and the document may be no larger than a few kilobytes.

#include "platform/UpdateFeed.h"

#include <QObject>

class QNetworkAccessManager;

class HttpsUpdateFeed final : public QObject, public UpdateFeed
{
    Q_OBJECT
public:
    static constexpr qint64 maximumSize = 64 * 1024;
    static constexpr int transferTimeoutMs = 30000;

    explicit HttpsUpdateFeed(QObject* parent = nullptr);

    QFuture<FeedAnswer> latestRelease(const QUrl& feedURL) override;

private:
    QNetworkAccessManager* m_network = nullptr;
};
