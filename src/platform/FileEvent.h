#pragma once

#include <QList>
#include <QString>

// One change that a FileEventSource saw in a watched folder. The flag values are those the folder
// watcher filters on; a source sets ItemCreated only once a file is complete (closed after writing).
struct FileEvent
{
    enum Flag : quint32 {
        ItemCreated = 0x100,  // a file was written and closed, or a rescan found a finished file
        ItemRenamed = 0x800,  // an item was moved into the folder under this name
        ItemIsFile = 0x10000, // the item is not a directory
    };

    QString path;
    quint32 flags = 0;

    bool operator==(const FileEvent&) const = default;
};
