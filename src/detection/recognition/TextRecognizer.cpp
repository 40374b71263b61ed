#include "detection/recognition/TextRecognizer.h"

std::optional<TextRecognizer::Reading> TextRecognizer::read(const QImage& image, QString* error)
{
    std::optional<QList<OCRLine>> lines = recognize(image, error);
    if (!lines)
        return std::nullopt;
    return Reading{std::move(*lines), {}};
}
