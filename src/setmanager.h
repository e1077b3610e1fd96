// The object layout manager: the runtime status of every placement entry of the act.
#pragma once

#include <cstdint>

struct Task;
struct SetEntry;
struct SavedObjectState;

// SetStatus flag bits.
enum : std::int16_t {
    SetStatusSpawned = 0x0001, // a live task exists for the entry; FreeTask clears it with the task pointer
    SetStatusSavedState = 0x0002,
    SetStatusDone = 0x0004,
    SetStatusNoRangeOut = 0x0008,
    SetStatusPersist = 0x0010,
    SetStatusKeep = 0x4000,
    SetStatusCanSpawn = static_cast<std::int16_t>(0x8000),
};

// Runtime status of one placement entry.
struct SetStatus {
    std::uint8_t spawnCount;
    std::uint8_t id;
    std::int16_t flags;
    Task* task;      // the live task, or null
    SetEntry* entry; // the placement entry inside the act's layout buffer
    union {
        float despawnDistanceSq; // once spawned
        SavedObjectState* saved; // while SetStatusSavedState is set
    } slot;
};

// The model detail level of placed objects (0 at start-up).
void SetModelDetailLevel(int32_t level);
