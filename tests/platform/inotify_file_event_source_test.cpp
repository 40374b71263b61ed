// The inotify source in temporary folders: which kernel events become file events, and how
// folders that come, go and come back, and a lost queue, are handled.

#include "platform/InotifyFileEventSource.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

void PrintTo(const FileEvent& event, std::ostream* out)
{
    *out << event.path.toStdString() << " 0x" << std::hex << event.flags << std::dec;
}

namespace {

constexpr int quietMs = 150;
constexpr int waitMs = 3000;
// Found finished some other way than by its own event (a rescan, a link into place): the engine
// waits a moment before reading such a file.
constexpr quint32 created = FileEvent::ItemCreated | FileEvent::ItemIsFile;
// Told complete by the kernel's own event (a close after writing, a move in): read at once.
constexpr quint32 closed = created | FileEvent::ItemComplete;
constexpr quint32 movedIn = FileEvent::ItemRenamed | FileEvent::ItemComplete | FileEvent::ItemIsFile;

class InotifySource : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_folder = m_dir.filePath(QStringLiteral("watched"));
        ASSERT_TRUE(QDir().mkpath(m_folder));
        QObject::connect(&m_source, &FileEventSource::eventsArrived,
                         [this](const QList<FileEvent>& events) { m_events += events; });
    }

    static QString write(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write("image");
        return path;
    }

    // The events for files (directories left out), once at least `count` of them came.
    QList<FileEvent> fileEvents(int count = 1)
    {
        auto files = [this] {
            QList<FileEvent> out;
            for (const FileEvent& event : std::as_const(m_events))
                if (event.flags & FileEvent::ItemIsFile)
                    out.append(event);
            return out;
        };
        // The caller compares what came; a time-out shows there.
        (void)QTest::qWaitFor([&] { return files().size() >= count; }, waitMs);
        QTest::qWait(quietMs);
        return files();
    }

    QTemporaryDir m_dir;
    QString m_folder;
    InotifyFileEventSource m_source;
    QList<FileEvent> m_events;
};

TEST_F(InotifySource, ReportsAFileOnceWhenItIsClosed)
{
    ASSERT_TRUE(m_source.start({m_folder}));
    const QString path = m_folder + QStringLiteral("/shot.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1000, 'a'));
    file.flush();
    QTest::qWait(quietMs);
    EXPECT_TRUE(m_events.isEmpty()) << "opening and writing report nothing";
    file.write(QByteArray(1000, 'b'));
    file.close();
    EXPECT_EQ(fileEvents(), (QList<FileEvent>{{path, closed}}));
}

TEST_F(InotifySource, ReportsFilesAndFoldersMovedIn)
{
    ASSERT_TRUE(m_source.start({m_folder}));
    const QString outside = write(m_dir.filePath(QStringLiteral("outside.png")));
    const QString path = m_folder + QStringLiteral("/moved in.png");
    ASSERT_TRUE(QFile::rename(outside, path));
    ASSERT_TRUE(QDir().mkdir(m_dir.filePath(QStringLiteral("dir.png"))));
    ASSERT_TRUE(
        QDir().rename(m_dir.filePath(QStringLiteral("dir.png")), m_folder + QStringLiteral("/dir.png")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_events.size() >= 2; }, waitMs));
    EXPECT_EQ(m_events, (QList<FileEvent>{{path, movedIn},
                                          {m_folder + QStringLiteral("/dir.png"), FileEvent::ItemRenamed}}));
}

TEST_F(InotifySource, ReportsAFileLinkedIntoPlaceAlreadyWritten)
{
    ASSERT_TRUE(m_source.start({m_folder}));
    // QSaveFile writes a new file unnamed (O_TMPFILE) and links it in: no close under its name.
    const QString path = m_folder + QStringLiteral("/saved.png");
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("image");
    ASSERT_TRUE(file.commit());
    // The unnamed file's own close comes under a made-up name ("#<inode>") that names no file, so
    // only the link tells of it, and a link does not say that nobody still writes to the file.
    EXPECT_EQ(fileEvents().count(FileEvent{path, created}), 1);
}

TEST_F(InotifySource, WaitsForAMissingFolderSeveralLevelsDown)
{
    const QString later = m_dir.filePath(QStringLiteral("a/b/c"));
    ASSERT_TRUE(m_source.start({later}));
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("a"))));
    QTest::qWait(quietMs);
    ASSERT_TRUE(QDir().mkpath(later));
    QTest::qWait(quietMs);
    const QString path = write(later + QStringLiteral("/shot.png"));
    EXPECT_EQ(fileEvents(), (QList<FileEvent>{{path, closed}}));
}

TEST_F(InotifySource, FindsAFileFinishedBeforeTheNewFolderWasWatched)
{
    const QString later = m_dir.filePath(QStringLiteral("Screenshots"));
    ASSERT_TRUE(m_source.start({later}));
    // Folder and file appear in one go, before the event loop can move the watch down.
    ASSERT_TRUE(QDir().mkpath(later));
    const QString path = write(later + QStringLiteral("/first.png"));
    EXPECT_EQ(fileEvents(), (QList<FileEvent>{{path, created}}));
}

TEST_F(InotifySource, LeavesAFileStillBeingWrittenToItsClose)
{
    const QString later = m_dir.filePath(QStringLiteral("Screenshots"));
    ASSERT_TRUE(m_source.start({later}));
    ASSERT_TRUE(QDir().mkpath(later));
    const QString path = later + QStringLiteral("/first.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("half");
    file.flush();
    QTest::qWait(quietMs); // the folder is found and rescanned while the file is open
    EXPECT_TRUE(m_events.isEmpty());
    file.write("rest");
    file.close();
    EXPECT_EQ(fileEvents(), (QList<FileEvent>{{path, closed}}));
}

TEST_F(InotifySource, WatchesAFolderAgainAfterItWasDeletedOrMovedAway)
{
    for (const bool moveAway : {false, true}) {
        m_events.clear();
        ASSERT_TRUE(m_source.start({m_folder}));
        if (moveAway) {
            const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere"));
            ASSERT_TRUE(QDir().rename(m_folder, elsewhere));
            QTest::qWait(quietMs);
            write(elsewhere + QStringLiteral("/not-watched.png"));
        } else {
            ASSERT_TRUE(QDir(m_folder).removeRecursively());
        }
        QTest::qWait(quietMs);
        ASSERT_TRUE(QDir().mkpath(m_folder));
        QTest::qWait(quietMs);
        const QString path = write(m_folder + QStringLiteral("/after.png"));
        EXPECT_EQ(fileEvents(), (QList<FileEvent>{{path, closed}})) << (moveAway ? "moved" : "deleted");
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
    }
}

TEST_F(InotifySource, TellsWhichFoldersExistAndAreWatched)
{
    // As GNOME's screenshot folder, which appears with the first screenshot.
    const QString later = m_dir.filePath(QStringLiteral("Screenshots"));
    QSignalSpy changes(&m_source, &FileEventSource::watchedFoldersChanged);
    ASSERT_TRUE(m_source.start({m_folder, later + QStringLiteral("/")}));
    EXPECT_EQ(m_source.watchedFolders(), QStringList{m_folder});
    EXPECT_EQ(changes.size(), 1);

    ASSERT_TRUE(QDir().mkpath(later));
    ASSERT_TRUE(QTest::qWaitFor([&] { return changes.size() == 2; }, waitMs));
    EXPECT_EQ(m_source.watchedFolders(), (QStringList{m_folder, later}));

    ASSERT_TRUE(QDir(later).removeRecursively());
    ASSERT_TRUE(QTest::qWaitFor([&] { return changes.size() == 3; }, waitMs));
    EXPECT_EQ(m_source.watchedFolders(), QStringList{m_folder});

    m_source.stop();
    EXPECT_TRUE(m_source.watchedFolders().isEmpty());
    EXPECT_EQ(changes.size(), 4);
}

TEST_F(InotifySource, RescansTheFoldersWhenTheQueueOverflowed)
{
    QFile limit(QStringLiteral("/proc/sys/fs/inotify/max_queued_events"));
    ASSERT_TRUE(limit.open(QIODevice::ReadOnly));
    const int queued = limit.readAll().trimmed().toInt();
    if (queued <= 0 || queued > 100'000)
        GTEST_SKIP() << "the kernel queues too many events to overflow quickly";
    ASSERT_TRUE(m_source.start({m_folder}));
    // More events than the kernel queues (each file makes two), with no chance to read them.
    const int count = queued / 2 + 100;
    for (int i = 0; i < count; ++i) {
        QFile file(m_folder + QStringLiteral("/f%1").arg(i));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString last = write(m_folder + QStringLiteral("/last.png"));
    const QList<FileEvent> events = fileEvents(count + 1);
    EXPECT_TRUE(events.contains(FileEvent{last, created})) << "the file whose event was lost is found again";
}

TEST_F(InotifySource, ReportsNothingAfterStop)
{
    ASSERT_TRUE(m_source.start({m_folder}));
    write(m_folder + QStringLiteral("/before.png"));
    m_source.stop();
    EXPECT_FALSE(m_source.isRunning());
    write(m_folder + QStringLiteral("/after.png"));
    QTest::qWait(quietMs);
    EXPECT_TRUE(m_events.isEmpty());
}

TEST(InotifySourceWriters, TellsWhetherAFileIsOpenForWriting)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.png"));
    QFile writer(path);
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
    EXPECT_TRUE(InotifyFileEventSource::isOpenForWriting(path));
    writer.close();
    EXPECT_FALSE(InotifyFileEventSource::isOpenForWriting(path));
    QFile reader(path);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    EXPECT_FALSE(InotifyFileEventSource::isOpenForWriting(path)) << "readers do not count";
    EXPECT_FALSE(InotifyFileEventSource::isOpenForWriting(dir.filePath(QStringLiteral("missing"))));
}

} // namespace
