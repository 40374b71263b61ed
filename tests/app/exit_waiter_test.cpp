// The relaunch waiter starts its program only after the watched process has ended, and hands the
// arguments over as they are, without a shell reading them.

#include "app/ExitWaiter.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QByteArray readWhenPresent(const QString& path, int timeoutMs = 5000)
{
    if (!QTest::qWaitFor([&] { return QFile::exists(path) && QFileInfo(path).size() > 0; }, timeoutMs))
        return {};
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The program reports whether the old process had already finished (its marker exists) and
// echoes an argument that would do harm if a shell ever parsed it.
const QString reporter = QStringLiteral(
    "if [ -e \"$1\" ]; then r=after; else r=before; fi; printf '%s|%s' \"$r\" \"$2\" > \"$3\"");
const QString hostile = QStringLiteral("x\"; touch pwned; $(touch pwned2) `touch pwned3` ' && rm -rf ./*");

TEST(ExitWaiter, StartsTheProgramOnlyAfterTheProcessHasEnded)
{
    QTemporaryDir dir;
    const QString ended = dir.filePath("ended");
    const QString report = dir.filePath("report");

    // The old process leaves its marker at the very end of its life.
    QProcess old;
    old.setWorkingDirectory(dir.path());
    old.start("/bin/sh", {"-c", "sleep 0.4; : > \"$0\"", ended});
    ASSERT_TRUE(old.waitForStarted());

    ASSERT_TRUE(ExitWaiter::launchAfterExit(old.processId(), "/bin/sh",
                                            {"-c", reporter, "sh", ended, hostile, report}));
    EXPECT_EQ(readWhenPresent(report), "after|" + hostile.toUtf8());
    old.waitForFinished();

    for (const char* name : {"pwned", "pwned2", "pwned3"})
        EXPECT_FALSE(QFile::exists(dir.filePath(name))) << name;
}

TEST(ExitWaiter, StartsAtOnceWhenTheProcessIsAlreadyGone)
{
    QTemporaryDir dir;
    const QString ended = dir.filePath("ended");
    const QString report = dir.filePath("report");
    QProcess old;
    old.start("/bin/sh", {"-c", ": > \"$0\"", ended});
    ASSERT_TRUE(old.waitForStarted());
    const qint64 gonePid = old.processId();
    ASSERT_TRUE(old.waitForFinished());

    ASSERT_TRUE(
        ExitWaiter::launchAfterExit(gonePid, "/bin/sh", {"-c", reporter, "sh", ended, "plain", report}));
    EXPECT_EQ(readWhenPresent(report, 3000), "after|plain");
}

} // namespace
