/*
 * Packs a dragged card's image file and id into one QMimeData and recognises that data again on
 * the drop side. Both sides rely on the same format name.
 */
#include "JournalEntryDrag.h"

#include "stores/Journal.h"
#include "ui/UiLog.h"

#include <QList>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace JournalEntryDrag {

QMimeData* mimeData(const JournalEntry& entry, const Journal& journal)
{
    return mimeData(entry, journal.exportCopy(entry));
}

QMimeData* mimeData(const JournalEntry& entry, const std::optional<QString>& exportedCopy)
{
    // Released to the caller. Without a copy the drag still has its id, so it can be recognised
    // but gives other programs no file.
    auto* data = new QMimeData;
    if (exportedCopy)
        data->setUrls({QUrl::fromLocalFile(*exportedCopy)});
    else
        qCInfo(lcUi, "No export copy for a dragged card; the drag carries only its id");
    data->setData(QString::fromLatin1(mimeType), entry.id.toString(QUuid::WithoutBraces).toUpper().toUtf8());
    return data;
}

std::optional<QUuid> entryId(const QMimeData* data)
{
    if (!data || !data->hasFormat(QString::fromLatin1(mimeType)))
        return std::nullopt;
    const QUuid id = QUuid::fromString(QString::fromUtf8(data->data(QString::fromLatin1(mimeType))));
    // QUuid::fromString() yields a null id for malformed text, so damaged data counts as no card.
    if (id.isNull())
        return std::nullopt;
    return id;
}

bool acceptsDrop(const QMimeData* data)
{
    if (!data || data->hasFormat(QString::fromLatin1(mimeType)))
        return false;
    if (!data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    return std::any_of(urls.cbegin(), urls.cend(), [](const QUrl& url) { return url.isLocalFile(); });
}

} // namespace JournalEntryDrag
