#include "stores/CaptureSource.h"

#include "core/EnumTable.h"

namespace {

constexpr EnumCase<CaptureSource> sourceCases[] = {
    {CaptureSource::file, "file", QT_TRANSLATE_NOOP("CaptureSource", "Screenshot file")},
    {CaptureSource::clipboard, "clipboard", QT_TRANSLATE_NOOP("CaptureSource", "Clipboard")},
    {CaptureSource::demo, "demo", QT_TRANSLATE_NOOP("CaptureSource", "Test shot")},
    {CaptureSource::imported, "imported", QT_TRANSLATE_NOOP("CaptureSource", "Imported")},
};

constexpr EnumTable sources("CaptureSource", sourceCases);

} // namespace

const QList<CaptureSource>& allCaptureSources()
{
    static const QList<CaptureSource> all = sources.all();
    return all;
}

QString rawValue(CaptureSource source)
{
    return sources.raw(source);
}

std::optional<CaptureSource> captureSourceFromRawValue(const QString& raw)
{
    return sources.fromRaw(raw);
}

QString title(CaptureSource source)
{
    return sources.title(source);
}
