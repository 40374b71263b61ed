#include "platform/DesktopScreenshotService.h"

#include "platform/XdgAutostartLoginItem.h"
#include "platform/XdgDirs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QSet>
#include <QSettings>
#include <QTextStream>

#include <libintl.h>
#include <unistd.h>

#include <optional>

namespace {

const QString flameshotProgram = QStringLiteral("flameshot");

bool isDirectory(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// Undoes the escapes of a KDE configuration value.
QString unescapeKConfig(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's':
            out += QLatin1Char(' ');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        default:
            out += next;
            break;
        }
    }
    return out;
}

struct KConfigValue
{
    QString text;
    bool expand = false; // the entry carries the "[$e]" marker
};

// The last value of key in group of a KDE configuration file (Spectacle's format). Only the
// group header, "key=value", the "[$e]" marker and the value escapes matter here.
std::optional<KConfigValue> readKConfig(const QString& file, const QString& group, const QString& key)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    std::optional<KConfigValue> found;
    QString currentGroup;
    QTextStream stream(&input);
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            currentGroup = line.mid(1, line.indexOf(QLatin1Char(']')) - 1);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0 || currentGroup != group)
            continue;
        QString name = line.left(equals).trimmed();
        QString options;
        if (const qsizetype bracket = name.indexOf(QLatin1Char('[')); bracket >= 0) {
            options = name.mid(bracket);
            name = name.left(bracket).trimmed();
        }
        if (name != key)
            continue;
        found = KConfigValue{unescapeKConfig(line.mid(equals + 1).trimmed()),
                             options.contains(QLatin1String("$e"))};
    }
    return found;
}

// A saved location as a local path: a file URL or a plain path. Nothing for other schemes.
QString localPath(const QString& location)
{
    if (location.startsWith(QLatin1Char('/')) || location.startsWith(QLatin1Char('~')))
        return location;
    const QUrl url(location);
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// The name GNOME gives its screenshot folder in the user's language (its own translation, when
// installed), "Screenshots" otherwise.
QString gnomeScreenshotsName()
{
    bind_textdomain_codeset("gnome-shell", "UTF-8");
    return QString::fromUtf8(dgettext("gnome-shell", "Screenshots"));
}

} // namespace

DesktopScreenshotService::DesktopScreenshotService()
    : DesktopScreenshotService(Environment{QDir::homePath(),
                                           XdgDirs::configHome(),
                                           XdgDirs::configDirs(),
                                           qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
                                           {}})
{
}

DesktopScreenshotService::DesktopScreenshotService(Environment environment)
    : m_home(QDir::cleanPath(environment.home)),
      m_configHome(QDir::isAbsolutePath(environment.configHome) ? QDir::cleanPath(environment.configHome)
                                                                : m_home + QStringLiteral("/.config")),
      m_configDirs(std::move(environment.configDirs)),
      m_desktops(environment.currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts)),
      m_isRunning(environment.isRunning ? std::move(environment.isRunning) : &isRunningProcess)
{
}

QUrl DesktopScreenshotService::screenshotFolder() const
{
    const bool kde = m_desktops.contains(QStringLiteral("KDE"), Qt::CaseInsensitive);
    if (kde) {
        if (const QString folder = spectacleFolder(); isDirectory(folder))
            return QUrl::fromLocalFile(folder);
    }
    // The configuration is read first: most users have none, and then nothing else is looked at.
    if (const QString folder = flameshotFolder(); isDirectory(folder) && flameshotInUse())
        return QUrl::fromLocalFile(folder);
    // GNOME makes this folder with its first screenshot; the watcher waits for it to appear.
    return QUrl::fromLocalFile(picturesFolder() + QLatin1Char('/') + gnomeScreenshotsName());
}

QFuture<void> DesktopScreenshotService::setShowsFloatingThumbnail(bool)
{
    return QtFuture::makeReadyFuture();
}

QString DesktopScreenshotService::picturesFolder() const
{
    QString pictures = m_home + QStringLiteral("/Pictures");
    QFile file(m_configHome + QStringLiteral("/user-dirs.dirs"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return pictures;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (line.startsWith(QLatin1Char('#')) || equals < 0 ||
            line.left(equals).trimmed() != QLatin1String("XDG_PICTURES_DIR"))
            continue;
        // A shell assignment: "$HOME/relative" or "/absolute", in double quotes, with backslash
        // escapes.
        QString raw = line.mid(equals + 1).trimmed();
        QString value;
        if (raw.startsWith(QLatin1Char('"'))) {
            bool closed = false;
            for (qsizetype i = 1; i < raw.size(); ++i) {
                const QChar c = raw.at(i);
                if (c == QLatin1Char('\\') && i + 1 < raw.size()) {
                    value += raw.at(++i);
                } else if (c == QLatin1Char('"')) {
                    closed = true;
                    break;
                } else {
                    value += c;
                }
            }
            if (!closed)
                continue;
        } else {
            value = raw;
        }
        if (value == QLatin1String("$HOME") || value.startsWith(QLatin1String("$HOME/")))
            pictures = QDir::cleanPath(m_home + value.mid(5));
        else if (value.startsWith(QLatin1Char('/')))
            pictures = QDir::cleanPath(value);
    }
    return pictures;
}

QString DesktopScreenshotService::spectacleFolder() const
{
    // Where each generation of Spectacle keeps its save folder, newest first.
    static const struct
    {
        const char* group;
        const char* key;
    } entries[] = {
        {"ImageSave", "imageSaveLocation"},
        {"Save", "defaultSaveLocation"},
        {"General", "default-save-location"},
    };
    const QString file = m_configHome + QStringLiteral("/spectaclerc");
    for (const auto& entry : entries) {
        const auto value = readKConfig(file, QLatin1String(entry.group), QLatin1String(entry.key));
        if (!value || value->text.isEmpty())
            continue;
        QString text = value->text;
        if (value->expand) {
            // Only the home folder is expanded; KConfig's command substitution is never run.
            text.replace(QLatin1String("${HOME}"), m_home);
            text.replace(QLatin1String("$HOME"), m_home);
        }
        const QString path = expandHome(localPath(text));
        if (!path.isEmpty())
            return QDir::cleanPath(path);
    }
    return {};
}

QString DesktopScreenshotService::flameshotFolder() const
{
    for (const QString& name :
         {QStringLiteral("/flameshot/flameshot.ini"), QStringLiteral("/Dharkael/flameshot.ini")}) {
        const QString file = m_configHome + name;
        if (!QFileInfo::exists(file))
            continue;
        // Flameshot writes this file with QSettings, whose "[General]" section holds top-level keys.
        const QSettings settings(file, QSettings::IniFormat);
        const QString path = expandHome(settings.value(QStringLiteral("savePath")).toString().trimmed());
        return path.isEmpty() ? QString() : QDir::cleanPath(path);
    }
    return {};
}

bool DesktopScreenshotService::flameshotInUse() const
{
    // The autostart rules: an entry in the user's folder hides a system-wide one of the same name.
    QSet<QString> seen;
    for (const QString& configDir : QStringList{m_configHome} + m_configDirs) {
        const QFileInfoList entries =
            QDir(configDir + QStringLiteral("/autostart"))
                .entryInfoList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name);
        for (const QFileInfo& entry : entries) {
            if (seen.contains(entry.fileName()))
                continue;
            seen.insert(entry.fileName());
            const std::optional<QStringList> command = XdgAutostartLoginItem::loginCommand(entry.filePath());
            if (command && QFileInfo(command->first()).fileName() == flameshotProgram)
                return true;
        }
    }
    return m_isRunning(flameshotProgram);
}

bool DesktopScreenshotService::isRunningProcess(const QString& name)
{
    const uint user = ::getuid();
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : processes) {
        bool numeric = false;
        pid.toUInt(&numeric);
        const QString folder = QStringLiteral("/proc/") + pid;
        if (!numeric || QFileInfo(folder).ownerId() != user)
            continue;
        QFile comm(folder + QStringLiteral("/comm"));
        // A process may end between the listing and the read.
        if (comm.open(QIODevice::ReadOnly) && QString::fromUtf8(comm.readAll()).trimmed() == name)
            return true;
    }
    return false;
}

QString DesktopScreenshotService::expandHome(const QString& path) const
{
    if (path == QLatin1String("~"))
        return m_home;
    if (path.startsWith(QLatin1String("~/")))
        return m_home + path.mid(1);
    return QDir::isAbsolutePath(path) ? path : QString();
}
