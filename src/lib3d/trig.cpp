/*
 * Answers sine and cosine from one quarter-wave table, built on first use, by folding the angle
 * into the first quarter and interpolating between neighbouring entries. Tangent is built on those
 * two. The remaining functions are small float helpers, an angle conversion and a noise generator
 * with one shared state.
 */
#include "lib3d/trig.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Entries where the table holds the neighbouring value in the sixth decimal place.
struct StoredEntry {
    int index;
    const char* text;
};
constexpr StoredEntry kStoredEntries[] = {
    {316, "0.465977"}, {334, "0.490227"}, {355, "0.518044"}, {372, "0.540172"}, {415, "0.594467"},
    {440, "0.624860"}, {503, "0.697277"}, {527, "0.723189"}, {628, "0.821102"}, {663, "0.850550"},
    {838, "0.959571"}, {870, "0.972227"}, {887, "0.977998"}, {910, "0.984748"},
};

float ParseFloat(const char* text, const char* end) {
    float value = 0.0f;
    std::from_chars(text, end, value);
    return value;
}

// Entry i is sin(2 pi i / 4096) given to six decimal places, read as a float the way a compiler reads
// the decimal literal (correctly rounded), then the stored exceptions.
std::array<float, 1025> BuildSinTable() {
    std::array<float, 1025> table{};
    for (int i = 0; i <= 1024; ++i) {
        // Rounding to whole millionths hides last-bit differences between maths libraries. Entry 1
        // becomes 1534 and is then read back from the text "0.001534".
        const double micro = std::round(std::sin(2.0 * M_PI * i / 4096.0) * 1e6);
        const long units = static_cast<long>(micro);
        char text[16];
        const int len = std::snprintf(text, sizeof text, "%ld.%06ld", units / 1000000, units % 1000000);
        table[i] = ParseFloat(text, text + len);
    }
    // Runs after the loop because that loop writes all entries and would overwrite the exceptions.
    for (const StoredEntry& e : kStoredEntries) {
        const char* end = e.text;
        while (*end)
            ++end;
        table[e.index] = ParseFloat(e.text, end);
    }
    return table;
}

const std::array<float, 1025>& SinTable() {
    static const std::array<float, 1025> table = BuildSinTable();
    return table;
}

float Interpolate(float t0, float t1, int32_t fraction) {
    if (fraction == 0) return t0;
    const float d = t1 - t0;
    // The fraction is the low four bits of the angle, 0 to 15, so the step is in sixteenths.
    const float s = static_cast<float>(fraction) * 0.0625f;
    const float ds = d * s;
    return t0 + ds;
}

int32_t g_noiseState = 0;

} // namespace

float hxSin(int32_t angle) {
    const auto& t = SinTable();
    // Twelve bits select the table step and the top two of them the quarter. Angle 8200 gives step
    // 512 and fraction 8, halfway between entries 512 and 513. The 1025th entry lets step 1023
    // read its right-hand neighbour.
    const int i = (angle >> 4) & 0xFFF;
    const int32_t f = angle & 0xF;
    switch (i & 0xC00) {
    case 0x000:
        return Interpolate(t[i], t[i + 1], f);
    case 0x400:
        // The second and fourth quarters read the table backwards, so the neighbour is the entry
        // one lower.
        return Interpolate(t[2048 - i], t[2047 - i], f);
    case 0x800:
        return Interpolate(-t[i - 2048], -t[i - 2047], f);
    default:
        return Interpolate(-t[4096 - i], -t[4095 - i], f);
    }
}

float hxCos(int32_t angle) {
    const auto& t = SinTable();
    const int i = (angle >> 4) & 0xFFF;
    const int32_t f = angle & 0xF;
    switch (i & 0xC00) {
    case 0x000:
        return Interpolate(t[1024 - i], t[1023 - i], f);
    case 0x400:
        // At exactly a quarter turn this yields -0.0, which makes the tangent there minus
        // infinity.
        return Interpolate(-t[i - 1024], -t[i - 1023], f);
    case 0x800:
        return Interpolate(-t[3072 - i], -t[3071 - i], f);
    default:
        return Interpolate(t[i - 3072], t[i - 3071], f);
    }
}

float hxTan(int32_t angle) {
    const float s = hxSin(angle);
    const float c = hxCos(angle);
    return s / c;
}

float hxSignedSqrt(float x) {
    if (x < 0.0f) return -std::sqrt(-x);
    return std::sqrt(x);
}

float hxFraction(float x) {
    float whole;
    return std::modf(x, &whole);
}

float hxTruncate(float x) {
    return std::trunc(x);
}

int32_t hxRadiansToAngle(float radians) {
    const float scaled = radians * 65536.0f;
    // An angle of 1.0 radian gives 10430.38 and so 10430. The range test below is written in
    // negated form so that NaN fails it too and never reaches the cast.
    const float units = scaled / 6.283184f;
    // Out of range the hardware's conversion gives 0x80000000, whose angle is 0.
    if (!(units > -2147483648.0f && units < 2147483648.0f)) return 0;
    return static_cast<int32_t>(units);
}

void SetNoiseSeed(int32_t seed) {
    g_noiseState = seed;
}

int32_t NoiseStep() {
    // The mixing is done unsigned because it relies on wrap-around, which signed arithmetic does
    // not define.
    uint32_t x = static_cast<uint32_t>(g_noiseState);
    x ^= x << 13;
    const uint32_t n = (x * (x * x * 15731u + 789221u) - 771171059u) & 0x7FFFFFFFu;
    const float v = 1.0f - static_cast<float>(n) * (1.0f / 1073741824.0f);
    g_noiseState = static_cast<int32_t>(v);
    return g_noiseState;
}
