#include "detection/rules/RulesLog.h"

Q_LOGGING_CATEGORY(lcRules, "kelvane.detection.rules")
