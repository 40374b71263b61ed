#include "platform/XdgAutostartLoginItem.h"

#include "platform/PlatformLog.h"
#include "platform/XdgDirs.h"
#include "stores/StoreFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

namespace {

const QString entryName = QStringLiteral("com.quenby.Kelvane.desktop");

// The application's autostart entry under a configuration folder.
QString autostartEntry(const QString& configDir)
{
    return configDir + QStringLiteral("/autostart/") + entryName;
}

// The first system-wide entry that exists; empty when there is none.
QString systemEntry(const QStringList& configDirs)
{
    for (const QString& dir : configDirs) {
        if (const QString path = autostartEntry(dir); QFileInfo::exists(path))
            return path;
    }
    return {};
}

// Characters that oblige an Exec= argument to be quoted.
bool isReserved(QChar c)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return reserved.contains(c);
}

// Characters that take a backslash inside a quoted argument.
bool isQuoteEscaped(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\');
}

// The escapes of a desktop-entry string value ("\s", "\n", "\t", "\r", "\\"). Other backslashes
// are kept for the quoting rules that come after.
QString unescapeString(const QString& value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(i + 1);
        switch (next.unicode()) {
        case 's':
            out += QLatin1Char(' ');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case '\\':
            out += QLatin1Char('\\');
            break;
        default:
            out += c;
            out += next;
            break;
        }
        ++i;
    }
    return out;
}

QString escapeString(const QString& value)
{
    QString out;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        default:
            out += c;
            break;
        }
    }
    return out;
}

// The keys of the "Desktop Entry" group of a desktop file; nothing when it cannot be read or has
// no such group.
std::optional<QHash<QString, QString>> readDesktopEntry(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    QHash<QString, QString> keys;
    bool inGroup = false;
    bool seenGroup = false;
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (trimmed.startsWith(QLatin1Char('['))) {
            inGroup = trimmed == QLatin1String("[Desktop Entry]");
            seenGroup = seenGroup || inGroup;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inGroup || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        if (!keys.contains(key))
            keys.insert(key, line.mid(equals + 1).trimmed());
    }
    if (!seenGroup)
        return std::nullopt;
    return keys;
}

bool programExists(const QString& program)
{
    if (program.isEmpty())
        return false;
    if (!program.contains(QLatin1Char('/')))
        return !QStandardPaths::findExecutable(program).isEmpty();
    const QFileInfo info(program);
    return info.isAbsolute() && info.isFile() && info.isExecutable();
}

// Callers only learn that the change failed (the engine answers with a beep), so the reason is
// logged here as well as handed back.
bool fail(QString* error, const QString& reason)
{
    qCWarning(lcPlatform, "The autostart entry could not be changed: %s", qUtf8Printable(reason));
    if (error)
        *error = reason;
    return false;
}

bool writeFile(const QString& path, const QString& text, QString* error)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return fail(error, QStringLiteral("cannot create %1").arg(QFileInfo(path).path()));
    QString reason;
    if (!StoreFiles::writeAtomically(text.toUtf8(), path, std::nullopt, {}, &reason))
        return fail(error, QStringLiteral("cannot write %1: %2").arg(path, reason));
    return true;
}

QString runningExecutable()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

} // namespace

XdgAutostartLoginItem::XdgAutostartLoginItem()
    : XdgAutostartLoginItem(XdgDirs::configHome(), XdgDirs::configDirs(), {runningExecutable()})
{
}

XdgAutostartLoginItem::XdgAutostartLoginItem(QString configHome, QStringList configDirs, QStringList command)
    : m_configHome(QDir::cleanPath(configHome)), m_configDirs(std::move(configDirs)),
      m_command(std::move(command))
{
}

QString XdgAutostartLoginItem::entryPath() const
{
    return autostartEntry(m_configHome);
}

bool XdgAutostartLoginItem::isEnabled() const
{
    // The user's entry, hidden or not, overrides a system-wide entry of the same name.
    if (QFileInfo::exists(entryPath()))
        return loginCommand(entryPath()).has_value();
    const QString path = systemEntry(m_configDirs);
    return !path.isEmpty() && loginCommand(path).has_value();
}

bool XdgAutostartLoginItem::registerItem(QString* error)
{
    if (m_command.isEmpty() || m_command.first().isEmpty())
        return fail(error, QStringLiteral("no program to start"));
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Kelvane\n"
                                        "Icon=com.quenby.Kelvane\n"
                                        "Exec=%1\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(execValue(m_command));
    return writeFile(entryPath(), text, error);
}

bool XdgAutostartLoginItem::unregisterItem(QString* error)
{
    if (!systemEntry(m_configDirs).isEmpty()) {
        // Removing the user's entry would let the system-wide one start the application.
        return writeFile(entryPath(),
                         QStringLiteral("[Desktop Entry]\nType=Application\nName=Kelvane\nHidden=true\n"),
                         error);
    }
    QFile file(entryPath());
    if (!file.exists() || file.remove())
        return true;
    return fail(error, QStringLiteral("cannot remove %1: %2").arg(file.fileName(), file.errorString()));
}

std::optional<QStringList> XdgAutostartLoginItem::loginCommand(const QString& entryPath)
{
    const auto keys = readDesktopEntry(entryPath);
    if (!keys)
        return std::nullopt;
    if (keys->value(QStringLiteral("Hidden")) == QLatin1String("true") ||
        keys->value(QStringLiteral("X-GNOME-Autostart-enabled")) == QLatin1String("false"))
        return std::nullopt;
    if (const QString tryExec = keys->value(QStringLiteral("TryExec"));
        !tryExec.isEmpty() && !programExists(unescapeString(tryExec)))
        return std::nullopt;
    auto command = parseExec(keys->value(QStringLiteral("Exec")));
    if (!command || command->isEmpty() || !programExists(command->first()))
        return std::nullopt;
    return command;
}

QString XdgAutostartLoginItem::execValue(const QStringList& command)
{
    QStringList arguments;
    for (const QString& argument : command) {
        QString quoted;
        if (argument.isEmpty() || std::any_of(argument.begin(), argument.end(), isReserved)) {
            quoted = QLatin1Char('"');
            for (const QChar c : argument) {
                if (isQuoteEscaped(c))
                    quoted += QLatin1Char('\\');
                quoted += c;
            }
            quoted += QLatin1Char('"');
        } else {
            quoted = argument;
        }
        // A literal percent sign is doubled so it is not read as a field code.
        arguments.append(quoted.replace(QLatin1Char('%'), QLatin1String("%%")));
    }
    return escapeString(arguments.join(QLatin1Char(' ')));
}

std::optional<QStringList> XdgAutostartLoginItem::parseExec(const QString& value)
{
    const QString text = unescapeString(value);
    struct Argument
    {
        QString text;
        bool quoted = false;
    };
    QList<Argument> arguments;
    Argument current;
    bool inArgument = false;
    bool inQuotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('\\') && i + 1 < text.size() && isQuoteEscaped(text.at(i + 1)))
                current.text += text.at(++i);
            else if (c == QLatin1Char('"'))
                inQuotes = false;
            else
                current.text += c;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inArgument)
                arguments.append(std::exchange(current, Argument{}));
            inArgument = false;
        } else {
            inArgument = true;
            if (c == QLatin1Char('"'))
                inQuotes = current.quoted = true;
            else
                current.text += c;
        }
    }
    if (inQuotes)
        return std::nullopt;
    if (inArgument)
        arguments.append(current);

    QStringList command;
    for (const Argument& argument : std::as_const(arguments)) {
        // A field code standing alone expands to nothing when no files are given, as at login.
        if (!argument.quoted && argument.text.size() == 2 && argument.text.at(0) == QLatin1Char('%') &&
            argument.text.at(1) != QLatin1Char('%'))
            continue;
        QString plain;
        for (qsizetype i = 0; i < argument.text.size(); ++i) {
            const QChar c = argument.text.at(i);
            if (c != QLatin1Char('%')) {
                plain += c;
            } else if (i + 1 < argument.text.size() && argument.text.at(i + 1) == QLatin1Char('%')) {
                plain += c;
                ++i;
            } else {
                return std::nullopt; // a field code inside an argument, or a lone '%'
            }
        }
        command.append(plain);
    }
    return command;
}
