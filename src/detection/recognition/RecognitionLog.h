#pragma once

// The log of text recognition ("kelvane.detection.recognition"). Never the text that was read.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRecognition)
