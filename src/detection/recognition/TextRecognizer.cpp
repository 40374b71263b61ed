#include "detection/recognition/TextRecognizer.h"

#include "detection/recognition/TesseractRecognizer.h"

std::shared_ptr<TextRecognizer> TextRecognizer::standard()
{
    // Made once, on first use; a function-local static is initialised exactly once even when
    // several threads ask at the same time.
    static const std::shared_ptr<TextRecognizer> recognizer = std::make_shared<TesseractRecognizer>();
    return recognizer;
}
