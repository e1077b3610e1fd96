// Level 9 through the stage harness: the acts the tables lead to by the ring count, the hall's entry
// points, the second table's gravity flip, the teleporter's warp frame and its ramp, and the lower area's
// ladder top.
#include "Advertise/gamestatus.h"
#include "collision/collision.h"
#include "collision/gravity.h"
#include "content/lumbrio.h"
#include "gamestate.h"
#include "objects/railcamera.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/colorramp.h"
#include "stageharness.h"
#include "stages/lumbrio.h"
#include "stages/lumbriohall.h"
#include "stages/lumbriopath.h"
#include "stages/lumbrioteleport.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kLumbrioPlayWait = 220; // the title card and the fade

Task* FindTaskLumbrioPlay(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

uint8_t MasterMode() {
    const Task* master = GetGameState().levelTask;
    return master != nullptr ? master->work->mode : 0xFF;
}

// Steps until the master has set up an act (mode above 1) again after an act change.
void StepUntilSetUp(Stage& stage, int frames) {
    for (int i = 0; i < frames && MasterMode() <= kLumbrioSetup; ++i)
        stage.StepLogicFrames(1);
}

bool At(const VECTOR& v, float x, float y, float z) {
    return std::fabs(v.x - x) < 0.5f && std::fabs(v.y - y) < 1.0f && std::fabs(v.z - z) < 0.5f;
}

TEST(LumbrioPlay, TheFirstTablesLastBallLeadsByTheRingCount) {
    struct Case {
        int32_t rings;
        int16_t act;
        VECTOR at;
    };
    const Case kCases[] = {{99, 1, {19.0f, -1694.87f, 2849.74f}}, {100, 0, {238.0f, -70.0f, -101.0f}}};
    for (const Case& c : kCases) {
        Stage stage(StageSetup{.level = kLumbrioLevel, .act = 2, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kLumbrioPlayWait);
        ASSERT_EQ(MasterMode(), kLumbrioTable1);
        ResetRings();
        AddRings(c.rings);
        PinballState.ballsLeft = 1;
        SetPlayerPosition(0, 137.0f, -20.0f, 64.0f);
        stage.StepLogicFrames(2);
        StepUntilSetUp(stage, 60);
        EXPECT_EQ(GetGameState().act, c.act) << c.rings;
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
        EXPECT_TRUE(At(PlayerTaskWorks[0]->position, c.at.x, c.at.y, c.at.z)) << stage.Last().text;
    }
}

TEST(LumbrioPlay, TheHallStartsAtTheLevelStartAndAtTheLowerAreasReturn) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioPlayWait);
    ASSERT_EQ(MasterMode(), kLumbrioHall);
    EXPECT_TRUE(At(PlayerTaskWorks[0]->position, 75.0f, -201.0f, 270.0f)) << stage.Last().text;
    Stage lower(StageSetup{.level = kLumbrioLevel, .act = 1, .character = 0});
    ASSERT_TRUE(lower.Ready());
    lower.Step(kLumbrioPlayWait);
    ASSERT_EQ(MasterMode(), kLumbrioLower);
    LumbrioWarpRequest = LumbrioWarpToHall;
    lower.StepLogicFrames(1);
    StepUntilSetUp(lower, 60);
    EXPECT_EQ(GetGameState().act, 0);
    EXPECT_EQ(LumbrioEntryPoint, kLumbrioEntryFromLower);
    EXPECT_TRUE(At(PlayerTaskWorks[0]->position, -236.0f, -201.0f, -555.0f)) << lower.Last().text;
}

TEST(LumbrioPlay, TheSecondTablesGravityTiltsByTheBallsHeight) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioPlayWait);
    ASSERT_EQ(MasterMode(), kLumbrioTable2);
    struct Case {
        float y;
        float sign; // of gravity's z
    };
    for (const Case& c : {Case{5.0f, -1.0f}, Case{0.0f, 1.0f}, Case{-100.0f, 1.0f}}) {
        PlayerTaskWorks[0]->position.y = c.y;
        GetGameState().levelTask->exec(GetGameState().levelTask);
        EXPECT_GT(GravityVector.z * c.sign, 0.0f) << c.y;
    }
}

TEST(LumbrioPlay, TheTeleporterWritesItsWarpOnceAtFrame100AndResetsTheRampWhenLeft) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioPlayWait);
    // A pad under player 0 in the lower area, whose control takes no table warp.
    Task* pad = CreateTask(kTaskFlagTaskWork, 3, LoadLumbrioTeleporter);
    ASSERT_NE(pad, nullptr);
    pad->work->position = PlayerTaskWorks[0]->position;
    pad->work->scale = {float(LumbrioWarpToTable1), 0.0f, 0.0f};
    int writes = 0, teleportFrames = 0;
    for (int i = 0; i < 300 && writes < 2; ++i) {
        stage.StepLogicFrames(1);
        if (pad->work->mode == kTeleporterActive) ++teleportFrames;
        if (LumbrioWarpRequest != LumbrioWarpNone) {
            ++writes;
            EXPECT_EQ(pad->work->userWord, kTeleporterWarpFrame + 1) << "written on the teleport's frame 100";
            EXPECT_EQ(LumbrioWarpRequest, LumbrioWarpToTable1);
            LumbrioWarpRequest = LumbrioWarpNone;
        }
    }
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(IsTeleportActive());
    EXPECT_GT(teleportFrames, kTeleporterWarpFrame);
    // The grey is held at white once 2 x frame passes 255.
    EXPECT_EQ(ColorRampEntry(kTeleporterRamp, 0, false), 0xFFFFFFFFu);
    // Off the pad mid-teleport: the ramp goes back to opaque black and the pad is idle.
    for (int32_t n = 0; n < 2; ++n)
        SetPlayerPosition(n, pad->work->position.x + 80.0f, pad->work->position.y, pad->work->position.z);
    stage.StepLogicFrames(3);
    EXPECT_EQ(pad->work->mode, kTeleporterIdle);
    EXPECT_FALSE(IsTeleportActive());
    EXPECT_EQ(ColorRampEntry(kTeleporterRamp, 0, false), 0xFF000000u);
}

TEST(LumbrioPlay, APadOfSizeMinus10HasNoReach) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioPlayWait);
    Task* pad = CreateTask(kTaskFlagTaskWork, 3, LoadLumbrioTeleporter);
    ASSERT_NE(pad, nullptr);
    pad->work->position = PlayerTaskWorks[0]->position;
    pad->work->scale = {float(LumbrioWarpToTable1), -10.0f, 0.0f};
    stage.StepLogicFrames(30);
    ASSERT_NE(pad->work->collision, nullptr);
    EXPECT_EQ(pad->work->collision->shapes[0].a, 0.0f);
}

TEST(LumbrioPlay, TheLaddersTopAsksForTheHallOnce) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioPlayWait);
    Task* ladder = FindTaskLumbrioPlay(LadderExec);
    ASSERT_NE(ladder, nullptr);
    EXPECT_EQ(GetGameState().act, 1) << "nothing asks for the hall from the start";
    EXPECT_EQ(ladder->work->mode, LadderReady);
    ASSERT_NE(ladder->child, nullptr);
    // Climbed to the top: on the ladder's path, within reach of the point 120 above its base.
    const VECTOR& base = ladder->work->position;
    ladder->child->work->userByte |= 1;
    SetPlayerPosition(0, base.x, base.y + 120.0f, base.z);
    PlayerTaskWorks[0]->flags |= kTaskWorkAttached;
    int requests = 0;
    for (int i = 0; i < 5 && GetGameState().act == 1; ++i) {
        GetGameState().levelTask->work->mode = kLumbrioLower;
        ladder->exec(ladder);
        requests += LumbrioWarpRequest == LumbrioWarpToHall ? 1 : 0;
        LumbrioWarpRequest = LumbrioWarpNone;
    }
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(ladder->work->mode, LadderDone);
}

} // namespace

namespace {

// The hall's run: a player set down at its first point on the landing is carried down it (-z), and the rail
// camera builds its table for the stretch laid over it.
TEST(LumbrioPlay, TheHallsRunCarriesAPlayerFromItsFirstPointWithItsRailCamera) {
    // The stick is held forward once the stage is up, so that the run keeps its pace to the end.
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = 0, .pads = "220 0\n90 0 0 -128\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioPlayWait);
    ASSERT_NE(FindTaskLumbrioPlay(PathActionExec), nullptr) << "the act's path list starts the run";
    SetPlayerPosition(0, kLumbrioRunStart.x, kLumbrioRunStart.y, kLumbrioRunStart.z);
    bool carried = false, camera = false;
    float farthest = kLumbrioRunStart.z;
    for (int i = 0; i < 240; ++i) {
        stage.StepLogicFrames(1);
        const TaskWork* p = PlayerTaskWorks[0];
        ASSERT_NE(p, nullptr);
        if ((p->flags & kTaskWorkAttached) != 0) {
            carried = true;
            EXPECT_NEAR(p->position.x, kLumbrioRunStart.x, 1.0f) << i;
        }
        farthest = std::fmin(farthest, p->position.z);
        camera = camera || GetRailCameraLiveTables(kLumbrioLevel) > 0;
    }
    EXPECT_TRUE(carried);
    EXPECT_LT(farthest, kLumbrioRunStart.z - kLumbrioRunStep * float(kLumbrioRunPoints - 2)) << "to its end";
    EXPECT_TRUE(camera);
}

} // namespace
