#pragma once

#include "platform/FileEvent.h"

#include <QList>
#include <QObject>
#include <QStringList>

// Reports files that appear in a set of folders (not recursively) on the GUI thread, one batch of
// events at a time.
class FileEventSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~FileEventSource() override = default;

    // Watches exactly these folders from now on, replacing any earlier set; only changes made after
    // the call are reported. A folder that does not exist yet is watched once it appears. Returns
    // false when the source could not be created at all; nothing is watched then.
    virtual bool start(const QStringList& folders) = 0;
    // Stops reporting; nothing is reported after it returns.
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    // The folders of the last start() (as clean absolute paths) that exist and are watched right
    // now; one that does not exist yet, or cannot be watched, is left out. A screenshot folder that
    // the desktop only makes with the first screenshot joins the list when it appears.
    virtual QStringList watchedFolders() const = 0;

Q_SIGNALS:
    void eventsArrived(const QList<FileEvent>& events);
    void watchedFoldersChanged();
};
