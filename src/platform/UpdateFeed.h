#pragma once

// Where the updater learns of a newer release. The feed only announces: a version and the page
// that describes it. Nothing is downloaded or run; the user installs updates the way they installed
// the application.
//
// The feed is a small JSON document: {"version": "1.4.0", "url": "https://..."}; "url" may be left
// out.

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

    bool operator==(const FeedRelease& other) const = default;
};

class UpdateFeed
{
public:
    virtual ~UpdateFeed() = default;

    // The newest release the feed at `feedURL` announces; nothing when it cannot be read.
    virtual QFuture<std::optional<FeedRelease>> latestRelease(const QUrl& feedURL) = 0;

    // Strict: not JSON, not an object, a member of the wrong type or a version that is not a plain
    // dotted number ("1.4.0") give nothing.
    static std::optional<FeedRelease> parse(const QByteArray& document);

    // The HTTPS feed, shared by the whole process.
    static std::shared_ptr<UpdateFeed> standard();
};
