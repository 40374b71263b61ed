#pragma once

// One flag for the whole application: set when the application is about to quit for good (the
// panel's Quit, a relaunch, a power-off), so that the request to quit that follows ends the process
// at once instead of only closing the windows.
// False at start; once set it stays set.

bool terminationAllowed();
void allowTermination();
