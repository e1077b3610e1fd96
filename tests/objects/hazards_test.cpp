// Spikes and iron balls: the spike bed's counts, sizes and cycle, the swinging ball's packed digits and
// clamps, its bob and swing, and the bouncing ball's jump cycle and fall-off.
#include "objectfixture.h"
#include "objects/hazards.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Hazards : public ObjectTest {};

TEST_F(Hazards, SpikeBedCountsAndSizes) {
    struct Case {
        VECTOR params;
        int32_t rotX;
        int32_t nx, nz;
        VECTOR base; // half sizes of the base box
    };
    // Each count is held to 1..64 and each spike adds 7.5 to the half size: 3 gives 22.5, 2 gives
    // 15 and 64 gives 480. Both 0.4 and -7 end at 1. The x angle keeps only its quarter turns, so
    // 0x2000 becomes 0, while 0x4000 stands the bed up and swaps the y and z sizes.
    const Case cases[] = {
        {{3, 0, 2}, 0, 3, 2, {22.5f, 3.5f, 15.0f}},
        {{0.4f, 0, -7}, 0x2000, 1, 1, {7.5f, 3.5f, 7.5f}},
        {{3, 0, 2}, 0x4000, 3, 2, {22.5f, 15.0f, 3.5f}},
        {{1e9f, 0, 200}, 0, 64, 64, {480.0f, 3.5f, 480.0f}},
    };
    MakePlayer(0, 0, {0, 0, 0});
    for (const Case& c : cases) {
        Task* t = Spawn(InitSpikes, {0, 0, 0}, c.params, {c.rotX, 0, 5});
        // Spawn only sets the task up; calling the init function directly does its work at once,
        // without a step that would also move the cycle on.
        InitSpikes(t);
        EXPECT_EQ(t->work->userByte, c.nx);
        EXPECT_EQ(t->work->subMode, c.nz);
        EXPECT_EQ(t->work->angle.x, c.rotX & 0xC000);
        EXPECT_EQ(t->work->angle.z, 0);
        const CollisionShape* base = GetCollisionShape(t->work, 0);
        EXPECT_EQ(base->a, c.base.x);
        EXPECT_EQ(base->b, c.base.y);
        EXPECT_EQ(base->c, c.base.z);
        // The second shape, the one that hurts, lies 1 inside the base along this axis.
        EXPECT_EQ(GetCollisionShape(t->work, 1)->a, c.base.x - 1.0f);
    }
}

TEST_F(Hazards, SpikesHurtOnlyThe60FramesFullyUpOfEach140) {
    MakePlayer(0, 0, {0, 0, 0});
    Task* t = Spawn(InitSpikes, {0, 0, 0}, {2, 0, 2});
    InitSpikes(t);
    int32_t armed = 0, firstArmed = -1;
    // 280 steps are two cycles of 140, with 60 armed steps in each, so 120 in all. While the
    // hurting shape is enabled the spikes must stand at their full height of 6, and at the end of
    // the second cycle they are back at 0.
    for (int32_t step = 1; step <= 280; ++step) {
        Step();
        const bool on = (GetCollisionShape(t->work, 1)->flags & ShapeDisabled) == 0;
        if (on) {
            ++armed;
            if (firstArmed < 0) firstArmed = step;
            EXPECT_EQ(t->work->user0.f, 6.0f) << step;
        }
    }
    EXPECT_EQ(firstArmed, 70);
    EXPECT_EQ(armed, 120) << "two cycles";
    EXPECT_EQ(t->work->user0.f, 0.0f);
}

TEST_F(Hazards, SwingingBallDigitsAndClamps) {
    struct Case {
        float digits;
        int32_t rotY;
        float arm;
        int32_t balls;
        bool chain, shadow, heavy;
        int32_t bob;
        int32_t swing;
        float armAfter;
    };
    // The swing is read as a signed 16-bit angle and held to +-4096: 5000 becomes 4096, 0xF000 is
    // -4096 already, and 100 passes unchanged. The arm is held to -5..50, so 60 becomes 50 and -9
    // becomes -5.
    const Case cases[] = {
        {2011.0f, 5000, 3, 1, true, false, false, 1280, 4096, 3},
        {100.0f, 0xF000, 60, 2, false, true, false, 256, -4096, 50},
        {90.0f, 100, -9, 2, true, true, true, 256, 100, -5},
    };
    MakePlayer(0, 0, {0, 0, 0});
    for (const Case& c : cases) {
        Task* pivot = Spawn(InitIronBall, {0, 50, 0}, {c.arm, 20, c.digits}, {0, c.rotY, 0},
                            kTaskFlagTaskWork | kTaskFlagWork3);
        InitIronBall(pivot);
        // Bits 0x4 and 0x2 are negative: set, they mean no chain and no shadow. Bits 0x1, for a
        // single ball, and 0x10, for a heavy one, are set when the feature is there.
        const uint8_t f = pivot->work->subMode;
        EXPECT_EQ((f & 0x1) != 0, c.balls == 1) << c.digits;
        EXPECT_EQ((f & 0x4) == 0, c.chain) << c.digits;
        EXPECT_EQ((f & 0x2) == 0, c.shadow) << c.digits;
        EXPECT_EQ((f & 0x10) != 0, c.heavy) << c.digits;
        EXPECT_EQ(pivot->work->angle.y, c.swing);
        EXPECT_EQ(pivot->work->scale.x, c.armAfter);
        int32_t balls = 0;
        for (Task* b = pivot->child; b != nullptr; b = b->next)
            ++balls;
        EXPECT_EQ(balls, c.balls);
        // This word is the bob's phase. One direct call of ObjectIronBall moves it by exactly one
        // step, 256 or 1280 here.
        const int32_t before = pivot->work3->block[0].words[1].i;
        ObjectIronBall(pivot);
        EXPECT_EQ(pivot->work3->block[0].words[1].i - before, c.bob) << c.digits;
        FreeTask(pivot);
    }
}

TEST_F(Hazards, TheBallSwingsOnItsArmAndTheChainHasItsLinks) {
    MakePlayer(0, 0, {0, 0, 0});
    Task* pivot =
        Spawn(InitIronBall, {0, 50, 0}, {5, 0, 1}, {0, 1000, 0}, kTaskFlagTaskWork | kTaskFlagWork3);
    InitIronBall(pivot);
    Step(2);
    Task* ball = pivot->child;
    ASSERT_NE(ball, nullptr);
    int32_t links = 0;
    for (Task* l = ball->child; l != nullptr; l = l->next)
        ++links;
    EXPECT_EQ(links, 12) << "ceil(5 + 7)";
    // The pivot stands at x = z = 0, so the ball's own x and z give the arm's length; the height
    // is left out.
    const VECTOR& b = ball->work->position;
    EXPECT_NEAR(std::sqrt(b.x * b.x + b.z * b.z), 60.0f, 1e-3f) << "4 x 5 + 40 from the pivot";
    // The y rotation given to Spawn is the swing per step, so one more step must turn the ball by
    // exactly 1000.
    const int32_t heading = ball->work->angle.y;
    Step();
    EXPECT_EQ(ball->work->angle.y - heading, 1000);
}

TEST_F(Hazards, BouncingBallCycle) {
    MakePlayer(0, 0, {0, 0, 0});
    Task* t = Spawn(InitBouncingIronBall, {0, 10, 0}, {-30, 1, 0});
    InitBouncingIronBall(t);
    int32_t rise = 0, top = 0, fall = 0, landed = 0;
    for (int32_t step = 0; step < 200 && landed < 32; ++step) {
        // The mode is read before the step, so each step counts for the mode it began in. The loop
        // ends with the 32nd landed step, after 30 + 32 + 25 + 32 = 119, which is when the ball
        // must be back in mode 0 at its starting height.
        const uint8_t mode = t->work->mode;
        Step();
        (mode == 0 ? rise : mode == 1 ? top : mode == 2 ? fall : landed) += 1;
    }
    EXPECT_EQ(rise, 30);
    EXPECT_EQ(top, 32);
    EXPECT_EQ(fall, 25);
    EXPECT_EQ(landed, 32);
    EXPECT_EQ(t->work->mode, 0);
    EXPECT_EQ(t->work->position.y, 10.0f);
}

TEST_F(Hazards, AGroundFollowingBallWhoseGroundDropsFallsOffForGood) {
    Floor(0.0f);
    MakePlayer(0, 0, {0, 0, 0});
    TaskWork camera{};
    CameraTaskWork = &camera;
    // The 1 in the z rotation, left at 0 in the cycle test, goes with the ground following tried
    // here.
    Task* t = Spawn(InitBouncingIronBall, {0, 0, 0}, {10, 1, 0}, {0, 0, 1});
    InitBouncingIronBall(t);
    Step(20);
    EXPECT_EQ(t->exec, BouncingIronBall);
    // The floor sinks by 20 under a ball already running. Within 10 steps the task must have
    // changed over to the fall-off function, and 125 steps later it must have deleted itself.
    Floor(-20.0f);
    Step(10);
    EXPECT_EQ(t->exec, BouncingIronBallFallOff);
    Step(125);
    EXPECT_EQ(CountTasksWithExec(BouncingIronBallFallOff), 0);
}

} // namespace
