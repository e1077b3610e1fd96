#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "lib3d/trig.h"

namespace {

uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// Table entry i, read back through a step boundary (fraction 0 returns the entry exactly).
float Entry(int i) {
    return hxSin(i * 16);
}

TEST(Trig, ExactValues) {
    struct Case {
        const char* what;
        float got;
        float want;
    } cases[] = {
        {"sin 0", hxSin(0), 0.0f},
        {"sin 65536", hxSin(65536), 0.0f},
        {"sin 16384", hxSin(16384), 1.0f},
        {"sin -16384", hxSin(-16384), -1.0f},
        {"cos 0", hxCos(0), 1.0f},
        {"cos 32768", hxCos(32768), -1.0f},
        {"sin 8192", hxSin(8192), 0.707107f},
        {"sin -4096", hxSin(-4096), -0.382683f},
        {"sin 61440", hxSin(61440), -0.382683f},
        {"tan 8192", hxTan(8192), 1.0f},
        {"sin 1", hxSin(1), 0.0f + (0.001534f - 0.0f) * 0.0625f},
        {"sin 8", hxSin(8), 0.0f + (0.001534f - 0.0f) * 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bits(c.got), Bits(c.want)) << c.what << " = " << c.got;
    EXPECT_FLOAT_EQ(hxSin(8), 0.000767f);
    EXPECT_FLOAT_EQ(hxSin(1), 0.000095875f);
}

TEST(Trig, TableIsSixDecimalSineWithStoredEntries) {
    struct Stored {
        int index;
        float value;
    } stored[] = {
        {316, 0.465977f}, {334, 0.490227f}, {355, 0.518044f}, {372, 0.540172f}, {415, 0.594467f},
        {440, 0.624860f}, {503, 0.697277f}, {527, 0.723189f}, {628, 0.821102f}, {663, 0.850550f},
        {838, 0.959571f}, {870, 0.972227f}, {887, 0.977998f}, {910, 0.984748f},
    };
    for (const Stored& s : stored) {
        EXPECT_EQ(Bits(Entry(s.index)), Bits(s.value)) << "entry " << s.index;
        // Each stored entry is one unit in the sixth place away from the rounded sine.
        const double rounded = std::round(std::sin(2.0 * M_PI * s.index / 4096.0) * 1e6);
        EXPECT_EQ(std::fabs(std::round(s.value * 1e6) - rounded), 1.0) << "entry " << s.index;
    }
    struct Plain {
        int index;
        float value;
    } plain[] = {{0, 0.0f},        {1, 0.001534f},   {256, 0.382683f},
                 {512, 0.707107f}, {643, 0.834018f}, {1024, 1.0f}};
    for (const Plain& p : plain)
        EXPECT_EQ(Bits(Entry(p.index)), Bits(p.value)) << "entry " << p.index;
}

TEST(Trig, QuadrantsReadTheMirroredEntries) {
    // Every table step of every quadrant against the mirror relations of a quarter-wave table.
    for (int i = 0; i < 4096; ++i) {
        const int a = i * 16;
        const int q = i & 0xC00;
        const int k = i & 0x3FF;
        float s = 0, c = 0;
        switch (q) {
        case 0x000:
            s = Entry(k), c = Entry(1024 - k);
            break;
        case 0x400:
            s = Entry(1024 - k), c = -Entry(k);
            break;
        case 0x800:
            s = -Entry(k), c = -Entry(1024 - k);
            break;
        default:
            s = -Entry(1024 - k), c = Entry(k);
            break;
        }
        ASSERT_EQ(Bits(hxSin(a)), Bits(s)) << a;
        ASSERT_EQ(Bits(hxCos(a)), Bits(c)) << a;
        // At step boundaries the cosine is the sine a quarter turn on.
        ASSERT_EQ(Bits(hxCos(a)), Bits(hxSin(a + 16384))) << a;
    }
}

TEST(Trig, InterpolatesBetweenSteps) {
    // sin 0x1234 lies 4/16 of the way from entry 0x123 to entry 0x124.
    const float t0 = Entry(0x123), t1 = Entry(0x124);
    const float d = t1 - t0;
    const float want = t0 + d * 0.25f;
    EXPECT_EQ(Bits(hxSin(0x1234)), Bits(want));
    // Second quadrant of the cosine: -T[i-1024] toward -T[i-1023].
    const float c0 = -Entry(0x500 - 1024), c1 = -Entry(0x501 - 1024);
    const float dc = c1 - c0;
    const float wantCos = c0 + dc * (7.0f * 0.0625f);
    EXPECT_EQ(Bits(hxCos(0x5007)), Bits(wantCos));
    EXPECT_EQ(Bits(hxSin(-4096 + 3)), Bits(hxSin(61440 + 3)));
}

TEST(Trig, TangentAtQuarterTurnIsInfinite) {
    EXPECT_TRUE(std::isinf(hxTan(16384)));
}

TEST(Trig, FloatHelpers) {
    struct Case {
        const char* what;
        float got;
        float want;
    } cases[] = {
        {"fraction -1.25", hxFraction(-1.25f), -0.25f}, {"fraction 2.5", hxFraction(2.5f), 0.5f},
        {"truncate -1.75", hxTruncate(-1.75f), -1.0f},  {"truncate 1.75", hxTruncate(1.75f), 1.0f},
        {"sqrt -4", hxSignedSqrt(-4.0f), -2.0f},        {"sqrt 9", hxSignedSqrt(9.0f), 3.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
    EXPECT_TRUE(std::isnan(hxSignedSqrt(NAN)));
}

TEST(Trig, RadiansToAngle) {
    struct Case {
        float radians;
        int32_t angle;
    } cases[] = {
        {1.5707964f, 16384}, // acos(0): the constant 6.283184 rounds a quarter turn up to 16384
        {-1.5707964f, -16384}, {3.1415927f, 32768}, {0.5f, 5215}, {-0.5f, -5215}, {NAN, 0}, {1e30f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hxRadiansToAngle(c.radians), c.angle) << c.radians;
}

TEST(Trig, NoiseStep) {
    // From seed 1: x = 1 ^ 8192 = 8193, n = (8193 (8193^2 15731 + 789221) - 771171059) & 0x7FFFFFFF.
    SetNoiseSeed(1);
    uint32_t x = 8193;
    uint32_t n = (x * (x * x * 15731u + 789221u) - 771171059u) & 0x7FFFFFFFu;
    const float v = 1.0f - static_cast<float>(n) / 1073741824.0f;
    EXPECT_EQ(NoiseStep(), static_cast<int32_t>(v));
    // From state 0 the step is fixed: n = -771171059 & 0x7FFFFFFF = 1376312589, v = -0.2818...
    SetNoiseSeed(0);
    EXPECT_EQ(NoiseStep(), 0);
}

} // namespace
