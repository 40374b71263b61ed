#include "detection/DetectionLog.h"

Q_LOGGING_CATEGORY(lcDetection, "kelvane.detection")
Q_LOGGING_CATEGORY(lcDetectionTiming, "kelvane.timing.detection", QtInfoMsg)
