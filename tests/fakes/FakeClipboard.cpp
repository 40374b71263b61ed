/*
 * Keeps one list of items that write() replaces whole; reads scan it in order, and the first item
 * of a type wins.
 */
#include "fakes/FakeClipboard.h"

QStringList FakeClipboard::types()
{
    ++m_readCount;
    QStringList result;
    for (const auto& item : m_items)
        result << item.first;
    return result;
}

QByteArray FakeClipboard::data(const QString& type)
{
    ++m_readCount;
    for (const auto& item : m_items) {
        if (item.first == type)
            return item.second;
    }
    return {};
}

bool FakeClipboard::write(const Items& items)
{
    // Content and count change before the signal, so a directly connected slot reads the new
    // state.
    m_items = items;
    ++m_changeCount;
    if (m_tellsChanges)
        Q_EMIT changeCountChanged();
    return m_takesWrites;
}
