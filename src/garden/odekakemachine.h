// The going-out machine of every garden place: stepping onto its plate takes the player, with the creature
// or item held, to the going-out menu (garden stage 3); coming back, the hatch opens and the creature that
// went in comes out beside it. The creature travels as its record, held by the handheld-link manager.
// Game thread only.
#pragma once
#include <cstdint>

struct Task;

// The machine's modes.
enum : uint8_t {
    kMachineReset = 0,
    kMachineIdle = 1,
    kMachineGoing = 5,
    kMachineRequest = 6,
    kMachineReturning = 8,
    kMachineRelease = 9,
    kMachineReleased = 10,
    kMachineHandOut = 11,
    kMachineSettle = 19,
    kMachineDone = 20,
};

// Hatch states.
enum : int32_t {
    kHatchClosing = 0,
    kHatchClosed = 1,
    kHatchOpening = 2,
    kHatchOpen = 3,
};

// The machine's record (its task's fourth work slot points at it).
struct OdekakeMachineWork {
    int32_t plateDown;
    int32_t hatchState;
    float hatchOpening;
    float plateDepth;
    int32_t spare[2];
};

// Creates the machine task (level 2); its first run sets it up.
Task* al_createodekakemachine(float x, float y, float z, int32_t heading);
// The machine's record, or null.
OdekakeMachineWork* al_getmachinework(const Task* task);
