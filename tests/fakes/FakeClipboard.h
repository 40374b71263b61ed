#pragma once

// A clipboard in memory for tests: another application's copy is simulated with copy(), and the
// counts of reads show what a poll looked at. Every change is told with changeCountChanged(), as
// the desktop's clipboards tell theirs, unless setTellsChanges(false) makes it one that does not.

#include "platform/Clipboard.h"

class FakeClipboard final : public Clipboard
{
public:
    qint64 changeCount() override { return m_changeCount; }
    QStringList types() override;
    QByteArray data(const QString& type) override;
    bool write(const Items& items) override;
    bool canWatch() const override { return m_canWatch; }

    // Another application replaces the content.
    void copy(const Items& items) { write(items); }
    void setCanWatch(bool canWatch) { m_canWatch = canWatch; }
    void setTellsChanges(bool tells) { m_tellsChanges = tells; }
    // Whether the engine's writes reach other applications (a desktop has a clipboard; the
    // offscreen platform does not). Writes are kept either way.
    void setTakesWrites(bool takes) { m_takesWrites = takes; }

    Items items() const { return m_items; }
    // How often types() and data() were called, to check that an unchanged count reads nothing.
    int readCount() const { return m_readCount; }

private:
    Items m_items;
    qint64 m_changeCount = 0;
    int m_readCount = 0;
    bool m_canWatch = true;
    bool m_tellsChanges = true;
    bool m_takesWrites = true;
};
