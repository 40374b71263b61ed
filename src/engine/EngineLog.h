#pragma once

// The engine's logging category, "kelvane.engine". Failures the engine passes over on purpose are
// logged here once, with their reason; never image text, secrets or file contents.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcEngine)
// How long the parts of a capture's road took that are not the detection's own stages
// ("kelvane.timing.engine"), for the capture benchmark; off unless switched on
// (QT_LOGGING_RULES="kelvane.timing.*.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcEngineTiming)
