#include "detection/Redactor.h"

namespace Redactor {

std::optional<QImage> render(const QImage& image, const QList<RedactionMark>& marks,
                             const RedactionStyle& style)
{
    if (image.isNull())
        return std::nullopt;
    return image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

QByteArray pngData(const QImage& image)
{
    return {};
}

} // namespace Redactor
