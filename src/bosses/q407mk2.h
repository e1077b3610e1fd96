// The Q-407 mk2 battle (level 25): the damped turn that the boss and one action stage share. Angles are
// 16-bit units in 32-bit words. Game thread only; no clock, no random numbers.
#pragma once
#include <cstdint>

// One eased step of an angle toward a target: rate := trunc((trunc(DiffAngle(angle, target) x gain) +
// rate) x damping) clamped to -max..max; angle += rate; once |angle - target| < 91 and |rate| < 18 the
// angle is the target and the rate 0.
void EaseAngleToTarget(int32_t* angle, int32_t* rate, int32_t target, int32_t max, float gain, float damping);
