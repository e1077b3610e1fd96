// The small steering routines the bosses share with the rival robots and an action stage, and the jet
// flicker the cutscene engine runs on its own copy of the hover-craft.
#include "bosses/q407.h"
#include "bosses/q407mk2.h"
#include "bosses/vaskor.h"

#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

struct DampCase {
    int32_t angle, rate;
    int32_t angleAfter, rateAfter;
};

TEST(DampAngleToRest, StepsByTheClampedPullLessAFifthOfTheRateAndSnapsNearRest) {
    const DampCase cases[] = {
        {1000, 0, 818, -182},  // pull clamped to one degree
        {-1000, 0, -818, 182}, // the other way
        {100, 0, 0, -100},     // angle 0, but |rate| 100 is not below 91: no snap
        {50, 0, 0, 0},         // rate -50, angle 0: both below 91, both snap to 0
        {50, 200, 160, 110},   // rate 200 + trunc(-50 - 40): angle small, rate not: no snap
        {0, 300, 240, 240},    // rate 300 + trunc(0 - 60)
    };
    for (const DampCase& c : cases) {
        int32_t angle = c.angle, rate = c.rate;
        DampAngleToRest(&angle, &rate);
        EXPECT_EQ(angle, c.angleAfter) << c.angle << ", " << c.rate;
        EXPECT_EQ(rate, c.rateAfter) << c.angle << ", " << c.rate;
    }
}

TEST(DampAngleToRest, ComesToRestAtZero) {
    int32_t angle = 12000, rate = 0;
    int steps = 0;
    while ((angle != 0 || rate != 0) && steps < 2000) {
        DampAngleToRest(&angle, &rate);
        ++steps;
    }
    EXPECT_EQ(angle, 0);
    EXPECT_EQ(rate, 0);
    EXPECT_LT(steps, 2000);
}

// A rival robot's task (main work and fourth work) and player 1 of a character.
class FollowHeight : public ::testing::Test {
  protected:
    void SetUp() override {
        task_.work = &work_;
        task_.work4 = &work4_;
        PlayerTaskWorks[0] = &player_;
        PlayerWorks[0] = &physics_;
    }
    void TearDown() override {
        PlayerTaskWorks[0] = nullptr;
        PlayerWorks[0] = nullptr;
    }
    float Step(int character, float playerY, float taskY, float speed) {
        physics_.params = PhysicsParamsTable[character];
        player_.position.y = playerY;
        work_.position.y = taskY;
        work4_.words[1].f = speed;
        FollowPlayerHeight(&task_);
        return work4_.words[1].f;
    }

    Task task_{};
    TaskWork work_{};
    TaskWork4 work4_{};
    TaskWork player_{};
    PlayerWork physics_{};
};

TEST_F(FollowHeight, RisesSinksOrSettlesByTheHeightOfPlayerOnesCentre) {
    ASSERT_FLOAT_EQ(PhysicsParamsTable[0].centreHeight, 5.4f);
    ASSERT_FLOAT_EQ(PhysicsParamsTable[6].centreHeight, 14.0f);
    struct Case {
        int character;
        float playerY, taskY, speed, expected;
    };
    const Case cases[] = {
        {0, 0.0f, 0.0f, 0.0f, 0.03f},    // d = 5.4: up
        {0, 0.0f, 0.0f, 1.99f, 2.0f},    // up to 2.0 at most
        {0, 0.0f, 5.25f, 0.0f, 0.03f},   // d = 0.15: still up
        {0, 0.0f, 10.0f, 0.0f, -0.02f},  // d = -4.6: down
        {0, 0.0f, 10.0f, -1.49f, -1.5f}, // down to -1.5 at most
        {0, 0.0f, 5.35f, 1.0f, 0.7f},    // d = 0.05: settles
        {0, 0.0f, 5.45f, -1.0f, -0.7f},  // d = -0.05: settles
        {6, 0.0f, 14.0f, 1.0f, 0.7f},    // d includes character 6's 14.0
        {6, 0.0f, 5.4f, 0.0f, 0.03f},    // level with character 0's centre is far below character 6's
        {6, 10.0f, 30.0f, 0.5f, 0.48f},  // d = -6
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Step(c.character, c.playerY, c.taskY, c.speed), c.expected, 1e-6f)
            << "character " << c.character << " task y " << c.taskY;
}

TEST_F(FollowHeight, NothingWithoutPlayerOne) {
    PlayerTaskWorks[0] = nullptr;
    work4_.words[1].f = 1.0f;
    FollowPlayerHeight(&task_);
    EXPECT_EQ(work4_.words[1].f, 1.0f);
}

TEST(EaseAngleToTarget, EasesWithGainAndDampingClampsAndSnaps) {
    struct Case {
        int32_t angle, rate, target, angleAfter, rateAfter;
    };
    const Case cases[] = {
        {0, 0, 10000, 510, 510},      // trunc(trunc(10000 x 0.06) x 0.85)
        {510, 510, 10000, 1427, 917}, // trunc((569 + 510) x 0.85)
        {0, 0, 30000, 1092, 1092},    // clamped to the maximum
        {0, 0, -30000, -1092, -1092},
        {9950, 10, 10000, 10000, 0},   // 9961 lies within 91 with rate 11: snapped
        {9000, 500, 10000, 9476, 476}, // near, but the rate is too high to snap
    };
    for (const Case& c : cases) {
        int32_t angle = c.angle, rate = c.rate;
        EaseAngleToTarget(&angle, &rate, c.target, 1092, 0.06f, 0.85f);
        EXPECT_EQ(angle, c.angleAfter) << c.angle << " -> " << c.target;
        EXPECT_EQ(rate, c.rateAfter) << c.angle << " -> " << c.target;
    }
}

TEST(VaskorJetFlicker, EachSlotStepsItsFrameWhenItsCounterReachesItsPeriod) {
    // The jet's start values.
    VaskorJet jet{};
    const int32_t counters[5] = {0, 0, 1, 1, 1};
    const int32_t frames[5] = {0, 1, 2, 0, 1};
    for (int i = 0; i < 5; ++i) {
        jet.modelCounters[i] = counters[i];
        jet.modelFrames[i] = frames[i];
    }
    const int32_t spriteCounters[3] = {0, 1, 0};
    for (int i = 0; i < 3; ++i) {
        jet.spriteCounters[i] = spriteCounters[i];
        jet.spritePeriods[i] = 2;
        jet.spriteFrames[i] = static_cast<int16_t>(i);
    }
    VaskorJetFlicker(&jet);
    // Period 0: every model steps every frame.
    const int32_t modelFrames[5] = {1, 2, 0, 1, 2};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(jet.modelFrames[i], modelFrames[i]) << "model " << i;
        EXPECT_EQ(jet.modelCounters[i], 0) << "model " << i;
    }
    EXPECT_EQ(jet.spriteFrames[0], 0);
    EXPECT_EQ(jet.spriteFrames[1], 2);
    EXPECT_EQ(jet.spriteFrames[2], 2);
    VaskorJetFlicker(&jet);
    EXPECT_EQ(jet.spriteFrames[0], 1);
    EXPECT_EQ(jet.spriteFrames[1], 2);
    EXPECT_EQ(jet.spriteFrames[2], 0);
    EXPECT_EQ(jet.spriteCounters[1], 1);
    VaskorJetFlicker(nullptr); // the cutscene's copy may not exist yet
}

} // namespace
