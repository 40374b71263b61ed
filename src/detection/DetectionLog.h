#pragma once

// The log of the detection pipeline and the image codec ("kelvane.detection"). Its three parts keep
// logs of their own below this name. Nothing read from an image and no secret is ever written to
// it: failures are told by their reason and, where one is involved, a rule's id.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDetection)
// How long each stage of a redaction and each decode and PNG encode took ("kelvane.timing.detection"),
// for the benchmarks; off unless switched on (QT_LOGGING_RULES="kelvane.timing.*.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcDetectionTiming)
