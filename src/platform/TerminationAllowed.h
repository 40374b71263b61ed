#pragma once

// One flag for the whole application: set when an update is about to relaunch it, so that the
// request to quit that follows ends the process at once instead of only closing the windows.
// False at start; once set it stays set.

bool terminationAllowed();
void allowTermination();
