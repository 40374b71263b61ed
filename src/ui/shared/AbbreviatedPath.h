#pragma once

// A folder as the windows show it: cleaned (no trailing or doubled slash, no "." or ".."), with the
// home folder written as "~" where the path lies in it, so a folder reads the same in the panel
// and in Settings. A home of "/" is never abbreviated, which would turn every path into "~...".

#include <QString>

QString abbreviatedPath(const QString& path, const QString& home);
// Against the user's home folder.
QString abbreviatedPath(const QString& path);
