#pragma once

// A recognizer that returns the lines it was given, for tests of everything downstream of text
// recognition.

#include "detection/recognition/TextRecognizer.h"

#include <QMutex>

class FakeTextRecognizer : public TextRecognizer
{
public:
    FakeTextRecognizer() = default;
    explicit FakeTextRecognizer(QList<OCRLine> lines);

    // Returned as given, whatever the image; not re-sorted.
    void setLines(QList<OCRLine> lines);
    // When set, every recognition fails with this message.
    void setError(std::optional<QString> error);
    // How many times recognize() ran.
    int callCount() const;

    std::optional<QList<OCRLine>> recognize(const QImage& image, QString* error = nullptr) override;

private:
    mutable QMutex m_mutex;
    QList<OCRLine> m_lines;
    std::optional<QString> m_error;
    int m_callCount = 0;
};
