#pragma once

// What a Journal card carries when it is dragged out of the window, and the check the window's
// drop target runs on whatever is dragged over it.
//
// A dragged card offers its entry's exported copy (a PNG of the clean image in the private export
// folder) as a file, so that file managers, mail and chat programs take the image, plus the entry's
// id under a type of our own. The Journal refuses any drag that carries that type, so a card dropped
// back on the window is not imported a second time, although it also offers a file.

#include "stores/JournalEntry.h"

#include <QString>
#include <QUuid>

#include <optional>

class Journal;
class QMimeData;

namespace JournalEntryDrag {

// The id of the dragged entry, upper case with hyphens, in UTF-8.
inline constexpr char mimeType[] = "application/x-kelvane-journal-entry";

// The drag data of one card: the export copy as a local file URL (text/uri-list) when the copy
// could be made, and always the entry's id. The caller owns the result (QDrag takes it).
QMimeData* mimeData(const JournalEntry& entry, const Journal& journal);
// The same from an export copy made beforehand (none when it could not be made).
QMimeData* mimeData(const JournalEntry& entry, const std::optional<QString>& exportedCopy);

// The entry id a drag carries, if it is one of our cards.
std::optional<QUuid> entryId(const QMimeData* data);

// The drop check: false for anything that carries our entry type, whatever else it offers;
// otherwise whether it offers at least one local file.
bool acceptsDrop(const QMimeData* data);

} // namespace JournalEntryDrag
