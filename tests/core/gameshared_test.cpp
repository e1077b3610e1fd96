/*
 * Checks the angle, geometry and wind helpers. The first two tests are pure arithmetic; the wind
 * tests share a fixture that rebuilds the heap and the task pool and seeds the random numbers,
 * because the wind lives in a task and must be run by TaskExecAll before it has a force to give.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "gameheap.h"
#include "host/random.h"
#include "objects/gameshared.h"
#include "task.h"

namespace {

TEST(GameShared, AdjustAngleU16) {
    struct Case {
        int32_t a, b, c, result;
    };
    // Each row is start, target, largest step and result. From 0 to 0xFFF0 the short way runs
    // backwards through zero, so a step of 8 gives 0xFFF8; a step larger than the gap stops on the
    // target.
    const Case cases[] = {
        {0, 0x8000, 0x100, 0x100},        {0x100, 0, 0x200, 0},        {0, 0xFFF0, 0x8, 0xFFF8},
        {0x1234, 0x1234, 0x4000, 0x1234}, {0xFFF0, 0x10, 0x8, 0xFFF8}, {0xFFF0, 0x10, 0x40, 0x10},
    };
    for (const Case& t : cases)
        EXPECT_EQ(AdjustAngleU16(t.a, t.b, t.c), t.result) << t.a << " " << t.b;
}

TEST(GameShared, PointTowardsAndSphereOverlap) {
    const VECTOR a{1.0f, 2.0f, 3.0f}, b{1.0f, 2.0f, 13.0f};
    VECTOR out;
    GetPointTowards(&a, &b, 4.0f, &out);
    EXPECT_EQ(out.z, 7.0f);
    EXPECT_EQ(out.x, 1.0f);
    // With both points equal there is no direction to normalise, so the start itself must come
    // back.
    GetPointTowards(&a, &a, 50.0f, &out);
    EXPECT_EQ(out.x, a.x);
    EXPECT_EQ(out.y, a.y);
    EXPECT_EQ(out.z, a.z);
    // The centres are 10 apart: radii adding up to 10.5 overlap, while 5 + 5 only touch, which
    // does not count.
    EXPECT_TRUE(CheckSpheresOverlap(&a, 6.0f, &b, 4.5f));
    EXPECT_FALSE(CheckSpheresOverlap(&a, 5.0f, &b, 5.0f));
}

struct Wind : testing::Test {
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        host::srand(1);
    }
    void TearDown() override { WindStop(); }
};

TEST_F(Wind, NoWindTaskNoForce) {
    VECTOR out{9.0f, 9.0f, 9.0f};
    EXPECT_EQ(GetWindForce(&out, &out), 0);
    EXPECT_EQ(out.x, 9.0f);
}

TEST_F(Wind, LevelZeroPushesNothing) {
    WindStart(0, nullptr);
    TaskExecAll();
    const VECTOR p{100.0f, 0.0f, 50.0f};
    VECTOR out{1.0f, 1.0f, 1.0f};
    ASSERT_EQ(GetWindForce(&p, &out), 1);
    EXPECT_EQ(out.x, 0.0f);
    EXPECT_EQ(out.y, 0.0f);
    EXPECT_EQ(out.z, 0.0f);
    EXPECT_EQ(GetWindForce(&p, nullptr), 1);
}

TEST_F(Wind, FirstFramePicksAGustAndASecondStartKeepsTheTask) {
    const int32_t direction = 0x4000;
    WindStart(1, &direction);
    TaskExecAll();
    // Over distances from the source the push peaks where the gust factor is capped at 0.7, so the
    // largest push is 0.7 times the strength, which level 1 picks in [0.5, 1).
    float peak = 0.0f;
    // Samples 1000 units along x in steps of 0.01.
    for (int i = 0; i < 100000; ++i) {
        const VECTOR p{-100000.0f + static_cast<float>(i) * 0.01f, 0.0f, -100000.0f};
        VECTOR out;
        ASSERT_EQ(GetWindForce(&p, &out), 1);
        EXPECT_EQ(out.y, 0.0f);
        EXPECT_NEAR(out.z, 0.0f, 1e-6f); // along +x: sin 0x4000 = 1, cos 0x4000 = 0
        peak = std::max(peak, out.x);
    }
    EXPECT_GE(peak / 0.7f, 0.5f - 1e-5f);
    EXPECT_LT(peak / 0.7f, 1.0f);

    const VECTOR p{0.0f, 0.0f, 0.0f};
    VECTOR first, again;
    GetWindForce(&p, &first);
    WindStart(1, nullptr); // the same task: phase and direction kept
    GetWindForce(&p, &again);
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.z, first.z);
}

TEST_F(Wind, AGameResetForgetsTheTask) {
    WindStart(2, nullptr);
    // Rebuilding the pools takes the task away without WindStop, so the wind must not hold on to
    // it.
    GameHeapInit();
    TaskPoolInit();
    VECTOR out;
    EXPECT_EQ(GetWindForce(&out, &out), 0);
}

} // namespace
