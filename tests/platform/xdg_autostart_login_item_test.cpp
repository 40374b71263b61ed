// The XDG autostart entry: Exec= quoting by the Desktop Entry rules and the status read back.

#include "fakes/LogCapture.h"
#include "platform/XdgAutostartLoginItem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(AutostartExec, QuotesAndEscapesArguments)
{
    const struct
    {
        QStringList command;
        // As it stands in the file: the quoting's backslashes are themselves escaped as "\\".
        QString value;
    } cases[] = {
        {{"/usr/bin/kelvane"}, "/usr/bin/kelvane"},
        {{"/opt/My App/kelvane", "--hidden"}, R"("/opt/My App/kelvane" --hidden)"},
        {{"/opt/100%/kelvane"}, "/opt/100%%/kelvane"},
        {{"/opt/say \"hi\"/k"}, R"("/opt/say \\"hi\\"/k")"},
        {{"/opt/a\\b/k"}, R"("/opt/a\\\\b/k")"},
        {{"/opt/$HOME/k"}, R"("/opt/\\$HOME/k")"},
        {{"/opt/`x`/k"}, R"("/opt/\\`x\\`/k")"},
        {{"/opt/it's/k"}, R"("/opt/it's/k")"},
        {{"/opt/line\nbreak/k"}, R"("/opt/line\nbreak/k")"},
        {{"/opt/k", ""}, R"(/opt/k "")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XdgAutostartLoginItem::execValue(c.command), c.value) << c.command.join('|').toStdString();
        EXPECT_EQ(XdgAutostartLoginItem::parseExec(c.value), c.command) << c.value.toStdString();
    }
}

TEST(AutostartExec, ReadsEntriesWrittenByOthers)
{
    const struct
    {
        QString value;
        std::optional<QStringList> command;
    } cases[] = {
        {"kelvane %U", QStringList{"kelvane"}},
        {"  /usr/bin/kelvane\t--a   --b ", QStringList{"/usr/bin/kelvane", "--a", "--b"}},
        {R"("/opt/x y/k" "unterminated)", std::nullopt},
        {"kelvane 50%", std::nullopt},
        {"kelvane --file=%f", std::nullopt},
        {"", QStringList{}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XdgAutostartLoginItem::parseExec(c.value), c.command) << c.value.toStdString();
}

class AutostartEntry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_configHome = m_dir.filePath(QStringLiteral("config"));
        m_systemDir = m_dir.filePath(QStringLiteral("xdg"));
        // A program whose path needs every kind of quoting.
        const QString folder = m_dir.filePath(QStringLiteral("Apps & \"Tools\" $HOME 100% `x` it's\\"));
        ASSERT_TRUE(QDir().mkpath(folder));
        m_program = folder + QStringLiteral("/kel vane");
        QFile program(m_program);
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n");
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    XdgAutostartLoginItem item() const
    {
        return XdgAutostartLoginItem(m_configHome, {m_systemDir}, {m_program});
    }

    static void writeFile(const QString& path, const QString& text)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    QTemporaryDir m_dir;
    QString m_configHome;
    QString m_systemDir;
    QString m_program;
};

TEST_F(AutostartEntry, RegistersAndUnregisters)
{
    XdgAutostartLoginItem login = item();
    EXPECT_EQ(login.entryPath(), m_configHome + "/autostart/com.quenby.Kelvane.desktop");
    EXPECT_FALSE(login.isEnabled());

    QString error;
    ASSERT_TRUE(login.registerItem(&error)) << error.toStdString();
    EXPECT_TRUE(login.isEnabled());
    QFile file(login.entryPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nExec=" + XdgAutostartLoginItem::execValue({m_program}) + "\n"));

    ASSERT_TRUE(login.unregisterItem(&error)) << error.toStdString();
    EXPECT_FALSE(login.isEnabled());
    EXPECT_FALSE(QFile::exists(login.entryPath()));
    EXPECT_TRUE(login.unregisterItem()) << "removing what is not there succeeds";
}

TEST_F(AutostartEntry, CountsOnlyAnEntryInForce)
{
    const QString exec = XdgAutostartLoginItem::execValue({m_program});
    const struct
    {
        const char* name;
        QString text;
        bool enabled;
    } cases[] = {
        {"plain", "[Desktop Entry]\nType=Application\nExec=" + exec + "\n", true},
        {"hidden", "[Desktop Entry]\nExec=" + exec + "\nHidden=true\n", false},
        {"switched off in GNOME", "[Desktop Entry]\nExec=" + exec + "\nX-GNOME-Autostart-enabled=false\n",
         false},
        {"program gone", "[Desktop Entry]\nExec=/nonexistent/kelvane\n", false},
        {"try-exec gone", "[Desktop Entry]\nExec=" + exec + "\nTryExec=/nonexistent/kelvane\n", false},
        {"malformed Exec", "[Desktop Entry]\nExec=\"" + m_program + "\n", false},
        {"no entry group", "[Other]\nExec=" + exec + "\n", false},
        {"other group's Hidden", "[Desktop Entry]\nExec=" + exec + "\n[Desktop Action x]\nHidden=true\n",
         true},
    };
    XdgAutostartLoginItem login = item();
    for (const auto& c : cases) {
        writeFile(login.entryPath(), c.text);
        EXPECT_EQ(login.isEnabled(), c.enabled) << c.name;
    }
}

TEST_F(AutostartEntry, HidesASystemWideEntryInsteadOfDeletingTheUsersOne)
{
    writeFile(m_systemDir + "/autostart/com.quenby.Kelvane.desktop",
              "[Desktop Entry]\nType=Application\nExec=" + XdgAutostartLoginItem::execValue({m_program}) +
                  "\n");
    XdgAutostartLoginItem login = item();
    EXPECT_TRUE(login.isEnabled()) << "the system-wide entry starts the application";

    ASSERT_TRUE(login.unregisterItem());
    EXPECT_FALSE(login.isEnabled());
    EXPECT_TRUE(QFile::exists(login.entryPath()));

    ASSERT_TRUE(login.registerItem());
    EXPECT_TRUE(login.isEnabled());
}

TEST_F(AutostartEntry, ReportsAFailedRegistration)
{
    writeFile(m_configHome, "a file where the folder should be");
    XdgAutostartLoginItem login = item();
    LogCapture log;
    QString error;
    EXPECT_FALSE(login.registerItem(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(login.isEnabled());
    // The engine only beeps, so the reason must reach the log.
    const QStringList logged = log.texts("kelvane.platform");
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged.at(0).contains(error)) << logged.at(0).toStdString();
}

} // namespace
