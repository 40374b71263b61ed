#include "detection/DetectionLog.h"

Q_LOGGING_CATEGORY(lcDetection, "kelvane.detection")
