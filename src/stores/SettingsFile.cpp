#include "stores/SettingsFile.h"

#include "core/Json.h"
#include "stores/StoreFiles.h"
#include "stores/StoresLog.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QStandardPaths>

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
    return std::make_unique<QSettings>(info.absoluteFilePath(), QSettings::IniFormat);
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
