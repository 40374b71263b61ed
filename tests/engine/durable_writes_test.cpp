// Every file the application writes, made to fail at each step of its write: the call says so in
// the system's words, the file it was to replace is as it was, and no temporary file is left.

#include "engine/EngineFiles.h"
#include "platform/XdgAutostartLoginItem.h"
#include "stores/Journal.h"
#include "stores/SettingsFile.h"
#include "stores/StoreFiles.h"
#include "support/WriteFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <functional>

using Fault = StoreFiles::WriteFault;
using Step = StoreFiles::WriteFault::Step;

using WriteFixtures::makeEntry;
using WriteFixtures::readFile;

namespace {

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush();
}

int mode(const QString& path)
{
    struct stat info
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// Every name in a folder and the folders below it, relative to it, hidden ones included.
QStringList allNames(const QString& root)
{
    QStringList names;
    const std::function<void(const QString&)> walk = [&](const QString& folder) {
        const auto entries =
            QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QFileInfo& info : entries) {
            names.append(QDir(root).relativeFilePath(info.filePath()));
            if (info.isDir() && !info.isSymLink())
                walk(info.filePath());
        }
    };
    walk(root);
    names.sort();
    return names;
}

// The new contents: larger than any buffer that could hold them back until after a rename.
QByteArray newContents()
{
    return QByteArray(64 * 1024, 'n');
}

// One file the application writes: `prepare` puts the old file in place (or leaves none, for a
// file that is new each time) and returns its path; `write` writes the new contents through the
// component that owns the file and returns whether it reports success, with its reason.
struct Writer
{
    const char* name;
    // The name of the file whose write the fault is aimed at.
    QString fileName;
    std::function<QString(const QString& root)> prepare;
    std::function<bool(const QString& root, QString* error)> write;
    // Whether the writer creates and renames the temporary file itself; QSettings does both for
    // the settings file, and only what happens in between goes through the checked write.
    bool createsAndRenames = true;
};

// A Journal in `root`/Journal with one entry whose folder holds all three files.
struct JournalFixture
{
    explicit JournalFixture(const QString& root)
        : journal(root + QStringLiteral("/Journal"), root + QStringLiteral("/run/Kelvane"))
    {
        entry = makeEntry(QStringLiteral("Shot 1.png"));
        journal.writeEntryFolder(entry, "old original", "old clean");
        journal.insertEntry(0, entry);
        journal.save();
        journal.flush();
    }

    Journal journal;
    JournalEntry entry;
};

// Saves the Journal and waits for the answer of its index writer.
bool saveIndex(Journal& journal, QString* error)
{
    QObject context;
    std::optional<bool> saved;
    journal.save(&context, [&](bool ok, const QString& reason) {
        saved = ok;
        *error = reason;
    });
    if (!QTest::qWaitFor([&] { return saved.has_value(); }, 10000))
        ADD_FAILURE() << "the index writer never answered";
    return saved.value_or(false);
}

QString journalFolder(const QString& root)
{
    return root + QStringLiteral("/Journal");
}

// Writes a new entry's folder (its images and its record) into an existing Journal folder.
Writer newEntryWriter(const char* name, const QString& fileName, const QByteArray& original,
                      const QByteArray& clean, const QString& displayName)
{
    return {name, fileName,
            [](const QString& root) -> QString {
                Journal journal(journalFolder(root), QString());
                return {};
            },
            [=](const QString& root, QString* error) {
                Journal journal(journalFolder(root), QString());
                return journal.writeEntryFolder(makeEntry(displayName), original, clean, error);
            }};
}

const QList<Writer>& writers()
{
    static const QList<Writer> table = {
        {"index.json", QStringLiteral("index.json"),
         [](const QString& root) -> QString {
             JournalFixture fixture(root);
             return root + QStringLiteral("/Journal/index.json");
         },
         [](const QString& root, QString* error) {
             Journal journal(root + QStringLiteral("/Journal"), root + QStringLiteral("/run/Kelvane"));
             // Many entries, so that the new index is larger than the old one by far.
             for (int i = 0; i < 200; ++i)
                 journal.insertEntry(0, makeEntry(QStringLiteral("Shot %1.png").arg(i)));
             return saveIndex(journal, error);
         }},
        {"clean.png of an entry", QStringLiteral("clean.png"),
         [](const QString& root) -> QString {
             JournalFixture fixture(root);
             return fixture.journal.cleanImagePath(fixture.entry.id);
         },
         [](const QString& root, QString* error) {
             const QString path = QDir(root + QStringLiteral("/Journal"))
                                      .entryInfoList({QStringLiteral("*-*")}, QDir::Dirs)
                                      .value(0)
                                      .filePath() +
                                  QStringLiteral("/clean.png");
             return Journal::writeProtected(newContents(), path, error);
         }},
        // A new entry's folder: nothing is there before, and nothing may stay after a failure.
        newEntryWriter("original.png of a new entry", QStringLiteral("original.png"), newContents(), "clean",
                       QStringLiteral("Shot 2.png")),
        newEntryWriter("clean.png of a new entry", QStringLiteral("clean.png"), "original", newContents(),
                       QStringLiteral("Shot 2.png")),
        // The record holds the display name, so a long one makes it large.
        newEntryWriter("entry.json of a new entry", QStringLiteral("entry.json"), "original", "clean",
                       QString(20000, QLatin1Char('x')) + QStringLiteral(".png")),
        {"export copy", QStringLiteral("Shot 1 (redacted).png"),
         [](const QString& root) -> QString {
             JournalFixture fixture(root);
             Journal::writeProtected(newContents(), fixture.journal.cleanImagePath(fixture.entry.id));
             EXPECT_TRUE(QDir().mkpath(root + QStringLiteral("/run/Kelvane")));
             const QString copy = root + QStringLiteral("/run/Kelvane/Shot 1 (redacted).png");
             EXPECT_TRUE(writeFile(copy, "old export"));
             EXPECT_TRUE(QFile::setPermissions(copy, StoreFiles::privateFile));
             return copy;
         },
         [](const QString& root, QString* error) {
             Journal journal(root + QStringLiteral("/Journal"), root + QStringLiteral("/run/Kelvane"));
             journal.waitUntilLoaded();
             const auto copy = journal.exportCopy(journal.entries().value(0));
             // The store keeps its reason to its log; the caller only learns of the failure.
             *error = copy ? QString() : QStringLiteral("(logged)");
             return copy.has_value();
         }},
        {"screenshot", QStringLiteral("Shot 1.png"),
         [](const QString& root) -> QString {
             const QString shot = root + QStringLiteral("/Screenshots/Shot 1.png");
             EXPECT_TRUE(QDir().mkpath(root + QStringLiteral("/Screenshots")));
             EXPECT_TRUE(writeFile(shot, "old screenshot"));
             EXPECT_TRUE(QFile::setPermissions(shot, QFileDevice::Permissions(0x6644)));
             return shot;
         },
         [](const QString& root, QString* error) {
             return EngineFiles::writeWatchedFile(nullptr, root + QStringLiteral("/Screenshots/Shot 1.png"),
                                                  newContents(), error);
         }},
        {"clean copy beside a screenshot", QStringLiteral("Shot 1 (clean).png"),
         [](const QString& root) -> QString {
             const QString copy = root + QStringLiteral("/Screenshots/Shot 1 (clean).png");
             EXPECT_TRUE(QDir().mkpath(root + QStringLiteral("/Screenshots")));
             EXPECT_TRUE(writeFile(copy, "old clean copy"));
             return copy;
         },
         [](const QString& root, QString* error) {
             return EngineFiles::writeWatchedFile(
                 nullptr, root + QStringLiteral("/Screenshots/Shot 1 (clean).png"), newContents(), error);
         }},
        {"autostart entry", QStringLiteral("com.quenby.Kelvane.desktop"),
         [](const QString& root) -> QString {
             const QString entry = root + QStringLiteral("/config/autostart/com.quenby.Kelvane.desktop");
             EXPECT_TRUE(QDir().mkpath(root + QStringLiteral("/config/autostart")));
             EXPECT_TRUE(writeFile(entry, "[Desktop Entry]\nHidden=true\n"));
             return entry;
         },
         [](const QString& root, QString* error) {
             XdgAutostartLoginItem item(root + QStringLiteral("/config"), {},
                                        {QCoreApplication::applicationFilePath()});
             QString reason;
             const bool registered = item.registerItem(&reason);
             // The item names the file before the system's reason.
             *error = reason.section(QStringLiteral(": "), -1);
             return registered;
         }},
        {"settings file", QStringLiteral("Kelvane.conf"),
         [](const QString& root) -> QString {
             const QString path = root + QStringLiteral("/config/Kelvane/Kelvane.conf");
             const auto settings = SettingsFile::open(path);
             settings->setValue(QStringLiteral("customRules"), QStringLiteral("old rules"));
             EXPECT_TRUE(SettingsFile::sync(*settings));
             return path;
         },
         [](const QString& root, QString* error) {
             const auto settings = SettingsFile::open(root + QStringLiteral("/config/Kelvane/Kelvane.conf"));
             settings->setValue(QStringLiteral("customRules"), QString::fromLatin1(newContents()));
             return SettingsFile::sync(*settings, error);
         },
         false},
    };
    return table;
}

struct FaultCase
{
    const char* name;
    Fault fault;
    // What the writer says, or how it starts (where it goes on with sizes that depend on the file).
    const char* words;
};

const FaultCase faultCases[] = {
    {"no space at open", {Step::open, ENOSPC}, "No space left on device"},
    {"no permission at open", {Step::open, EACCES}, "Permission denied"},
    {"no space at the first byte", {Step::write, ENOSPC, 0}, "No space left on device"},
    {"short write, then no space", {Step::write, ENOSPC, 16}, "No space left on device"},
    {"the file holds less than was written", {Step::lostWrite, 0, 16}, "only 16 of "},
    {"sync fails", {Step::sync, EIO}, "Input/output error"},
    {"no space at rename", {Step::rename, ENOSPC}, "No space left on device"},
    {"no permission at rename", {Step::rename, EACCES}, "Permission denied"},
};

class DurableWritesTest : public ::testing::Test
{
protected:
    void TearDown() override { StoreFiles::setWriteFault(std::nullopt); }
};

TEST_F(DurableWritesTest, EveryFailedWriteLeavesTheOldFileAndSaysWhy)
{
    for (const Writer& writer : writers()) {
        for (const FaultCase& c : faultCases) {
            if (!writer.createsAndRenames && (c.fault.step == Step::open || c.fault.step == Step::rename))
                continue;
            SCOPED_TRACE(std::string(writer.name) + ", " + c.name);
            QTemporaryDir temp;
            const QString old = writer.prepare(temp.path());
            const QByteArray oldBytes = old.isEmpty() ? QByteArray() : readFile(old);
            const int oldMode = old.isEmpty() ? -1 : mode(old);
            const QStringList namesBefore = allNames(temp.path());

            Fault fault = c.fault;
            fault.fileName = writer.fileName;
            StoreFiles::setWriteFault(fault);
            QString error;
            EXPECT_FALSE(writer.write(temp.path(), &error));
            StoreFiles::setWriteFault(std::nullopt);

            if (QLatin1String(writer.name) != QLatin1String("export copy"))
                EXPECT_TRUE(error == QLatin1String(c.words) ||
                            (QByteArray(c.words).endsWith(' ') && error.startsWith(QLatin1String(c.words))))
                    << error.toStdString();
            if (!old.isEmpty()) {
                EXPECT_EQ(readFile(old), oldBytes);
                EXPECT_EQ(mode(old), oldMode);
            }
            // No temporary file, and (for a new entry) no folder left.
            EXPECT_EQ(allNames(temp.path()), namesBefore);
        }
    }
}

TEST_F(DurableWritesTest, EveryWriteWithoutAFaultReplacesTheFile)
{
    // The same writers as above, so that a failure there is the fault's and not the writer's.
    for (const Writer& writer : writers()) {
        SCOPED_TRACE(writer.name);
        QTemporaryDir temp;
        const QString old = writer.prepare(temp.path());
        const QByteArray oldBytes = old.isEmpty() ? QByteArray() : readFile(old);
        const int oldMode = old.isEmpty() ? -1 : mode(old);
        QString error;
        EXPECT_TRUE(writer.write(temp.path(), &error)) << error.toStdString();
        if (!old.isEmpty()) {
            EXPECT_NE(readFile(old), oldBytes);
            // A screenshot keeps its permissions; the Journal's files stay private.
            EXPECT_EQ(mode(old), oldMode);
        }
        static const QRegularExpression temporary(QStringLiteral("\\.[A-Za-z0-9]{6}$"));
        EXPECT_TRUE(allNames(temp.path()).filter(temporary).isEmpty()) << "a temporary file was left";
    }
}

TEST_F(DurableWritesTest, AFolderThatCannotBeSyncedIsReportedAfterTheRename)
{
    // The rename has happened and cannot be taken back; that it may not survive a crash is told.
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("index.json"));
    ASSERT_TRUE(writeFile(path, "old"));
    StoreFiles::setWriteFault(Fault{Step::folderSync, EIO});
    QString error;
    EXPECT_FALSE(StoreFiles::writeAtomically("new", path, StoreFiles::privateFile, {}, &error));
    EXPECT_EQ(error, QStringLiteral("Input/output error"));
    EXPECT_EQ(readFile(path), QByteArray("new"));
    EXPECT_EQ(allNames(temp.path()), QStringList{QStringLiteral("index.json")});
}

TEST_F(DurableWritesTest, AFaultAimedAtOneFileLeavesTheOthersAlone)
{
    QTemporaryDir temp;
    StoreFiles::setWriteFault(Fault{Step::write, ENOSPC, 0, QStringLiteral("clean.png")});
    QString error;
    EXPECT_TRUE(
        StoreFiles::writeAtomically("a", temp.filePath(QStringLiteral("original.png")), {}, {}, &error));
    EXPECT_FALSE(
        StoreFiles::writeAtomically("b", temp.filePath(QStringLiteral("clean.png")), {}, {}, &error));
    EXPECT_EQ(allNames(temp.path()), QStringList{QStringLiteral("original.png")});
}

} // namespace
