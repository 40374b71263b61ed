#pragma once

// What screen readers (and the end-to-end tests, which find controls the same way) see of the
// Journal grid: a list with one item per visible entry, in display order, named by the entry's file
// name and described by its card's meta line; selectable, marked selected while in the selection,
// off screen while scrolled away. Its actions are pressing (the plain click) and "Preview".

namespace JournalGridAccessible {

// Makes Qt ask us for the grid's interface; once per process, from the grid's constructor.
void install();

} // namespace JournalGridAccessible
