#pragma once

// Starts a program once a given process has ended, from a small detached process that outlives
// the caller. The program gets its arguments as a list, never through a shell command line.

#include <QString>
#include <QStringList>

namespace ExitWaiter {

// Forks a waiter that watches `pid` (through a pidfd where the kernel has them, otherwise by
// polling every 0.1 s) and, as soon as that process has ended, replaces itself with `program`
// called with `arguments`. The waiter keeps only the standard streams open, so it holds none of
// the caller's files, sockets or locks. Returns false when the waiter could not be started.
bool launchAfterExit(qint64 pid, const QString& program, const QStringList& arguments);

} // namespace ExitWaiter
