#include "stores/CaptureSource.h"

#include <QCoreApplication>

const QList<CaptureSource>& allCaptureSources()
{
    static const QList<CaptureSource> all{CaptureSource::file, CaptureSource::clipboard, CaptureSource::demo,
                                          CaptureSource::imported};
    return all;
}

QString rawValue(CaptureSource source)
{
    switch (source) {
    case CaptureSource::file:
        return QStringLiteral("file");
    case CaptureSource::clipboard:
        return QStringLiteral("clipboard");
    case CaptureSource::demo:
        return QStringLiteral("demo");
    case CaptureSource::imported:
        return QStringLiteral("imported");
    }
    return {};
}

std::optional<CaptureSource> captureSourceFromRawValue(const QString& raw)
{
    for (CaptureSource source : allCaptureSources()) {
        if (rawValue(source) == raw)
            return source;
    }
    return std::nullopt;
}

QString title(CaptureSource source)
{
    switch (source) {
    case CaptureSource::file:
        return QCoreApplication::translate("CaptureSource", "Screenshot file");
    case CaptureSource::clipboard:
        return QCoreApplication::translate("CaptureSource", "Clipboard");
    case CaptureSource::demo:
        return QCoreApplication::translate("CaptureSource", "Test shot");
    case CaptureSource::imported:
        return QCoreApplication::translate("CaptureSource", "Imported");
    }
    return {};
}
