#include "fakes/FakeUpdateFeed.h"

QFuture<FeedAnswer> FakeUpdateFeed::latestRelease(const QUrl& feedURL)
{
    m_requested.append(feedURL);
    if (!m_holdsAnswers)
        return QtFuture::makeReadyFuture(answer());
    auto promise = std::make_shared<QPromise<FeedAnswer>>();
    promise->start();
    m_held.append(promise);
    return promise->future();
}

void FakeUpdateFeed::answerHeldChecks()
{
    const auto held = std::exchange(m_held, {});
    for (const auto& promise : held) {
        promise->addResult(answer());
        promise->finish();
    }
}

FeedAnswer FakeUpdateFeed::answer() const
{
    if (m_failing)
        return {std::nullopt, QString::fromLatin1(failureReason)};
    return {m_release, {}};
}
