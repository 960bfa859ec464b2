#pragma once

// Tells the desktop who the program is: its icon, its version and the name of its
// desktop entry. Call it once the application object exists.
void setProgramIdentity();
