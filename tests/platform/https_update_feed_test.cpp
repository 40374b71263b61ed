// Reading the update feed: the document's strict form, and the https-only rule, which refuses any
// other address before anything goes out on the network.

#include "fakes/LogCapture.h"
#include "platform/HttpsUpdateFeed.h"

#include <gtest/gtest.h>

namespace {

// Checks the feed in two halves, neither of which needs a network. Documents go straight to the
// static parse function, and the whole release, or nullopt for a refused document, is compared.
// Addresses go through latestRelease, where a refusal must show in the finished answer and in the
// log.
struct ParseCase
{
    // Also becomes the last part of the test's name, so it must be unique in the table and consist
    // of letters, digits and underscores.
    const char* name;
    QByteArray document;
    std::optional<FeedRelease> expected;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// ParseCase. Failures then show the case's name.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

const QUrl releasePage("https://example.org/kelvane/1.4.0");

class UpdateFeedParseTest : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(UpdateFeedParseTest, Parses)
{
    EXPECT_EQ(UpdateFeed::parse(GetParam().document), GetParam().expected);
}

// A member of the wrong type refuses the whole document, while a page that is not https is only
// left out and the version kept. Unknown members are ignored, and notes are trimmed: " Faster
// scans.\n" becomes "Faster scans.". The version must be a string made up wholly of numbers, so
// "1.4.0-beta" and the bare number 1.4 both fail.
INSTANTIATE_TEST_SUITE_P(
    Documents, UpdateFeedParseTest,
    ::testing::Values(
        ParseCase{"VersionAndPage", R"({"version":"1.4.0","url":"https:\/\/example.org\/kelvane\/1.4.0"})",
                  FeedRelease{QVersionNumber(1, 4, 0), releasePage}},
        ParseCase{"VersionOnly", R"({"version":"2"})", FeedRelease{QVersionNumber(2), {}}},
        ParseCase{"Notes", R"({"version":"1.4","notes":" Faster scans.\n"})",
                  FeedRelease{QVersionNumber(1, 4), {}, QStringLiteral("Faster scans.")}},
        ParseCase{"NotesOfWrongType", R"({"version":"1.4","notes":["Faster"]})", std::nullopt},
        ParseCase{"OtherMembersIgnored", R"({"version":"1.4","size":12})",
                  FeedRelease{QVersionNumber(1, 4), {}}},
        ParseCase{"PlainHttpPageDropped", R"({"version":"1.4.0","url":"http://example.org/kelvane"})",
                  FeedRelease{QVersionNumber(1, 4, 0), {}}},
        ParseCase{"OtherSchemePageDropped", R"({"version":"1.4.0","url":"file:///etc/passwd"})",
                  FeedRelease{QVersionNumber(1, 4, 0), {}}},
        ParseCase{"VersionWithSuffix", R"({"version":"1.4.0-beta"})", std::nullopt},
        ParseCase{"VersionNotANumber", R"({"version":"latest"})", std::nullopt},
        ParseCase{"VersionAsNumber", R"({"version":1.4})", std::nullopt},
        ParseCase{"VersionMissing", R"({"url":"https://example.org"})", std::nullopt},
        ParseCase{"PageOfWrongType", R"({"version":"1.4","url":7})", std::nullopt},
        ParseCase{"NotAnObject", R"(["1.4.0"])", std::nullopt},
        ParseCase{"NotJson", "<rss></rss>", std::nullopt}, ParseCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HttpsUpdateFeedTest, RefusesEveryAddressThatIsNotHttps)
{
    HttpsUpdateFeed feed;
    // Besides other schemes, the list has an https address without a host and two texts without
    // any scheme.
    for (const char* address : {"http://example.org/feed.json", "file:///tmp/feed.json",
                                "ftp://example.org/feed", "https:///feed.json", "", "feed.json"}) {
        SCOPED_TRACE(address);
        // A new capture for each address, so the count of one below holds for that address alone.
        LogCapture log;
        QFuture<FeedAnswer> answer = feed.latestRelease(QUrl(QString::fromLatin1(address)));
        // Refused at once: nothing was sent anywhere, and the answer says why, for the user.
        ASSERT_TRUE(answer.isFinished());
        EXPECT_EQ(answer.result().release, std::nullopt);
        EXPECT_EQ(answer.result().error, QStringLiteral("The update address is not an https address."));
        // And in the log, once.
        const QStringList logged = log.texts("kelvane.platform");
        // Stops here on a wrong count, because reading the first entry of an empty list is not
        // allowed.
        ASSERT_EQ(logged.size(), 1);
        EXPECT_TRUE(logged.at(0).contains("not an https address")) << logged.at(0).toStdString();
    }
}

} // namespace
