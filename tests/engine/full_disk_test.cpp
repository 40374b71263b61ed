// The writes on a real file system that is full: a small tmpfs, mounted for the test. Mounting
// needs root; elsewhere the test is skipped, and says so.

#include "engine/EngineFiles.h"
#include "stores/Journal.h"
#include "stores/SettingsFile.h"
#include "stores/StoreFiles.h"
#include "support/WriteFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

using WriteFixtures::makeEntry;
using WriteFixtures::readFile;

namespace {

// Checks that a write which runs out of space reports failure and leaves the old file in place,
// for the Journal, a watched screenshot and the settings. SetUp mounts the disk inside a temporary
// folder, the test puts good files on it, and fill() then uses up the rest. Each write is tried
// with larger data, and the bytes on disk are compared with those read beforehand. Once the filler
// is removed, two of the writes are repeated and must succeed.
class FullDiskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP leaves SetUp at once and the test body does not run, but TearDown still does,
        // so it has to look at m_mounted.
        if (::geteuid() != 0)
            GTEST_SKIP() << "mounting a tmpfs needs root";
        ASSERT_TRUE(m_temp.isValid());
        m_disk = m_temp.filePath(QStringLiteral("disk"));
        ASSERT_TRUE(QDir().mkdir(m_disk));
        if (::mount("tmpfs", QFile::encodeName(m_disk).constData(), "tmpfs", 0, "size=64k,mode=0700") != 0)
            GTEST_SKIP() << "a tmpfs cannot be mounted here: " << std::strerror(errno);
        m_mounted = true;
    }

    void TearDown() override
    {
        // The unmount has to come before m_temp is destroyed, because a mount point cannot be
        // deleted. It fails with EBUSY while a file on the disk is still open.
        if (m_mounted)
            EXPECT_EQ(::umount(QFile::encodeName(m_disk).constData()), 0) << std::strerror(errno);
    }

    // Fills what is left of the disk with a file of its own; returns its path.
    QString fill()
    {
        const QString path = m_disk + QStringLiteral("/filler");
        QFile filler(path);
        // Unbuffered sends each block straight to the file system, so a lack of space shows in the
        // result of that same write. EXPECT is used because ASSERT cannot return from a function
        // with a value.
        EXPECT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        // Ends on a partly written block as well as on -1.
        while (filler.write(block) == block.size()) {
        }
        return path;
    }

    QTemporaryDir m_temp;
    QString m_disk;
    bool m_mounted = false;
};

TEST_F(FullDiskTest, NothingIsReplacedByAFileCutShortAndTheReasonIsTheSystems)
{
    const QString screenshot = m_disk + QStringLiteral("/Shot 1.png");
    const QByteArray oldShot(3000, 's');
    ASSERT_TRUE(StoreFiles::writeAtomically(oldShot, screenshot));
    {
        // The scope destroys this journal before the disk is filled, so the one opened later has
        // to load its entry from the disk.
        Journal journal(m_disk + QStringLiteral("/Journal"), QString());
        const JournalEntry entry = makeEntry(QStringLiteral("Shot 1.png"));
        ASSERT_TRUE(journal.writeEntryFolder(entry, "original", QByteArray(2000, 'c')));
        journal.insertEntry(0, entry);
        journal.save();
        journal.flush();
    }
    const QString settingsPath = m_disk + QStringLiteral("/config/Kelvane.conf");
    {
        const auto settings = SettingsFile::open(settingsPath);
        settings->setValue(QStringLiteral("customRules"), QStringLiteral("old rules"));
        ASSERT_TRUE(SettingsFile::sync(*settings));
    }
    const QByteArray oldSettings = readFile(settingsPath);
    const QString index = m_disk + QStringLiteral("/Journal/index.json");
    const QByteArray oldIndex = readFile(index);
    // An empty baseline would make the later comparison of the index meaningless.
    ASSERT_FALSE(oldIndex.isEmpty());
    const QString filler = fill();

    Journal journal(m_disk + QStringLiteral("/Journal"), QString());
    journal.waitUntilLoaded();
    ASSERT_EQ(journal.entries().size(), 1);
    const QString clean = journal.cleanImagePath(journal.entries().first().id);
    // Taken after fill(), so the filler is in the list. Hidden is included so that a leftover
    // temporary file with a leading dot would show in the comparison below.
    const QStringList namesBefore =
        QDir(m_disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    // Smaller than the buffer of a buffered write: there the failure would only show at the end.
    const QByteArray newImage(12000, 'n');
    QString error;
    EXPECT_FALSE(Journal::writeProtected(newImage, clean, &error));
    EXPECT_EQ(error, QStringLiteral("No space left on device"));
    EXPECT_EQ(readFile(clean), QByteArray(2000, 'c'));

    // Cleared so that the message of the previous write cannot satisfy the next check.
    error.clear();
    EXPECT_FALSE(EngineFiles::writeWatchedFile(nullptr, screenshot, newImage, &error));
    EXPECT_EQ(error, QStringLiteral("No space left on device"));
    EXPECT_EQ(readFile(screenshot), oldShot);

    {
        const auto settings = SettingsFile::open(settingsPath);
        settings->setValue(QStringLiteral("customRules"), QString(12000, QLatin1Char('r')));
        error.clear();
        // QSettings takes a lock file before it writes, and fails here already: it gives no
        // reason of its own, so only the failure is checked.
        EXPECT_FALSE(SettingsFile::sync(*settings, &error));
        EXPECT_EQ(readFile(settingsPath), oldSettings);
    }

    // The names run from "Shot 2.png" (i = 0) to "Shot 101.png" (i = 99), following the "Shot
    // 1.png" already stored.
    for (int i = 0; i < 100; ++i)
        journal.insertEntry(0, makeEntry(QStringLiteral("Shot %1.png").arg(i + 2)));
    QObject context;
    std::optional<std::pair<bool, QString>> saved;
    journal.save(&context, [&](bool ok, const QString& reason) { saved.emplace(ok, reason); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved.has_value(); }, 10000));
    EXPECT_FALSE(saved->first);
    EXPECT_EQ(saved->second, QStringLiteral("No space left on device"));
    EXPECT_EQ(readFile(index), oldIndex);

    EXPECT_EQ(QDir(m_disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), namesBefore);
    // The entry's own folder is a directory and so not listed; any other file name would be a
    // leftover of a failed write.
    EXPECT_EQ(QDir(m_disk + QStringLiteral("/Journal")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("index.json")});
    EXPECT_EQ(QDir(m_disk + QStringLiteral("/config")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Kelvane.conf")});

    // With room again, the same writes go through.
    ASSERT_TRUE(QFile::remove(filler));
    EXPECT_TRUE(EngineFiles::writeWatchedFile(nullptr, screenshot, newImage));
    EXPECT_EQ(readFile(screenshot), newImage);
    // Without the reset the wait would end at once on the result of the failed save.
    saved.reset();
    journal.save(&context, [&](bool ok, const QString& reason) { saved.emplace(ok, reason); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved.has_value(); }, 10000));
    EXPECT_TRUE(saved->first) << saved->second.toStdString();
}

} // namespace
