// Level 3's doors: the one-way rising doors "O DOOR" (seven leaves), "O DOOR B" (two leaves) and
// "O DOOR MIRROR" (two leaves, each drawn again 50 along x) open as player 1 comes close from their open
// side and stay solid and shut from the other; "O DOUBLE DOOR" swings its two wings open when switches
// 0, 1 and 2 are on (first parameter above 0; it stays open), when player 1 is within 50 (parameter 0;
// it shuts again beyond), or never (parameter below 0). Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;

// The rising door's modes.
enum : uint8_t {
    kRisingDoorSetup = 0,
    kRisingDoorOpenSide = 1,
    kRisingDoorOpening = 2,
    kRisingDoorClosedSide = 3
};
// The double door's modes.
enum : uint8_t { kDoubleDoorSetup = 0, kDoubleDoorClosed = 1, kDoubleDoorOpen = 2, kDoubleDoorLocked = 3 };

// The loaders of the three rising doors, and their shared exec (by the variant the loader chose).
void LoadRisingDoor(Task* task);
void LoadRisingDoorB(Task* task);
void LoadMirrorDoor(Task* task);
void RisingDoorExec(Task* task);
// A leaf's exec: follows the door's opening height and draws itself.
void RisingDoorLeafExec(Task* task);
// The side tests: player 1 within 100 (the first) or anywhere (the second, angle only): within the inner
// radius 25 opens; otherwise the open side when the direction to the door lies within a quarter turn of
// the door's facing less its side angle, else the closed side.
void UpdateRisingDoorSide(TaskWork* work);
void UpdateRisingDoorSideFar(TaskWork* work);
// The door's opening height (0 up to its variant's maximum).
float GetRisingDoorHeight(const Task* task);

// "O DOUBLE DOOR": loader and exec, and its display.
void DoubleDoorExec(Task* task);
void DrawDoubleDoor(Task* task);
// The wings' angle (0 shut, 0xC000 open).
int32_t GetDoubleDoorAngle(const Task* task);
