// The water creature's short-lived sprite effects, shared by its battles: splash drops, converging and
// scattered dots, bursts, the ripple trail of an attack, the fading ground mark, and the brain sprites
// of form 2 (a one-shot spark and a looping glow). Ripples and dots draw through two per-frame batch
// lists (at most 128 ripples and 256 dots a frame; the rest are not drawn that frame).
//
// Every draw is skipped while logic steps of the display frame are pending. Random numbers come from the
// game generator (host::rand); nothing reads the clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct SpriteRecord;
struct Task;
struct TaskWork;

inline constexpr int32_t kNyruRippleListMax = 128;
inline constexpr int32_t kNyruDotListMax = 256;

// Sets up the five effect sprites, empties both lists, sets the default sizes. Every Nyru level master
// calls it at set-up.
void NyruEffectsInit();
void NyruSetEffectSizes(float burst, float ripple, float dot, float dotSpeed);

// n splash drops at the work's position raised by height; returns n.
int32_t NyruSpawnSplash(TaskWork* at, int32_t n, float size, float height);
// n converging dots (0 means 2).
void NyruSpawnDots(const float point[3], int32_t n);
// One burst that follows the point; null when no task was free.
Task* NyruSpawnBurst(const float* point);
// A line of ripples from `from` toward `to` (one every 3.5 units, at least one) and n scattered dots at
// `from` (0 means 2).
void NyruSpawnAttackTrail(const float from[3], const float to[3], int32_t n);
// Appends to this frame's dot list (the dots call it); false when the list is full.
bool NyruQueueDot(TaskWork* dot);
// This frame's queued ripples and dots.
int32_t NyruQueuedRipples();
int32_t NyruQueuedDots();

// A splash drop's life in frames for its launch speed.
int32_t NyruSplashLife(float launchSpeed);

void NyruSplashDropExec(Task* task);
void NyruDotExec(Task* task);
void NyruDotListExec(Task* task);
void NyruBurstExec(Task* task);
void NyruRippleStartExec(Task* task);
void NyruScatterDotExec(Task* task);
void NyruRippleListExec(Task* task);

// The ground mark at the tracked boss: its life (in the work's user1) falls by 1/150 a frame.
void NyruMarkExec(Task* task);
// CreateTask(2, level, NyruMarkExec) with the life; null when no task was free.
Task* NyruCreateMark(int32_t level, float life);

// Form 2's brain sprites.
void NyruHitSparkExec(Task* task);
void NyruHitSparkDisplay(Task* task);
Task* NyruStartHalo(Task* ignored, float size, const float* follow, const float* offset);
void NyruHaloExec(Task* task);
void NyruHaloDisplay(Task* task);
// Whether the brain glow draws.
extern uint8_t NyruGlowVisible;

// The mark sprite (the rain's splash draws it too) on the effect texture list.
SpriteRecord* NyruMarkSprite();
