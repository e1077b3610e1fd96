// Level 10's discharge lamp: the beam's timers, the beam going off at the hit that breaks the lamp, and
// the shell pieces bouncing on the hall's floor until the lamp is done.
#include "collision/collision.h"
#include "content/drummet.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "render/drawbackend.h"
#include "stageharness.h"
#include "stages/drummet.h"
#include "stages/drummetdischarge.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// A lamp placed in act 2's hall, 20 above its floor near the car, with the two timers; its set-up frame
// run.
Task* PlaceLamp(Stage& stage, float offTime, float onTime) {
    Task* t = CreateTask(kTaskFlagTaskWork, 3, DischargeLampExec);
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
        ASSERT_EQ(GetDischargeLampState(lamp, 0).state, kDischargeAlive);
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
    EXPECT_EQ(GetDischargeLampState(lamp, 0).state, kDischargeBreaking);
    EXPECT_FALSE(GetDischargeLampState(lamp, 0).beamOn);
    int bounces = 0;
    float lastSpeed = 0.0f;
    int frames = 0;
    for (; frames < 400 && GetDischargeLampState(lamp, 0).state != kDischargeDone; ++frames) {
        stage.StepLogicFrames(1);
        const DischargeLampState s = GetDischargeLampState(lamp, 0);
        EXPECT_FALSE(s.beamOn);
        if (s.state != kDischargeFalling) continue;
        EXPECT_GE(s.pieceY, kDrummetAct2Floor + 1.0f - 1e-3f) << "never through the floor";
        if (lastSpeed < 0.0f && s.pieceSpeedY > 0.0f) {
            ++bounces;
            if (bounces == 1) {
                EXPECT_NEAR(s.pieceSpeedY + 0.027222222f, -kDischargePieceBounce * lastSpeed, 0.03f);
            }
        }
        lastSpeed = s.pieceSpeedY;
    }
    EXPECT_EQ(GetDischargeLampState(lamp, 0).state, kDischargeDone);
    EXPECT_GT(bounces, 0);
    EXPECT_NEAR(frames, 20 + 161 + 1, 3) << "20 frames breaking, 161 falling";
}

// Where the lamp's ground shade lands: the spread of its points in y and in x and z under the draw's
// matrix.
class ShadeMeter final : public DrawBackEnd {
  public:
    void Submit(const DrawCall& c) override {
        const MODEL* shade = GetDrummetArt().dischargeShade->model;
        if (c.op != DrawOp::Model || static_cast<const MODEL*>(c.object)->points != shade->points) return;
        ++drawn_;
        float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
        for (uint32_t i = 0; i < shade->pointCount; ++i) {
            VECTOR v;
            hxTransformPoint(&c.world, &shade->points[i], &v);
            const float p[3] = {v.x, v.y, v.z};
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], p[k]);
                hi[k] = std::max(hi[k], p[k]);
            }
        }
        spreadY_ = hi[1] - lo[1];
        spreadXZ_ = std::min(hi[0] - lo[0], hi[2] - lo[2]);
    }
    int32_t drawn_ = 0;
    float spreadY_ = -1.0f, spreadXZ_ = -1.0f;
};

TEST(DrummetDischarge, TheLampsShadeIsLaidFlatOnTheGround) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(220);
    Task* lamp = PlaceLamp(stage, 0.0f, 3.0f);
    lamp->work->angle.y = 0x2000;
    stage.StepLogicFrames(1);
    // Drawn under a plain view 100 in front of the lamp, so that the matrix shows where the shade lies.
    ShadeMeter meter;
    DrawBackEnd* previous = SetDrawBackEnd(&meter);
    hxPushCurrentMatrix();
    hxUnitMatrix(nullptr);
    hxTranslate(nullptr, -lamp->work->position.x, -lamp->work->position.y, -lamp->work->position.z + 100.0f);
    ResetLateDrawState();
    lamp->display(lamp);
    FlushLateDraw();
    hxPopMatrix1();
    SetDrawBackEnd(previous);
    EXPECT_EQ(meter.drawn_, 1);
    EXPECT_NEAR(meter.spreadY_, 0.0f, 1e-3f) << "flat";
    EXPECT_GT(meter.spreadXZ_, 1.0f) << "spread in x and z";
    FreeTask(lamp);
}

} // namespace
