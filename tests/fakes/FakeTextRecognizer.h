#pragma once

// A recognizer for tests of everything downstream of text recognition. It answers the lines it was
// given whatever the image, unless an image's width has lines of its own, so that one test can hand
// over a screenshot with secrets and one without. With the gate closed every call waits until the
// test lets it through, one call at a time in any order, so that recognitions overlap.

#include "detection/recognition/TextRecognizer.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QWaitCondition>

class FakeTextRecognizer : public TextRecognizer
{
public:
    // The error every failed recognition reports.
    static const QString failureMessage;

    FakeTextRecognizer() = default;
    explicit FakeTextRecognizer(QList<OCRLine> lines);

    // Returned as given, not re-sorted: for every image, or for images of one width.
    void setLines(QList<OCRLine> lines);
    void setLines(int imageWidth, QList<OCRLine> lines);
    // Parts of every image the recognizer says it could not read (none at first).
    void setUnreadRegions(QList<QRectF> regions);
    // While failing, every recognition fails; setFailingFor fails only images of that width.
    void setFailing(bool failing);
    void setFailingFor(int imageWidth);
    // Images of that width are read in part: their lines come back with the whole image unread.
    void setSkippingPartFor(int imageWidth);

    // While closed, call n (counted from 0) waits until release(n).
    void closeGate();
    void release(int call);
    // Lets every waiting and later call through.
    void openGate();

    // Calls of recognize() so far, and those waiting at the gate now.
    int callCount() const;
    int waitingCount() const;
    // The most calls that were inside recognize() at the same time.
    int mostAtOnce() const;

    std::optional<QList<OCRLine>> recognize(const QImage& image, QString* error = nullptr) override;
    std::optional<Reading> read(const QImage& image, QString* error = nullptr) override;
    // Only kept, for tests of who asks for which languages.
    void setLanguages(const RecognitionLanguages& languages) override;
    RecognitionLanguages languages() const;
    // Only kept: what the caller last said of images waiting.
    void setImagesWaiting(bool waiting) override;
    bool imagesWaiting() const;

private:
    mutable QMutex m_mutex;
    QWaitCondition m_released;
    QList<OCRLine> m_lines;
    QHash<int, QList<OCRLine>> m_linesByWidth;
    QList<int> m_failingWidths;
    QList<QRectF> m_unreadRegions;
    QList<int> m_skippingWidths;
    bool m_failing = false;
    bool m_gateClosed = false;
    QList<int> m_releasedCalls;
    int m_callCount = 0;
    int m_waiting = 0;
    int m_inside = 0;
    int m_mostAtOnce = 0;
    RecognitionLanguages m_languages;
    bool m_imagesWaiting = false;
};
