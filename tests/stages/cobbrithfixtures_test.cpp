// Level 12's cabin fixtures: placed in every act, the fence blocking, the lamp's frame looping.
#include "stages/cobbrithfixtures.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/cobbrith.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Each test spends these steps before it reads PlayerTaskWorks[0], whose position the fixtures are
// placed around.
constexpr int kCobbrithfixturesWait = 220; // the title card and the fade

TEST(CobbrithFixtures, TheLampFrameRunsPastTheCountOnceThenRestarts) {
    // The step is one frame, and the result falls to 0 only when it exceeds the count. From 29
    // with a count of 30 it gives 30, which is kept; from 30 it gives 31, which restarts.
    // Fractions follow the same rule: 4.5 of 6 gives 5.5, and 5.5 would give 6.5, so 0.
    const struct {
        float frame;
        uint32_t count;
        float next;
    } kCases[] = {{0.0f, 30, 1.0f}, {29.0f, 30, 30.0f}, {30.0f, 30, 0.0f}, {4.5f, 6, 5.5f}, {5.5f, 6, 0.0f}};
    for (const auto& c : kCases)
        EXPECT_FLOAT_EQ(Lamp4Advance(c.frame, c.count), c.next) << c.frame;
}

TEST(CobbrithFixtures, TheFenceBlocksTheSignOnlyDrawsAndTheLampAnimates) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithfixturesWait);
    const TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    // CreateTask does not run the exec, so a position written straight after it is in place when
    // the first step does the set-up.
    Task* fence = CreateTask(kTaskFlagTaskWork, 3, CabinFenceExec);
    fence->work->position = {p->position.x + 60.0f, p->position.y, p->position.z};
    Task* lamp = CreateTask(kTaskFlagTaskWork, 3, Lamp4Exec);
    lamp->work->position = {p->position.x - 60.0f, p->position.y, p->position.z};
    Task* sign = CreateTask(kTaskFlagTaskWork, 3, WcSign1Exec);
    sign->work->position = {p->position.x, p->position.y, p->position.z + 60.0f};
    stage.StepLogicFrames(1);
    EXPECT_EQ(lamp->work->user1.f, 0.0f) << "no step on the set-up frame";
    ASSERT_NE(fence->work->collision, nullptr);
    EXPECT_EQ(fence->work->collision->kind, 4);
    EXPECT_FLOAT_EQ(fence->work->collision->shapes[0].b, 20.5f);
    EXPECT_EQ(sign->work->collision, nullptr);
    // The set-up frame left the counter at 0, so 30 of these steps bring it to 30 and the 31st
    // wraps it to 0. One step fewer would read 30.
    stage.StepLogicFrames(31);
    EXPECT_FLOAT_EQ(lamp->work->user1.f, 0.0f) << "30 frames shown, then back to 0";
    stage.StepLogicFrames(1);
    EXPECT_FLOAT_EQ(lamp->work->user1.f, 1.0f);
    for (Task* t : {fence, lamp, sign})
        FreeTask(t);
}

TEST(CobbrithFixtures, TheBlueLampFacesTheCameraAndTheGatePostsStayAndBlock) {
    // A full turn is 65536, counted from +z towards +x, so (1, 0) is a quarter turn, 16384. The
    // result is signed: -x gives -16384, which this integer compare tells apart from 49152.
    const struct {
        float dx, dz;
        int32_t angle;
    } kCases[] = {{0.0f, 1.0f, 0}, {1.0f, 0.0f, 16384}, {0.0f, -1.0f, 32768}, {-1.0f, 0.0f, -16384}};
    for (const auto& c : kCases)
        EXPECT_EQ(BlueLampFacing(c.dx, c.dz), c.angle) << c.dx << " " << c.dz;

    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithfixturesWait);
    const TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    ASSERT_NE(CameraTaskWork, nullptr);
    Task* lamp = CreateTask(kTaskFlagTaskWork, 3, BlueLampInit);
    lamp->work->position = {p->position.x + 70.0f, p->position.y + 30.0f, p->position.z - 40.0f};
    Task* posts = CreateTask(kTaskFlagTaskWork, 3, GatePostInit);
    posts->work->position = {p->position.x + 2000.0f, p->position.y, p->position.z}; // far beyond range-out
    stage.StepLogicFrames(3);
    // The camera is read after the steps, so the check relies on it standing where the lamp last
    // saw it.
    const VECTOR cam = CameraTaskWork->position;
    EXPECT_EQ(lamp->work->angle.y,
              BlueLampFacing(cam.x - lamp->work->position.x, cam.z - lamp->work->position.z));
    // Three steps make one set-up frame and two advances.
    EXPECT_FLOAT_EQ(lamp->work->user1.f, 2.0f);
    // Liveness is asserted before posts->work is read, since a task that had deleted itself must
    // not be followed.
    ASSERT_EQ(IsTaskLive(posts), 1) << "the posts stay while the stage runs";
    ASSERT_NE(posts->work->collision, nullptr);
    EXPECT_EQ(posts->work->collision->shapeCount, 2);
    EXPECT_FLOAT_EQ(posts->work->collision->radius, 70.0f);
    FreeTask(lamp);
    FreeTask(posts);
}

} // namespace
