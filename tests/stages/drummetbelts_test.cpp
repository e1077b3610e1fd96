// Level 10's moving machinery: the belt's clamped scale, its carry and scroll, the hammer's push, the
// revolving door's quarter turn and the tube's roll round its axis.
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/drummet.h"
#include "stages/drummetbelts.h"
#include "task.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Checks the level's machines in two ways: the clamp, speed and rotation helpers are called
// directly with chosen numbers, while the belt and the door are the stage's own tasks, looked up
// by their exec after the stage has run for this many steps. Those tests move the player or change
// the task's work, step logic frames and compare what the getters report.
constexpr int kDrummetbeltsWait = 220;

// Walks the task lists of levels 0 to 8 and returns the first match, or null when no such task
// runs, so callers assert the result before using it.
Task* FindTaskDrummetbelts(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

TEST(DrummetBelts, TheScaleIsClampedAndTheSpeedScalesTheCarry) {
    struct Case {
        float scale, clamped;
    };
    // The range is 0.5 to 2. NAN gives the neutral 1 instead of either bound, so it needs handling
    // of its own beside the two limits.
    for (const Case& c : {Case{0.0f, 0.5f}, Case{-4.0f, 0.5f}, Case{0.5f, 0.5f}, Case{1.25f, 1.25f},
                          Case{2.0f, 2.0f}, Case{9.0f, 2.0f}, Case{NAN, 1.0f}})
        EXPECT_FLOAT_EQ(ClampBeltScale(c.scale), c.clamped) << c.scale;
    EXPECT_NEAR(BeltVelocity(10, 1.0f), 0.7905f, 1e-4f);
    EXPECT_FLOAT_EQ(BeltVelocity(0, 1.5f), 0.0f);
    EXPECT_LT(BeltVelocity(-8, 1.5f), 0.0f);
    // The carry is linear in both arguments and keeps the sign of the speed: the opposite speed at
    // twice the scale gives exactly minus two times the carry.
    EXPECT_NEAR(BeltVelocity(-8, 2.0f), -2.0f * BeltVelocity(8, 1.0f), 1e-5f);
}

TEST(DrummetBelts, TheHammerPushesHardestAtTheMiddleOfItsSwing) {
    // 600 angle units a frame times 2 pi / 65536 is about 0.0575 radians, and the arm's length
    // turns that into a speed along the arc. A quarter turn on it drops to zero, and half a turn
    // on it has the opposite sign.
    EXPECT_NEAR(HammerPushSpeed(0, 600), -600.0f * 6.283184f / 65536.0f * kHammerArm, 1e-3f);
    EXPECT_NEAR(HammerPushSpeed(0x4000, 600), 0.0f, 1e-3f);
    EXPECT_NEAR(HammerPushSpeed(0x8000, 600), -HammerPushSpeed(0, 600), 1e-3f);
}

TEST(DrummetBelts, ATubeRollsAPointRoundItsAxisKeepingItsDistance) {
    const VECTOR at{10.0f, 20.0f, 30.0f};
    for (const ANGLE3& angles : {ANGLE3{0, 0, 0}, ANGLE3{0, 0x4000, 0}, ANGLE3{0x1000, 0x2000, 0x3000}}) {
        const VECTOR p{at.x + 40.0f, at.y - 25.0f, at.z + 12.0f};
        const VECTOR d = SpinTubeDisplacement(at, angles, p, kSpinTubeTurn);
        const VECTOR q{p.x + d.x, p.y + d.y, p.z + d.z};
        const auto dist = [&](const VECTOR& v) {
            return std::sqrt((v.x - at.x) * (v.x - at.x) + (v.y - at.y) * (v.y - at.y) +
                             (v.z - at.z) * (v.z - at.z));
        };
        EXPECT_NEAR(dist(q), dist(p), 1e-3f);
        // Keeping the distance alone would also hold for a displacement of zero.
        EXPECT_GT(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), 0.5f) << "the point moved";
    }
    // With no rotation the tube's axis runs along z, so a point 50 further along z lies on it.
    EXPECT_NEAR(SpinTubeDisplacement(at, {0, 0, 0}, {at.x, at.y, at.z + 50.0f}, kSpinTubeTurn).x, 0.0f, 1e-4f)
        << "a point on the axis stays";
}

TEST(DrummetBelts, TheBeltCarriesItsRiderAndScrollsWithItsSpeed) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kDrummetbeltsWait);
    Task* belt = FindTaskDrummetbelts(ConvBeltExec);
    ASSERT_NE(belt, nullptr);
    TaskWork* w = belt->work;
    // The belt keeps its speed in angle.x and its scale in scale.z; the numbers expected below
    // rest on these two values.
    EXPECT_EQ(w->angle.x, 10);
    EXPECT_FLOAT_EQ(w->scale.z, 1.0f);
    const int32_t scroll = GetBeltScroll(belt);
    stage.StepLogicFrames(1);
    // The scroll falls by the speed each frame and wraps at 8 bits: from 4 it goes to 250.
    EXPECT_EQ(GetBeltScroll(belt), (scroll - 10) & 0xFF);
    SetPlayerPosition(0, w->position.x, w->position.y + 2.0f, w->position.z - 40.0f);
    // The player starts 2 above the belt, so he gets thirty frames to settle before the carry is
    // averaged over the next twenty.
    stage.StepLogicFrames(30);
    const float x0 = PlayerTaskWorks[0]->position.x, z0 = PlayerTaskWorks[0]->position.z;
    stage.StepLogicFrames(20);
    EXPECT_NEAR((PlayerTaskWorks[0]->position.z - z0) / 20.0f, BeltVelocity(10, 1.0f), 0.02f);
    EXPECT_NEAR(PlayerTaskWorks[0]->position.x, x0, 0.05f) << "carried along the belt only";
    // Stopped: neither scroll nor carry.
    w->angle.x = 0;
    const int32_t held = GetBeltScroll(belt);
    stage.StepLogicFrames(5);
    EXPECT_EQ(GetBeltScroll(belt), held);
}

TEST(DrummetBelts, TheRevolvingDoorOpensAQuarterTurnWhileAPlayerStaysNear) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kDrummetbeltsWait);
    Task* door = FindTaskDrummetbelts(RotDoorExec);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(GetRotDoorOpening(door), 0);
    const VECTOR at = door->work->position;
    int frames = 0;
    for (; frames < 300 && GetRotDoorOpening(door) < kRotDoorOpen; ++frames) {
        // Put back every frame, so that nothing that moves him can take him out of the door's
        // reach.
        SetPlayerPosition(0, at.x + 30.0f, at.y + 2.0f, at.z + 20.0f);
        stage.StepLogicFrames(1);
    }
    EXPECT_EQ(GetRotDoorOpening(door), kRotDoorOpen) << frames;
    // user0 holds the closed angle and the opening is added to it; both sides are masked because
    // the sum may pass 0xFFFF.
    EXPECT_EQ(door->work->angle.y & 0xFFFF, (door->work->user0.i + kRotDoorOpen) & 0xFFFF);
    // Away, it swings shut again.
    SetPlayerPosition(0, at.x + 180.0f, at.y + 2.0f, at.z - 150.0f);
    for (int i = 0; i < 300 && GetRotDoorOpening(door) > 0; ++i)
        stage.StepLogicFrames(1);
    EXPECT_EQ(GetRotDoorOpening(door), 0);
}

} // namespace
