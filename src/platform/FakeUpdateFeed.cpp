#include "platform/FakeUpdateFeed.h"

QFuture<std::optional<FeedRelease>> FakeUpdateFeed::latestRelease(const QUrl& feedURL)
{
    m_requested.append(feedURL);
    return QtFuture::makeReadyFuture(m_release);
}
