// The single-instance guard without a session bus: an exclusive lock on a file in a private folder.

#include "app/SingleInstance.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>

namespace {

QDBusConnection noBus()
{
    return QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/kelvane-test-bus"),
                                         QStringLiteral("no-bus"));
}

TEST(SingleInstanceLock, SecondCopyStepsAsideUntilTheFirstHasGone)
{
    QTemporaryDir dir;
    auto first = std::make_unique<SingleInstance>(noBus(), dir.path());
    ASSERT_EQ(first->claim(), SingleInstance::Claim::primary);
    EXPECT_FALSE(first->usesBus());

    struct stat st
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(dir.filePath("kelvane.lock")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    SingleInstance second(noBus(), dir.path());
    EXPECT_EQ(second.claim(), SingleInstance::Claim::secondary);
    EXPECT_EQ(first->claim(), SingleInstance::Claim::primary);

    first.reset();
    SingleInstance third(noBus(), dir.path());
    EXPECT_EQ(third.claim(), SingleInstance::Claim::primary);
}

// The lock lives in $XDG_RUNTIME_DIR only when that is a real folder private to this user;
// otherwise in a private folder under the user's cache folder, never somewhere shared.
TEST(SingleInstanceLock, LockFolderIsAlwaysPrivate)
{
    QTemporaryDir root;
    const QString cache = root.filePath("cache");
    const QString fallback = cache + "/Kelvane";
    const QString privateDir = root.filePath("private");
    const QString sharedDir = root.filePath("shared");
    const QString link = root.filePath("link");
    QDir().mkpath(privateDir);
    QDir().mkpath(sharedDir);
    QFile::setPermissions(privateDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(sharedDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                         QFile::ExeGroup);
    QFile::link(privateDir, link);

    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));

    const struct
    {
        const char* name;
        QString runtime;
        QString expected;
    } cases[] = {
        {"private runtime folder", privateDir, privateDir},
        {"runtime folder others can read", sharedDir, fallback},
        {"runtime folder behind a link", link, fallback},
        {"runtime folder missing", root.filePath("missing"), fallback},
        {"no runtime folder", QString(), fallback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.runtime.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(c.runtime));
        EXPECT_EQ(SingleInstance::defaultLockDirectory(), c.expected);
    }
    struct stat st
    {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(fallback).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    qputenv("XDG_CACHE_HOME", savedCache);
    if (savedCache.isNull())
        qunsetenv("XDG_CACHE_HOME");
    if (savedRuntime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
}

} // namespace
