#pragma once

// The engine's logging category, "kelvane.engine". Failures the engine passes over on purpose are
// logged here once, with their reason; never image text, secrets or file contents.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcEngine)
