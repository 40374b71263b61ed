// Where the desktop's screenshot tool saves, read from configuration files in a temporary home.

#include "platform/DesktopScreenshotService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ScreenshotFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_home = m_dir.filePath(QStringLiteral("home"));
        m_config = m_home + QStringLiteral("/.config");
        ASSERT_TRUE(QDir().mkpath(m_config));
    }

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
        return DesktopScreenshotService(m_home, m_config, desktop).screenshotFolder().toLocalFile();
    }

    QString makeDir(const QString& relative) const
    {
        const QString path = m_home + QLatin1Char('/') + relative;
        QDir().mkpath(path);
        return path;
    }

    QTemporaryDir m_dir;
    QString m_home;
    QString m_config;
};

TEST_F(ScreenshotFolder, GnomeSavesInPicturesScreenshots)
{
    EXPECT_EQ(folder("GNOME"), m_home + "/Pictures/Screenshots") << "no user-dirs.dirs: ~/Pictures";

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
        writeConfig("user-dirs.dirs", QStringLiteral("XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n") + c.line + "\n");
        EXPECT_EQ(folder("ubuntu:GNOME"), c.pictures + "/Screenshots") << c.line;
    }
}

TEST_F(ScreenshotFolder, KdeReadsSpectaclesSaveLocation)
{
    const QString shots = makeDir("Shots of mine");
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
    writeConfig("spectaclerc", "[ImageSave]\nimageSaveLocation=file://" + shots + "/\n");
    EXPECT_EQ(folder("GNOME"), m_home + "/Pictures/Screenshots") << "Spectacle's setting counts only on KDE";
}

TEST_F(ScreenshotFolder, FlameshotsSavePathComesBeforeTheGnomeFolder)
{
    const QString flame = makeDir("Flame shots");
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

    const QString spectacle = makeDir("Spectacle");
    writeConfig("flameshot/flameshot.ini", "[General]\nsavePath=" + flame + "\n");
    writeConfig("spectaclerc", "[ImageSave]\nimageSaveLocation=file://" + spectacle + "\n");
    EXPECT_EQ(folder("KDE"), spectacle) << "on KDE, Spectacle's folder comes first";
}

TEST(ScreenshotThumbnail, IsNotApplicableAndSwitchingItChangesNothing)
{
    QTemporaryDir dir;
    DesktopScreenshotService service(dir.path(), dir.path(), QStringLiteral("GNOME"));
    EXPECT_FALSE(service.hasFloatingThumbnail());
    EXPECT_FALSE(service.showsFloatingThumbnail());
    QFuture<void> done = service.setShowsFloatingThumbnail(true);
    EXPECT_TRUE(done.isFinished());
    EXPECT_FALSE(service.showsFloatingThumbnail());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty())
        << "nothing is written";
}

} // namespace
