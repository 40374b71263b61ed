#include "stores/FileHandling.h"

#include <QCoreApplication>

const QList<FileHandling>& allFileHandlings()
{
    static const QList<FileHandling> all{FileHandling::replace, FileHandling::keepBoth};
    return all;
}

QString rawValue(FileHandling handling)
{
    switch (handling) {
    case FileHandling::replace:
        return QStringLiteral("replace");
    case FileHandling::keepBoth:
        return QStringLiteral("keepBoth");
    }
    return {};
}

std::optional<FileHandling> fileHandlingFromRawValue(const QString& raw)
{
    for (FileHandling handling : allFileHandlings()) {
        if (rawValue(handling) == raw)
            return handling;
    }
    return std::nullopt;
}

QString title(FileHandling handling)
{
    switch (handling) {
    case FileHandling::replace:
        return QCoreApplication::translate("FileHandling", "Replace with clean copy");
    case FileHandling::keepBoth:
        return QCoreApplication::translate("FileHandling", "Save clean copy next to it");
    }
    return {};
}
