#pragma once

// What happens to a watched screenshot file that held a secret. The raw value is stored under
// "fileHandling"; the order is the order of the picker.

#include <QList>
#include <QString>

#include <optional>

enum class FileHandling {
    replace,
    keepBoth,
};

const QList<FileHandling>& allFileHandlings();

QString rawValue(FileHandling handling);
std::optional<FileHandling> fileHandlingFromRawValue(const QString& raw);
// Localized, e.g. "Replace with clean copy".
QString title(FileHandling handling);
