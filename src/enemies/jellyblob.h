// "E PLOBBIT", the jelly blob of level 3: at rest it hops about its home in small turns and jumps; a
// player level with it (less than 30 above or below and within 100) makes it swell for 50 frames, chase
// player 1 with rolling hops for exactly 600 frames, calm down for 30 and shrink back. Its swollen top
// throws a touching player off; a hit from a player's body destroys it with a double explosion. Five
// part tasks follow it and play the action of its state; one is the jelly surface that dents toward a
// player pressing on it. Uses the game generator (targets, the freed animal), never the clock.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;

// The blob's modes.
enum : uint8_t {
    kJellySetup = 0,
    kJellyWander = 1,
    kJellyTurn = 2,
    kJellySwell = 3,
    kJellyChase = 4,
    kJellyCalm = 5,
    kJellyDestroyed = 6,
};

inline constexpr int32_t kJellySwellFrames = 50, kJellyChaseFrames = 600, kJellyCalmFrames = 30;

// The object list's exec: mode 0 sets the blob up.
void JellyBlobExec(Task* task);
// Frees the parts.
void JellyBlobDestructor(Task* task);
// The drop shadow while the game is paused.
void DrawJellyBlobShadow(Task* task);

// The steps of a frame: a new wander target near home, the hop or chase move, the land collision (a
// wall or a kind-1 contact turns a wandering blob about), the shape centres from the motion, and the
// contacts with players (destruction or a throw).
void PickJellyBlobTarget(Task* task);
void MoveJellyBlob(Task* task);
void JellyBlobLandStep(Task* task);
void UpdateJellyBlobShapes(Task* task);
void JellyBlobBounce(Task* task);
// 1 when player 1 is less than 30 above or below the blob and its squared distance is below 10000.
int32_t IsPlayerLevelWithBlob(const TaskWork* work);

// The parts: the body (whose frame drives the blob's moves), the jelly surface and the three others,
// their display and their frame step.
void JellyBodyPartExec(Task* task);
void JellyDentPartExec(Task* task);
void JellyPartExec(Task* task);
void DrawJellyPart(Task* task);
void StepJellyPartFrame(Task* task);

// The blob's timer (frames in its current mode).
int32_t GetJellyBlobTimer(const Task* task);
