#pragma once

// The log of text recognition ("kelvane.detection.recognition"). Never the text that was read.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRecognition)
// How long each stage of a recognition took ("kelvane.timing.recognition"), for the benchmarks; off
// unless switched on (QT_LOGGING_RULES="kelvane.timing.*.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcRecognitionTiming)
