// The built application, started as a user starts it: a separate process with its own home and XDG
// folders, on the offscreen platform and a private session bus. It has to catch a secret in a new
// screenshot, keep to one copy, and end cleanly on SIGTERM.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>

namespace {

const QString executable = QStringLiteral(KELVANE_BINARY_DIR "/src/app/kelvane");

// A terminal-like screenshot: three lines of large monospace text, the middle one holding an AWS
// access key ID. `secretRect` receives where the key was drawn.
QImage renderScreenshot(const QString& key, QRect* secretRect)
{
    QImage image(1400, 330, QImage::Format_RGB32);
    image.fill(Qt::white);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamily(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(40);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 40));
    const QFontMetrics metrics(font);
    const QString label = QStringLiteral("key = ");
    const QStringList lines = {QStringLiteral("$ cat ~/.aws/notes"), label + key,
                               QStringLiteral("region = eu-west-1")};
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(40, 80 + i * 90, lines[i]);
    *secretRect = QRect(40 + metrics.horizontalAdvance(label), 80 + 90 - metrics.ascent(),
                        metrics.horizontalAdvance(key), metrics.ascent() + metrics.descent());
    return image;
}

double darkShare(const QImage& image, const QRect& rect)
{
    int dark = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 80;
    return double(dark) / (rect.width() * rect.height());
}

int changedPixels(const QImage& before, const QImage& after, const QRect& rect)
{
    int changed = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y);
    return changed;
}

// Whether the process holds an inotify watch on the folder (its fdinfo lists the inode in hex).
bool watchesFolder(qint64 pid, const QString& folder)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
        return false;
    const QByteArray inode = "ino:" + QByteArray::number(qulonglong(st.st_ino), 16) + ' ';
    const QDir fdinfo(QStringLiteral("/proc/%1/fdinfo").arg(pid));
    for (const QString& name : fdinfo.entryList(QDir::Files)) {
        QFile file(fdinfo.filePath(name));
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(inode))
            return true;
    }
    return false;
}

class KelvaneApplication : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(executable).isExecutable()) << qPrintable(executable);
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) << "needs a session bus";
        const QString root = m_root.path();
        for (const char* folder : {"home/Pictures/Screenshots", "config", "data", "cache", "runtime"})
            QDir(root).mkpath(QString::fromLatin1(folder));
        QFile::setPermissions(root + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_screenshots = root + "/home/Pictures/Screenshots";
        m_journal = root + "/data/Kelvane/Journal";

        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert("HOME", root + "/home");
        m_environment.insert("XDG_CONFIG_HOME", root + "/config");
        m_environment.insert("XDG_DATA_HOME", root + "/data");
        m_environment.insert("XDG_CACHE_HOME", root + "/cache");
        m_environment.insert("XDG_RUNTIME_DIR", root + "/runtime");
        m_environment.insert("QT_QPA_PLATFORM", "offscreen");
        m_environment.remove("DISPLAY");
        m_environment.remove("WAYLAND_DISPLAY");
        m_environment.remove("XDG_CURRENT_DESKTOP");
        m_environment.remove("SESSION_MANAGER");
    }

    void TearDown() override
    {
        if (m_app.state() != QProcess::NotRunning) {
            m_app.kill();
            m_app.waitForFinished();
        }
    }

    void start(QProcess& process)
    {
        process.setProcessEnvironment(m_environment);
        process.setProgram(executable);
        process.start();
        ASSERT_TRUE(process.waitForStarted());
    }

    std::string output(QProcess& process) { return process.readAllStandardError().toStdString(); }

    QTemporaryDir m_root;
    QString m_screenshots;
    QString m_journal;
    QProcessEnvironment m_environment;
    QProcess m_app;
};

TEST_F(KelvaneApplication, GuardsTheScreenshotFolderKeepsToOneCopyAndEndsOnSigterm)
{
    start(m_app);
    ASSERT_TRUE(QTest::qWaitFor([&] { return watchesFolder(m_app.processId(), m_screenshots); }, 20000))
        << "never watched " << qPrintable(m_screenshots) << "\n"
        << output(m_app);

    // A screenshot with a secret arrives.
    QRect secretRect;
    const QString key = QStringLiteral("AKIA") + QStringLiteral("Z7XQ2NPLW4TBKD3R");
    const QImage original = renderScreenshot(key, &secretRect);
    QByteArray originalBytes;
    {
        QBuffer buffer(&originalBytes);
        ASSERT_TRUE(original.save(&buffer, "PNG"));
    }
    // Written in place, as `cp` does. (QFile::copy would not do: it links an unnamed temporary
    // file into the folder, which inotify reports only as a creation.)
    const QString shot = m_screenshots + "/Screenshot from 2026-05-04 10-11-12.png";
    {
        QFile file(shot);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(originalBytes), originalBytes.size());
    }

    // The Journal records it...
    QJsonObject entry;
    const bool recorded = QTest::qWaitFor(
        [&] {
            QFile index(m_journal + "/index.json");
            if (!index.open(QIODevice::ReadOnly))
                return false;
            const QJsonArray entries = QJsonDocument::fromJson(index.readAll()).array();
            if (entries.isEmpty())
                return false;
            entry = entries.first().toObject();
            return true;
        },
        60000);
    ASSERT_TRUE(recorded) << "no Journal entry\n" << output(m_app);
    EXPECT_EQ(entry["source"].toString(), "file");
    EXPECT_EQ(entry["filePath"].toString(), shot);
    const QJsonArray findings = entry["findings"].toArray();
    ASSERT_FALSE(findings.isEmpty());
    EXPECT_EQ(findings.first().toObject()["ruleID"].toString(), "cloud.aws.id");
    const QString entryFolder = m_journal + "/" + entry["id"].toString();
    EXPECT_TRUE(QFile::exists(entryFolder + "/original.png"));
    EXPECT_TRUE(QFile::exists(entryFolder + "/clean.png"));

    // ...and the file itself is replaced by the clean image: the key is covered, the rest is as it was.
    QImage clean;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QFile file(shot);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            const QByteArray bytes = file.readAll();
            return bytes != originalBytes && clean.loadFromData(bytes);
        },
        10000))
        << "the screenshot was not replaced\n"
        << output(m_app);
    ASSERT_EQ(clean.size(), original.size());
    const QRect inner = secretRect.adjusted(4, 4, -4, -4);
    EXPECT_LT(darkShare(original, inner), 0.5);
    EXPECT_GT(darkShare(clean, inner), 0.9);
    EXPECT_EQ(changedPixels(original, clean, QRect(0, 0, original.width(), 100)), 0);

    // One screenshot, one catch: no second entry, no entry folder outside the index.
    const QStringList entryFolders = QDir(m_journal).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(entryFolders, QStringList{entry["id"].toString()});

    // A second copy hands over to the running one and leaves at once, with status 0.
    QProcess second;
    start(second);
    ASSERT_TRUE(second.waitForFinished(20000)) << output(second);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << output(second);
    EXPECT_EQ(m_app.state(), QProcess::Running);
    EXPECT_TRUE(watchesFolder(m_app.processId(), m_screenshots));

    // SIGTERM, as log-out and shut-down send it, ends the first copy cleanly.
    ::kill(static_cast<pid_t>(m_app.processId()), SIGTERM);
    ASSERT_TRUE(m_app.waitForFinished(10000));
    EXPECT_EQ(m_app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_app.exitCode(), 0) << output(m_app);
}

} // namespace
