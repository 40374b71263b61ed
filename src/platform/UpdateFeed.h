#pragma once

// Where the updater learns of a newer release. The feed only announces: a version and the page
// that describes it. Nothing is downloaded or run; the user installs updates the way they installed
// the application.
//
// The feed is a small JSON document: {"version": "1.4.0", "url": "https://...", "notes": "..."};
// "url" and "notes" may be left out.

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QUrl>
#include <QVersionNumber>

#include <memory>
#include <optional>

struct FeedRelease
{
    QVersionNumber version;
    // The release's page; empty when the feed names none or names one that is not https.
    QUrl pageURL;
    // What the release brings, as plain text; empty when the feed says nothing.
    QString notes;

    bool operator==(const FeedRelease& other) const = default;
};

// What one reading of the feed gave: the release it announces, or why there is none.
struct FeedAnswer
{
    std::optional<FeedRelease> release;
    // Why the feed could not be read, in words a user can be shown; empty with a release.
    QString error;
};

class UpdateFeed
{
public:
    virtual ~UpdateFeed() = default;

    // The newest release the feed at `feedURL` announces, or why it could not be read.
    virtual QFuture<FeedAnswer> latestRelease(const QUrl& feedURL) = 0;

    // Strict: not JSON, not an object, a member of the wrong type or a version that is not a plain
    // dotted number ("1.4.0") give nothing.
    static std::optional<FeedRelease> parse(const QByteArray& document);

    // The HTTPS feed, shared by the whole process.
    static std::shared_ptr<UpdateFeed> standard();
};
