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

Q_SIGNALS:
    void eventsArrived(const QList<FileEvent>& events);
};
