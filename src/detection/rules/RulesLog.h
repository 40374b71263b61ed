#pragma once

// The log of the rules ("kelvane.detection.rules"): patterns left out, searches that gave up. Never
// a pattern's text (a user's pattern may hold the very secret it is meant to find) nor the text
// searched; a rule's id says which.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRules)
