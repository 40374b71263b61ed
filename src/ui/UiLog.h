#pragma once

// The windows' logging category, "kelvane.ui". Failures the windows pass over on purpose are
// logged here once, with their reason; never image text, secrets or file contents.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcUi)
