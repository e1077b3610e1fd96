// Level 8 played headless through the stage harness from the debug stage select's entry 23 (level 8 act
// 1) as character 0, steered as a player steers: from the landing up the ramp and along the cave to its
// exit into act 2, into the board stand, through the scripted start of the board run with the control cut,
// and down the slope.
#include "Advertise/debugselect.h"
#include "Advertise/frontend.h"
#include "Advertise/gamestatus.h"
#include "Advertise/savedata.h"
#include "content/yorrel.h"
#include "enemies/serpent.h"
#include "enemies/snowman.h"
#include "enemies/tank.h"
#include "gamestate.h"
#include "modedispatch.h"
#include "pad.h"
#include "player/playertables.h"
#include "player/supporttasks.h"
#include "stageharness.h"
#include "stagemode.h"
#include "stages/yorrel.h"
#include "steer.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::SteerFrame;

constexpr int kYorrelPlayWait = 220; // the title card and the fade

float HorizontalTo(const VECTOR& to) {
    const TaskWork* p = PlayerTaskWorks[0];
    return p == nullptr ? 1e9f : std::hypot(p->position.x - to.x, p->position.z - to.z);
}

bool SteerTo(Stage& stage, const VECTOR& to, float within, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (HorizontalTo(to) < within) return true;
        SteerFrame(stage, to);
    }
    return HorizontalTo(to) < within;
}

// The first task of the object pass level whose exec is the routine, or null.
Task* FindObject(TaskFunc exec) {
    constexpr int kObjectLevel = 3;
    for (Task* t = FirstTaskOfLevel(kObjectLevel); t != nullptr; t = t->next)
        if (t->exec == exec) return t;
    return nullptr;
}

uint8_t MasterModeYorrelPlay() {
    const Task* master = GetGameState().levelTask;
    return master != nullptr ? master->work->mode : 0xFF;
}

TEST(YorrelPlay, Entry23AsTorvoWalksIntoTheBoardStandAndRidesDownTheSlope) {
    const DebugStageEntry& entry = GetDebugStageEntry(23);
    ASSERT_EQ(entry.level, kYorrelLevel);
    ASSERT_EQ(entry.act, 1);
    Stage stage(StageSetup{.level = entry.level, .act = entry.act, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorrelPlayWait);
    ASSERT_EQ(MasterModeYorrelPlay(), kYorrelCave);
    ASSERT_TRUE(SteerTo(stage, {kYorrelDirectEntry.x + 120.0f, 0.0f, kYorrelDirectEntry.z}, 20.0f, 600))
        << stage.Last().text;
    ASSERT_TRUE(SteerTo(stage, kYorrelCaveJoin, 8.0f, 1500)) << stage.Last().text;
    bool act2 = false;
    for (int i = 0; i < 1500 && !act2; ++i) {
        SteerFrame(stage, kYorrelExitAct1);
        act2 = stage.Last().act == 2;
    }
    ASSERT_TRUE(act2) << stage.Last().text;
    EXPECT_EQ(MasterModeYorrelPlay(), kYorrelBoardWait);
    // Into the stand: the board is taken and the control cut.
    bool taken = false;
    for (int i = 0; i < 900 && !taken; ++i) {
        SteerFrame(stage, kYorrelBoardStand);
        taken = MasterModeYorrelPlay() >= kYorrelBoardTaken;
    }
    ASSERT_TRUE(taken) << stage.Last().text;
    EXPECT_EQ(IsPlayerControlEnabled(0), 0);
    const VECTOR before = PlayerTaskWorks[0]->position;
    stage.Step(60);
    EXPECT_EQ(IsPlayerControlEnabled(0), 0);
    EXPECT_GT(HorizontalTo(before), 10.0f) << "moved by the script: " << stage.Last().text;
    // Through the cut-in to the descent, then down the slope.
    bool descent = false;
    for (int i = 0; i < 600 && !descent; ++i) {
        stage.Step(1);
        descent = MasterModeYorrelPlay() == kYorrelDescent;
    }
    ASSERT_TRUE(descent) << stage.Last().text;
    EXPECT_NE(IsPlayerControlEnabled(0), 0);
    float lowest = stage.Last().pos[1];
    for (int i = 0; i < 400; ++i) {
        SteerFrame(stage, kYorrelChuteFoot);
        lowest = std::fmin(lowest, stage.Last().pos[1]);
    }
    EXPECT_LT(lowest, kYorrelExitAct1.y - 200.0f) << stage.Last().text;
}

// The sub-game trial's descent: entered as the sub-game trial list enters it, Torvo starts on the platform,
// takes the board and rides; put on the end pad beside its funnel he is stopped by the descent's end and
// is in the goal gem's reach there, and the board result screen enters his run in the descent's best
// three and leads back to the menus.
TEST(YorrelPlay, TheSubGameTrialsDescentEndsAtTheGemAndItsResultEntersTheBestThree) {
    SubGameTrialFlag = 1;
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorrelPlayWait);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    // His start row: act 1's exit, facing the stand; the start's first steps keep him on the platform.
    EXPECT_LT(HorizontalTo(kYorrelStartAct2), 150.0f) << stage.Last().text;
    EXPECT_NEAR(stage.Last().pos[1], kYorrelStartAct2.y, 1.0f) << stage.Last().text;
    int32_t(&table)[2][3] = GetSaveData().boardDescent;
    const int32_t kipo[3] = {table[1][0], table[1][1], table[1][2]};
    table[0][0] = 90000;
    table[0][1] = 60000;
    table[0][2] = 1;
    bool descent = false;
    for (int i = 0; i < 1500 && !descent; ++i) {
        SteerFrame(stage, kYorrelBoardStand);
        descent = MasterModeYorrelPlay() == kYorrelDescent;
    }
    ASSERT_TRUE(descent) << stage.Last().text;
    stage.Step(60);
    PlayerTaskWorks[0]->position = {kYorrelEndPad.x, kYorrelEndPad.y + 20.0f, kYorrelEndPad.z + 150.0f};
    bool done = false;
    for (int i = 0; i < 300 && !done; ++i) {
        stage.Step(1);
        done = MasterModeYorrelPlay() == kYorrelDescentDone;
    }
    ASSERT_TRUE(done) << stage.Last().text;
    // Stopped there, beside the funnel and far from its neck, he is already in the gem's reach: the stage
    // clear takes the control within a few frames, with no steering.
    for (int i = 0; i < 10 && IsPlayerControlEnabled(0) != 0; ++i)
        stage.Step(1);
    EXPECT_EQ(IsPlayerControlEnabled(0), 0) << "the goal gem was not touched: " << stage.Last().text;
    bool menus = false;
    for (int i = 0; i < 3000 && !menus; ++i) {
        if (PlayerTaskWorks[0] != nullptr && stage.Last().state == 15)
            SteerFrame(stage, kYorrelEndPad);
        else
            stage.Step(1);
        menus = stage.Last().mode == kTopModeMenus;
    }
    ASSERT_TRUE(menus) << stage.Last().text;
    const int32_t total = GetGameStatus().score;
    EXPECT_GT(total, 1);
    EXPECT_LT(total, 60000);
    EXPECT_EQ(table[0][0], 90000);
    EXPECT_EQ(table[0][1], 60000);
    EXPECT_EQ(table[0][2], total) << "the run takes third place";
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(table[1][k], kipo[k]) << "Kipo's table";
    SubGameTrialFlag = 0;
}

// The field's enemies stand by the way from act 0's start to its exit: held forward, Torvo passes the
// snowman near enough to wake it and comes into the tank's sight, the serpent circles over him, and he
// still reaches the exit into act 1.
TEST(YorrelPlay, TheFieldsEnemiesMeetARunnerOnTheWayToTheExit) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 0, .character = 0, .pads = "3000 0 0 -128\n"});
    ASSERT_TRUE(stage.Ready());
    struct Met {
        TaskFunc exec;
        float nearest = 1e9f;
        int mode = 0;
    } met[] = {{SnowmanExec}, {ChargingTankExec}, {FlyingSerpentExec}};
    bool act1 = false;
    for (int i = 0; i < 900 && !act1; ++i) {
        stage.Step(1);
        act1 = stage.Last().act == 1;
        for (Met& m : met)
            if (const Task* t = FindObject(m.exec); t != nullptr && !act1) {
                m.nearest = std::fmin(m.nearest, HorizontalTo(t->work->position));
                m.mode = std::max(m.mode, int(t->work->mode));
            }
    }
    ASSERT_TRUE(act1) << stage.Last().text;
    EXPECT_LT(met[0].nearest, 50.0f);
    EXPECT_GE(met[0].mode, kSnowmanHopMode) << "the snowman woke";
    EXPECT_LT(met[1].nearest, 100.0f);
    EXPECT_GE(met[1].mode, kTankRev) << "the tank saw him";
    EXPECT_LT(met[2].nearest, 150.0f);
    EXPECT_EQ(met[2].mode, SerpentFlying);
}

// The height of the landing's chute in act 2 at x (it runs straight along +x to its end pad).
float ChuteHeight(float x) {
    const VECTOR& e = kYorrelDirectEntry;
    const VECTOR& end = kYorrelDirectChuteEnd;
    const float top = e.x + kYorrelLandingHalf;
    return e.y + (x - top) * (end.y - e.y) / (end.x - top);
}

// The death-zone task, whose child is the countdown of a fall it has caught.
const Task* DeathZoneTask() {
    constexpr int kZoneLevel = 0;
    for (const Task* t = FirstTaskOfLevel(kZoneLevel); t != nullptr; t = t->next)
        if (t->exec == DeathZoneExec) return t;
    return nullptr;
}

// Off act 1's corridor: `along` from act 0's exit toward act 1's, `across` to its side (positive toward
// +x and -z), a little above its ground.
VECTOR BesideCorridor(float along, float across) {
    const VECTOR& a = kYorrelExitAct0;
    const VECTOR& b = kYorrelExitAct1;
    const float length = std::hypot(b.x - a.x, b.z - a.z);
    const float ux = (b.x - a.x) / length, uz = (b.z - a.z) / length;
    return {a.x + ux * along - uz * across, std::fmax(a.y, b.y) + 20.0f, a.z + uz * along + ux * across};
}

// Act 2's start platform stands high over the slope's depths, act 1's corridor over the cave's landing:
// put just off the platform's north, south and east edges (either side of the landing's chute under it),
// its north-west corner and its west edge beside the slope chute's top, just off the side of the landing's
// chute, just off either side of the corridor (on the ramp's side before the ramp's near edge) or off the
// cave's landing, Kipo falls into a death zone within two seconds.
TEST(YorrelPlay, AFallOffAnEdgeOfTheHighGroundEndsInADeathZoneSoon) {
    constexpr int kPrompt = 120;
    constexpr float kOff = 20.0f;
    constexpr float kBesideChute = 2000.0f;
    const float y = kYorrelStartAct2.y;
    const float aside = kYorrelCorridorHalf + kOff;
    const struct {
        int act;
        VECTOR at;
    } offEdge[] = {
        {2, {280.0f, y, kYorrelPlatformZ1 + kOff}},
        {2, {280.0f, y, kYorrelPlatformZ0 - kOff}},
        {2, {150.0f, y, kYorrelPlatformZ0 - kOff}}, // by the slope chute's south corner
        {2, {kYorrelPlatformX1 + kOff, y, kYorrelPlatformZ0 + 50.0f}},
        {2, {kYorrelPlatformX0 - kOff, y, kYorrelPlatformZ1 + kOff}},
        {2,
         {kBesideChute, ChuteHeight(kBesideChute) + kOff, kYorrelDirectEntry.z + kYorrelLandingHalf + kOff}},
        {2, {119.0f, y, kYorrelPlatformZ0 - kOff}}, // past the slope chute's south corner
        {2, {kYorrelPlatformX1 + kOff, y, kYorrelDirectEntry.z + kYorrelLandingHalf + 30.0f}},
        {2, {kYorrelPlatformX1 + kOff, y, kYorrelDirectEntry.z - kYorrelLandingHalf - 30.0f}},
        {2, {kYorrelPlatformX0 - 40.0f, y, kYorrelPlatformZ1 - kOff}}, // over the slope chute's top edge
        {1, BesideCorridor(700.0f, aside)},
        {1, BesideCorridor(100.0f, -aside)},
        {1, BesideCorridor(300.0f, -aside)}, // where the ramp's near edge leaves the corridor's side
        {1,
         {kYorrelDirectEntry.x - kYorrelLandingHalf - kOff, kYorrelDirectEntry.y + kOff,
          kYorrelDirectEntry.z}},
    };
    for (const auto& c : offEdge) {
        Stage stage(StageSetup{.level = kYorrelLevel, .act = c.act, .character = 2});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kYorrelPlayWait);
        ASSERT_EQ(stage.Last().state, kStageModePlay) << stage.Last().text;
        PlayerTaskWorks[0]->position = c.at;
        const Task* zones = DeathZoneTask();
        ASSERT_NE(zones, nullptr);
        int frames = 0;
        for (; frames < kPrompt && zones->child == nullptr; ++frames)
            stage.Step(1);
        EXPECT_NE(zones->child, nullptr)
            << c.act << ": " << c.at.x << "," << c.at.z << ": " << stage.Last().text;
    }
}

} // namespace
