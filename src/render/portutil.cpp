/*
 * Converts between decibels and linear gain, where 20 dB is a gain of 10, and swaps bytes in
 * 16-bit data.
 */
#include "render/portutil.h"

#include <cmath>

float DecibelsToLinear(float dB) {
    return std::pow(10.0f, dB / 20.0f);
}

float LinearToDecibels(float gain) {
    return 20.0f * std::log10(gain);
}

void SwapBytes16(size_t count, const void* source, void* destination) {
    const auto* s = static_cast<const uint8_t*>(source);
    auto* d = static_cast<uint8_t*>(destination);
    for (size_t i = 0; i < count; ++i) {
        // Both bytes are read before either is written, which makes swapping in place work.
        uint8_t lo = s[2 * i], hi = s[2 * i + 1];
        d[2 * i] = hi;
        d[2 * i + 1] = lo;
    }
}
