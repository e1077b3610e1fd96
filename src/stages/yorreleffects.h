// Level 8's level-wide effects: the players' cold breath and the snow lumps of the snow spray that the
// player core asks for when a player runs fast over snow (CreatePlayerGroundBurst, in stages/groundburst.h).
// Random numbers come from the game generator; no clock.
#pragma once
#include <cstdint>

struct Task;

// Inclusive frames a snow lump lives unless it leaves the range first.
inline constexpr uint8_t kSnowLumpLife = 180;
inline constexpr int32_t kSnowLumpsPerBurst = 17;

// The cold breath (a level-2 task of the master's set-up): every frame, for players 0 and 1, a puff from
// the mouth at the start of an animation cycle once the player's countdown has run out (180 frames,
// counting double while the player runs faster than its second speed band); none under water.
void YorrelColdBreath(Task* task);

// A snow lump's exec (range-out test, 180 frames of life, spin, fall, move, draw) and its draw.
void SnowLumpExec(Task* task);
void SnowLumpDisplay(Task* task);
