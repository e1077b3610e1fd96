// The game window, its window procedures and the message pumps.
//
// The host layer turns SDL events into window messages; this module keeps the window state and runs
// the game's window procedure on them: the quit flag on destroy, the window-active flag, the
// devices-changed flag (DevicesChangedFlag of the input system), the remembered window position and the
// full-screen toggle request (Alt+Enter).
#pragma once
#include <cstdint>

#include "host/window.h"

// The window record other modules read: client size, saved position and the window's id.
struct GameWindow {
    int32_t clientWidth;
    int32_t clientHeight;
    int32_t x;
    int32_t y;
    uint32_t handle; // SDL window id; 0 while there is no window
};

// The display block: windowed flag (1 windowed, 0 full screen), render size, the device-resetting
// flag and the window-active flag.
struct DisplayState {
    int32_t windowed;
    int32_t renderWidth;
    int32_t renderHeight;
    int32_t deviceResetting;
    int32_t windowActive;
};

// A window procedure: handles a message and returns its result.
using WindowProc = int64_t (*)(const host::Message& message);

// The window record (size set by the settings before the window is made).
GameWindow& GetGameWindow();

// The display block (1 windowed, 960 x 720 and active at start).
DisplayState& GetDisplayState();

// Creates the window (centred on the desktop, the product name as title) and shows it. False, with the
// reason on the debug log, when no window could be made.
bool CreateGameWindow(int32_t instance, int32_t showCommand);

// CreateGameWindow, then the eight window-creation callbacks, the cursor (hidden full screen) and
// bringing the window to the front. False when the window could not be made.
bool WindowCreateAndInit(int32_t instance, int32_t showCommand);

// The class's own procedure: destroy posts the quit message; key downs are swallowed.
int64_t ClassWndProc(const host::Message& message);

// Installs GameWndProc in front of the current procedure (and registers for device changes).
void SubclassGameWindow();

// The game's window procedure.
int64_t GameWndProc(const host::Message& message);

// Registers for device-change messages; returns 1 (SDL reports device changes to every window).
int32_t RegisterDeviceChange();

// Handles `message` through the current window procedure at once (the window system's SendMessage).
int64_t SendGameWindowMessage(const host::Message& message);

// Takes one pending message and dispatches it; false when none was waiting. The main loop's pump.
bool DispatchOneMessage();

// Dispatches every pending message; returns the exit code of a quit message seen, or 0 when none
// was waiting.
int32_t PumpMessages();

// Registers PumpMessages as a per-frame callback of the system tick and brings the window to the front.
void RegisterPumpCallback();

// The four quit callbacks (the screen saver back on), the quit message, then every message left.
void QuitPump();

// The screen saver held off or allowed again.
void ScreenSaverOff();
void ScreenSaverOn();

// Empties the 32 exit-callback slots (a window-creation callback).
void ClearExitCallbacks();

// The parameter of the last quit message seen by a pump; -1 before any.
int32_t GetExitCode();
