// The first Q-407 battle (level 24): the two steering routines that the rival robots' code and the
// battle's missiles share. Angles are 16-bit units in 32-bit words. Game thread only; no clock, no
// random numbers.
#pragma once
#include <cstdint>

struct Task;

// One damped step of an angle back to rest at 0: d := DiffAngle(angle, 0) clamped to -182..182;
// rate += trunc(d - 0.2 x rate); angle += rate; both become 0 once |rate| < 91 and |angle| < 91.
void DampAngleToRest(int32_t* angle, int32_t* rate);

// Steers the upward speed (the second word, a float, of the task's fourth work record) toward player
// 1's centre height: d := player 1's y + his centre height - the task's y; within 0.1 the speed x 0.7,
// else +0.03 (d > 0) or -0.02; then clamped to -1.5..2.0. Nothing without player 1 or the records.
void FollowPlayerHeight(Task* task);
