// Courtship and breeding: a creature whose breeding need is full sits and calls, a ring of flowers grows
// around it, and another creature that hears the call walks over; they pair, dance to a jingle, and the
// suitor lays an egg whose genes come from both. The routines al_bhvcourted (the caller) and al_bhvcourt
// (the suitor) are declared with the choice list's routines (pomiwishes.h). Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The call signal's collision key, a creature body's key and the pair's signal codes.
inline constexpr int32_t kKeyMateCall = 171;
// The collision kind of the activity signals (a call is heard as a hit of this kind).
inline constexpr int32_t kHitKindSignal = 3;
inline constexpr int32_t kKeyCreatureBody = 129;
inline constexpr uint16_t kCourtGoOn = 1;
inline constexpr uint16_t kCourtRefused = 3;
inline constexpr int32_t kCallFrames = 9000;
inline constexpr int32_t kRingFlowers = 10;

// The flower ring: a child task of the caller that plants a flower every 8 frames while the caller asks
// for it (RingWanted) and lets its flowers wither when it no longer does.
Task* al_createflowerring(Task* task);
void al_flowerringexec(Task* task);
Task* al_createflower(Task* ring, const VECTOR* position);
void al_flowerexec(Task* task);
void al_flowerdisplay(Task* task);
// The flowers the ring has planted so far (-1 for a task that is no ring).
int32_t al_ringflowercount(const Task* ring);
