#pragma once

// An update feed in memory for tests: announces a given release (by default one older than any
// build), or nothing while failing, with the reason failureReason, as a feed that cannot be read, and counts
// the checks. Answers can be held back to keep a check running.

#include "platform/UpdateFeed.h"

#include <QList>
#include <QPromise>

#include <memory>

class FakeUpdateFeed final : public UpdateFeed
{
public:
    QFuture<FeedAnswer> latestRelease(const QUrl& feedURL) override;

    static constexpr const char* failureReason = "Host feed.example not found";

    void setRelease(FeedRelease release) { m_release = std::move(release); }
    void setFailing(bool failing) { m_failing = failing; }
    // While held, checks stay unanswered until answerHeldChecks(), which answers as the feed is then.
    void setHoldsAnswers(bool holds) { m_holdsAnswers = holds; }
    void answerHeldChecks();

    int checkCount() const { return m_requested.size(); }
    QList<QUrl> requested() const { return m_requested; }

private:
    FeedAnswer answer() const;

    FeedRelease m_release{QVersionNumber(0), {}};
    QList<QUrl> m_requested;
    QList<std::shared_ptr<QPromise<FeedAnswer>>> m_held;
    bool m_failing = false;
    bool m_holdsAnswers = false;
};
