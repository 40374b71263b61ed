/*
 * Tests the file helpers on real files in temporary folders: replacing a file by writing a
 * temporary one beside it and renaming it, making folders with set permissions, removing entries
 * and resolving links. The replacing tests stop the work at different stages, by a crash, by
 * giving up or by a forced error, and check that the old contents survive. Many also compare the
 * folder's list of names, which would show a temporary file left behind.
 */
#include "stores/StoreFiles.h"
#include "support/StoreTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <optional>

using StoreTest::mode;
using StoreTest::readFile;
using StoreTest::writeFile;

TEST(StoreFilesTest, CrashBetweenWritingAndRenamingLeavesTheOldFile)
{
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("index.json"));
    ASSERT_TRUE(writeFile(path, "old contents"));

    // The crash happens in a child process, so that the abort ends only the child and the parent
    // can inspect the file.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The callback runs once the new contents are written but before the rename, and aborts
        // there. The 65536 bytes differ from the old contents in length and value, so a partial
        // replacement would show.
        StoreFiles::writeAtomically(QByteArray(1 << 16, 'n'), path, StoreFiles::privateFile,
                                    [] { std::abort(); });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Had the callback not run, the child would have reached _exit(0) and ended normally, and the
    // check of the old contents would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer was meant to crash before renaming";
    EXPECT_EQ(readFile(path), QByteArray("old contents"));
}

// A file prepared ahead replaces its file only when committed: until then the old file is there as
// it was beside a synced temporary file, and a prepared file given up or dropped leaves nothing.
TEST(StoreFilesTest, PreparedFileReplacesOnlyWhenCommitted)
{
    // Each case gives a way to end a prepared file and the contents the real file must have
    // afterwards.
    const struct
    {
        const char* name;
        std::function<void(std::optional<StoreFiles::PreparedFile>&)> end;
        QByteArray after;
    } cases[] = {
        {"committed", [](auto& prepared) { EXPECT_TRUE(prepared->commit()); }, "new"},
        {"committed, folder synced later",
         [](auto& prepared) {
             const QString folder = QFileInfo(prepared->path()).absolutePath();
             // With false the commit leaves syncing the folder to the caller, which has to do it
             // before the rename can be relied on to survive a power loss.
             EXPECT_TRUE(prepared->commit(/*syncFolder=*/false));
             EXPECT_TRUE(StoreFiles::syncFolder(folder));
         },
         "new"},
        {"discarded", [](auto& prepared) { prepared->discard(); }, "old"},
        {"dropped", [](auto& prepared) { prepared.reset(); }, "old"},
        {"moved away and dropped",
         [](auto& prepared) { StoreFiles::PreparedFile moved(std::move(*prepared)); }, "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir temp;
        const QString path = temp.filePath(QStringLiteral("Shot.png"));
        ASSERT_TRUE(writeFile(path, "old"));
        // Set explicitly, so that the 0644 expected at the end does not depend on the umask the
        // tests run under.
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadGroup | QFileDevice::ReadOther));
        std::optional<StoreFiles::PreparedFile> prepared = StoreFiles::prepareFile("new", path);
        ASSERT_TRUE(prepared && prepared->isPrepared());
        EXPECT_EQ(readFile(path), QByteArray("old"));
        const QStringList during = StoreTest::folderNames(temp.path());
        // Exactly the old file and one temporary file. This is fatal because last() below needs a
        // name to look at; the plain name is a prefix of the temporary one and comes first.
        ASSERT_EQ(during.size(), 2);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Shot\\.png\\.[A-Za-z0-9]{6}$"))
                        .match(during.last())
                        .hasMatch())
            << during.last().toStdString();

        // After the move case the optional still holds the emptied object, which is destroyed at
        // the end of the round and must not touch the file again.
        c.end(prepared);
        EXPECT_EQ(readFile(path), c.after);
        EXPECT_EQ(mode(path), 0644);
        EXPECT_EQ(StoreTest::folderNames(temp.path()), QStringList{QStringLiteral("Shot.png")});
    }
}

// A rename that fails takes the temporary file with it and says why; the old file stays.
TEST(StoreFilesTest, PreparedFileThatCannotBeRenamedLeavesTheOldFile)
{
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("Shot.png"));
    ASSERT_TRUE(writeFile(path, "old"));
    std::optional<StoreFiles::PreparedFile> prepared = StoreFiles::prepareFile("new", path);
    ASSERT_TRUE(prepared);
    // Set only after the file is prepared, so the temporary file already exists when the rename is
    // made to fail with EACCES.
    StoreFiles::setWriteFault(StoreFiles::WriteFault{StoreFiles::WriteFault::Step::rename, EACCES});
    QString error;
    // Not an ASSERT, which would return from the test and leave the fault in place for the tests
    // after it.
    EXPECT_FALSE(prepared->commit(true, &error));
    StoreFiles::setWriteFault(std::nullopt);
    EXPECT_EQ(error, QStringLiteral("Permission denied"));
    // A failed commit ends the preparation, so it cannot simply be tried again on the same object.
    EXPECT_FALSE(prepared->isPrepared());
    EXPECT_EQ(readFile(path), QByteArray("old"));
    EXPECT_EQ(StoreTest::folderNames(temp.path()), QStringList{QStringLiteral("Shot.png")});
}

TEST(StoreFilesTest, AtomicWriteSetsOrKeepsPermissions)
{
    QTemporaryDir temp;
    const QString fresh = temp.filePath(QStringLiteral("fresh"));
    EXPECT_TRUE(StoreFiles::writeAtomically("a", fresh, StoreFiles::privateFile));
    // A new file has no earlier permissions to keep, so it gets the ones passed in: read and write
    // for the owner alone.
    EXPECT_EQ(mode(fresh), 0600);
    EXPECT_EQ(readFile(fresh), QByteArray("a"));

    // Without permissions of its own, a replaced file keeps the ones it had (a user's screenshot).
    const QString shared = temp.filePath(QStringLiteral("shared.png"));
    ASSERT_TRUE(writeFile(shared, "old"));
    ASSERT_TRUE(QFile::setPermissions(shared, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_TRUE(StoreFiles::writeAtomically("new", shared));
    EXPECT_EQ(mode(shared), 0644);
    EXPECT_EQ(readFile(shared), QByteArray("new"));
    EXPECT_EQ(StoreTest::folderNames(temp.path()), (QStringList{"fresh", "shared.png"}));
}

TEST(StoreFilesTest, PrivateFolderCreatesMissingFoldersOnly)
{
    QTemporaryDir temp;
    const QString existing = temp.filePath(QStringLiteral("open"));
    ASSERT_TRUE(QDir().mkdir(existing));
    // Qt's permission flags use one hex digit each for owner, current user, group and others, so
    // 0x7755 gives mode 0755.
    ASSERT_TRUE(QFile::setPermissions(existing, QFileDevice::Permissions(0x7755)));

    const QString deep = existing + QStringLiteral("/a/b");
    EXPECT_TRUE(StoreFiles::makePrivateFolder(deep));
    // The folder that was already there keeps its mode; only the two created below it are private.
    EXPECT_EQ(mode(existing), 0755);
    EXPECT_EQ(mode(existing + QStringLiteral("/a")), 0700);
    EXPECT_EQ(mode(deep), 0700);
    EXPECT_TRUE(StoreFiles::makePrivateFolder(deep));

    ASSERT_TRUE(writeFile(temp.filePath(QStringLiteral("file")), "x"));
    EXPECT_FALSE(StoreFiles::makePrivateFolder(temp.filePath(QStringLiteral("file"))));
}

TEST(StoreFilesTest, SecureFolderRefusesLinksAndFilesAndClosesOpenFolders)
{
    QTemporaryDir temp;
    const QString target = temp.filePath(QStringLiteral("target"));
    ASSERT_TRUE(QDir().mkdir(target));
    const QString link = temp.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(target, link));
    // Refused although the link leads to a proper folder, because the entry itself is what is
    // judged.
    EXPECT_FALSE(StoreFiles::makeSecureFolder(link));

    const QString file = temp.filePath(QStringLiteral("file"));
    ASSERT_TRUE(writeFile(file, "x"));
    EXPECT_FALSE(StoreFiles::makeSecureFolder(file));

    ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::Permissions(0x7777)));
    EXPECT_TRUE(StoreFiles::makeSecureFolder(target));
    // Unlike makePrivateFolder, this tightens a folder that already exists, here from 0777 to
    // 0700.
    EXPECT_EQ(mode(target), 0700);

    // The parent folder runtime is missing too, so both levels have to be created.
    const QString fresh = temp.filePath(QStringLiteral("runtime/Kelvane"));
    EXPECT_TRUE(StoreFiles::makeSecureFolder(fresh));
    EXPECT_EQ(mode(fresh), 0700);
}

TEST(StoreFilesTest, RemovingALinkLeavesWhatItPointsTo)
{
    QTemporaryDir temp;
    const QString target = temp.filePath(QStringLiteral("target"));
    ASSERT_TRUE(QDir().mkdir(target));
    ASSERT_TRUE(writeFile(target + QStringLiteral("/keep"), "x"));
    const QString link = temp.filePath(QStringLiteral("entry"));
    ASSERT_TRUE(QFile::link(target, link));

    EXPECT_TRUE(StoreFiles::removeRecursively(link));
    // Asks about the entry itself. An exists() check would follow the link to its target.
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(target + QStringLiteral("/keep")), QByteArray("x"));
    EXPECT_TRUE(StoreFiles::removeRecursively(target));
    EXPECT_FALSE(QFileInfo::exists(target));
    // Removing what is already gone counts as success, so callers need not check first.
    EXPECT_TRUE(StoreFiles::removeRecursively(target));
}

TEST(StoreFilesTest, ResolvedPathFollowsLinksAsFarAsThePathExists)
{
    QTemporaryDir temp;
    // The temporary folder may itself lie behind a link, so the expected paths are built from its
    // canonical form.
    const QString real = QFileInfo(temp.path()).canonicalFilePath();
    ASSERT_TRUE(QDir().mkdir(real + QStringLiteral("/target")));
    ASSERT_TRUE(QFile::link(real + QStringLiteral("/target"), real + QStringLiteral("/link")));

    // The link becomes its target, and the part that does not exist is appended unchanged.
    EXPECT_EQ(StoreFiles::resolvedPath(real + QStringLiteral("/link/missing/x.png")),
              real + QStringLiteral("/target/missing/x.png"));
    // From the link's target, .. leads back to the real folder, then target is entered again and
    // the single dot drops out.
    EXPECT_EQ(StoreFiles::resolvedPath(real + QStringLiteral("/link/../target/./y")),
              real + QStringLiteral("/target/y"));
}

TEST(StoreFilesTest, AWriteThroughALinkReplacesTheFileItPointsTo)
{
    // A screenshot folder may hold links (a synced folder, a file moved elsewhere): the link stays
    // a link, and the file it names gets the new contents.
    QTemporaryDir temp;
    const QString target = temp.filePath(QStringLiteral("real.png"));
    ASSERT_TRUE(writeFile(target, "old"));
    const QString link = temp.filePath(QStringLiteral("Shot.png"));
    ASSERT_TRUE(QFile::link(target, link));

    EXPECT_TRUE(StoreFiles::writeAtomically("new", link));
    // A rename onto the link's own path would have put a regular file in its place, so the link
    // has to be resolved before the rename.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(target), QByteArray("new"));
    EXPECT_EQ(StoreTest::folderNames(temp.path()), (QStringList{"Shot.png", "real.png"}));
}
