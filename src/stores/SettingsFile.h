#pragma once

// The application's own settings: one INI file in $XDG_CONFIG_HOME/Kelvane/, shared by the
// preferences, the statistics, the interface language and the update schedule. It holds custom
// rules, which may name secrets, so it is created readable by the user only.
//
// Values are read the way a typed settings read answers: an absent key or a value of another type
// gives nothing. Arrays of strings and JSON data are kept as JSON text, so that a list of one
// string, an empty list and a plain string stay distinct in the INI file.

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace SettingsFile {

// $XDG_CONFIG_HOME/Kelvane/Kelvane.conf
QString standardPath();

// Opens the INI file at `path`, creating its folder (0700) and the file itself (0600) when they do
// not exist yet, so that no later write can leave it readable by others.
// The file is written in QSettings' INI form, with the checks of StoreFiles::writeAtomically: a
// write that fails leaves the file as it was and logs the system's reason.
std::unique_ptr<QSettings> open(const QString& path = standardPath());
// Writes what changed now. Returns whether the file holds it; when not, `error` (if given) says why.
bool sync(QSettings& settings, QString* error = nullptr);

std::optional<bool> boolValue(const QSettings& settings, const QString& key);
std::optional<qint64> integerValue(const QSettings& settings, const QString& key);
std::optional<QString> stringValue(const QSettings& settings, const QString& key);
std::optional<QStringList> stringArray(const QSettings& settings, const QString& key);
std::optional<QByteArray> dataValue(const QSettings& settings, const QString& key);

void setStringArray(QSettings& settings, const QString& key, const QStringList& strings);
void setData(QSettings& settings, const QString& key, const QByteArray& data);

} // namespace SettingsFile
