// The OKKAVAN battle (level 22): the calls through which cutscene scripts show the machine outside its
// battle (create it at a place, open and close its front, fly it in, signal the pilot's gestures,
// remove it).
#pragma once
#include <cstdint>

// The cutscene machine's modes (its work's mode byte), set by the calls below.
enum : uint8_t {
    kOkkavanEventInit = 0,
    kOkkavanEventIdle = 1,
    kOkkavanEventOpen = 2,
    kOkkavanEventClose = 3,
    kOkkavanEventFlyIn = 4
};

// The cutscene cockpit's modes: it waits for the front to open, leans out, stands still or gestures
// until the pilot goes back in, then waits for the front to close.
enum : uint8_t {
    kOkkavanPilotStart = 0,
    kOkkavanPilotWaitOpen = 1,
    kOkkavanPilotLeanOut = 2,
    kOkkavanPilotStill = 3,
    kOkkavanPilotGesture = 4,
    kOkkavanPilotBack = 5,
    kOkkavanPilotWaitClosed = 6,
};

// The steps of the cutscene machine's event modes (its work's sub-mode byte): opening the front and
// flying in set up, then play; closing asks the pilot in, waits for him, then shuts the front.
enum : uint8_t { kOkkavanEventSetUp = 0, kOkkavanEventPlay = 1 };
enum : uint8_t { kOkkavanCloseStart = 0, kOkkavanCloseAwaitPilot = 1, kOkkavanCloseShut = 2 };

// Creates the cutscene machine with its discs and tail at (x, y, z) with the heading.
void OkkavanEventBossCreate(float x, float y, float z, int32_t heading);
// Set the machine's event mode: open the front, close it, fly in.
void OkkavanEventRequestOpen();
void OkkavanEventRequestClose();
void OkkavanEventRequestFlyIn();
// Start (signal 1) or stop (signal 2) the pilot's gesture loop.
void OkkavanEventSignal1();
void OkkavanEventSignal2();
// Destroys the discs, the tail, the machine and the cockpit.
void OkkavanEventRemove();
