#pragma once

// One job of a few dozen milliseconds split into pieces that run side by side on every core: the
// strips of a PNG, the rows of the ink picture. They lie on the road between a screenshot's arrival
// and its clean file, so they take all cores for a moment instead of one for longer. A pool of their
// own, so that they never queue behind long work (recognition, file writes) on another pool; the
// thread that asks takes part in its own job, so a job asked for from any pool always finishes.

#include <QThreadPool>

namespace SplitWork {

QThreadPool& pool();

} // namespace SplitWork
