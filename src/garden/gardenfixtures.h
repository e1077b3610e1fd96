// The fixtures of the garden places: the city garden's two sliding doors, its gate and its notice board,
// and the transporters of all three places, which carry the player (and whatever the player holds) to
// another garden, or out of the fortress garden. Doors, gate and transporters are children of the place's
// stage task; the notice board is a task of its own. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// Door states.
enum : uint8_t {
    kGardenDoorClosed = 0,
    kGardenDoorOpening = 1,
    kGardenDoorOpen = 2,
    kGardenDoorClosing = 3,
};

// Transporter modes and flags; type 8 leaves the fortress garden.
enum : uint8_t {
    kTransporterWaiting = 0,
    kTransporterStarting = 1,
    kTransporterCharging = 2,
    kTransporterLeaving = 3,
    kTransporterGone = 4,
};
enum : uint16_t {
    kTransporterActive = 0x200,
    kTransporterFlicker = 0x100,
};
inline constexpr int32_t kTransporterExit = 8;

// Notice board states.
enum : uint32_t {
    kNoticeBoardIdle = 0,
    kNoticeBoardReading = 1,
};

// The door's animation: frame t (0 to 3), hold counter, state in the task's mode byte.
struct GardenDoorWork {
    float t;
    int32_t hold;
};

Task* al_createstadiumdoor(Task* parent);
Task* al_createcitydoor(Task* parent);
Task* al_creategate(Task* parent);
Task* al_createnoticeboard();
Task* al_createtransporter(Task* parent, int32_t type, float x, float y, float z, int32_t heading);

// The door's or gate's animation record, or null.
GardenDoorWork* al_getdoorwork(const Task* task);
// A transporter's countdown (its mode is the task's mode byte, its flags the work's flags).
int32_t al_gettransportercountdown(const Task* task);
