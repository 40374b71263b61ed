#pragma once

// What the windows' measuring tools share: a home of their own, so the user's settings and Journal
// are never touched, and waiting on the event loop.

#include <QString>

#include <functional>

namespace Bench {

// Points HOME and the XDG folders (config, data, cache, runtime, and the system-wide lists) into
// folders under `base`, made when missing.
void useTemporaryHome(const QString& base);

// Runs the event loop, deleting what was scheduled for deletion, until the condition holds; false
// after the timeout.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

// Runs the event loop for a while.
void settle(int ms);

} // namespace Bench
