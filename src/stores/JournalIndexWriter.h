#pragma once

// Writes the Journal's index.json on a thread of its own. Encoding thousands of entries and
// writing them takes tens of milliseconds, too long for the GUI thread, and saves come in bursts
// (a deletion, then the rendering that follows), so only the latest list handed over is written:
// the file always ends at the last save, and an older list never overwrites a newer one.

#include "stores/JournalEntry.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QThreadPool>

#include <optional>

class JournalIndexWriter
{
public:
    explicit JournalIndexWriter(QString path);
    // Writes what is still waiting before it goes.
    ~JournalIndexWriter();
    JournalIndexWriter(const JournalIndexWriter&) = delete;
    JournalIndexWriter& operator=(const JournalIndexWriter&) = delete;

    // Replaces the list waiting to be written; the copy is cheap (the list is shared until the
    // Journal changes its own).
    void write(QList<JournalEntry> entries);
    // Returns when every list handed over so far is on disk (or failed, which is logged).
    void flush();
    // Flushes; whether the last list written reached the disk, and if not, why.
    bool flushedWithoutError(QString* error = nullptr);

private:
    void drain();

    const QString m_path;
    QThreadPool m_thread;
    QMutex m_mutex;
    std::optional<QList<JournalEntry>> m_pending;
    bool m_draining = false;
    // The outcome of the last write.
    QString m_lastError;
};
