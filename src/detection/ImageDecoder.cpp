#include "detection/Redactor.h"

namespace Redactor {

std::optional<QImage> decodeImage(const QByteArray& bytes, QString* error)
{
    return std::nullopt;
}

std::optional<QImage> decodeImageFile(const QString& path, QString* error)
{
    return std::nullopt;
}

} // namespace Redactor
