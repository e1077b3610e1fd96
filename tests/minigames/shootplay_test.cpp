// The shooting game played headless through the stage harness: levels 36 and 37 entered as the menus
// enter them, flown with pad scripts, read back through the trace's shoot field and the game's record.
#include "stageharness.h"

#include "Advertise/gamestatus.h"
#include "Advertise/results.h"
#include "Advertise/savedata.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "content/shootart.h"
#include "minigames/shootaim.h"
#include "minigames/shootfortress.h"
#include "minigames/shooting.h"
#include "minigames/shootstate.h"
#include "player/playertables.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

namespace {

struct ShootFields {
    int32_t mode = -1, pathFrame = -1, score = -1, chain = 0;
    float hitPoints = 0.0f, destroyed = 0.0f;
};

bool ReadShoot(const std::string& line, ShootFields* out) {
    const size_t at = line.find(" shoot=");
    if (at == std::string::npos) return false;
    return std::sscanf(line.c_str() + at, " shoot=%d,%d,%d,%f,%f,%d", &out->mode, &out->pathFrame,
                       &out->score, &out->hitPoints, &out->destroyed, &out->chain) == 6;
}

ShootFields Last(const stageharness::Stage& stage) {
    ShootFields f;
    EXPECT_TRUE(ReadShoot(stage.Last().text, &f)) << stage.Last().text;
    return f;
}

int32_t Locks() {
    int32_t n = 0;
    for (const Task* t : ShootState.lockTargets)
        n += t != nullptr ? 1 : 0;
    return n;
}

TEST(ShootPlay, Act1FliesThePathWithoutStickAndBurstsScore) {
    std::string pads = "300 0\n";
    for (int i = 0; i < 200; ++i)
        pads += "1 2\n5 0\n";
    stageharness::Stage stage({.level = 36, .character = 0, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    stage.Step(250);
    // No stick: the plane sits on the path point, the camera looks 10 points ahead from 10 behind.
    const ShootFields early = Last(stage);
    EXPECT_EQ(early.mode, kShootMasterFlight);
    ASSERT_GT(early.pathFrame, 20);
    const VECTOR* path = GetShootActPath(0);
    const TaskWork* plane = PlayerTaskWorks[0];
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->position.x, path[early.pathFrame].x);
    EXPECT_EQ(plane->position.y, path[early.pathFrame].y);
    EXPECT_EQ(plane->position.z, path[early.pathFrame].z);
    EXPECT_EQ(CamWork.position.x, path[early.pathFrame - 10].x);
    EXPECT_EQ(CamWork.target.z, path[early.pathFrame + 10].z);
    // Bursts at the waves score.
    stage.Step(1100);
    const ShootFields last = Last(stage);
    EXPECT_EQ(last.mode, kShootMasterFlight);
    EXPECT_GT(last.score, 0) << stage.Last().text;
    EXPECT_GT(last.destroyed, 0.0f);
    EXPECT_EQ(last.hitPoints, kShootFullHitPoints);
}

TEST(ShootPlay, AFullStickSettlesTheRollAtItsLimitAndTheCameraRollAtHalfOfIt) {
    stageharness::Stage stage({.level = 36, .character = 0, .pads = "300 0 127 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(290);
    EXPECT_EQ(ShootState.bank.z, 6144);
    EXPECT_EQ(ShootState.planeOffset.x, -ShootState.limitX);
    EXPECT_EQ(ShootState.cameraRoll, 3072); // at the window's edge
}

TEST(ShootPlay, ALongHoldLocksOnAndTheReleaseFiresHomingShotsThatScore) {
    stageharness::Stage stage({.level = 36, .character = 0, .pads = "500 0\n200 2\n1 0\n150 0\n"});
    ASSERT_TRUE(stage.Ready());
    int32_t mostLocks = 0;
    while (stage.Last().frame < 700) {
        stage.Step(10);
        mostLocks = std::max(mostLocks, Locks());
    }
    EXPECT_GT(mostLocks, 0);
    const int32_t before = Last(stage).score;
    while (stage.Last().frame < 1000) {
        stage.Step(5);
        for (const Task* t : ShootState.lockTargets)
            if (t != nullptr) {
                EXPECT_TRUE(IsTaskLive(t)) << stage.Last().frame;
            }
    }
    EXPECT_GT(Last(stage).score, before) << stage.Last().text;
    // Nothing held since: the locks of the targets shot down and of the ones lost have all been given up.
    EXPECT_EQ(Locks(), 0);
}

TEST(ShootPlay, ALockedTargetFreedByAnotherHandGivesItsSlotBackAndItsMarkerGoes) {
    stageharness::Stage stage({.level = 36, .character = 0, .pads = "500 0\n400 2\n"});
    ASSERT_TRUE(stage.Ready());
    Task* target = nullptr;
    while (target == nullptr && stage.Last().frame < 880) {
        stage.Step(2);
        // A target of its own (one with parts would take them along when freed).
        for (Task* t : ShootState.lockTargets)
            if (t != nullptr && t->child == nullptr && target == nullptr) target = t;
    }
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(ShootHasLockMarker(target), 1);
    const int32_t locks = Locks();
    const int32_t live = CountLiveTasks();
    FreeTask(target); // as a parent freeing its children does, outside the target's own exec
    EXPECT_EQ(Locks(), locks - 1);
    EXPECT_EQ(ShootHasLockMarker(target), 0);
    EXPECT_EQ(CountLiveTasks(), live - 1); // the marker is only marked to go on its turn
    stage.Step(1);
    for (const Task* t : ShootState.lockTargets)
        if (t != nullptr) {
            EXPECT_TRUE(IsTaskLive(t));
        }
}

TEST(ShootPlay, TheLastHitPointStartsTheFallAndTheCrashEndsTheStage) {
    stageharness::Stage stage({.level = 36, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(250);
    TaskWork* plane = PlayerTaskWorks[0];
    ASSERT_NE(plane, nullptr);
    ShootState.hitPoints = 0.5f;
    plane->flags |= CollisionWorkDamaged;
    stage.StepLogicFrames(1);
    EXPECT_EQ(plane->mode, kShootPlaneFalling); // no blink
    stage.StepLogicFrames(1);
    EXPECT_EQ(Last(stage).mode, kShootMasterPlaneLost);
    stage.StepLogicFrames(95);
    EXPECT_EQ(plane->mode, kShootPlaneCrashed);
    const int32_t lives = stage.Last().lives;
    stage.Step(400);
    EXPECT_LT(stage.Last().lives, lives) << stage.Last().text;
}

TEST(ShootPlay, Act2HoldsTheClockThroughTheTransferAndEndsWithTheFortressBattle) {
    stageharness::Stage stage({.level = 37, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    ASSERT_EQ(Last(stage).mode, kShootMasterFlight);
    ShootState.pathFrame = 5490;
    stage.StepLogicFrames(20);
    EXPECT_EQ(Last(stage).mode, kShootMasterTransferScene);
    EXPECT_EQ(Last(stage).pathFrame, 5500);
    EXPECT_EQ(PlayerTaskWorks[0]->mode, kShootPlaneParked);
    stage.StepLogicFrames(700);
    const ShootFields resumed = Last(stage);
    EXPECT_EQ(resumed.mode, kShootMasterSecondFlight);
    EXPECT_GT(resumed.pathFrame, 5500);
    EXPECT_LT(resumed.pathFrame, 5530);
    EXPECT_EQ(ShootState.modelSet, 2);
    ShootState.pathFrame = kShootAct2PathLength - 10;
    stage.StepLogicFrames(10);
    EXPECT_EQ(Last(stage).mode, kShootMasterFortress);
    EXPECT_EQ(ShootState.pathLength, kShootHoverPathLength);
    EXPECT_EQ(ShootState.pathFrame, 15);
    stage.StepLogicFrames(10);
    EXPECT_EQ(ShootState.weakPointHits, kShootWeakPointHits);
    // Run the battle out: the clock's end destroys the fortress without a bonus and the results follow.
    ShootState.bossTime = kShootBattleFrames - 1;
    const int32_t score = ShootState.score;
    for (int32_t i = 0; i < 1200 && Last(stage).mode != kShootMasterResults; i += 20)
        stage.Step(20);
    EXPECT_EQ(Last(stage).mode, kShootMasterResults);
    EXPECT_EQ(ShootState.fortressPhase, -1);
    EXPECT_EQ(ShootState.score, score);
    EXPECT_GE(GetResultScreenState(), 0);
}

TEST(ShootPlay, TheSamePadsFlyTheSameStageFrameForFrame) {
    const std::string pads = "300 0\n40 0 90 -40\n60 2\n1 0\n30 0 -100 60\n";
    std::string bursts;
    for (int i = 0; i < 60; ++i)
        bursts += "1 2\n5 0 40 20\n";
    std::string traces[2];
    for (std::string& text : traces) {
        stageharness::Stage stage({.level = 36, .character = 0, .pads = pads + bursts});
        ASSERT_TRUE(stage.Ready());
        stage.Step(900);
        text = stage.TraceText();
    }
    ASSERT_FALSE(traces[0].empty());
    // Report the first line that differs rather than both whole runs.
    size_t at = 0;
    while (at < traces[0].size() && at < traces[1].size() && traces[0][at] == traces[1][at])
        ++at;
    const size_t start = traces[0].rfind('\n', at == 0 ? 0 : at - 1);
    const size_t from = start == std::string::npos ? 0 : start + 1;
    EXPECT_EQ(traces[0].substr(from, traces[0].find('\n', from) - from),
              traces[1].substr(from, traces[1].find('\n', from) - from));
    EXPECT_EQ(traces[0].size(), traces[1].size());
}

} // namespace

namespace {

// Level 36 flown to its end with the fire button tapped all the way: the result screen enters the run's
// score in Torvo's best three below the two it does not beat, and Kipo's table is left alone.
TEST(ShootPlay, TheResultScreenEntersTheFlightsScoreInTheBestThree) {
    std::string pads = "300 0\n";
    for (int i = 0; i < 2000; ++i)
        pads += "1 2\n5 0\n";
    stageharness::Stage stage({.level = 36, .character = 0, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    stage.Step(250);
    int32_t(&torvo)[3] = GetSaveData().shootingLevel36[0];
    torvo[0] = 9000000, torvo[1] = 8000000, torvo[2] = 1;
    int32_t kipo[3];
    std::copy(std::begin(GetSaveData().shootingLevel36[1]), std::end(GetSaveData().shootingLevel36[1]), kipo);
    for (int32_t i = 0; i < 12000 && Last(stage).mode != kShootMasterResults; i += 20)
        stage.Step(20);
    ASSERT_EQ(Last(stage).mode, kShootMasterResults) << stage.Last().text;
    const int32_t score = GetGameStatus().score;
    EXPECT_GT(score, 1);
    stage.Step(120);
    EXPECT_EQ(torvo[0], 9000000);
    EXPECT_EQ(torvo[1], 8000000);
    EXPECT_EQ(torvo[2], score);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(GetSaveData().shootingLevel36[1][i], kipo[i]);
}

} // namespace
