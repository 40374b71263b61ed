#include "stores/SettingsFile.h"

#include "core/Json.h"
#include "stores/StoreFiles.h"
#include "stores/StoresLog.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace SettingsFile {

QString standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Kelvane/Kelvane.conf");
}

namespace {

// The reason the last write of the settings on this thread failed.
thread_local QString t_lastWriteError;

// The settings as QSettings' own INI format reads `text`. That reader works only on files, so the
// text goes to a file of its own beside `path` first, under a name no QSettings has read before
// (QSettings keeps what it read of a file and would not read it again).
std::optional<QSettings::SettingsMap> parseIni(const QByteArray& text, const QString& path, QString* error)
{
    // A file for reading only, thrown away at once: it need not be synced, but all of it must be
    // there (flush() says whether the last of it was written).
    QTemporaryFile staging(path + QStringLiteral(".XXXXXX"));
    if (!staging.open() || staging.write(text) != text.size() || !staging.flush()) {
        *error = staging.errorString();
        return std::nullopt;
    }
    staging.close();
    const QSettings ini(staging.fileName(), QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        *error = QStringLiteral("not a settings file");
        return std::nullopt;
    }
    QSettings::SettingsMap map;
    for (const QString& key : ini.allKeys())
        map.insert(key, ini.value(key));
    return map;
}

// `map` as QSettings' own INI format writes it, read back from the file it wrote.
std::optional<QByteArray> iniText(const QSettings::SettingsMap& map, const QString& path, QString* error)
{
    QTemporaryFile staging(path + QStringLiteral(".XXXXXX"));
    if (!staging.open()) {
        *error = staging.errorString();
        return std::nullopt;
    }
    staging.close();
    {
        QSettings ini(staging.fileName(), QSettings::IniFormat);
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
        if (ini.status() != QSettings::NoError) {
            *error = QStringLiteral("the settings could not be put in INI form");
            return std::nullopt;
        }
    }
    QFile file(staging.fileName());
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    return file.readAll();
}

// INI keeps scalars as text: true reads back as "true", 2 as "2".
bool sameValue(const QVariant& written, const QVariant& read)
{
    if (written == read)
        return true;
    return read.typeId() == QMetaType::QString && written.canConvert<QString>() &&
           written.toString() == read.toString();
}

bool sameSettings(const QSettings::SettingsMap& written, const QSettings::SettingsMap& read)
{
    if (written.keys() != read.keys())
        return false;
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        if (!sameValue(it.value(), read.value(it.key())))
            return false;
    }
    return true;
}

bool readSettings(QIODevice& device, QSettings::SettingsMap& map)
{
    const QString path = static_cast<QFileDevice&>(device).fileName();
    QString error;
    const auto parsed = parseIni(device.readAll(), path, &error);
    if (!parsed) {
        qCWarning(lcStores, "Could not read the settings file %s: %s", qUtf8Printable(path),
                  qUtf8Printable(error));
        return false;
    }
    map = *parsed;
    return true;
}

// QSettings writes through a temporary file that it renames over the settings file; on Qt 6.4 it
// would rename one that a full disk cut short. So the text is made here, checked to read back as
// the settings, and written to that temporary file with the checks of every other write; only
// when all of it is on disk does QSettings rename it into place.
bool writeSettings(QIODevice& device, const QSettings::SettingsMap& map)
{
    auto& file = static_cast<QFileDevice&>(device);
    const QString path = file.fileName();
    QString error;
    bool written = false;
    if (const auto text = iniText(map, path, &error)) {
        const auto parsed = parseIni(*text, path, &error);
        if (parsed && !sameSettings(map, *parsed))
            error = QStringLiteral("the settings did not read back as written");
        else if (parsed)
            written = StoreFiles::writeOpenFile(file.handle(), *text, QFileInfo(path).fileName(), &error);
    }
    t_lastWriteError = written ? QString() : error;
    if (!written)
        qCWarning(lcStores, "Could not write the settings file %s (it is left as it was): %s",
                  qUtf8Printable(path), qUtf8Printable(error));
    return written;
}

QSettings::Format settingsFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("conf"), readSettings, writeSettings);
    return format;
}

} // namespace

std::unique_ptr<QSettings> open(const QString& path)
{
    const QFileInfo info(path);
    if (!StoreFiles::makePrivateFolder(info.absolutePath()))
        qCWarning(lcStores, "Could not create the settings folder %s", qUtf8Printable(info.absolutePath()));
    const QByteArray native = QFile::encodeName(info.absoluteFilePath());
    // An existing file keeps its permissions: QSettings replaces it through a temporary file that
    // takes them over.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
    } else if (errno != EEXIST) {
        qCWarning(lcStores, "Could not create the settings file %s: %s",
                  qUtf8Printable(info.absoluteFilePath()), std::strerror(errno));
    }
    return std::make_unique<QSettings>(info.absoluteFilePath(), settingsFormat());
}

bool sync(QSettings& settings, QString* error)
{
    t_lastWriteError.clear();
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    if (error)
        *error = t_lastWriteError.isEmpty() ? QStringLiteral("the settings file could not be replaced")
                                            : t_lastWriteError;
    return false;
}

static std::optional<QString> text(const QSettings& settings, const QString& key)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return value.toString();
    default:
        return std::nullopt;
    }
}

std::optional<bool> boolValue(const QSettings& settings, const QString& key)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return std::nullopt;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const auto string = text(settings, key);
    if (!string)
        return false;
    const QString lower = string->trimmed().toLower();
    if (lower == QLatin1String("true") || lower == QLatin1String("yes"))
        return true;
    bool isNumber = false;
    const double number = lower.toDouble(&isNumber);
    return isNumber && number != 0;
}

std::optional<qint64> integerValue(const QSettings& settings, const QString& key)
{
    if (!settings.value(key).isValid())
        return std::nullopt;
    const auto string = text(settings, key);
    if (!string)
        return 0;
    bool ok = false;
    const qint64 whole = string->trimmed().toLongLong(&ok);
    if (ok)
        return whole;
    const double number = string->trimmed().toDouble(&ok);
    if (ok && number > -9.2e18 && number < 9.2e18)
        return qint64(number);
    return 0;
}

std::optional<QString> stringValue(const QSettings& settings, const QString& key)
{
    return text(settings, key);
}

std::optional<QStringList> stringArray(const QSettings& settings, const QString& key)
{
    const auto data = dataValue(settings, key);
    if (!data)
        return std::nullopt;
    const auto decoded = Json::decode(*data);
    if (!decoded || !decoded->isArray())
        return std::nullopt;
    QStringList strings;
    for (const QJsonValue& element : decoded->toArray()) {
        if (!element.isString())
            return std::nullopt;
        strings.append(element.toString());
    }
    return strings;
}

std::optional<QByteArray> dataValue(const QSettings& settings, const QString& key)
{
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray();
    if (value.typeId() == QMetaType::QString)
        return value.toString().toUtf8();
    return std::nullopt;
}

void setStringArray(QSettings& settings, const QString& key, const QStringList& strings)
{
    setData(settings, key, Json::encode(QJsonArray::fromStringList(strings)));
}

void setData(QSettings& settings, const QString& key, const QByteArray& data)
{
    // Kept as text: JSON is UTF-8, and the INI file stays readable.
    settings.setValue(key, QString::fromUtf8(data));
}

} // namespace SettingsFile
