#include "core/Clock.h"
#include "core/Json.h"
#include "fakes/LogCapture.h"
#include "stores/Journal.h"
#include "support/StoreTestSupport.h"

#include <QAbstractItemModelTester>
#include <QAbstractListModel>
#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>

using StoreTest::mode;
using StoreTest::readFile;
using StoreTest::writeFile;

namespace {

// Waits, turning the event loop, until the future has finished; whether it did.
template <typename T> bool finished(const QFuture<T>& future)
{
    QDeadlineTimer deadline(10000);
    while (!future.isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return future.isFinished();
}

// A folder holding files with known contents.
void makeFolder(const QString& path, const QStringList& files)
{
    ASSERT_TRUE(QDir().mkpath(path));
    for (const QString& file : files)
        ASSERT_TRUE(writeFile(path + QLatin1Char('/') + file, "data of " + file.toUtf8()));
}

// Sets when a file or folder was last written, without following a link.
void setModified(const QString& path, const QDateTime& time)
{
    const timespec times[2] = {{time.toSecsSinceEpoch(), 0}, {time.toSecsSinceEpoch(), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0)
        << path.toStdString();
}

class JournalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_temp.isValid());
        m_directory = m_temp.filePath(QStringLiteral("data/Kelvane/Journal"));
        m_exportDirectory = m_temp.filePath(QStringLiteral("run/Kelvane"));
    }

    // A Journal over the folder, once it has read index.json.
    std::unique_ptr<Journal> open()
    {
        auto journal = std::make_unique<Journal>(m_directory, m_exportDirectory, m_clock);
        journal->waitUntilLoaded();
        m_opened.append(journal.get());
        return journal;
    }

    // Waits until every Journal the test opened and still holds has written its last save.
    void settle()
    {
        for (const QPointer<Journal>& journal : std::as_const(m_opened)) {
            if (journal)
                journal->flush();
        }
    }

    QString indexPath() const { return m_directory + QStringLiteral("/index.json"); }
    bool indexExists()
    {
        settle();
        return QFileInfo::exists(indexPath());
    }
    // index.json once the saves so far are written.
    QByteArray index()
    {
        settle();
        return readFile(indexPath());
    }
    QString trashPath() const { return m_directory + QStringLiteral("/.trash"); }

    // An entry dated `secondsAgo` before the clock, with its folder and both images on disk, inserted
    // at the top of the journal and saved.
    JournalEntry record(Journal& journal, const QString& name, qint64 secondsAgo = 0,
                        QList<Finding> findings = {})
    {
        JournalEntry e = StoreTest::entry(name, m_clock.now().addSecs(-secondsAgo), std::move(findings));
        EXPECT_TRUE(journal.createEntryDirectory(e.id));
        Journal::writeProtected("original " + name.toUtf8(), journal.originalImagePath(e.id));
        Journal::writeProtected("clean " + name.toUtf8(), journal.cleanImagePath(e.id));
        journal.insertEntry(0, e);
        journal.save();
        return e;
    }

    QList<QUuid> indexIds()
    {
        QList<QUuid> ids;
        const auto document = Json::decode(index());
        if (!document)
            return ids;
        for (const QJsonValue& element : document->toArray())
            ids.append(QUuid::fromString(element.toObject().value(QStringLiteral("id")).toString()));
        return ids;
    }

    static QList<QUuid> ids(const QList<JournalEntry>& entries)
    {
        QList<QUuid> result;
        for (const JournalEntry& e : entries)
            result.append(e.id);
        return result;
    }

    QTemporaryDir m_temp;
    QString m_directory;
    QString m_exportDirectory;
    ManualClock m_clock;
    QList<QPointer<Journal>> m_opened;
};

} // namespace

TEST_F(JournalTest, FirstStartCreatesPrivateFolderAndWritesNothing)
{
    auto journal = open();
    EXPECT_EQ(mode(m_directory), 0700);
    EXPECT_EQ(mode(m_temp.filePath(QStringLiteral("data/Kelvane"))), 0700);
    EXPECT_TRUE(journal->entries().isEmpty());
    EXPECT_TRUE(StoreTest::folderNames(m_directory).isEmpty());

    journal->save();
    EXPECT_EQ(index(), QByteArray("[]"));
    EXPECT_EQ(mode(indexPath()), 0600);
}

// index.json is written off the calling thread: a burst of saves must still end at the last list,
// and closing the Journal must not lose a save that was still waiting.
TEST_F(JournalTest, SavesInABurstEndAtTheLastListEvenWhenTheJournalCloses)
{
    QList<QUuid> expected;
    {
        auto journal = open();
        for (int i = 0; i < 40; ++i)
            record(*journal, QStringLiteral("%1.png").arg(i), 40 - i);
        const QList<QUuid> all = ids(journal->entries());
        journal->deleteEntries({all[3], all[17]});
        expected = ids(journal->entries());
        ASSERT_EQ(expected.size(), 38);
    }
    EXPECT_EQ(indexIds(), expected);
    EXPECT_EQ(ids(open()->entries()), expected);
}

TEST_F(JournalTest, EntriesSurviveARestartAndTrashDoesNot)
{
    QList<JournalEntry> recorded;
    {
        auto journal = open();
        recorded.prepend(record(*journal, QStringLiteral("a.png"), 30));
        recorded.prepend(
            record(*journal, QStringLiteral("b.png"), 20, {StoreTest::finding(QStringLiteral("Key"))}));
        const JournalEntry gone = record(*journal, QStringLiteral("c.png"), 10);
        ASSERT_EQ(journal->deleteEntries({gone.id}).size(), 1);
        ASSERT_TRUE(QFileInfo::exists(trashPath() + QLatin1Char('/') + Json::uuidString(gone.id)));
        EXPECT_EQ(mode(journal->entryDirectory(recorded[0].id)), 0700);
        EXPECT_EQ(mode(journal->originalImagePath(recorded[0].id)), 0600);
    }
    auto journal = open();
    EXPECT_EQ(journal->entries(), recorded);
    EXPECT_FALSE(QFileInfo::exists(trashPath()));
}

TEST_F(JournalTest, LoadLeavesOutEntriesWhoseFolderIsGoneUntilTheNextSave)
{
    QList<JournalEntry> recorded;
    {
        auto journal = open();
        for (const char* name : {"3.png", "2.png", "1.png"})
            recorded.prepend(record(*journal, QLatin1String(name)));
    }
    ASSERT_TRUE(QDir(m_directory + QLatin1Char('/') + Json::uuidString(recorded[1].id)).removeRecursively());

    auto journal = open();
    EXPECT_EQ(ids(journal->entries()), (QList<QUuid>{recorded[0].id, recorded[2].id}));
    EXPECT_EQ(indexIds().size(), 3);
    journal->save();
    EXPECT_EQ(indexIds(), (QList<QUuid>{recorded[0].id, recorded[2].id}));
}

// An index that is not a JSON array as a whole; one that is, but holds elements that are not
// entries, costs only those elements (below).
TEST_F(JournalTest, UnreadableIndexStartsEmptyAndIsSetAsideBeforeTheFirstSave)
{
    const struct
    {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"cut short", QByteArray("[{\"id\":")},
        {"an element that is not JSON", QByteArray("[{\"id\":1},{]")},
        {"text after the array", QByteArray("[]x")},
        {"a comma too many", QByteArray("[\"x\",]")},
        {"an object", QByteArray("{}")},
        {"empty", QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(m_temp.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_directory));
        ASSERT_TRUE(writeFile(indexPath(), c.data));

        auto journal = open();
        EXPECT_TRUE(journal->entries().isEmpty());
        // Loading alone touches nothing.
        EXPECT_EQ(index(), c.data);

        const JournalEntry e = record(*journal, QStringLiteral("new.png"));
        EXPECT_EQ(readFile(indexPath() + QStringLiteral(".unreadable")), c.data);
        EXPECT_EQ(indexIds(), QList<QUuid>{e.id});
        // Only the first save sets the old file aside.
        journal->save();
        EXPECT_FALSE(QFileInfo::exists(indexPath() + QStringLiteral(".unreadable-2")));
    }
}

TEST_F(JournalTest, AnEarlierSetAsideIndexIsNotOverwritten)
{
    ASSERT_TRUE(QDir().mkpath(m_directory));
    ASSERT_TRUE(writeFile(indexPath() + QStringLiteral(".unreadable"), "first"));
    ASSERT_TRUE(writeFile(indexPath(), "second"));
    auto journal = open();
    journal->save();
    EXPECT_EQ(readFile(indexPath() + QStringLiteral(".unreadable")), QByteArray("first"));
    EXPECT_EQ(readFile(indexPath() + QStringLiteral(".unreadable-2")), QByteArray("second"));
    EXPECT_EQ(index(), QByteArray("[]"));
}

TEST_F(JournalTest, ProtectedWriteReplacesAtomicallyWithOwnerOnlyPermissions)
{
    auto journal = open();
    const QString path = m_directory + QStringLiteral("/file.png");
    ASSERT_TRUE(writeFile(path, "old"));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadOther));

    EXPECT_TRUE(Journal::writeProtected("new", path));
    EXPECT_EQ(readFile(path), QByteArray("new"));
    EXPECT_EQ(mode(path), 0600);
    EXPECT_EQ(StoreTest::folderNames(m_directory), QStringList{"file.png"});

    const QString nowhere = m_directory + QStringLiteral("/missing/file.png");
    EXPECT_FALSE(Journal::writeProtected("data", nowhere));
    EXPECT_FALSE(QFileInfo::exists(m_directory + QStringLiteral("/missing")));
}

TEST_F(JournalTest, InternalFilesAreThoseInsideTheJournalOrExportFolder)
{
    auto journal = open();
    const JournalEntry e = record(*journal, QStringLiteral("a.png"));
    ASSERT_TRUE(journal->exportCopy(e));
    const QString outside = m_temp.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QFile::link(journal->entryDirectory(e.id), outside + QStringLiteral("/link")));
    ASSERT_TRUE(QDir().mkpath(m_directory + QStringLiteral("2")));
    ASSERT_TRUE(writeFile(m_temp.filePath(QStringLiteral("run/other.png")), "x"));

    const struct
    {
        QString path;
        bool internal;
    } cases[] = {
        {journal->cleanImagePath(e.id), true},
        {m_directory + QStringLiteral("/x/../index.json"), true},
        {m_directory, false},
        {m_directory + QLatin1Char('/'), false},
        {outside + QStringLiteral("/link/clean.png"), true},
        {m_exportDirectory + QStringLiteral("/a (redacted).png"), true},
        {m_temp.filePath(QStringLiteral("run/other.png")), false},
        {m_directory + QStringLiteral("2/a.png"), false},
        {outside, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(journal->isInternalFile(c.path), c.internal) << c.path.toStdString();
}

TEST_F(JournalTest, ExportCopyIsNamedAfterTheEntryAndItsState)
{
    auto journal = open();
    const QList<Finding> three = {StoreTest::finding(QStringLiteral("A")),
                                  StoreTest::finding(QStringLiteral("B")),
                                  StoreTest::finding(QStringLiteral("C"))};
    const JournalEntry shot = record(*journal, QStringLiteral("Shot 1.png"), 0, three);
    const JournalEntry clipboard = record(*journal, QStringLiteral("Clipboard image"), 0, three);
    const JournalEntry empty = record(*journal, QStringLiteral("archive.tar.png"));

    const auto disabled = [&](const JournalEntry& e, qsizetype count) {
        JournalEntry copy = e;
        QSet<QUuid> ids;
        for (qsizetype i = 0; i < count; ++i)
            ids.insert(e.findings[i].id);
        copy.disabledFindingIDs = ids;
        return copy;
    };
    const struct
    {
        JournalEntry entry;
        QString name;
    } cases[] = {
        {shot, QStringLiteral("Shot 1 (redacted).png")},
        {disabled(shot, 1), QStringLiteral("Shot 1 (partly redacted).png")},
        {disabled(shot, 3), QStringLiteral("Shot 1.png")},
        {clipboard, QStringLiteral("Clipboard image (redacted).png")},
        {empty, QStringLiteral("archive.tar (redacted).png")},
    };
    for (const auto& c : cases) {
        const auto copy = journal->exportCopy(c.entry);
        ASSERT_TRUE(copy) << c.name.toStdString();
        EXPECT_EQ(*copy, m_exportDirectory + QLatin1Char('/') + c.name);
        EXPECT_EQ(readFile(*copy), readFile(journal->cleanImagePath(c.entry.id)));
    }
    EXPECT_EQ(mode(m_exportDirectory), 0700);

    // A second entry of the same name and state replaces the first copy.
    const JournalEntry again = record(*journal, QStringLiteral("Shot 1.jpeg"));
    ASSERT_TRUE(journal->exportCopy(again));
    EXPECT_EQ(readFile(m_exportDirectory + QStringLiteral("/Shot 1 (redacted).png")),
              QByteArray("clean Shot 1.jpeg"));

    ASSERT_TRUE(QFile::remove(journal->cleanImagePath(again.id)));
    EXPECT_FALSE(journal->exportCopy(again));
}

TEST_F(JournalTest, ExportFolderMustBeAPrivateFolderOfOurs)
{
    auto journal = open();
    const JournalEntry e = record(*journal, QStringLiteral("a.png"));

    // Left open by someone: closed before anything is copied into it.
    ASSERT_TRUE(QDir().mkpath(m_exportDirectory));
    ASSERT_TRUE(QFile::setPermissions(m_exportDirectory, QFileDevice::Permissions(0x7755)));
    ASSERT_TRUE(journal->exportCopy(e));
    EXPECT_EQ(mode(m_exportDirectory), 0700);

    // A link planted in its place is refused, whatever it points to.
    ASSERT_TRUE(QDir(m_exportDirectory).removeRecursively());
    const QString elsewhere = m_temp.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, m_exportDirectory));
    EXPECT_FALSE(journal->exportCopy(e));
    EXPECT_TRUE(StoreTest::folderNames(elsewhere).isEmpty());

    Journal withoutRuntime(m_directory, QString(), m_clock);
    EXPECT_FALSE(withoutRuntime.exportCopy(e));
}

TEST_F(JournalTest, RemoveAllDeletesEveryOriginalButNothingElse)
{
    auto journal = open();
    ASSERT_TRUE(finished(journal->removeAll()));
    EXPECT_EQ(index(), QByteArray("[]"));

    const JournalEntry a = record(*journal, QStringLiteral("a.png"));
    record(*journal, QStringLiteral("b.png"));
    journal->deleteEntries({a.id});
    const QString outside = m_temp.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(writeFile(outside + QStringLiteral("/original.png"), "someone else's"));

    // Folders that no entry lists, as an index that could not be read leaves them.
    const auto uuid = [] { return Json::uuidString(QUuid::createUuid()); };
    const struct
    {
        const char* what;
        QString name;
        std::function<void(const QString& path)> make;
        bool removed;
    } cases[] = {
        {"an entry folder", uuid(),
         [](const QString& path) {
             makeFolder(path, {"original.png", "clean.png", "clean.png.Ab12Cd"});
         },
         true},
        {"an empty entry folder", uuid(), [](const QString& path) { makeFolder(path, {}); }, true},
        {"a folder with a file of someone else", uuid(),
         [](const QString& path) {
             makeFolder(path, {"original.png", "notes.txt"});
         },
         false},
        {"a folder with a folder", uuid(),
         [](const QString& path) {
             makeFolder(path, {"original.png"});
             QDir().mkpath(path + QStringLiteral("/clean.png"));
         },
         false},
        {"a folder with a link", uuid(),
         [&](const QString& path) {
             makeFolder(path, {});
             QFile::link(outside + QStringLiteral("/original.png"), path + QStringLiteral("/original.png"));
         },
         false},
        {"a link to a folder", uuid(), [&](const QString& path) { QFile::link(outside, path); }, false},
        {"a file", uuid(), [](const QString& path) { writeFile(path, "x"); }, false},
        {"a lower-case name", uuid().toLower(),
         [](const QString& path) { makeFolder(path, {"original.png"}); }, false},
        {"another name", QStringLiteral("stray"), [](const QString& path) { makeFolder(path, {}); }, false},
    };
    for (const auto& c : cases)
        c.make(m_directory + QLatin1Char('/') + c.name);

    LogCapture log(QStringLiteral("kelvane.stores"));
    ASSERT_TRUE(finished(journal->removeAll()));
    EXPECT_TRUE(journal->entries().isEmpty());
    EXPECT_EQ(index(), QByteArray("[]"));
    EXPECT_FALSE(QFileInfo::exists(trashPath()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = m_directory + QLatin1Char('/') + c.name;
        EXPECT_EQ(QFileInfo(path).exists() || QFileInfo(path).isSymLink(), !c.removed);
        // What is left alone is logged, once.
        EXPECT_EQ(log.warnings().count(path + QStringLiteral(" alone")), c.removed ? 0 : 1)
            << log.warnings().toStdString();
    }
    EXPECT_EQ(StoreTest::folderNames(outside), QStringList{"original.png"});
    EXPECT_EQ(readFile(outside + QStringLiteral("/original.png")), QByteArray("someone else's"));

    log.clear();
    ASSERT_TRUE(finished(journal->removeAll()));
    EXPECT_EQ(log.warnings(), QString());
}

TEST_F(JournalTest, RemoveAllEmptiesTheListAtOnceAndRemovesTheFoldersOffTheGuiThread)
{
    auto journal = open();
    const JournalEntry a = record(*journal, QStringLiteral("a.png"));
    const JournalEntry b = record(*journal, QStringLiteral("b.png"));

    // The pool is held, so the folders cannot go until the test lets them.
    QThreadPool* pool = &Journal::fileWorkPool();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QSemaphore release;
    QFuture<void> holder = QtConcurrent::run(pool, [&release] { release.acquire(); });

    const QFuture<void> removal = journal->removeAll();
    EXPECT_TRUE(journal->entries().isEmpty());
    EXPECT_EQ(index(), QByteArray("[]"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(removal.isFinished());
    EXPECT_TRUE(QFileInfo::exists(journal->originalImagePath(a.id)));
    // A catch recorded meanwhile is no part of what was deleted: it stays, with its folder.
    const JournalEntry c = record(*journal, QStringLiteral("c.png"));
    // Nor is one whose folder is written but which is not in the list yet (its capture inserts it
    // once the write is done): its folder holds the screenshot's only original.
    const JournalEntry d = StoreTest::entry(QStringLiteral("d.png"), m_clock.now());
    ASSERT_TRUE(journal->writeEntryFolder(d, "original d.png", "clean d.png"));

    release.release();
    ASSERT_TRUE(finished(removal));
    holder.waitForFinished();
    pool->setMaxThreadCount(threads);
    EXPECT_FALSE(QFileInfo::exists(journal->entryDirectory(a.id)));
    EXPECT_FALSE(QFileInfo::exists(journal->entryDirectory(b.id)));
    EXPECT_EQ(ids(journal->entries()), QList<QUuid>{c.id});
    EXPECT_EQ(readFile(journal->originalImagePath(c.id)), QByteArray("original c.png"));
    EXPECT_EQ(readFile(journal->originalImagePath(d.id)), QByteArray("original d.png"));
    EXPECT_EQ(indexIds(), QList<QUuid>{c.id});

    // Once listed it is an entry like any other: the next Delete All takes it.
    journal->insertEntry(0, d);
    journal->save();
    ASSERT_TRUE(finished(journal->removeAll()));
    EXPECT_FALSE(QFileInfo::exists(journal->entryDirectory(d.id)));
    EXPECT_FALSE(QFileInfo::exists(journal->entryDirectory(c.id)));
}

TEST_F(JournalTest, ASaveReportedAfterItsJournalHasGoneStillChecksItsWrite)
{
    // The check that index.json was written runs on the global pool; with the pool held it runs
    // only after the Journal is gone, and must not reach into what went with it.
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QSemaphore release;
    QFuture<void> holder = QtConcurrent::run(pool, [&release] { release.acquire(); });
    QObject context;
    std::optional<bool> reported;
    JournalEntry a;
    {
        auto journal = open();
        a = record(*journal, QStringLiteral("a.png"));
        journal->save(&context, [&](bool saved, const QString&) { reported = saved; });
    }
    release.release();
    holder.waitForFinished();
    pool->waitForDone();
    pool->setMaxThreadCount(threads);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reported.has_value(); }));
    EXPECT_EQ(reported, std::optional<bool>(true));
    EXPECT_EQ(indexIds(), QList<QUuid>{a.id});
}

TEST_F(JournalTest, OriginalsThatAnUnreadableIndexNamedDoNotOutliveTheRetention)
{
    QList<JournalEntry> recorded;
    {
        auto journal = open();
        recorded.prepend(record(*journal, QStringLiteral("old.png"), 7200));
        recorded.prepend(record(*journal, QStringLiteral("new.png"), 600));
    }
    for (const JournalEntry& e : recorded) {
        const QString folder = m_directory + QLatin1Char('/') + Json::uuidString(e.id);
        setModified(folder + QStringLiteral("/original.png"), e.date);
        setModified(folder + QStringLiteral("/clean.png"), e.date);
    }
    ASSERT_TRUE(writeFile(indexPath(), "[{\"id\":"));

    auto journal = open();
    ASSERT_TRUE(journal->entries().isEmpty());
    ASSERT_TRUE(finished(journal->prune(3600)));
    EXPECT_FALSE(QFileInfo::exists(journal->entryDirectory(recorded[1].id)));
    EXPECT_TRUE(QFileInfo::exists(journal->originalImagePath(recorded[0].id)));
    // Pruning saves nothing here: the unreadable index is still in place.
    EXPECT_EQ(index(), QByteArray("[{\"id\":"));

    ASSERT_TRUE(finished(journal->removeAll()));
    EXPECT_FALSE(QFileInfo::exists(journal->entryDirectory(recorded[0].id)));
    EXPECT_EQ(readFile(indexPath() + QStringLiteral(".unreadable")), QByteArray("[{\"id\":"));
    settle();
    EXPECT_EQ(StoreTest::folderNames(m_directory), (QStringList{"index.json", "index.json.unreadable"}));
}

TEST_F(JournalTest, PruneJudgesUnlistedAndTrashedFoldersByTheirFiles)
{
    auto journal = open();
    const QDateTime now = m_clock.now();
    const QDateTime old = now.addSecs(-7200);
    const QDateTime recent = now.addSecs(-600);
    const QDateTime cutoff = now.addSecs(-3600);

    // A listed entry goes by its date, whatever its files say.
    const JournalEntry listed = record(*journal, QStringLiteral("listed.png"), 600);
    setModified(journal->originalImagePath(listed.id), old);
    setModified(journal->cleanImagePath(listed.id), old);
    // Deleted entries wait in .trash for an undo, but not beyond the retention.
    const JournalEntry trashedOld = record(*journal, QStringLiteral("trashed-old.png"), 600);
    const JournalEntry trashedNew = record(*journal, QStringLiteral("trashed-new.png"), 600);
    journal->deleteEntries({trashedOld.id, trashedNew.id});
    for (const QString& file : {QStringLiteral("original.png"), QStringLiteral("clean.png")}) {
        setModified(
            trashPath() + QLatin1Char('/') + Json::uuidString(trashedOld.id) + QLatin1Char('/') + file, old);
        setModified(trashPath() + QLatin1Char('/') + Json::uuidString(trashedNew.id) + QLatin1Char('/') +
                        file,
                    recent);
    }

    const auto unlisted = [&](const QMap<QString, QDateTime>& files, const QDateTime& folderTime) {
        const QString path = m_directory + QLatin1Char('/') + Json::uuidString(QUuid::createUuid());
        makeFolder(path, files.keys());
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            setModified(path + QLatin1Char('/') + it.key(), it.value());
        setModified(path, folderTime);
        return path;
    };
    const struct
    {
        const char* what;
        QString path;
        bool removed;
    } cases[] = {
        {"every file old", unlisted({{"original.png", old}, {"clean.png", old}}, now), true},
        {"one file recent", unlisted({{"original.png", old}, {"clean.png", recent}}, old), false},
        {"written at the cutoff", unlisted({{"original.png", cutoff}}, old), false},
        {"no files and old itself", unlisted({}, old), true},
        {"no files and recent itself", unlisted({}, recent), false},
        {"a file of someone else", unlisted({{"original.png", old}, {"notes.txt", old}}, old), false},
    };

    ASSERT_TRUE(finished(journal->prune(3600)));
    EXPECT_EQ(ids(journal->entries()), QList<QUuid>{listed.id});
    EXPECT_TRUE(QFileInfo::exists(journal->originalImagePath(listed.id)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(QFileInfo::exists(c.path), !c.removed);
    }
    EXPECT_EQ(StoreTest::folderNames(trashPath()), QStringList{Json::uuidString(trashedNew.id)});
    journal->restore({trashedNew});
    EXPECT_TRUE(QFileInfo::exists(journal->originalImagePath(trashedNew.id)));

    // A .trash that is a link is never followed.
    const QString outside = m_temp.filePath(QStringLiteral("outside"));
    const QString outsideFolder = unlisted({{"original.png", old}}, old);
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(
        QDir().rename(outsideFolder, outside + QStringLiteral("/") + QFileInfo(outsideFolder).fileName()));
    ASSERT_TRUE(QDir(trashPath()).removeRecursively());
    ASSERT_TRUE(QFile::link(outside, trashPath()));
    LogCapture log(QStringLiteral("kelvane.stores"));
    ASSERT_TRUE(finished(journal->prune(3600)));
    EXPECT_EQ(StoreTest::folderNames(outside).size(), 1);
    EXPECT_TRUE(log.warnings().contains(trashPath())) << log.warnings().toStdString();
}

TEST_F(JournalTest, AssigningAnEqualListDoesNotNotifyButEditsAlwaysDo)
{
    auto journal = open();
    const JournalEntry e = record(*journal, QStringLiteral("a.png"));
    QSignalSpy spy(journal.get(), &Journal::entriesChanged);

    journal->setEntries(QList<JournalEntry>{e});
    EXPECT_EQ(spy.count(), 0);
    journal->editEntries([](QList<JournalEntry>&) {});
    EXPECT_EQ(spy.count(), 1);
    journal->insertEntry(0, StoreTest::entry(QStringLiteral("b.png"), m_clock.now()));
    EXPECT_EQ(spy.count(), 2);
    JournalEntry changed = e;
    changed.revision = 1;
    journal->setEntries(QList<JournalEntry>{changed});
    EXPECT_EQ(spy.count(), 3);
    EXPECT_EQ(journal->entry(e.id), changed);
    EXPECT_FALSE(journal->entry(QUuid::createUuid()));
}

TEST_F(JournalTest, DeleteMovesMatchingFoldersToTrash)
{
    auto journal = open();
    const JournalEntry a = record(*journal, QStringLiteral("a.png"), 20);
    const JournalEntry b = record(*journal, QStringLiteral("b.png"), 10);

    settle();
    ASSERT_TRUE(QFile::remove(indexPath()));
    EXPECT_TRUE(journal->deleteEntries({}).isEmpty());
    EXPECT_TRUE(journal->deleteEntries({QUuid::createUuid()}).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(trashPath()));
    EXPECT_FALSE(indexExists());

    QSignalSpy spy(journal.get(), &Journal::entriesChanged);
    const auto deleted = journal->deleteEntries({a.id, QUuid::createUuid()});
    EXPECT_EQ(deleted, QList<JournalEntry>{a});
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(mode(trashPath()), 0700);
    EXPECT_EQ(StoreTest::folderNames(trashPath()), QStringList{Json::uuidString(a.id)});
    EXPECT_FALSE(QFileInfo::exists(journal->entryDirectory(a.id)));
    EXPECT_EQ(ids(journal->entries()), QList<QUuid>{b.id});
    EXPECT_EQ(indexIds(), QList<QUuid>{b.id});
}

TEST_F(JournalTest, RestoreBringsFoldersBackInDateOrder)
{
    auto journal = open();
    const JournalEntry oldest = record(*journal, QStringLiteral("1.png"), 40);
    const JournalEntry older = record(*journal, QStringLiteral("2.png"), 30);
    const JournalEntry newer = record(*journal, QStringLiteral("3.png"), 20);
    const JournalEntry newest = record(*journal, QStringLiteral("4.png"), 10);

    const auto deleted = journal->deleteEntries({older.id, newest.id});
    EXPECT_EQ(ids(deleted), (QList<QUuid>{newest.id, older.id}));
    journal->restore(deleted);
    EXPECT_EQ(ids(journal->entries()), (QList<QUuid>{newest.id, newer.id, older.id, oldest.id}));
    EXPECT_EQ(indexIds(), ids(journal->entries()));
    EXPECT_EQ(readFile(journal->originalImagePath(older.id)), QByteArray("original 2.png"));
    EXPECT_TRUE(StoreTest::folderNames(trashPath()).isEmpty());

    // Already present: left as it is in the journal, which is still sorted and saved.
    JournalEntry stale = newer;
    stale.displayName = QStringLiteral("stale");
    settle();
    ASSERT_TRUE(QFile::remove(indexPath()));
    journal->restore({stale});
    EXPECT_EQ(journal->entry(newer.id)->displayName, QStringLiteral("3.png"));
    EXPECT_EQ(indexIds().size(), 4);
}

TEST_F(JournalTest, RestoringNothingStillSortsStablyAndSaves)
{
    auto journal = open();
    const QDateTime when = m_clock.now();
    JournalEntry first = StoreTest::entry(QStringLiteral("first"), when);
    JournalEntry second = StoreTest::entry(QStringLiteral("second"), when);
    JournalEntry later = StoreTest::entry(QStringLiteral("later"), when.addSecs(5));
    journal->setEntries({first, second, later});

    QSignalSpy spy(journal.get(), &Journal::entriesChanged);
    journal->restore({});
    EXPECT_EQ(ids(journal->entries()), (QList<QUuid>{later.id, first.id, second.id}));
    EXPECT_EQ(indexIds(), ids(journal->entries()));
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(JournalTest, FieldUpdatesRaiseTheRevisionOnlyWhenTheImageIsRewritten)
{
    auto journal = open();
    const JournalEntry e =
        record(*journal, QStringLiteral("a.png"), 0, {StoreTest::finding(QStringLiteral("A"))});
    const QList<Finding> rescanned = {StoreTest::finding(QStringLiteral("B")),
                                      StoreTest::finding(QStringLiteral("C"))};

    auto updated = journal->updateFindings(rescanned, "png 1", e.id);
    ASSERT_TRUE(updated);
    EXPECT_EQ(updated->findings, rescanned);
    EXPECT_EQ(updated->disabledFindingIDs, QSet<QUuid>());
    EXPECT_EQ(updated->revision, 1);
    EXPECT_EQ(readFile(journal->cleanImagePath(e.id)), QByteArray("png 1"));
    EXPECT_EQ(mode(journal->cleanImagePath(e.id)), 0600);
    EXPECT_EQ(journal->updateFindings(rescanned, "png 2", e.id)->revision, 2);

    journal->setDisabledFindingIDs(QSet<QUuid>{rescanned[0].id}, e.id);
    updated = journal->storeCleanImage("png 3", e.id);
    ASSERT_TRUE(updated);
    EXPECT_EQ(updated->revision, 3);
    EXPECT_EQ(updated->findings, rescanned);
    EXPECT_EQ(updated->disabledFindingIDs, QSet<QUuid>{rescanned[0].id});
    EXPECT_EQ(readFile(journal->cleanImagePath(e.id)), QByteArray("png 3"));

    RedactionStyle style = RedactionStyle::defaultStyle();
    style.padding = 0.3;
    journal->setStyle(style, e.id);
    EXPECT_EQ(journal->entry(e.id)->style, style);
    journal->setStyle(std::nullopt, e.id);
    journal->setCleanCopyPath(QStringLiteral("/pics/a (clean).png"), e.id);
    journal->setDisabledFindingIDs(std::nullopt, e.id);
    const JournalEntry now = *journal->entry(e.id);
    EXPECT_FALSE(now.style);
    EXPECT_FALSE(now.disabledFindingIDs);
    EXPECT_EQ(now.cleanCopyPath, QStringLiteral("/pics/a (clean).png"));
    EXPECT_EQ(now.revision, 3);
    EXPECT_EQ(now.displayName, e.displayName);
    EXPECT_EQ(now.date, e.date);
    // Every change was saved.
    settle();
    Journal reopened(m_directory, m_exportDirectory, m_clock);
    reopened.waitUntilLoaded();
    EXPECT_EQ(reopened.entries(), journal->entries());
}

TEST_F(JournalTest, OperationsOnAnEntryThatIsGoneDoNothing)
{
    auto journal = open();
    record(*journal, QStringLiteral("a.png"));
    settle();
    ASSERT_TRUE(QFile::remove(indexPath()));
    const QUuid gone = QUuid::createUuid();
    QSignalSpy spy(journal.get(), &Journal::entriesChanged);

    EXPECT_FALSE(journal->updateFindings({}, "png", gone));
    EXPECT_FALSE(journal->storeCleanImage("png", gone));
    journal->setDisabledFindingIDs(QSet<QUuid>(), gone);
    journal->setStyle(RedactionStyle::defaultStyle(), gone);
    journal->setCleanCopyPath(QStringLiteral("/x"), gone);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(indexExists());
    EXPECT_FALSE(QFileInfo::exists(journal->entryDirectory(gone)));
}

TEST_F(JournalTest, ReconcileDropsEntriesWithoutOriginalAndListsThoseWithoutCleanImage)
{
    auto journal = open();
    const JournalEntry second = record(*journal, QStringLiteral("second.png"), 20);
    const JournalEntry first = record(*journal, QStringLiteral("first.png"), 10);

    settle();
    ASSERT_TRUE(QFile::remove(indexPath()));
    QFuture<Journal::ReconcileResult> reconciling = journal->reconcile();
    ASSERT_TRUE(finished(reconciling));
    Journal::ReconcileResult result = reconciling.result();
    EXPECT_EQ(result.removedCount, 0);
    EXPECT_TRUE(result.needsCleanImage.isEmpty());
    EXPECT_FALSE(indexExists());

    ASSERT_TRUE(QFile::remove(journal->originalImagePath(first.id)));
    ASSERT_TRUE(QFile::remove(journal->cleanImagePath(second.id)));
    reconciling = journal->reconcile();
    ASSERT_TRUE(finished(reconciling));
    result = reconciling.result();
    EXPECT_EQ(result.removedCount, 1);
    EXPECT_EQ(result.needsCleanImage, QList<JournalEntry>{second});
    // The folder goes on the pool once the entry is out of the list.
    QDeadlineTimer deadline(10000);
    while (QFileInfo::exists(journal->entryDirectory(first.id)) && !deadline.hasExpired())
        QThread::msleep(5);
    EXPECT_FALSE(QFileInfo::exists(journal->entryDirectory(first.id)));
    EXPECT_EQ(indexIds(), QList<QUuid>{second.id});
}

// An original that is empty, no image, an image of another size than its entry's or a file cut short
// is damaged: a reconcile keeps its entry and its files as they are and tells of it once in the
// run. The header and the end are looked at, so a whole original of the entry's size passes (a
// JPEG with more after its end too), and so does HEIC, which has no reader here.
TEST_F(JournalTest, ReconcileTellsOnceOfDamagedOriginalsAndKeepsThem)
{
    const auto encoded = [](int width, int height, const char* format) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        // Noise, so that the file is long enough to be cut.
        for (int y = 0; y < height; y += 3)
            for (int x = (y * 7) % 5; x < width; x += 5)
                image.setPixel(x, y, qRgb((x * 31) & 255, (y * 17) & 255, (x ^ y) & 255));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    };
    const auto png = [&](int width, int height) { return encoded(width, height, "PNG"); };
    const QByteArray whole = png(1440, 900);
    const QByteArray webp = encoded(1440, 900, "WEBP");
    ASSERT_GT(webp.size(), 4096);
    const QByteArray heic = QByteArray("\0\0\0\x18", 4) + "ftypheic" + QByteArray(64, '\x01');
    const QByteArray jpeg = encoded(1440, 900, "JPEG");
    // With an EXIF segment after its start marker that holds a thumbnail, whose own end marker
    // lies in the last kilobyte once the file is cut just after its scan starts.
    const QByteArray thumbnail =
        QByteArray("Exif\0\0", 6) + "\xff\xd8\xff\xdb" + QByteArray(40, '\x10') + "\xff\xd9";
    const qint64 app1Length = thumbnail.size() + 2;
    const QByteArray withThumbnail =
        jpeg.left(2) + "\xff\xe1" + char(app1Length >> 8) + char(app1Length & 0xff) + thumbnail + jpeg.mid(2);
    const qsizetype scanStart = withThumbnail.indexOf("\xff\xda");
    ASSERT_GT(scanStart, 0);
    ASSERT_LT(scanStart + 200, withThumbnail.size());
    struct Case
    {
        const char* name;
        QByteArray original;
        bool damaged;
    };
    const QList<Case> cases = {
        {"whole", whole, false},
        {"HEIC", heic, false},
        {"whole, a few bytes after its end", whole + QByteArray(16, '\0'), false},
        {"WebP", webp, false},
        {"empty", QByteArray(), true},
        {"no image", QByteArray(4096, '\0'), true},
        {"another size", png(900, 1440), true},
        {"cut short", whole.left(whole.size() * 2 / 3), true},
        {"cut short by its last byte", whole.chopped(1), true},
        {"WebP cut short", webp.left(webp.size() / 2), true},
        {"JPEG", jpeg, false},
        {"JPEG with a thumbnail", withThumbnail, false},
        {"JPEG with more after its end", jpeg + QByteArray(8192, '\x01'), false},
        {"JPEG cut short", jpeg.left(jpeg.size() * 2 / 3), true},
        {"JPEG cut short by its last byte", jpeg.chopped(1), true},
        {"JPEG with a thumbnail, cut short in its scan", withThumbnail.left(scanStart + 200), true},
    };
    auto journal = open();
    QSignalSpy damaged(journal.get(), &Journal::originalsDamaged);
    QList<JournalEntry> recorded;
    for (const Case& c : cases) {
        const JournalEntry e = record(*journal, QString::fromLatin1(c.name));
        ASSERT_EQ(e.pixelWidth, 1440);
        ASSERT_EQ(e.pixelHeight, 900);
        ASSERT_TRUE(Journal::writeProtected(c.original, journal->originalImagePath(e.id)));
        recorded.append(e);
    }

    ASSERT_TRUE(finished(journal->reconcile()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return damaged.size() == 1; }));
    EXPECT_EQ(damaged.first().first().value<qsizetype>(),
              std::count_if(cases.begin(), cases.end(), [](const Case& c) { return c.damaged; }));
    EXPECT_EQ(journal->entries().size(), cases.size());
    for (qsizetype i = 0; i < cases.size(); ++i)
        EXPECT_EQ(readFile(journal->originalImagePath(recorded.at(i).id)), cases.at(i).original)
            << cases.at(i).name;

    // Told once: a later reconcile does not look again.
    ASSERT_TRUE(finished(journal->reconcile()));
    Journal::fileWorkPool().waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(damaged.size(), 1);
    EXPECT_EQ(journal->entries().size(), cases.size());
}

TEST_F(JournalTest, ReconcileLooksAtTheFilesOffTheGuiThreadAndJudgesOnlyWhatItLookedAt)
{
    auto journal = open();
    const JournalEntry a = record(*journal, QStringLiteral("a.png"), 30);
    const JournalEntry b = record(*journal, QStringLiteral("b.png"), 20);

    QThreadPool* pool = &Journal::fileWorkPool();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QSemaphore release;
    QFuture<void> holder = QtConcurrent::run(pool, [&release] { release.acquire(); });
    QFuture<Journal::ReconcileResult> reconciling = journal->reconcile();
    QCoreApplication::processEvents();
    EXPECT_FALSE(reconciling.isFinished());

    // Deleted before the look (its original is in the trash then) and brought back before the
    // result is applied: it stays. An entry recorded after the look stays too, whatever its files.
    journal->deleteEntries({a.id});
    release.release();
    holder.waitForFinished();
    // The look is done; its result is not applied before the event loop turns.
    pool->waitForDone();
    pool->setMaxThreadCount(threads);
    journal->restore({a});
    JournalEntry late = StoreTest::entry(QStringLiteral("late.png"), m_clock.now());
    journal->insertEntry(0, late);

    ASSERT_TRUE(finished(reconciling));
    EXPECT_EQ(reconciling.result().removedCount, 0);
    EXPECT_TRUE(reconciling.result().needsCleanImage.isEmpty());
    EXPECT_EQ(ids(journal->entries()), (QList<QUuid>{late.id, b.id, a.id}));
    EXPECT_EQ(readFile(journal->originalImagePath(a.id)), QByteArray("original a.png"));
}

TEST_F(JournalTest, PruneRemovesEntriesStrictlyOlderThanTheCutoff)
{
    auto journal = open();
    const JournalEntry atCutoff = record(*journal, QStringLiteral("cutoff.png"), 3600);
    const JournalEntry old = record(*journal, QStringLiteral("old.png"), 3601);
    const JournalEntry recent = record(*journal, QStringLiteral("recent.png"), 59 * 60);
    const QList<QUuid> before = ids(journal->entries());

    settle();
    ASSERT_TRUE(QFile::remove(indexPath()));
    ASSERT_TRUE(finished(journal->prune(7200)));
    EXPECT_EQ(ids(journal->entries()), before);
    EXPECT_FALSE(indexExists());

    ASSERT_TRUE(finished(journal->prune(3600)));
    EXPECT_EQ(ids(journal->entries()), (QList<QUuid>{recent.id, atCutoff.id}));
    EXPECT_FALSE(QFileInfo::exists(journal->entryDirectory(old.id)));
    EXPECT_TRUE(QFileInfo::exists(journal->entryDirectory(atCutoff.id)));
    EXPECT_EQ(indexIds(), ids(journal->entries()));
}

// The list and the index drop old entries at once; the Journal folder is listed and the folders
// removed on the file pool (here held until the test lets it go), never on the GUI thread.
TEST_F(JournalTest, PruneListsAndRemovesFoldersOnThePool)
{
    auto journal = open();
    const JournalEntry old = record(*journal, QStringLiteral("old.png"), 7200);
    const JournalEntry recent = record(*journal, QStringLiteral("recent.png"), 600);
    const QString unlisted = m_directory + QLatin1Char('/') + Json::uuidString(QUuid::createUuid());
    makeFolder(unlisted, {QStringLiteral("original.png")});
    setModified(unlisted + QStringLiteral("/original.png"), m_clock.now().addSecs(-7200));

    QThreadPool* pool = &Journal::fileWorkPool();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QSemaphore release;
    QFuture<void> holder = QtConcurrent::run(pool, [&release] { release.acquire(); });
    QFuture<void> pruning = journal->prune(3600);
    QCoreApplication::processEvents();
    EXPECT_FALSE(pruning.isFinished());
    EXPECT_EQ(ids(journal->entries()), QList<QUuid>{recent.id});
    EXPECT_EQ(indexIds(), QList<QUuid>{recent.id});
    EXPECT_TRUE(QFileInfo::exists(journal->entryDirectory(old.id)));
    EXPECT_TRUE(QFileInfo::exists(unlisted));

    release.release();
    holder.waitForFinished();
    ASSERT_TRUE(finished(pruning));
    pool->setMaxThreadCount(threads);
    EXPECT_FALSE(QFileInfo::exists(journal->entryDirectory(old.id)));
    EXPECT_FALSE(QFileInfo::exists(unlisted));
    EXPECT_TRUE(QFileInfo::exists(journal->originalImagePath(recent.id)));
}

TEST(JournalLocationsTest, JournalInDataHomeAndExportsInTheRuntimeFolderOnly)
{
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_DATA_HOME", "/home/me/.local/share");
    qputenv("XDG_RUNTIME_DIR", "/run/user/1000");
    EXPECT_EQ(Journal::standardDirectory(), QStringLiteral("/home/me/.local/share/Kelvane/Journal"));
    EXPECT_EQ(Journal::standardExportDirectory(), QStringLiteral("/run/user/1000/Kelvane"));
    // Never a shared temporary folder: a partly redacted copy still shows secrets.
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_TRUE(Journal::standardExportDirectory().isEmpty());

    const auto restore = [](const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("XDG_DATA_HOME", dataHome);
    restore("XDG_RUNTIME_DIR", runtime);
}

namespace {

// A list model the way the windows bind one to the Journal: it reads entries() itself and forwards
// the row signals to QAbstractItemModel's. Beside it, `rows` follows the journal through the signals
// alone, so a missing or misplaced announcement leaves it different from entries(); `faults` notes
// every moment at which the two disagree, and `log` what was announced.
class JournalRows : public QAbstractListModel
{
public:
    explicit JournalRows(Journal& journal) : m_journal(journal), m_rows(journal.entries())
    {
        connect(&journal, &Journal::entriesAboutToBeInserted, this, [this](int first, int last) {
            expectUnchanged("before an insertion");
            beginInsertRows({}, first, last);
        });
        connect(&journal, &Journal::entriesInserted, this, [this](int first, int last) {
            for (int row = first; row <= last && row < m_journal.entries().size(); ++row)
                m_rows.insert(row, m_journal.entries().at(row));
            endInsertRows();
            note(QStringLiteral("insert %1-%2").arg(first).arg(last));
        });
        connect(&journal, &Journal::entriesAboutToBeRemoved, this, [this](int first, int last) {
            expectUnchanged("before a removal");
            beginRemoveRows({}, first, last);
        });
        connect(&journal, &Journal::entriesRemoved, this, [this](int first, int last) {
            m_rows.remove(first, last - first + 1);
            endRemoveRows();
            note(QStringLiteral("remove %1-%2").arg(first).arg(last));
        });
        connect(&journal, &Journal::entryChanged, this, [this](int row, const QUuid& id) {
            if (row < 0 || row >= m_rows.size() || m_rows.at(row).id != id) {
                faults.append(QStringLiteral("change of a row that does not hold the id"));
                return;
            }
            m_rows[row] = m_journal.entries().value(row);
            Q_EMIT dataChanged(index(row), index(row));
            note(QStringLiteral("change %1").arg(row));
        });
        connect(&journal, &Journal::entriesAboutToBeReset, this, [this] {
            expectUnchanged("before a reset");
            beginResetModel();
        });
        connect(&journal, &Journal::entriesReset, this, [this] {
            m_rows = m_journal.entries();
            endResetModel();
            note(QStringLiteral("reset"));
        });
        connect(&journal, &Journal::entriesChanged, this, [this] {
            expectUnchanged("at the end");
            log.append(QStringLiteral("changed"));
        });
    }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : int(m_journal.entries().size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
            return {};
        return m_journal.entries().at(index.row()).displayName;
    }

    const QList<JournalEntry>& rows() const { return m_rows; }

    QStringList log;
    QStringList faults;

private:
    void note(const QString& what)
    {
        log.append(what);
        expectUnchanged(qPrintable(QStringLiteral("after ") + what));
    }

    void expectUnchanged(const char* when)
    {
        if (m_rows != m_journal.entries())
            faults.append(QStringLiteral("the list differs from what was announced, ") + QLatin1String(when));
    }

    Journal& m_journal;
    QList<JournalEntry> m_rows;
};

std::string joined(const QStringList& texts)
{
    return texts.join(QStringLiteral("; ")).toStdString();
}

} // namespace

TEST_F(JournalTest, EveryChangeIsAnnouncedRowByRowToAListModel)
{
    using Entries = QList<JournalEntry>;
    const struct
    {
        const char* what;
        // Runs before the model is bound.
        std::function<void(Journal&, const Entries&)> prepare;
        std::function<void(Journal&, const Entries&)> change;
        QStringList announced;
    } cases[] = {
        {"insert at the top",
         {},
         [&](Journal& j, const Entries&) {
             j.insertEntry(0, StoreTest::entry(QStringLiteral("new"), m_clock.now()));
         },
         {"insert 0-0", "changed"}},
        {"insert in the middle",
         {},
         [&](Journal& j, const Entries&) {
             j.insertEntry(2, StoreTest::entry(QStringLiteral("new"), m_clock.now()));
         },
         {"insert 2-2", "changed"}},
        {"insert past the end",
         {},
         [&](Journal& j, const Entries&) {
             j.insertEntry(99, StoreTest::entry(QStringLiteral("new"), m_clock.now()));
         },
         {"insert 5-5", "changed"}},
        {"store a clean image",
         {},
         [](Journal& j, const Entries& e) { j.storeCleanImage("png", e[2].id); },
         {"change 2", "changed"}},
        {"update findings",
         {},
         [](Journal& j, const Entries& e) {
             j.updateFindings({StoreTest::finding(QStringLiteral("B"))}, "png", e[4].id);
         },
         {"change 4", "changed"}},
        {"disable findings",
         {},
         [](Journal& j, const Entries& e) { j.setDisabledFindingIDs(QSet<QUuid>(), e[0].id); },
         {"change 0", "changed"}},
        {"set a style",
         {},
         [](Journal& j, const Entries& e) { j.setStyle(RedactionStyle::defaultStyle(), e[1].id); },
         {"change 1", "changed"}},
        {"set a clean copy path",
         {},
         [](Journal& j, const Entries& e) { j.setCleanCopyPath(QStringLiteral("/pics/x.png"), e[3].id); },
         {"change 3", "changed"}},
        {"an edit of an entry that is gone",
         {},
         [](Journal& j, const Entries&) { j.setStyle(std::nullopt, QUuid::createUuid()); },
         {}},
        {"delete scattered entries",
         {},
         [](Journal& j, const Entries& e) {
             j.deleteEntries({e[0].id, e[2].id, e[3].id});
         },
         {"remove 2-3", "remove 0-0", "changed"}},
        {"restore between the others",
         [](Journal& j, const Entries& e) {
             j.deleteEntries({e[1].id, e[3].id, e[4].id});
         },
         [](Journal& j, const Entries& e) {
             j.restore({e[4], e[1], e[3]});
         },
         {"insert 1-1", "insert 3-4", "changed"}},
        {"restore what is there", {}, [](Journal& j, const Entries& e) { j.restore({e[1]}); }, {"changed"}},
        {"restore into a list out of order",
         [](Journal& j, const Entries& e) {
             j.deleteEntries({e[0].id});
             j.setEntries({e[2], e[1], e[3], e[4]});
         },
         [](Journal& j, const Entries& e) { j.restore({e[0]}); },
         {"reset", "changed"}},
        {"prune the oldest",
         {},
         [](Journal& j, const Entries&) { ASSERT_TRUE(finished(j.prune(25))); },
         {"remove 2-4", "changed"}},
        {"prune nothing", {}, [](Journal& j, const Entries&) { ASSERT_TRUE(finished(j.prune(3600))); }, {}},
        {"reconcile",
         [](Journal& j, const Entries& e) {
             QFile::remove(j.originalImagePath(e[1].id));
             QFile::remove(j.originalImagePath(e[3].id));
         },
         [](Journal& j, const Entries&) { ASSERT_TRUE(finished(j.reconcile())); },
         {"remove 3-3", "remove 1-1", "changed"}},
        {"reconcile with nothing missing",
         {},
         [](Journal& j, const Entries&) { ASSERT_TRUE(finished(j.reconcile())); },
         {}},
        {"remove all",
         {},
         [](Journal& j, const Entries&) { ASSERT_TRUE(finished(j.removeAll())); },
         {"remove 0-4", "changed"}},
        {"remove all of nothing",
         [](Journal& j, const Entries&) { ASSERT_TRUE(finished(j.removeAll())); },
         [](Journal& j, const Entries&) { ASSERT_TRUE(finished(j.removeAll())); },
         {}},
        {"assign another list",
         {},
         [](Journal& j, const Entries& e) {
             j.setEntries({e[4], e[0]});
         },
         {"reset", "changed"}},
        {"assign an equal list", {}, [](Journal& j, const Entries& e) { j.setEntries(e); }, {}},
        {"edit the list",
         {},
         [](Journal& j, const Entries&) {
             j.editEntries([](QList<JournalEntry>& list) { list.move(0, 3); });
         },
         {"reset", "changed"}},
    };

    // QAbstractItemModelTester reports what it finds as warnings of its own category.
    LogCapture modelTester(QStringLiteral("qt.modeltest"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A reconcile's look at the originals may still be reading the last case's folder.
        Journal::fileWorkPool().waitForDone();
        ASSERT_TRUE(QDir(m_temp.path()).removeRecursively());
        modelTester.clear();
        auto journal = open();
        Entries recorded;
        for (int secondsAgo : {50, 40, 30, 20, 10})
            recorded.prepend(record(*journal, QStringLiteral("%1.png").arg(secondsAgo), secondsAgo));
        ASSERT_EQ(journal->entries(), recorded);
        if (c.prepare)
            c.prepare(*journal, recorded);

        JournalRows model(*journal);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
        c.change(*journal, recorded);

        EXPECT_EQ(joined(model.log), joined(c.announced));
        EXPECT_EQ(joined(model.faults), "");
        EXPECT_TRUE(model.rows() == journal->entries());
        EXPECT_EQ(model.rowCount({}), journal->entries().size());
        EXPECT_EQ(modelTester.warnings().toStdString(), "");
    }
}

TEST_F(JournalTest, IgnoredFailuresAreLoggedOnceEach)
{
    // In the expected texts %1 stands for the Journal folder and %2 for the entry's id.
    const struct
    {
        const char* what;
        std::function<void(Journal&, const JournalEntry&)> provoke;
        const char* logged;
    } cases[] = {
        {"an index that does not decode",
         [&](Journal&, const JournalEntry&) {
             settle();
             writeFile(indexPath(), "[{\"id\":");
             Journal again(m_directory, m_exportDirectory, m_clock);
         },
         "Could not read %1/index.json"},
        {"a folder that cannot go to .trash",
         [](Journal& j, const JournalEntry& e) {
             QDir(j.entryDirectory(e.id)).removeRecursively();
             j.deleteEntries({e.id});
         },
         "Could not move %1/%2 to %1/.trash/%2"},
        {"a folder that cannot come back",
         [&](Journal& j, const JournalEntry& e) {
             j.deleteEntries({e.id});
             QDir(trashPath()).removeRecursively();
             j.restore({e});
         },
         "Could not move %1/.trash/%2 back to %1/%2"},
        {"a clean image that cannot be written",
         [](Journal& j, const JournalEntry& e) {
             QDir(j.entryDirectory(e.id)).removeRecursively();
             j.storeCleanImage("png", e.id);
         },
         "Could not write %1/%2/clean.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir(m_temp.path()).removeRecursively());
        auto journal = open();
        const JournalEntry e = record(*journal, QStringLiteral("a.png"));

        LogCapture log(QStringLiteral("kelvane.stores"));
        c.provoke(*journal, e);
        const QStringList warnings = log.warnings().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(warnings.size(), 1) << log.warnings().toStdString();
        const QString expected = QString::fromLatin1(c.logged)
                                     .replace(QStringLiteral("%1"), m_directory)
                                     .replace(QStringLiteral("%2"), Json::uuidString(e.id));
        EXPECT_TRUE(warnings.first().startsWith(expected)) << warnings.first().toStdString();
    }
}

// One element that is not an entry at all and one entry with a field of the wrong type: each costs
// only itself. Both are kept aside byte for byte, the index is written without them, and the user
// is told once, also when a later start finds them in the index again (its save never landed).
TEST_F(JournalTest, ABadElementAndABadFieldCostOnlyThemselves)
{
    ASSERT_TRUE(QDir().mkpath(m_directory));
    QList<JournalEntry> good;
    QList<QByteArray> elements;
    for (int i = 0; i < 3; ++i) {
        good.append(StoreTest::entry(QStringLiteral("%1.png").arg(i), m_clock.now().addSecs(-60 * i)));
        ASSERT_TRUE(QDir().mkpath(m_directory + QLatin1Char('/') + Json::uuidString(good.last().id)));
        elements.append(Json::encode(good.last().toJson()));
    }
    QJsonObject wide = StoreTest::entry(QStringLiteral("wide.png"), m_clock.now()).toJson();
    wide.insert(QStringLiteral("pixelWidth"), QStringLiteral("wide"));
    const QByteArray badField = Json::encode(wide);
    const QByteArray badElement = "\"not an entry\"";
    // Spaces and line breaks between elements, as a hand-edited file has them.
    const QByteArray damaged = "[ " + elements[0] + ",\n  " + badElement + " , " + elements[1] + ",\n" +
                               badField + "," + elements[2] + "\n]\n";
    ASSERT_TRUE(writeFile(indexPath(), damaged));
    const QString aside = indexPath() + QStringLiteral(".unreadable-entries");
    const QByteArray keptAside = badElement + "\n" + badField + "\n";

    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        if (start == 3) {
            ASSERT_TRUE(writeFile(indexPath(), damaged));
        }
        Journal journal(m_directory, m_exportDirectory, m_clock);
        QSignalSpy told(&journal, &Journal::entriesKeptAside);
        journal.waitUntilLoaded();
        journal.flush();
        EXPECT_EQ(journal.entries(), good);
        EXPECT_EQ(indexIds(), ids(good));
        EXPECT_EQ(readFile(aside), keptAside);
        EXPECT_EQ(mode(aside), 0600);
        ASSERT_EQ(told.count(), start == 1 ? 1 : 0);
        if (start == 1) {
            EXPECT_EQ(told.first().first().value<qsizetype>(), 2);
        }
    }
    // Kept aside beside the index, not swept as a stray file.
    auto journal = open();
    journal->removeAll();
    EXPECT_EQ(readFile(aside), keptAside);
}

// Entry folders that no index lists: those holding their original and a readable record become
// entries again, in date order among the others, and the index is written; the others are left
// for the sweep by age. Alike whether the index lists other entries, is missing or is unreadable.
TEST_F(JournalTest, UnlistedFoldersWithTheirRecordArePutBack)
{
    const struct
    {
        const char* what;
        std::optional<QByteArray> index;
    } cases[] = {
        {"listed beside others", std::nullopt},
        {"no index", QByteArray()},
        {"an unreadable index", QByteArray("[{")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(m_temp.path()).removeRecursively();
        JournalEntry listed;
        {
            auto journal = open();
            listed = record(*journal, QStringLiteral("listed.png"), 120);
        }
        Journal writer(m_directory, m_exportDirectory, m_clock);
        writer.waitUntilLoaded();
        const JournalEntry newer = StoreTest::entry(QStringLiteral("newer.png"), m_clock.now().addSecs(-60));
        const JournalEntry older = StoreTest::entry(QStringLiteral("older.png"), m_clock.now().addSecs(-180));
        for (const JournalEntry& e : {newer, older})
            ASSERT_TRUE(writer.writeEntryFolder(e, "original", "clean"));
        // Not put back: no record; a record that is not JSON; the record of another entry; no
        // original.
        const JournalEntry noRecord = StoreTest::entry(QStringLiteral("a.png"), m_clock.now());
        const JournalEntry badRecord = StoreTest::entry(QStringLiteral("b.png"), m_clock.now());
        const JournalEntry otherRecord = StoreTest::entry(QStringLiteral("c.png"), m_clock.now());
        const JournalEntry noOriginal = StoreTest::entry(QStringLiteral("d.png"), m_clock.now());
        for (const JournalEntry& e : {noRecord, badRecord, otherRecord, noOriginal})
            ASSERT_TRUE(writer.writeEntryFolder(e, "original", "clean"));
        ASSERT_TRUE(QFile::remove(writer.entryRecordPath(noRecord.id)));
        ASSERT_TRUE(writeFile(writer.entryRecordPath(badRecord.id), "{\"id\":"));
        ASSERT_TRUE(writeFile(writer.entryRecordPath(otherRecord.id), Json::encode(newer.toJson())));
        ASSERT_TRUE(QFile::remove(writer.originalImagePath(noOriginal.id)));
        const QList<JournalEntry> unlisted{noRecord, badRecord, otherRecord, noOriginal};
        if (c.index) {
            ASSERT_TRUE(QFile::remove(indexPath()));
            if (!c.index->isEmpty()) {
                ASSERT_TRUE(writeFile(indexPath(), *c.index));
            }
        }

        auto journal = open();
        const QList<JournalEntry> expected =
            c.index ? QList<JournalEntry>{newer, older} : QList<JournalEntry>{newer, listed, older};
        EXPECT_EQ(journal->entries(), expected);
        EXPECT_EQ(indexIds(), ids(expected));
        if (c.index && !c.index->isEmpty()) {
            EXPECT_EQ(readFile(indexPath() + QStringLiteral(".unreadable")), *c.index);
        }

        // What could not be put back ages out with its files; what was put back, with its date.
        for (const JournalEntry& e : unlisted) {
            const QString folder = journal->entryDirectory(e.id);
            for (const QString& name : StoreTest::folderNames(folder))
                setModified(folder + QLatin1Char('/') + name, m_clock.now().addSecs(-7200));
        }
        ASSERT_TRUE(finished(journal->prune(3600)));
        for (const JournalEntry& e : unlisted)
            EXPECT_FALSE(QFileInfo::exists(journal->entryDirectory(e.id))) << e.displayName.toStdString();
        EXPECT_EQ(journal->entries(), expected);
    }
}

// While index.json is being read (here it is a pipe that the test fills when it chooses), entries
// arrive and are saved: no save writes the index before the load is done, the new entries stay
// and sort in with the loaded ones, and a prune waits for the load too.
TEST_F(JournalTest, SavesDuringTheLoadWaitForItAndNeverShrinkTheIndex)
{
    QList<JournalEntry> recorded;
    {
        auto journal = open();
        recorded.prepend(record(*journal, QStringLiteral("old.png"), 7200));
        recorded.prepend(record(*journal, QStringLiteral("a.png"), 300));
        recorded.prepend(record(*journal, QStringLiteral("b.png"), 200));
    }
    const QByteArray indexData = index();
    ASSERT_TRUE(QFile::remove(indexPath()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(indexPath()).constData(), 0600), 0);
    const auto isPipe = [this] {
        struct stat info
        {
        };
        return ::lstat(QFile::encodeName(indexPath()).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
    };

    Journal journal(m_directory, m_exportDirectory, m_clock);
    QObject context;
    std::optional<bool> reported;
    const JournalEntry captured = StoreTest::entry(QStringLiteral("new.png"), m_clock.now());
    const JournalEntry between = StoreTest::entry(QStringLiteral("between.png"), m_clock.now().addSecs(-250));
    for (const JournalEntry& e : {between, captured}) {
        EXPECT_TRUE(journal.writeEntryFolder(e, "original", "clean"));
        journal.insertEntry(0, e);
        journal.save();
    }
    journal.save(&context, [&](bool saved, const QString&) { reported = saved; });
    journal.prune(3600);
    QCoreApplication::processEvents();
    EXPECT_FALSE(journal.isLoaded());
    EXPECT_TRUE(isPipe()) << "saved over the index before it was read";
    EXPECT_FALSE(reported);
    EXPECT_TRUE(QFileInfo::exists(journal.entryDirectory(recorded.last().id)));

    {
        // The load waits in its open() for a writer.
        const int pipe = ::open(QFile::encodeName(indexPath()).constData(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(pipe, 0);
        EXPECT_EQ(::write(pipe, indexData.constData(), indexData.size()), indexData.size());
        ::close(pipe);
    }
    QSignalSpy loaded(&journal, &Journal::loaded);
    ASSERT_TRUE(loaded.wait(5000));
    const QList<JournalEntry> expected{captured, recorded[0], between, recorded[1]};
    EXPECT_EQ(journal.entries(), expected);
    // The prune's folders go on the pool.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !QFileInfo::exists(journal.entryDirectory(recorded.last().id));
    })) << "pruned after the load";
    journal.flush();
    EXPECT_EQ(indexIds(), ids(expected));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reported.has_value(); }, 5000));
    EXPECT_TRUE(*reported);
}
