/*
 * Defines the log categories for recognition and its timing.
 */
#include "detection/recognition/RecognitionLog.h"

// Without a level argument, debug messages are enabled by default.
Q_LOGGING_CATEGORY(lcRecognition, "kelvane.detection.recognition")
Q_LOGGING_CATEGORY(lcRecognitionTiming, "kelvane.timing.recognition", QtInfoMsg)
