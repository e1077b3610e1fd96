// Level 8's weather objects: the cold puff emitter ("COLD"), the shimmering water ("YuraYura"), the
// rising balloons ("O BALLOON1" to "O BALLOON4") and the snowfall about player 0 late in the descent ("O
// Dd", 300 flakes). Random numbers
// come from the game generator; no clock.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kSnowflakes = 300;

// "COLD": the SET angles x and y (signed 16-bit, / 65535) give the rate and the start scale; every frame a
// puff leaves with the rate's chance at the object, moving by the SET parameters. It never ranges out.
void ColdPuffLoad(Task* task);
void ColdPuffExec(Task* task);

// "YuraYura": every 4 frames the next of the water's 15 textures (40, 43 to 56, in turn) goes into the
// level's 53 water material slots, a full cycle every 60 frames. No distance test.
inline constexpr int32_t kWaterTextureSteps = 15;
void WaterTextureLoad(Task* task);
void WaterTextureCycle(Task* task);
// The texture of step n (0-14) of the cycle.
uint32_t WaterTextureAt(int32_t n);

// The balloons (kind in the object list value): within 3000 of the camera they turn and climb, beyond it
// they are deleted for the act.
void BalloonLoad(Task* task);
void BalloonExec(Task* task);
void BalloonDisplay(Task* task);

// "O Dd": waits until player 0 is below -6650, then keeps 300 flakes about player 0 in view, and from
// below -11800 lets them go one a frame; it ends once none is left.
void SnowfallLoad(Task* task);
void SnowfallExec(Task* task);
void SnowfallDisplay(Task* task);
void SnowflakePlace(Task* flake);
void SnowflakeExec(Task* task);
