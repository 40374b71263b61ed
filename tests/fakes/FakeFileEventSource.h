#pragma once

#include "platform/FileEventSource.h"

// A FileEventSource that tests drive by hand.
class FakeFileEventSource final : public FileEventSource
{
    Q_OBJECT
public:
    using FileEventSource::FileEventSource;

    bool start(const QStringList& folders) override;
    void stop() override;
    bool isRunning() const override { return m_running; }
    // All folders of start() until setWatchedFolders() says otherwise; none while stopped.
    QStringList watchedFolders() const override { return m_watched; }

    // Delivers a batch as the real source would (only while running).
    void deliver(const QList<FileEvent>& events);
    // Folders appear or go away (watchedFoldersChanged follows).
    void setWatchedFolders(const QStringList& folders);
    // While failing, start() fails as when inotify cannot be set up.
    void setFailing(bool failing) { m_failing = failing; }

    QStringList folders() const { return m_folders; }
    int startCount() const { return m_startCount; }
    int stopCount() const { return m_stopCount; }

private:
    bool m_running = false;
    bool m_failing = false;
    QStringList m_folders;
    QStringList m_watched;
    int m_startCount = 0;
    int m_stopCount = 0;
};
