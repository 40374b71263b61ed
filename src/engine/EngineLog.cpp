#include "engine/EngineLog.h"

Q_LOGGING_CATEGORY(lcEngine, "kelvane.engine")
Q_LOGGING_CATEGORY(lcEngineTiming, "kelvane.timing.engine", QtInfoMsg)
