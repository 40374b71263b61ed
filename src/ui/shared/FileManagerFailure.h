#pragma once

// Tells the user that nothing on the desktop could show a file or folder (no file manager on the
// session bus and no handler for folders), and offers to copy its path, so that it can be opened
// some other way.

#include <QString>

class QMessageBox;
class QWidget;
class ShieldEngine;

namespace FileManagerFailure {

// A message over `parent` (or a window of its own without one), deleted when closed.
QMessageBox* show(ShieldEngine& engine, const QString& path, QWidget* parent = nullptr);

} // namespace FileManagerFailure
