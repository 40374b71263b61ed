#pragma once

// A decoder for the thumbnail cache's tests: it notes every path it is asked for and the thread it
// runs on, and can be held shut until the test opens it (a slow disk, a huge image), to see what
// happens to views while their thumbnails are still being decoded.

#include "ui/shared/ThumbnailCache.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <memory>

namespace UiTest {

class DecoderGate : public std::enable_shared_from_this<DecoderGate>
{
public:
    static std::shared_ptr<DecoderGate> make(bool open = false)
    {
        auto gate = std::make_shared<DecoderGate>();
        gate->m_open = open;
        return gate;
    }

    // `inner` behind the gate. The decoder holds the gate, so a decode still waiting when a test
    // ends finds it alive.
    ThumbnailCache::Decoder decoder(ThumbnailCache::Decoder inner = &ThumbnailCache::decodeFile)
    {
        return [gate = shared_from_this(), inner](const QString& path, int requestedSize) {
            gate->enter(path);
            return inner(path, requestedSize);
        };
    }

    void open()
    {
        QMutexLocker lock(&m_mutex);
        m_open = true;
        m_opened.wakeAll();
    }

    // The paths asked for so far, those still waiting at the gate included.
    QStringList paths() const
    {
        QMutexLocker lock(&m_mutex);
        return m_paths;
    }
    int count(const QString& path) const { return int(paths().count(path)); }
    int waiting() const
    {
        QMutexLocker lock(&m_mutex);
        return m_waiting;
    }
    bool ranOnGuiThread() const
    {
        QMutexLocker lock(&m_mutex);
        return m_ranOnGuiThread;
    }

private:
    void enter(const QString& path)
    {
        QMutexLocker lock(&m_mutex);
        m_paths << path;
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            m_ranOnGuiThread = true;
        ++m_waiting;
        while (!m_open)
            m_opened.wait(&m_mutex);
        --m_waiting;
    }

    mutable QMutex m_mutex;
    QWaitCondition m_opened;
    bool m_open = false;
    int m_waiting = 0;
    bool m_ranOnGuiThread = false;
    QStringList m_paths;
};

} // namespace UiTest
