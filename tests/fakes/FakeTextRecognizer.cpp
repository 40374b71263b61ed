#include "fakes/FakeTextRecognizer.h"

#include <QMutexLocker>

FakeTextRecognizer::FakeTextRecognizer(QList<OCRLine> lines) : m_lines(std::move(lines)) {}

void FakeTextRecognizer::setLines(QList<OCRLine> lines)
{
    QMutexLocker lock(&m_mutex);
    m_lines = std::move(lines);
}

void FakeTextRecognizer::setError(std::optional<QString> error)
{
    QMutexLocker lock(&m_mutex);
    m_error = std::move(error);
}

int FakeTextRecognizer::callCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_callCount;
}

std::optional<QList<OCRLine>> FakeTextRecognizer::recognize(const QImage&, QString* error)
{
    QMutexLocker lock(&m_mutex);
    ++m_callCount;
    if (m_error) {
        if (error)
            *error = *m_error;
        return std::nullopt;
    }
    return m_lines;
}
