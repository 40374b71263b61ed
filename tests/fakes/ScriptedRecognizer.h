#pragma once

// A recognizer for engine tests: the lines it answers depend on the image's width, so one test can
// hand the engine a screenshot with secrets and one without. With the gate closed every call waits
// until the test lets it through, one call at a time in any order, so that redactions overlap.

#include "detection/recognition/TextRecognizer.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QWaitCondition>

namespace EngineTest {

class ScriptedRecognizer final : public TextRecognizer
{
public:
    // Lines for images of any width without lines of their own.
    void setDefaultLines(QList<OCRLine> lines);
    void setLines(int imageWidth, QList<OCRLine> lines);
    // Recognition fails for images of this width.
    void setFailsFor(int imageWidth);

    // While closed, call n (counted from 0) waits until release(n).
    void closeGate();
    void release(int call);
    // Lets every waiting and later call through.
    void openGate();

    int callCount() const;
    // Calls that have started and are waiting at the gate.
    int waitingCount() const;

    std::optional<QList<OCRLine>> recognize(const QImage& image, QString* error = nullptr) override;

private:
    mutable QMutex m_mutex;
    QWaitCondition m_released;
    QList<OCRLine> m_defaultLines;
    QHash<int, QList<OCRLine>> m_lines;
    QList<int> m_failingWidths;
    bool m_gateClosed = false;
    QList<int> m_releasedCalls;
    int m_callCount = 0;
    int m_waiting = 0;
};

} // namespace EngineTest
