// The OKKAVAN battle (level 22): the calls through which cutscene scripts show the machine outside its
// battle (create it at a place, open and close its front, fly it in, signal the pilot's gestures,
// remove it).
#pragma once
#include <cstdint>

// The steps of the cutscene machine's event modes (its work's sub-mode byte): opening the front and
// flying in set up, then play; closing asks the pilot in, waits for him, then shuts the front.
enum : uint8_t { kOkkavanEventSetUp = 0, kOkkavanEventPlay = 1 };
enum : uint8_t { kOkkavanCloseStart = 0, kOkkavanCloseAwaitPilot = 1, kOkkavanCloseShut = 2 };

// Creates the cutscene machine with its discs and tail at (x, y, z) with the heading.
void OkkavanEventBossCreate(float x, float y, float z, int32_t heading);
// Set the machine's event mode: open the front (2), close it (3), fly in (4).
void OkkavanEventRequestOpen();
void OkkavanEventRequestClose();
void OkkavanEventRequestFlyIn();
// Start (signal 1) or stop (signal 2) the pilot's gesture loop.
void OkkavanEventSignal1();
void OkkavanEventSignal2();
// Destroys the discs, the tail, the machine and the cockpit.
void OkkavanEventRemove();
