// Level 10's discharge lamp: the beam's timers, the beam going off at the hit that breaks the lamp, and
// the shell pieces bouncing on the hall's floor until the lamp is done.
#include "collision/collision.h"
#include "content/drummet.h"
#include "stageharness.h"
#include "stages/drummet.h"
#include "stages/drummetdischarge.h"
#include "task.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// A lamp placed in act 2's hall, 20 above its floor near the car, with the two timers; its set-up frame
// run.
Task* PlaceLamp(Stage& stage, float offTime, float onTime) {
    Task* t = CreateTask(TaskFlagTaskWork, 3, DischargeLampExec);
    EXPECT_NE(t, nullptr);
    t->work->position = {kDrummetLiftAct2.x - 60.0f, kDrummetAct2Floor + 20.0f, kDrummetLiftAct2.z - 60.0f};
    t->work->scale = {offTime, onTime, 0.0f};
    stage.StepLogicFrames(1);
    EXPECT_EQ(t->exec, DischargeLampExec);
    EXPECT_EQ(t->work != nullptr ? t->work->mode : -1, 1);
    return t;
}

// The beam's state over the frames, '1' on and '0' off.
std::string BeamPattern(Stage& stage, Task* lamp, int frames) {
    std::string out;
    for (int i = 0; i < frames; ++i) {
        stage.StepLogicFrames(1);
        out += GetDischargeLampState(lamp, 0).beamOn ? '1' : '0';
    }
    return out;
}

TEST(DrummetDischarge, TheBeamKeepsItsTimersAndAnOffTimeBelowOneKeepsItOn) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(220);
    const struct {
        float off, on;
        const char* pattern;
    } cases[] = {
        {0.0f, 3.0f, "1111111111"},
        {0.5f, 3.0f, "1111111111"},
        {2.0f, 3.0f, "1100111001"}, // on 3 frames (the set-up frame the first), off 2
        {1.0f, 1.0f, "0101010101"},
    };
    for (const auto& c : cases) {
        Task* lamp = PlaceLamp(stage, c.off, c.on);
        ASSERT_EQ(GetDischargeLampState(lamp, 0).state, DischargeAlive);
        EXPECT_TRUE(GetDischargeLampState(lamp, 0).beamOn) << "it starts on";
        EXPECT_EQ(BeamPattern(stage, lamp, 10), c.pattern) << c.off << " " << c.on;
        FreeTask(lamp);
    }
}

TEST(DrummetDischarge, AHitTurnsTheBeamOffAtOnceAndThePiecesBounceUntilTheLampIsDone) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(220);
    Task* lamp = PlaceLamp(stage, 0.0f, 0.0f);
    lamp->work->flags |= CollisionWorkDamaged;
    stage.StepLogicFrames(1);
    EXPECT_EQ(GetDischargeLampState(lamp, 0).state, DischargeBreaking);
    EXPECT_FALSE(GetDischargeLampState(lamp, 0).beamOn);
    int bounces = 0;
    float lastSpeed = 0.0f;
    int frames = 0;
    for (; frames < 400 && GetDischargeLampState(lamp, 0).state != DischargeDone; ++frames) {
        stage.StepLogicFrames(1);
        const DischargeLampState s = GetDischargeLampState(lamp, 0);
        EXPECT_FALSE(s.beamOn);
        if (s.state != DischargeFalling) continue;
        EXPECT_GE(s.pieceY, kDrummetAct2Floor + 1.0f - 1e-3f) << "never through the floor";
        if (lastSpeed < 0.0f && s.pieceSpeedY > 0.0f) {
            ++bounces;
            if (bounces == 1) {
                EXPECT_NEAR(s.pieceSpeedY + 0.027222222f, -kDischargePieceBounce * lastSpeed, 0.03f);
            }
        }
        lastSpeed = s.pieceSpeedY;
    }
    EXPECT_EQ(GetDischargeLampState(lamp, 0).state, DischargeDone);
    EXPECT_GT(bounces, 0);
    EXPECT_NEAR(frames, 20 + 161 + 1, 3) << "20 frames breaking, 161 falling";
}

} // namespace
