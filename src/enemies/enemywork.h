// The shared enemy record and its routines, as the other subsystems call them.
#pragma once
#include <cstdint>

struct Task;

// The enemy work record. Objects that are only lock-on targets (the item boxes) keep a cleared one of
// their own from the game heap in their TaskWork's user1 word.
struct EnemyWork {
    uint32_t status = 0;          // EnemyTargetSpent and the enemies' own bits
    Task* lockOnMarker = nullptr; // the lock-on marker linked to this target, or null
};

enum : uint32_t {
    EnemyTargetSpent = 0x1000, // the target has been hit or has gone off
};

// Detaches the lock-on marker from a target task (a fading marker fades out, any other is freed);
// nothing when the target has none.
void ReleaseLockOnMarker(Task* task);
