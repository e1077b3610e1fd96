// Angles and trigonometry of the 3D library. Every sine and cosine the game takes comes from one
// quarter-wave table of 1025 floats with linear interpolation, so results are the same bit for bit on
// every machine; no library trigonometry runs on the frame path.
#pragma once
#include <cstdint>

// Sine of a 16-bit-unit angle (only the angle modulo 65536 matters): two table reads, one
// interpolation step. Exact table values at multiples of 16 units.
float hxSin(int32_t angle);

// Cosine of an angle, from the same table as hxSin.
float hxCos(int32_t angle);

// hxSin / hxCos as one float division, without a guard: a quarter turn gives an infinity.
float hxTan(int32_t angle);

// Square root that keeps the sign: sqrt(x) for x >= 0, -sqrt(-x) below; NaN stays NaN.
float hxSignedSqrt(float x);

// Fractional part with the sign of x (-1.25 gives -0.25).
float hxFraction(float x);

// x cut toward 0 (-1.75 gives -1.0).
float hxTruncate(float x);

// Radians to angle units: radians x 65536 / 6.283184 (this constant), truncated toward 0. A NaN, or a
// value that does not fit 32 bits, counts as angle 0.
int32_t hxRadiansToAngle(float radians);

// Seeds the garden's noise state.
void SetNoiseSeed(int32_t seed);

// Advances the garden's noise state one step and returns the new state: x ^= x << 13,
// n = (x (x x 15731 + 789221) - 771171059) & 0x7FFFFFFF in 32-bit wrap-around arithmetic,
// state = 1 - n / 2^30 (as a float) truncated toward 0.
int32_t NoiseStep();
