#pragma once

// Turns Unix signals into a Qt signal on the GUI thread. The handler only writes the signal's
// number into a pipe (the one thing a handler may safely do); a socket notifier reads it back in
// the event loop. One watcher at a time per process.

#include <QList>
#include <QObject>

class QSocketNotifier;

class UnixSignalWatcher : public QObject
{
    Q_OBJECT
public:
    explicit UnixSignalWatcher(const QList<int>& signalNumbers, QObject* parent = nullptr);
    // Puts the default handling of the watched signals back.
    ~UnixSignalWatcher() override;

    // False when the pipe or a handler could not be set up; the signals then keep their default
    // handling.
    bool isActive() const { return m_notifier != nullptr; }

Q_SIGNALS:
    void signalReceived(int signalNumber);

private:
    void readPending();

    QList<int> m_signals;
    QSocketNotifier* m_notifier = nullptr;
};
