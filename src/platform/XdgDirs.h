#pragma once

// The XDG base folders for configuration, as the process's environment sets them.

#include <QString>
#include <QStringList>

namespace XdgDirs {

// $XDG_CONFIG_HOME when it is an absolute path, otherwise ~/.config.
QString configHome();
// The absolute folders of $XDG_CONFIG_DIRS, most important first; /etc/xdg when there are none.
QStringList configDirs();

} // namespace XdgDirs
