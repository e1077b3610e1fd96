// Level 10's fixtures: the updraft's lift by height, the container's clamped scale, the watching
// fittings' pitch limit and turn rate.
#include "stageharness.h"
#include "stages/drummet.h"
#include "stages/drummetfixtures.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Checks the fixtures' pure functions with plain numbers first, then runs act 1 and looks up the
// live tasks by their exec function. The wait gives the stage time to place its objects before any
// lookup. Later checks compare a task's work before and after a known number of logic frames.
constexpr int kDrummetfixturesWait = 220;

// Gives the first match in level order, or null when no such task is alive. The pointer holds only
// while that task lives.
Task* FindTaskDrummetfixtures(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

TEST(DrummetFixtures, TheUpdraftFadesOverThirtyUnitsAndTheContainerScaleIsClamped) {
    EXPECT_FLOAT_EQ(UpdraftLift(0.0f), 0.6f);
    EXPECT_NEAR(UpdraftLift(15.0f), 0.3f, 1e-6f);
    EXPECT_NEAR(UpdraftLift(30.0f), 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(UpdraftLift(80.0f), 0.0f);
    struct Case {
        float parameter, scale;
    };
    // The scale is a tenth of the parameter, held between 1 and 15: 25 gives 2.5, 5 would give 0.5
    // and is raised to 1, and 200 would give 20 and is cut to 15.
    for (const Case& c : {Case{5.0f, 1.0f}, Case{0.0f, 1.0f}, Case{-30.0f, 1.0f}, Case{25.0f, 2.5f},
                          Case{150.0f, 15.0f}, Case{200.0f, 15.0f}})
        EXPECT_FLOAT_EQ(DrummetContainerScale(c.parameter), c.scale) << c.parameter;
}

TEST(DrummetFixtures, AWatchingFittingNeverPitchesBeyondItsLimit) {
    const VECTOR at{0.0f, 0.0f, 0.0f};
    // The first two targets are almost straight down and up, where the pitch would near a quarter
    // turn. The last is the fitting's own place, where there is no direction at all.
    for (const VECTOR& to : {VECTOR{0.0f, -500.0f, 1.0f}, VECTOR{0.0f, 500.0f, 1.0f},
                             VECTOR{10.0f, -3.0f, 40.0f}, VECTOR{0.0f, 0.0f, 0.0f}}) {
        const ANGLE3 t = WatchTargets(at, to);
        EXPECT_LE(t.x, kWatchPitchLimit);
        EXPECT_GE(t.x, -kWatchPitchLimit);
    }
    EXPECT_EQ(WatchTargets(at, {100.0f, 0.0f, 0.0f}).y, 0x4000) << "yaw toward +x";
    TaskWork w{};
    // From zero, both angles move by one kWatchTurn. user1 holds the pitch and user0 the yaw.
    WatchAim(&w, {kWatchPitchLimit, 0x4000, 0});
    EXPECT_EQ(w.user0.i, kWatchTurn);
    EXPECT_EQ(w.user1.i, kWatchTurn);
    // Only 150 short of the target, a full turn step would overshoot, so the angle must stop on
    // it.
    w.user1.i = kWatchPitchLimit - 150;
    WatchAim(&w, {kWatchPitchLimit, 0x4000, 0});
    EXPECT_EQ(w.user1.i, kWatchPitchLimit) << "within one step it lands on the target";
}

TEST(DrummetFixtures, TheFixturesRunInAct1) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kDrummetfixturesWait);
    for (TaskFunc exec : {UpdraftFanExec, HakidashiExec, BlueLightExec, LightCameraExec, PursuitCameraExec,
                          SetStepExec, DrummetContainerExec, LargeLampExec})
        EXPECT_NE(FindTaskDrummetfixtures(exec), nullptr);
    // The platform: phase speed 256, 20 up and 60 along z, x fixed.
    Task* platform = FindTaskDrummetfixtures(UkishimaExec);
    ASSERT_NE(platform, nullptr);
    ASSERT_NE(FindTaskDrummetfixtures(SuikomiExec), nullptr);
    const VECTOR start = platform->work->position;
    const int32_t phase = platform->work->angle.x;
    stage.StepLogicFrames(16);
    // The mask keeps the difference right when the phase wraps: from 0xF800, 4096 more is 0x0800,
    // and the masked difference is still 0x1000.
    EXPECT_EQ((platform->work->angle.x - phase) & 0xFFFF, 16 * 256);
    EXPECT_FLOAT_EQ(platform->work->position.x, start.x);
    // With swings of 60 and 20 on the same phase, a third of the z movement equals the y movement
    // at any moment.
    EXPECT_NEAR((platform->work->position.z - start.z) / 3.0f, platform->work->position.y - start.y, 1e-3f)
        << "z swings three times as far as y";
    Task* camera = FindTaskDrummetfixtures(PursuitCameraExec);
    ASSERT_NE(camera, nullptr);
    stage.StepLogicFrames(120);
    EXPECT_LE(camera->work->user1.i, kWatchPitchLimit);
    EXPECT_GE(camera->work->user1.i, -kWatchPitchLimit);
}

} // namespace
