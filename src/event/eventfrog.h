// The frog: an event object (made through EV_CreateObjectFunc) whose model morphs between poses. A pose
// sequence (its kind) names poses and the frames each morph takes; one-layer kinds move the body only,
// two-layer kinds the body and the head together, and the reset kind puts the rest shape back. It also
// carries the character extension, so scripted moves, queued actions, ground mode, shadow and collision
// size reach it. One frog at a time, kept in its own slot. Game thread only; no clock.
#pragma once

#include <cstdint>

struct OBJECT;
struct Task;

// Frog modes.
enum : uint8_t {
    kFrogIdle = 0,
    kFrogNextPose = 1,
    kFrogMorph = 2,
    kFrogNextPose2 = 3,
    kFrogMorph2 = 4,
    FrogReset = 5,
};

// Pose sequences (kinds) 0 to 7; kinds 2 and 4 morph both layers, kind 7 resets.
inline constexpr int32_t kFrogKinds = 8;

// Makes the frog and puts it in the frog slot; when no task can be had, the frog already there (or null).
Task* EV_CreateFrog();
// Starts pose sequence `kind`: 2 and 4 two layers (mode 3), 7 the reset (mode 5), others one layer (mode
// 1); the step, blend and counters restart. A kind outside 0-7 plays an empty sequence (it stays idle).
// Nothing without a frog.
void EV_FrogSetMode(int32_t kind);
// The frog in the slot, or null.
Task* EV_GetFrog();
// The frog's mode, or -1 without a frog.
int32_t EV_FrogMode();
// The frog's model tree (the body node, the head its child); the same on every call.
OBJECT* EV_FrogModel();
