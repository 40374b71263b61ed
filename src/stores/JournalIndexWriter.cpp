#include "stores/JournalIndexWriter.h"

#include "core/Json.h"
#include "stores/Journal.h"

#include <QJsonArray>
#include <QMutexLocker>

JournalIndexWriter::JournalIndexWriter(QString path) : m_path(std::move(path))
{
    m_thread.setMaxThreadCount(1);
    m_thread.setObjectName(QStringLiteral("JournalIndexWriter"));
}

JournalIndexWriter::~JournalIndexWriter()
{
    flush();
}

void JournalIndexWriter::write(QList<JournalEntry> entries)
{
    QMutexLocker locker(&m_mutex);
    m_pending = std::move(entries);
    if (m_draining)
        return;
    m_draining = true;
    m_thread.start([this] { drain(); });
}

void JournalIndexWriter::flush()
{
    m_thread.waitForDone();
}

bool JournalIndexWriter::flushedWithoutError(QString* error)
{
    flush();
    QMutexLocker locker(&m_mutex);
    if (error)
        *error = m_lastError;
    return m_lastError.isEmpty();
}

void JournalIndexWriter::drain()
{
    for (;;) {
        QList<JournalEntry> entries;
        {
            QMutexLocker locker(&m_mutex);
            if (!m_pending) {
                m_draining = false;
                return;
            }
            entries = std::move(*m_pending);
            m_pending.reset();
        }
        QJsonArray array;
        for (const JournalEntry& entry : std::as_const(entries))
            array.append(entry.toJson());
        QString error;
        const bool written = Journal::writeProtected(Json::encode(array), m_path, &error);
        QMutexLocker locker(&m_mutex);
        m_lastError = written ? QString() : error;
    }
}
