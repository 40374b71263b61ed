#include "detection/recognition/RecognitionLog.h"

Q_LOGGING_CATEGORY(lcRecognition, "kelvane.detection.recognition")
