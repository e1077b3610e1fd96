// Small numeric helpers shared by the platform layer and the renderer.
#pragma once
#include <cstddef>
#include <cstdint>

// 10^(dB / 20).
float DecibelsToLinear(float dB);

// 20 x log10(gain).
float LinearToDecibels(float gain);

// Reverses the two bytes of each of `count` 16-bit values; source and destination may be the same.
void SwapBytes16(size_t count, const void* source, void* destination);

// (a + b - 1) / b in integer arithmetic.
constexpr int32_t DivideRoundUp(int32_t a, int32_t b) {
    return (a + b - 1) / b;
}
