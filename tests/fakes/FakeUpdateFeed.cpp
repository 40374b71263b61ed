#include "fakes/FakeUpdateFeed.h"

QFuture<std::optional<FeedRelease>> FakeUpdateFeed::latestRelease(const QUrl& feedURL)
{
    m_requested.append(feedURL);
    if (!m_holdsAnswers)
        return QtFuture::makeReadyFuture(m_release);
    auto promise = std::make_shared<QPromise<std::optional<FeedRelease>>>();
    promise->start();
    m_held.append(promise);
    return promise->future();
}

void FakeUpdateFeed::answerHeldChecks()
{
    const auto held = std::exchange(m_held, {});
    for (const auto& promise : held) {
        promise->addResult(m_release);
        promise->finish();
    }
}
