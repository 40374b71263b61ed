#pragma once

// The log of the cover renderer ("kelvane.detection.covers").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCovers)
