// What the device wrapper writes into the platform's display block during a reset: the
// device-resetting flag (the main loop skips its game frame while it is set) and the windowed flag
// after a display-mode change.
#pragma once

// Sets or clears the process-wide device-resetting flag.
void SetDeviceResettingFlag(bool resetting);
// True while a reset is pending or running.
bool IsDeviceResetting();
// Stores the windowed flag after a successful window/full-screen switch.
void SetWindowedFlag(bool windowed);
