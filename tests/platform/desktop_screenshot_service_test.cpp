// Where the desktop's screenshot tool saves, read from configuration files in a temporary home, and
// only for the tool in use.

#include "platform/DesktopScreenshotService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Asks the service for the screenshot folder in a made-up home, so the settings and processes of
// the machine running the tests play no part. A test writes configuration files with writeConfig,
// sets m_running where processes matter, and then calls folder, which builds a new service for
// each question and so sees the files as they are at that moment. Most tests walk a table, and
// each case overwrites or removes what the one before left. The last two tests do without the
// fixture: one looks up real processes, the other covers the floating thumbnail.
class ScreenshotFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_home = m_dir.filePath(QStringLiteral("home"));
        m_config = m_home + QStringLiteral("/.config");
        // Only named here, not created: most tests run without any system-wide configuration, and
        // the autostart test makes the folder when a case needs it.
        m_systemConfig = m_dir.filePath(QStringLiteral("etc/xdg"));
        ASSERT_TRUE(QDir().mkpath(m_config));
    }

    // The name may contain a subfolder, such as "flameshot/flameshot.ini", which is made first.
    // Truncating matters because tables write the same file again and again, and a shorter text
    // must not keep the tail of a longer one.
    void writeConfig(const QString& name, const QString& text)
    {
        const QString path = m_config + QLatin1Char('/') + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    QString folder(const QString& desktop) const
    {
        // The lookup captures a copy of the list, so m_running has to be set before this call.
        const QStringList running = m_running;
        const DesktopScreenshotService service(
            {m_home, m_config, {m_systemConfig}, desktop, [running](const QString& name) {
                 return running.contains(name);
             }});
        return service.screenshotFolder().toLocalFile();
    }

    // Returns the path without a trailing slash. The tables rely on that: they write some
    // locations with a slash at the end and expect them back without it.
    QString makeDir(const QString& relative) const
    {
        const QString path = m_home + QLatin1Char('/') + relative;
        QDir().mkpath(path);
        return path;
    }

    QTemporaryDir m_dir;
    QString m_home;
    QString m_config;
    QString m_systemConfig;
    // The names of the processes that run, as the service's lookup sees them.
    QStringList m_running;
};

TEST_F(ScreenshotFolder, GnomeSavesInPicturesScreenshots)
{
    // Has to come before the loop, while the home has no user-dirs.dirs yet.
    EXPECT_EQ(folder("GNOME"), m_home + "/Pictures/Screenshots") << "no user-dirs.dirs: ~/Pictures";

    // The first four lines are accepted: $HOME is expanded, escaped quotes are unescaped, and
    // surrounding spaces and a trailing slash are dropped, so "/srv/pictures/" leads to
    // /srv/pictures/Screenshots. A relative path, a missing end quote or a commented line counts
    // as no setting, and ~/Pictures is used.
    const struct
    {
        const char* line;
        QString pictures;
    } cases[] = {
        {R"(XDG_PICTURES_DIR="$HOME/Bilder")", m_home + "/Bilder"},
        {R"(XDG_PICTURES_DIR="$HOME/My \"Pics\"")", m_home + "/My \"Pics\""},
        {R"(  XDG_PICTURES_DIR = "/srv/pictures/" )", "/srv/pictures"},
        {R"(XDG_PICTURES_DIR="$HOME")", m_home},
        {R"(XDG_PICTURES_DIR="relative/ignored")", m_home + "/Pictures"},
        {R"(XDG_PICTURES_DIR="$HOME/unterminated)", m_home + "/Pictures"},
        {R"(#XDG_PICTURES_DIR="$HOME/commented")", m_home + "/Pictures"},
    };
    for (const auto& c : cases) {
        // The desktop folder's line comes first to show that other keys are passed over. In
        // "ubuntu:GNOME" the desktop is a list, and GNOME is found although it is not the first
        // entry.
        writeConfig("user-dirs.dirs", QStringLiteral("XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n") + c.line + "\n");
        EXPECT_EQ(folder("ubuntu:GNOME"), c.pictures + "/Screenshots") << c.line;
    }
}

TEST_F(ScreenshotFolder, KdeReadsSpectaclesSaveLocation)
{
    // The folder really exists, because a configured folder that is missing is passed over in
    // favour of the default.
    const QString shots = makeDir("Shots of mine");
    // Three generations of group and key are read, as a file URL or a plain path. "%20" in a URL
    // becomes a space, and $HOME is expanded only when the key carries the [$e] marker; without it
    // the text names no existing folder and the default is the answer. The same key under
    // [VideoSave] does not count.
    const struct
    {
        const char* name;
        QString text;
        QString expected;
    } cases[] = {
        {"current", "[General]\nautoSaveImage=true\n\n[ImageSave]\nimageSaveLocation=file://" + shots + "/\n",
         shots},
        {"percent-encoded URL", "[ImageSave]\nimageSaveLocation=file://" + m_home + "/Shots%20of%20mine/\n",
         shots},
        {"older group", "[Save]\ndefaultSaveLocation=file://" + shots + "\n", shots},
        {"oldest key", "[General]\ndefault-save-location=" + shots + "\n", shots},
        {"home expanded", "[ImageSave]\nimageSaveLocation[$e]=file://$HOME/Shots of mine/\n", shots},
        {"tilde", "[ImageSave]\nimageSaveLocation=~/Shots of mine\n", shots},
        {"other group", "[VideoSave]\nimageSaveLocation=file://" + shots + "\n",
         m_home + "/Pictures/Screenshots"},
        {"missing folder", "[ImageSave]\nimageSaveLocation=file:///nonexistent/x/\n",
         m_home + "/Pictures/Screenshots"},
        {"remote", "[ImageSave]\nimageSaveLocation=smb://server/share/\n", m_home + "/Pictures/Screenshots"},
        {"not expanded without marker", "[ImageSave]\nimageSaveLocation=$HOME/Shots of mine\n",
         m_home + "/Pictures/Screenshots"},
    };
    for (const auto& c : cases) {
        writeConfig("spectaclerc", c.text);
        EXPECT_EQ(folder("KDE"), c.expected) << c.name;
    }
    // The loop ends on a text that gives the default anyway. A valid location is written again, so
    // that only the desktop's name can explain the GNOME answer.
    writeConfig("spectaclerc", "[ImageSave]\nimageSaveLocation=file://" + shots + "/\n");
    EXPECT_EQ(folder("GNOME"), m_home + "/Pictures/Screenshots") << "Spectacle's setting counts only on KDE";
}

TEST_F(ScreenshotFolder, FlameshotsSavePathComesBeforeTheGnomeFolder)
{
    // Stays set for the whole test: without a running process or an autostart entry, Flameshot's
    // file would not be consulted.
    m_running = QStringList{"flameshot"};
    const QString flame = makeDir("Flame shots");
    // A comma separates list items in QSettings files, so a path containing one is stored in
    // quotes, which must not end up in the folder's name.
    const QString comma = makeDir("Flame, shots");
    const struct
    {
        const char* name;
        QString text;
        QString expected;
    } cases[] = {
        {"absolute", "[General]\nsavePath=" + flame + "\nsavePathFixed=true\n", flame},
        {"quoted, as QSettings writes a comma", "[General]\nsavePath=\"" + comma + "\"\n", comma},
        {"tilde", "[General]\nsavePath=~/Flame shots/\n", flame},
        {"unset", "[General]\nuiColor=#740096\n", m_home + "/Pictures/Screenshots"},
        {"missing folder", "[General]\nsavePath=/nonexistent/flame\n", m_home + "/Pictures/Screenshots"},
    };
    for (const auto& c : cases) {
        writeConfig("flameshot/flameshot.ini", c.text);
        EXPECT_EQ(folder("GNOME"), c.expected) << c.name;
    }

    // Both tools now name a folder that exists, so the answer depends on their order alone.
    const QString spectacle = makeDir("Spectacle");
    writeConfig("flameshot/flameshot.ini", "[General]\nsavePath=" + flame + "\n");
    writeConfig("spectaclerc", "[ImageSave]\nimageSaveLocation=file://" + spectacle + "\n");
    EXPECT_EQ(folder("KDE"), spectacle) << "on KDE, Spectacle's folder comes first";
}

TEST_F(ScreenshotFolder, FlameshotCountsOnlyWhereItIsInUse)
{
    // A flameshot.ini left behind by a Flameshot tried once must not move a GNOME user's folder.
    const QString flame = makeDir("Flame shots");
    const QString gnome = m_home + "/Pictures/Screenshots";
    writeConfig("flameshot/flameshot.ini", "[General]\nsavePath=" + flame + "\n");
    // An installed Flameshot, as far as autostart entries can tell.
    const QString program = makeDir("bin") + "/flameshot";
    QFile installed(program);
    ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
    installed.write("#!/bin/sh\n");
    installed.close();
    // A newly created file has no execute permission, so it is added to make this a program that
    // can be started.
    installed.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString entry = "[Desktop Entry]\nType=Application\nExec=" + program + "\n";

    // An empty entry means that no file is written. A user's entry stands in for the system's
    // entry of the same file name, so Hidden=true switches off one that would count by itself. The
    // program in Exec decides, not its arguments: "/bin/true flameshot" starts something else.
    const struct
    {
        const char* name;
        QStringList running;
        QString userEntry;   // Flameshot.desktop in the user's autostart folder
        QString systemEntry; // Flameshot.desktop in the system's autostart folder
        QString expected;
    } cases[] = {
        {"neither started at login nor running", {}, {}, {}, gnome},
        {"running", {"flameshot"}, {}, {}, flame},
        {"another program running", {"spectacle"}, {}, {}, gnome},
        {"started at login", {}, entry, {}, flame},
        {"started at login for everyone", {}, {}, entry, flame},
        {"switched off by the user", {}, entry + "X-GNOME-Autostart-enabled=false\n", {}, gnome},
        {"hidden over the system's entry", {}, "[Desktop Entry]\nHidden=true\n", entry, gnome},
        {"entry of a program that is gone", {}, "[Desktop Entry]\nExec=/nonexistent/flameshot\n", {}, gnome},
        {"entry of another program", {}, "[Desktop Entry]\nExec=/bin/true flameshot\n", {}, gnome},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both folders are cleared, or the user's entry from "started at login" would still be
        // there to answer for "started at login for everyone".
        QDir(m_config + "/autostart").removeRecursively();
        QDir(m_systemConfig + "/autostart").removeRecursively();
        if (!c.userEntry.isEmpty())
            writeConfig("autostart/Flameshot.desktop", c.userEntry);
        if (!c.systemEntry.isEmpty()) {
            // writeConfig writes only below the user's configuration, so the system's entry is
            // made by hand.
            QDir().mkpath(m_systemConfig + "/autostart");
            QFile file(m_systemConfig + "/autostart/Flameshot.desktop");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.systemEntry.toUtf8());
        }
        m_running = c.running;
        EXPECT_EQ(folder("GNOME"), c.expected);
    }
}

TEST(ScreenshotService, FindsRunningProcessesOfTheUserByName)
{
    // This test itself runs, under the name the kernel keeps for it (at most 15 characters).
    QFile comm("/proc/self/comm");
    ASSERT_TRUE(comm.open(QIODevice::ReadOnly));
    // The kernel ends the name with a newline, which would keep it from matching.
    const QString self = QString::fromUtf8(comm.readAll()).trimmed();
    EXPECT_TRUE(DesktopScreenshotService::isRunningProcess(self));
    // This name is exactly 15 characters long, so it fits the kernel's limit uncut.
    EXPECT_FALSE(DesktopScreenshotService::isRunningProcess("no-such-process"));
}

TEST(ScreenshotThumbnail, IsNotApplicableAndSwitchingItChangesNothing)
{
    QTemporaryDir dir;
    // One folder serves as both home and configuration, so the listing at the end looks at both.
    // The process lookup is left empty, and nothing here may need it.
    DesktopScreenshotService service({dir.path(), dir.path(), {}, QStringLiteral("GNOME"), {}});
    EXPECT_FALSE(service.hasFloatingThumbnail());
    EXPECT_FALSE(service.showsFloatingThumbnail());
    QFuture<void> done = service.setShowsFloatingThumbnail(true);
    // The future must be finished on return, since no event loop turns here.
    EXPECT_TRUE(done.isFinished());
    EXPECT_FALSE(service.showsFloatingThumbnail());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty())
        << "nothing is written";
}

} // namespace
