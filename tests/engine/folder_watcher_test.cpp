// The watcher over real inotify in temporary folders: files are handed on once they are complete,
// whichever way the screenshot tool writes them.

#include "core/Clock.h"
#include "engine/FolderWatcher.h"
#include "platform/InotifyFileEventSource.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Long enough for inotify to deliver what is already queued; used only to show that nothing came.
constexpr int quietMs = 150;
constexpr int waitMs = 3000;

class FolderWatcherInotify : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_folder = m_dir.filePath(QStringLiteral("Screenshots"));
        ASSERT_TRUE(QDir().mkpath(m_folder));
        auto source = std::make_unique<InotifyFileEventSource>();
        FileEventSource* events = source.get();
        m_watcher = std::make_unique<FolderWatcher>(
            [this](const QUrl& url, bool complete) {
                m_handed.append(url.toLocalFile());
                m_complete.append(complete);
            },
            std::move(source), &m_clock);
        // Connected after the watcher, so an event is recorded once the watcher has judged it.
        QObject::connect(events, &FileEventSource::eventsArrived, [this](const QList<FileEvent>& batch) {
            for (const FileEvent& event : batch)
                m_seen.append(event.path);
        });
    }

    void watch(const QString& folder) { m_watcher->watch({QUrl::fromLocalFile(folder)}); }

    bool waitForHanded(int count)
    {
        return QTest::qWaitFor([&] { return m_handed.size() >= count; }, waitMs);
    }

    // Waits until the watcher has judged an event for this path.
    bool waitForJudged(const QString& path)
    {
        return QTest::qWaitFor([&] { return m_seen.contains(path); }, waitMs);
    }

    QString write(const QString& folder, const QString& name)
    {
        const QString path = folder + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("image");
        return path;
    }

    QTemporaryDir m_dir;
    QString m_folder;
    ManualClock m_clock{QDateTime::currentDateTimeUtc()};
    std::unique_ptr<FolderWatcher> m_watcher;
    QStringList m_handed;
    // Whether each handed file came with its own close or move, so that it is read without waiting.
    QList<bool> m_complete;
    QStringList m_seen;
};

TEST_F(FolderWatcherInotify, HandsOnAFileWrittenInPlaceOnceItIsClosed)
{
    watch(m_folder);
    const QString path = m_folder + QStringLiteral("/Screenshot from 2026.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'a'));
    file.flush();
    QTest::qWait(quietMs);
    EXPECT_TRUE(m_handed.isEmpty()) << "a file still being written is not handed on";

    file.write(QByteArray(4096, 'b'));
    file.close();
    ASSERT_TRUE(waitForHanded(1));
    QTest::qWait(quietMs);
    EXPECT_EQ(m_handed, QStringList{path});
    EXPECT_EQ(m_complete, QList<bool>{true});
}

TEST_F(FolderWatcherInotify, HandsOnAFileRenamedIntoPlace)
{
    watch(m_folder);
    // Written under a temporary name that the filter drops, then renamed.
    const QString temporary = write(m_folder, QStringLiteral("Screenshot_20260101.png.part"));
    const QString path = m_folder + QStringLiteral("/Screenshot_20260101.png");
    ASSERT_TRUE(QFile::rename(temporary, path));
    ASSERT_TRUE(waitForHanded(1));
    QTest::qWait(quietMs);
    EXPECT_EQ(m_handed, QStringList{path});
    EXPECT_EQ(m_complete, QList<bool>{true});
}

TEST_F(FolderWatcherInotify, SkipsFilesOlderThanTwentySeconds)
{
    watch(m_folder);
    const QString old = write(m_folder, QStringLiteral("old.png"));
    // The event is read on a later turn of the event loop, by when the file looks 25 s old.
    m_clock.advanceMs(25'000);
    ASSERT_TRUE(waitForJudged(old));
    EXPECT_TRUE(m_handed.isEmpty());

    const QString young = write(m_folder, QStringLiteral("young.png"));
    m_clock.advanceMs(-25'000 + 19'000);
    ASSERT_TRUE(waitForHanded(1));
    EXPECT_EQ(m_handed, QStringList{young});
}

TEST_F(FolderWatcherInotify, SkipsTheEnginesOwnAtomicWrite)
{
    watch(m_folder);
    const QString path = m_folder + QStringLiteral("/shot (clean).png");
    m_watcher->ignorePath(path);
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("clean");
    ASSERT_TRUE(file.commit());
    ASSERT_TRUE(waitForJudged(path));
    EXPECT_TRUE(m_handed.isEmpty());

    // Someone else writing it after the 5 s is a new file again.
    m_clock.advanceMs(5'000);
    write(m_folder, QStringLiteral("shot (clean).png"));
    ASSERT_TRUE(waitForHanded(1));
    EXPECT_EQ(m_handed, QStringList{path});
}

TEST_F(FolderWatcherInotify, FiltersNamesAndDirectories)
{
    watch(m_folder);
    for (const char* name : {".hidden.png", "anim.gif", "noextension", "UPPER.PNG"})
        write(m_folder, QString::fromUtf8(name));
    QDir(m_folder).mkdir(QStringLiteral("folder.png"));
    ASSERT_TRUE(waitForHanded(1));
    QTest::qWait(quietMs);
    EXPECT_EQ(m_handed, QStringList{m_folder + QStringLiteral("/UPPER.PNG")});
}

TEST_F(FolderWatcherInotify, WatchesAFolderThatAppearsLater)
{
    const QString later = m_dir.filePath(QStringLiteral("Pictures/Screenshots"));
    watch(later);
    EXPECT_TRUE(m_watcher->isWatching());
    ASSERT_TRUE(QDir().mkpath(later));
    QTest::qWait(quietMs); // the watch moves down to the new folder
    const QString path = write(later, QStringLiteral("first.png"));
    ASSERT_TRUE(waitForHanded(1));
    EXPECT_EQ(m_handed, QStringList{path});
}

TEST_F(FolderWatcherInotify, StopsHandingOnAfterStop)
{
    watch(m_folder);
    m_watcher->stop();
    write(m_folder, QStringLiteral("after-stop.png"));
    QTest::qWait(quietMs);
    EXPECT_TRUE(m_handed.isEmpty());
}

} // namespace
