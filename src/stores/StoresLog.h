#pragma once

// The stores' logging category. A failure that a store ignores on purpose (it reports nothing to its
// callers) is logged here once, with its reason. Paths inside the Journal folder, entry ids and key
// names may be logged; secrets, rule values and anything read from an image never are.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcStores)
