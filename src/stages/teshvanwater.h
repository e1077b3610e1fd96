// Level 7's waterfall, pool and tap: the waterfall "O TAKI" whose texture scrolls down, the pool "O Suimen",
// whose water level moves toward 5 below the floating pad player 0 last stepped on (1 a frame), with its
// surface always lying under the camera, and the tap "O TAP" with its running water. The pool publishes its
// level for the floating chain. Game thread only.
#pragma once
#include <cstdint>

struct MODEL;
struct Task;

// The level's water level (0: no pool).
extern float TeshvanWaterLevel;

inline constexpr int32_t kTeshvanPoolPads = 3;

void TeshvanPoolLoad(Task* task); // "O Suimen"
void TeshvanPoolPadExec(Task* task);
void TeshvanTapLoad(Task* task);       // "O TAP"
void TeshvanWaterfallLoad(Task* task); // "O TAKI"
// How far the waterfall's v coordinates are lowered at a frame count: (18 x frames) modulo 256.
int32_t TeshvanWaterfallShift(uint32_t frames);
// The pool's surface for one frame: a copy in the late-draw arena whose points rise and fall by the wave
// term (-2 just after a pad was stepped on, growing to 2.9) as a wave runs across it; null when the arena
// is full (the surface is then drawn flat).
MODEL* TeshvanPoolWave(const MODEL* surface, float wave, uint32_t frame);
// The tap water's scroll counter step: (counter + 30) AND 0x1FF.
int32_t TeshvanTapScroll(int32_t counter);
