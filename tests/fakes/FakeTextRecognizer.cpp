#include "fakes/FakeTextRecognizer.h"

#include <QMutexLocker>

#include <algorithm>

const QString FakeTextRecognizer::failureMessage = QStringLiteral("unreadable");

FakeTextRecognizer::FakeTextRecognizer(QList<OCRLine> lines) : m_lines(std::move(lines)) {}

void FakeTextRecognizer::setLines(QList<OCRLine> lines)
{
    QMutexLocker lock(&m_mutex);
    m_lines = std::move(lines);
}

void FakeTextRecognizer::setLines(int imageWidth, QList<OCRLine> lines)
{
    QMutexLocker lock(&m_mutex);
    m_linesByWidth.insert(imageWidth, std::move(lines));
}

void FakeTextRecognizer::setFailing(bool failing)
{
    QMutexLocker lock(&m_mutex);
    m_failing = failing;
}

void FakeTextRecognizer::setFailingFor(int imageWidth)
{
    QMutexLocker lock(&m_mutex);
    m_failingWidths.append(imageWidth);
}

void FakeTextRecognizer::setSkippingPartFor(int imageWidth)
{
    QMutexLocker lock(&m_mutex);
    m_skippingWidths.append(imageWidth);
}

void FakeTextRecognizer::closeGate()
{
    QMutexLocker lock(&m_mutex);
    m_gateClosed = true;
}

void FakeTextRecognizer::release(int call)
{
    QMutexLocker lock(&m_mutex);
    m_releasedCalls.append(call);
    m_released.wakeAll();
}

void FakeTextRecognizer::openGate()
{
    QMutexLocker lock(&m_mutex);
    m_gateClosed = false;
    m_released.wakeAll();
}

int FakeTextRecognizer::callCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_callCount;
}

int FakeTextRecognizer::waitingCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_waiting;
}

int FakeTextRecognizer::mostAtOnce() const
{
    QMutexLocker lock(&m_mutex);
    return m_mostAtOnce;
}

std::optional<QList<OCRLine>> FakeTextRecognizer::recognize(const QImage& image, QString* error)
{
    QMutexLocker lock(&m_mutex);
    const int call = m_callCount++;
    ++m_waiting;
    m_mostAtOnce = std::max(m_mostAtOnce, ++m_inside);
    const struct Leave
    {
        int& inside;
        ~Leave() { --inside; }
    } leave{m_inside};
    while (m_gateClosed && !m_releasedCalls.contains(call))
        m_released.wait(&m_mutex);
    --m_waiting;
    if (m_failing || m_failingWidths.contains(image.width())) {
        if (error)
            *error = failureMessage;
        return std::nullopt;
    }
    return m_linesByWidth.value(image.width(), m_lines);
}

void FakeTextRecognizer::setUnreadRegions(QList<QRectF> regions)
{
    QMutexLocker lock(&m_mutex);
    m_unreadRegions = std::move(regions);
}

std::optional<TextRecognizer::Reading> FakeTextRecognizer::read(const QImage& image, QString* error)
{
    std::optional<QList<OCRLine>> lines = recognize(image, error);
    if (!lines)
        return std::nullopt;
    QMutexLocker lock(&m_mutex);
    if (m_skippingWidths.contains(image.width()))
        return Reading{std::move(*lines), {QRectF(0, 0, image.width(), image.height())}};
    return Reading{std::move(*lines), m_unreadRegions};
}

void FakeTextRecognizer::setLanguages(const RecognitionLanguages& languages)
{
    QMutexLocker locker(&m_mutex);
    m_languages = languages;
}

RecognitionLanguages FakeTextRecognizer::languages() const
{
    QMutexLocker locker(&m_mutex);
    return m_languages;
}

void FakeTextRecognizer::setImagesWaiting(bool waiting)
{
    QMutexLocker lock(&m_mutex);
    m_imagesWaiting = waiting;
}

bool FakeTextRecognizer::imagesWaiting() const
{
    QMutexLocker lock(&m_mutex);
    return m_imagesWaiting;
}
