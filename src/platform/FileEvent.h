#pragma once

#include <QList>
#include <QString>

// One change that a FileEventSource saw in a watched folder. The flag values are those the folder
// watcher filters on; a source sets ItemCreated only once it judges a file complete, and ItemComplete
// where the event itself says so.
struct FileEvent
{
    enum Flag : quint32 {
        ItemCreated = 0x100,  // a file was written and closed, or a rescan found a finished file
        ItemRenamed = 0x800,  // an item was moved into the folder under this name
        ItemIsFile = 0x10000, // the item is not a directory
        // The kernel's event itself says the file is whole: closed after writing, or moved in under
        // this name. Without it the file was judged finished some other way (found by a rescan, or
        // linked into place while nobody seemed to hold it open), which may be wrong.
        ItemComplete = 0x1000000,
    };

    QString path;
    quint32 flags = 0;

    bool operator==(const FileEvent&) const = default;
};
