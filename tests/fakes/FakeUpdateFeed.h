#pragma once

// An update feed in memory for tests: answers with a given release (or with nothing, as a feed
// that cannot be read) and counts the checks. Answers can be held back to keep a check running.

#include "platform/UpdateFeed.h"

#include <QList>
#include <QPromise>

#include <memory>

class FakeUpdateFeed final : public UpdateFeed
{
public:
    QFuture<std::optional<FeedRelease>> latestRelease(const QUrl& feedURL) override;

    void setRelease(std::optional<FeedRelease> release) { m_release = std::move(release); }
    // While held, checks stay unanswered until answerHeldChecks().
    void setHoldsAnswers(bool holds) { m_holdsAnswers = holds; }
    void answerHeldChecks();

    int checks() const { return m_requested.size(); }
    QList<QUrl> requested() const { return m_requested; }

private:
    std::optional<FeedRelease> m_release;
    QList<QUrl> m_requested;
    QList<std::shared_ptr<QPromise<std::optional<FeedRelease>>>> m_held;
    bool m_holdsAnswers = false;
};
