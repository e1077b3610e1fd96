// The landing walker: the antagonist's walking machine for a cutscene, one at a time in a slot of its own
// (a task handle). Placed above the ground it finds the ground below on its first frame (or removes
// itself when there is none within 1000), waits, drops when told, plays its landing motion and throws up
// four rings of dust from its feet just before the motion ends. The antagonist rides it at node 3 of its
// motion. Game thread only; no clock, no random numbers.
#pragma once

#include <cstdint>

struct Task;

// Walker modes (the TaskWork mode byte).
enum : uint8_t {
    kWalkerSetUp = 0,
    kWalkerDrop = 1,
    kWalkerLanding = 2,
    kWalkerLanded = 3,
    kWalkerWait = 4,
};

// The walker at the point with the angles, without a shadow; its task, or null.
Task* EV_CreateLandingWalker(float x, float y, float z, int32_t ax, int32_t ay, int32_t az);
// Sets the mode (kWalkerDrop drops it); nothing (with a debug line) without a walker.
void EV_LandingWalkerSetMode(int32_t mode);
// A size above 0 turns the drop shadow on at that size, `height` above the ground; else off.
void EV_LandingWalkerShadow(float size, float height);
void EV_DeleteLandingWalker();
Task* EV_GetLandingWalker();

// What the walker shows, for the cutscene checks: its task (null without one), mode, motion frame,
// ground height, whether the dust has been thrown and the puffs made.
struct WalkerView {
    Task* task;
    uint8_t mode;
    float frame;
    float ground;
    bool dustDone;
    int32_t puffs;
};
WalkerView EV_LandingWalkerView();
