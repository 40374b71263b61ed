// The watcher's filter and its stream handling, driven through a fake event source over real files
// (the creation time is always read from disk).

#include "core/Clock.h"
#include "engine/FolderWatcher.h"
#include "fakes/FakeFileEventSource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The fixture feeds hand-built event batches to a FolderWatcher and records which paths its
// callback receives, and whether each was marked complete. File type and birth time come from real
// files in a temporary folder, while "now" comes from a manual clock, so the 5, 20 and 30 second
// limits are tested without waiting. The stream tests at the end build their own watcher and look
// only at when it starts and stops its source, so their folders need not exist.
constexpr quint32 created = FileEvent::ItemCreated | FileEvent::ItemIsFile;
constexpr quint32 renamed = FileEvent::ItemRenamed | FileEvent::ItemIsFile;

class FolderWatcherFilter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        auto source = std::make_unique<FakeFileEventSource>();
        // The raw pointer is taken before ownership moves into the watcher, so it is usable only
        // while the watcher keeps the source alive.
        m_source = source.get();
        m_watcher = std::make_unique<FolderWatcher>(
            [this](const QUrl& url, bool complete) {
                m_handed.append(url.toLocalFile());
                m_complete.append(complete);
            },
            std::move(source), &m_clock);
        m_watcher->watch({QUrl::fromLocalFile(m_dir.path())});
    }

    // A file made now (its birth time is the real time, which the manual clock starts at).
    QString makeFile(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("data");
        return path;
    }

    // Returns what this one batch handed on: both lists are emptied first, and the callback must
    // run inside the source's deliver, since no event loop turns here. The watcher's memory of
    // earlier paths is not reset between calls.
    QStringList deliver(const QList<FileEvent>& events)
    {
        m_handed.clear();
        m_complete.clear();
        m_source->deliver(events);
        return m_handed;
    }

    QTemporaryDir m_dir;
    // Declared before the watcher, which holds its address, so that it is destroyed after it.
    ManualClock m_clock{QDateTime::currentDateTimeUtc()};
    FakeFileEventSource* m_source = nullptr;
    std::unique_ptr<FolderWatcher> m_watcher;
    QStringList m_handed;
    QList<bool> m_complete;
};

TEST_F(FolderWatcherFilter, PassesOnlyNewImageFiles)
{
    QDir(m_dir.path()).mkdir(QStringLiteral("folder.png"));
    // The link's target exists and is a regular file, so link.png is refused for being a link and
    // not for dangling.
    QFile::link(makeFile(QStringLiteral("target.dat")), m_dir.filePath(QStringLiteral("link.png")));
    const struct
    {
        const char* name;
        quint32 flags;
        bool makesFile;
        bool handed;
    } cases[] = {
        {"plain.png", created, true, true},
        {"upper.PNG", created, true, true},
        {"mixed.JpEg", renamed, true, true},
        {"photo.heic", created, true, true},
        {"scan.tif", renamed, true, true},
        {".hidden.png", created, true, false},
        {"anim.gif", created, true, false},
        {"noextension", created, true, false},
        {"modified.png", FileEvent::ItemIsFile, true, false},
        {"folder.png", FileEvent::ItemCreated, false, false},
        {"folder.png", created, false, false}, // claims to be a file but is not a regular one
        {"link.png", created, false, false},
        {"gone.png", renamed, false, false}, // the old name of a moved file
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        const QString path = c.makesFile ? makeFile(name) : m_dir.filePath(name);
        const QStringList handed = deliver({FileEvent{path, c.flags}});
        EXPECT_EQ(handed, c.handed ? QStringList{path} : QStringList{}) << c.name;
    }
}

TEST_F(FolderWatcherFilter, TellsWhetherTheEventSaidTheFileIsComplete)
{
    // A file closed after writing or moved in is read at once; one judged finished otherwise (a
    // rescan, a link into place) waits a moment first.
    const struct
    {
        const char* name;
        quint32 flags;
        bool complete;
    } cases[] = {
        {"closed.png", created | FileEvent::ItemComplete, true},
        {"moved.png", renamed | FileEvent::ItemComplete, true},
        {"rescanned.png", created, false},
    };
    for (const auto& c : cases) {
        const QString path = makeFile(QString::fromLatin1(c.name));
        EXPECT_EQ(deliver({{path, c.flags}}), QStringList{path}) << c.name;
        EXPECT_EQ(m_complete, QList<bool>{c.complete}) << c.name;
    }
}

TEST_F(FolderWatcherFilter, HandsOnFilesCreatedLessThanTwentySecondsAgo)
{
    const struct
    {
        qint64 ageMs;
        bool handed;
    } cases[] = {{19'000, true}, {21'000, false}, {25'000, false}, {-5'000, true}};
    // Numbers the files so that each case has a fresh path; a reused one could be held back as a
    // repeat instead of being judged by its age.
    int index = 0;
    for (const auto& c : cases) {
        // Taken before the file is made, so the file looks at most ageMs old. The 21 s case still
        // exceeds the limit if creation takes less than a second. With -5 s the clock is behind
        // the birth time, and such a negative age counts as new.
        const QDateTime start = QDateTime::currentDateTimeUtc();
        const QString path = makeFile(QStringLiteral("shot-%1.png").arg(index++));
        // The file's birth time is real; the clock decides how old it looks.
        m_clock.setNow(start.addMSecs(c.ageMs));
        EXPECT_EQ(deliver({FileEvent{path, created}}).size(), c.handed ? 1 : 0) << c.ageMs;
    }
}

TEST_F(FolderWatcherFilter, HandsOnAPathOnceWithinThirtySeconds)
{
    // Starting the clock before the file's birth keeps it young while the clock moves 30 s on.
    m_clock.setNow(QDateTime::currentDateTimeUtc().addSecs(-15));
    const QString path = makeFile(QStringLiteral("shot.png"));

    // The second event differs in its flags but not its path, so it is dropped even within one
    // batch.
    EXPECT_EQ(deliver({FileEvent{path, created}, FileEvent{path, renamed}}), QStringList{path});
    m_clock.advanceMs(29'999);
    EXPECT_TRUE(deliver({FileEvent{path, created}}).isEmpty());
    // Exactly 30,000 ms after the first hand-over the path passes again. The event refused at
    // 29,999 ms must not have renewed the period. The file now looks about 15 s old (30 - 15),
    // still under the age limit.
    m_clock.advanceMs(1);
    EXPECT_EQ(deliver({FileEvent{path, created}}), QStringList{path});
}

TEST_F(FolderWatcherFilter, SkipsOwnWritesForFiveSeconds)
{
    const QString path = makeFile(QStringLiteral("clean.png"));
    // Entered in another spelling of the same path.
    m_watcher->ignorePath(m_dir.path() + QStringLiteral("/sub/../") + QStringLiteral("./clean.png"));
    ASSERT_TRUE(m_watcher->ignoredPaths().contains(path));

    m_clock.advanceMs(4'999);
    EXPECT_TRUE(deliver({FileEvent{path, renamed}}).isEmpty());
    // At exactly 5,000 ms the path is free again. The event refused a moment earlier must not
    // count as handed on, or the 30 s repeat rule would hold this one back.
    m_clock.advanceMs(1);
    EXPECT_EQ(deliver({FileEvent{path, renamed}}), QStringList{path});
    EXPECT_FALSE(m_watcher->ignoredPaths().contains(path));
}

TEST_F(FolderWatcherFilter, StandardizesEventPaths)
{
    const QString path = makeFile(QStringLiteral("shot.png"));
    // No folder x exists, so the spelling has to be cleaned as text, not resolved on disk. Both
    // events then name one path, and the second is a repeat.
    const QString spelled = m_dir.path() + QStringLiteral("/./x/../shot.png");
    EXPECT_EQ(deliver({FileEvent{spelled, created}, FileEvent{path, created}}), QStringList{path});
}

TEST(FolderWatcherStream, RestartsOnlyWhenTheFolderListChanges)
{
    auto owned = std::make_unique<FakeFileEventSource>();
    FakeFileEventSource& source = *owned;
    FolderWatcher watcher({}, std::move(owned));
    const QUrl a = QUrl::fromLocalFile(QStringLiteral("/tmp/a"));
    const QUrl b = QUrl::fromLocalFile(QStringLiteral("/tmp/b"));

    watcher.watch({a, b});
    EXPECT_EQ(source.startCount(), 1);
    EXPECT_EQ(source.folders(), (QStringList{"/tmp/a", "/tmp/b"}));

    watcher.watch({QUrl::fromLocalFile(QStringLiteral("/tmp/./x/../a/")), b});
    EXPECT_EQ(source.startCount(), 1) << "the same folders in another spelling keep the stream";

    watcher.watch({b, a});
    EXPECT_EQ(source.startCount(), 2) << "another order restarts it";
    // The running stream is stopped once before the second start.
    EXPECT_EQ(source.stopCount(), 1);

    watcher.stop();
    EXPECT_FALSE(watcher.isWatching());
    // Stopping keeps the folder list, so the next call has to check whether the stream is running
    // as well as whether the list changed.
    EXPECT_EQ(watcher.folders(), (QList<QUrl>{b, a}));
    watcher.watch({b, a});
    EXPECT_TRUE(watcher.isWatching()) << "the same list after stop starts again";

    watcher.watch({});
    EXPECT_FALSE(watcher.isWatching());
    EXPECT_TRUE(watcher.folders().isEmpty());

    watcher.watch({QUrl(QStringLiteral("https://example.com/folder"))});
    EXPECT_FALSE(watcher.isWatching()) << "only local folders are watched";
}

TEST(FolderWatcherStream, TriesAgainAfterTheSourceFailedToStart)
{
    auto owned = std::make_unique<FakeFileEventSource>();
    FakeFileEventSource& source = *owned;
    FolderWatcher watcher({}, std::move(owned));
    const QList<QUrl> folders{QUrl::fromLocalFile(QStringLiteral("/tmp/a"))};

    source.setFailing(true);
    watcher.watch(folders);
    EXPECT_FALSE(watcher.isWatching());
    // The list is kept although the start failed; the retry below must not take it for an
    // unchanged, running stream.
    EXPECT_EQ(watcher.folders(), folders);

    source.setFailing(false);
    watcher.watch(folders);
    EXPECT_TRUE(watcher.isWatching());
    // The failed attempt counts as a start too.
    EXPECT_EQ(source.startCount(), 2);
}

} // namespace
