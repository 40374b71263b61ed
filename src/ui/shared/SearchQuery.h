#pragma once

// What a search field's text searches for, the same in every search of the windows (the Journal's
// and the Detectors pane's): the text without the tabs and space separators at its ends (a
// no-break space pasted with a name included). Line breaks are not trimmed: one pasted into the
// field stays part of the search.

#include <QString>

QString trimmedQuery(const QString& text);
