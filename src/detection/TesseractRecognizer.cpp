#include "detection/TesseractRecognizer.h"

class TesseractRecognizer::Private
{
public:
    Options options;
};

TesseractRecognizer::TesseractRecognizer() : TesseractRecognizer(Options{}) {}

TesseractRecognizer::TesseractRecognizer(Options options) : d(std::make_unique<Private>())
{
    d->options = std::move(options);
}

TesseractRecognizer::~TesseractRecognizer() = default;

std::optional<QList<OCRLine>> TesseractRecognizer::recognize(const QImage& image, QString* error)
{
    if (error)
        *error = QStringLiteral("Text recognition is not available yet.");
    return std::nullopt;
}
