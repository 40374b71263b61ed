#pragma once

// An update feed in memory for tests: answers with a given release (or with nothing, as a feed
// that cannot be read) and counts the checks.

#include "platform/UpdateFeed.h"

#include <QList>

class FakeUpdateFeed final : public UpdateFeed
{
public:
    QFuture<std::optional<FeedRelease>> latestRelease(const QUrl& feedURL) override;

    void setRelease(std::optional<FeedRelease> release) { m_release = std::move(release); }
    int checks() const { return m_requested.size(); }
    QList<QUrl> requested() const { return m_requested; }

private:
    std::optional<FeedRelease> m_release;
    QList<QUrl> m_requested;
};
