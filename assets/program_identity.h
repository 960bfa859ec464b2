#pragma once

// Tells the desktop who the program is: its version and the name of its desktop
// entry, which names its icon. Call it once the application object exists.
void setProgramIdentity();
