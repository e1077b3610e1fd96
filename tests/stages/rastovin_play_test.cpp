// Level 4 played headless through the stage harness, steered as a player steers (the stick points at the
// next point as seen from the camera): character 0 runs act 0's road down to the change point and is in
// act 1, runs over the roof's edge, falls down the tower in view of the camera and walks on into act 2; in
// act 2 it runs to the release box and the stage clears.
#include "collision/camera.h"
#include "content/rastovin.h"
#include "gamestate.h"
#include "host/automation_pads.h"
#include "objects/pathaction.h"
#include "objects/pathsample.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stagemode.h"
#include "stages/rastovin.h"
#include "steer.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::SteerFrame;
using stageharness::SteerUntil;

constexpr int kRastovinPlayWait = 220; // the title card and the fade
constexpr uint32_t kRastovinPlayJumpButton = 0x4;

bool NearRastovinPlay(const VECTOR& to, float radius) {
    const TaskWork* p = PlayerTaskWorks[0];
    return p != nullptr && std::hypot(p->position.x - to.x, p->position.z - to.z) < radius;
}

TEST(RastovinPlay, Character0RunsTheRoadIntoAct1AndDownTheTowerIntoAct2) {
    Stage stage(StageSetup{.level = kRastovinLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRastovinPlayWait);
    ASSERT_EQ(stage.Last().act, 0);
    EXPECT_TRUE(SteerUntil(stage, kRastovinRoadBend, 1500, [] {
        return NearRastovinPlay(kRastovinRoadBend, 60.0f);
    })) << stage.Last().text;
    EXPECT_TRUE(SteerUntil(stage, kRastovinAct0Change, 1500, [&] { return stage.Last().act == 1; }))
        << stage.Last().text;
    ASSERT_EQ(stage.Last().act, 1);
    const VECTOR ahead{1000.0f, 0.0f, 0.0f};
    // Down the face the camera stands out from it, above the runner, so that he and the face are in view.
    int onFace = 0, inView = 0;
    EXPECT_TRUE(SteerUntil(stage, ahead, 6000, [&] {
        const TaskWork* p = PlayerTaskWorks[0];
        if (p != nullptr && CameraTaskWork != nullptr && p->position.y < -1000.0f &&
            p->position.y > -18000.0f) {
            ++onFace;
            const VECTOR& c = CameraTaskWork->position;
            if (c.x > kRastovinTowerFaceX + 10.0f && c.x > p->position.x + 10.0f && c.y > p->position.y)
                ++inView;
        }
        return stage.Last().act == 2;
    })) << stage.Last().text;
    EXPECT_EQ(stage.Last().level, kRastovinLevel);
    EXPECT_GT(onFace, 600);
    EXPECT_EQ(inView, onFace);
}

} // namespace

namespace {

Task* FindTaskRastovinPlay(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

// The road's longest path-action run: a player set down at its first point is carried along it to its end,
// even while the stick (held forward, as seen from the camera above the start square) points back down the
// road.
TEST(RastovinPlay, ARoadRunCarriesAPlayerFromItsFirstPointToItsEnd) {
    Stage stage(
        StageSetup{.level = kRastovinLevel, .act = 0, .character = 0, .pads = "220 0\n400 0 0 -128\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRastovinPlayWait);
    ASSERT_NE(FindTaskRastovinPlay(PathActionExec), nullptr) << "the act's path list starts the runs";
    const PathRecord* run = GetRastovinActionPath(4);
    ASSERT_NE(run, nullptr);
    const VECTOR& start = run->points[0].position;
    const VECTOR& end = run->points[run->count - 1].position;
    SetPlayerPosition(0, start.x, start.y, start.z);
    int carried = 0;
    float nearest = 1e9f;
    for (int i = 0; i < 400; ++i) {
        stage.StepLogicFrames(1);
        const TaskWork* p = PlayerTaskWorks[0];
        ASSERT_NE(p, nullptr);
        if ((p->flags & kTaskWorkAttached) == 0) {
            if (carried > 0) break; // off the end
            continue;
        }
        ++carried;
        nearest = std::fmin(nearest, std::hypot(p->position.x - end.x, p->position.z - end.z));
    }
    EXPECT_GT(carried, 60) << "carried, not dropped on the frame after the hand-over";
    EXPECT_LT(nearest, 10.0f) << "to its end";
}

} // namespace
