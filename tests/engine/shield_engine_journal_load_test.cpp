// The engine over a Journal whose index takes its time to read or is damaged: guarding starts at
// once, a capture made meanwhile is kept with the loaded entries, and elements of the index that
// are not entries are told to the user once. Real engine, real stores in a temporary home, the
// real folder watcher (inotify) and a scripted recognizer.

#include "core/Json.h"
#include "engine/ClipboardGuard.h"
#include "harness/EngineHarness.h"
#include "stores/Journal.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace EngineTest;

namespace {

class JournalLoadTest : public ::testing::Test
{
protected:
    void SetUp() override { harness.recognizer->setLines(secretLines()); }

    ShieldEngine& engine() { return harness.engine(); }
    QString indexPath() const { return harness.journalDirectory() + "/index.json"; }

    // Entries recorded in an earlier run, with their folders, and the index that lists them.
    QList<JournalEntry> recordEarlierRun(int count)
    {
        QList<JournalEntry> entries;
        Journal journal(harness.journalDirectory(), {});
        journal.waitUntilLoaded();
        for (int i = 0; i < count; ++i) {
            JournalEntry entry;
            entry.id = QUuid::createUuid();
            entry.date = QDateTime::currentDateTimeUtc().addSecs(-60 * (i + 1));
            entry.source = CaptureSource::file;
            entry.displayName = QStringLiteral("earlier %1.png").arg(i);
            entry.pixelWidth = 800;
            entry.pixelHeight = 200;
            EXPECT_TRUE(
                journal.writeEntryFolder(entry, encode(screenshot(), "PNG"), encode(screenshot(), "PNG")));
            entries.append(entry);
        }
        journal.setEntries(entries);
        journal.save();
        return entries;
    }

    QList<QUuid> indexIds() const
    {
        QList<QUuid> ids;
        const auto data = readFile(indexPath());
        const auto document = data ? Json::decode(*data) : std::nullopt;
        for (const QJsonValue& element : document ? document->toArray() : QJsonArray())
            ids.append(QUuid::fromString(element.toObject().value("id").toString()));
        return ids;
    }

    static QList<QUuid> ids(const QList<JournalEntry>& entries)
    {
        QList<QUuid> result;
        for (const JournalEntry& entry : entries)
            result.append(entry.id);
        return result;
    }

    EngineHarness harness;
};

} // namespace

// index.json is a pipe that the test fills only after a screenshot has been caught: the engine
// guards and catches before the Journal has read a byte, and the index afterwards holds the catch
// and the earlier entries, newest first.
TEST_F(JournalLoadTest, ACaptureDuringASlowLoadIsKeptWithTheLoadedEntries)
{
    const QList<JournalEntry> earlier = recordEarlierRun(2);
    const QByteArray indexData = readFile(indexPath()).value_or(QByteArray());
    ASSERT_FALSE(indexData.isEmpty());
    ASSERT_TRUE(QFile::remove(indexPath()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(indexPath()).constData(), 0600), 0);

    harness.waitsForJournal = false;
    harness.makeEngine();
    const JournalEntry caught = harness.catchFile("shot.png", encode(screenshot(), "PNG"));
    EXPECT_FALSE(engine().journal().isLoaded());
    EXPECT_EQ(ids(engine().journal().entries()), QList<QUuid>{caught.id});
    EXPECT_EQ(harness.notifications->posted().size(), 1) << "the catch is announced as usual";

    // The load waits in its open() for a writer.
    const int pipe = ::open(QFile::encodeName(indexPath()).constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(pipe, 0);
    EXPECT_EQ(::write(pipe, indexData.constData(), indexData.size()), indexData.size());
    ::close(pipe);
    ASSERT_TRUE(waitFor([&] { return engine().journal().isLoaded(); }));

    const QList<QUuid> expected{caught.id, earlier[0].id, earlier[1].id};
    EXPECT_EQ(ids(engine().journal().entries()), expected);
    // Read only once it is a file again: the pipe has no writer left.
    ASSERT_TRUE(waitFor([&] {
        struct stat info
        {
        };
        return ::lstat(QFile::encodeName(indexPath()).constData(), &info) == 0 && S_ISREG(info.st_mode);
    }));
    EXPECT_TRUE(waitFor([&] { return indexIds() == expected; }));
    EXPECT_EQ(engine().latestEntry().value_or(JournalEntry()).id, caught.id);
}

// An element of index.json that is not an entry: the others load, and the user is told once, not
// again at the next start.
TEST_F(JournalLoadTest, ElementsKeptAsideAreToldOnce)
{
    const QList<JournalEntry> earlier = recordEarlierRun(2);
    QJsonObject wide = earlier[0].toJson();
    wide["id"] = Json::uuidString(QUuid::createUuid());
    wide["pixelWidth"] = "wide";
    QJsonArray damaged{earlier[0].toJson(), wide, earlier[1].toJson()};
    ASSERT_TRUE(QFile::remove(indexPath()));
    writeFile(indexPath(), Json::encode(damaged));

    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        harness.makeEngine();
        EXPECT_EQ(ids(engine().journal().entries()), ids(earlier));
        // The same notification server across both starts: what it holds is every notice so far.
        EXPECT_TRUE(waitFor([&] { return !harness.notifications->posted().isEmpty(); }));
        settle(200);
        const QList<NotificationServer::Notification> posted = harness.notifications->posted();
        ASSERT_EQ(posted.size(), 1) << "told at the first start only";
        EXPECT_EQ(posted.first().summary, "1 Journal entry could not be read");
        EXPECT_TRUE(posted.first().actions.isEmpty());
    }
}
