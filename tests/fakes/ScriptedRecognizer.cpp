#include "fakes/ScriptedRecognizer.h"

#include <QMutexLocker>

namespace EngineTest {

void ScriptedRecognizer::setDefaultLines(QList<OCRLine> lines)
{
    QMutexLocker lock(&m_mutex);
    m_defaultLines = std::move(lines);
}

void ScriptedRecognizer::setLines(int imageWidth, QList<OCRLine> lines)
{
    QMutexLocker lock(&m_mutex);
    m_lines.insert(imageWidth, std::move(lines));
}

void ScriptedRecognizer::setFailsFor(int imageWidth)
{
    QMutexLocker lock(&m_mutex);
    m_failingWidths.append(imageWidth);
}

void ScriptedRecognizer::closeGate()
{
    QMutexLocker lock(&m_mutex);
    m_gateClosed = true;
}

void ScriptedRecognizer::release(int call)
{
    QMutexLocker lock(&m_mutex);
    m_releasedCalls.append(call);
    m_released.wakeAll();
}

void ScriptedRecognizer::openGate()
{
    QMutexLocker lock(&m_mutex);
    m_gateClosed = false;
    m_released.wakeAll();
}

int ScriptedRecognizer::callCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_callCount;
}

int ScriptedRecognizer::waitingCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_waiting;
}

std::optional<QList<OCRLine>> ScriptedRecognizer::recognize(const QImage& image, QString* error)
{
    QMutexLocker lock(&m_mutex);
    const int call = m_callCount++;
    ++m_waiting;
    while (m_gateClosed && !m_releasedCalls.contains(call))
        m_released.wait(&m_mutex);
    --m_waiting;
    if (m_failingWidths.contains(image.width())) {
        if (error)
            *error = QStringLiteral("unreadable");
        return std::nullopt;
    }
    return m_lines.value(image.width(), m_defaultLines);
}

} // namespace EngineTest
