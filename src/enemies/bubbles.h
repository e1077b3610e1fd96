// Underwater bubbles. "O BUBBLE" is a breathing spot: every ten seconds a large bubble grows at it and
// rises wobbling to the surface; a player who touches it takes a breath (forced action 36) and it bursts
// into droplets; at the surface it leaves two ripple rings. "O BUBBLES" ("BUBBLE1") is a field of small
// bubbles rising from the floor to the surface, gone when they reach it or a player passes through.
// Both wait until a land query straight up finds the surface. Random values come from the game
// generator.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The most small bubbles a field keeps, and the most it starts in a frame: the layout's counts are
// clamped to them.
inline constexpr int32_t kMaxFieldBubbles = 128;

// Result bits of FindWaterAbove.
enum : int32_t {
    WaterSurfaceFound = 0x2,
    WaterFloorFound = 0x4,
};
// The lowest surface above y and the highest floor below it over the land near the point (1000000 and
// -1000000 when none); the result tells which were found.
int32_t FindWaterAbove(float* surface, float* floor, float x, float y, float z);

// "O BUBBLE": the loader (retries each frame until a surface is found above the object raised by its
// second parameter), then the exec that starts a large bubble every 600 frames.
void LoadBreathingBubble(Task* task);
void BreathingBubbleExec(Task* task);
void LargeBubbleGrow(Task* task);
void LargeBubbleRise(Task* task);

// "O BUBBLES": the loader (makes the pool of the third parameter's size, then waits for water), the exec
// and its destructor, which frees the pool.
void LoadBubbleField(Task* task);
void BubbleFieldExec(Task* task);
void BubbleFieldDestructor(Task* task);
// The live small bubbles of a field, -1 when it has no pool.
int32_t GetBubbleFieldLiveCount(const Task* task);
// The pool size a field was given, 0 without a pool.
int32_t GetBubbleFieldPoolSize(const Task* task);
