/*
 * Defines the logging category that the cover renderer's warnings go to.
 */
#include "detection/covers/CoversLog.h"

Q_LOGGING_CATEGORY(lcCovers, "kelvane.detection.covers")
