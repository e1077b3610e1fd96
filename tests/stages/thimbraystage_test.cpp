// Level 2's stage control and whirlwind, played through the stage harness: every act's start stands on
// land, each act's sky is loaded by the act's set-up, act 0 ends when the whirlwind
// has carried player 0 (on the 302nd carried frame), act 1 above 2250, act 2 at the goal gem; the fog
// darkening near the end point (never for character 6), the whirlwind's detail rule and the cleared position
// once it is freed.
#include "stages/thimbray.h"

#include "content/thimbray.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "objects/releasebox.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stageload.h"
#include "stagemode.h"
#include "stages/levelstate.h"
#include "stages/thimbraywhirlwind.h"
#include "stages/thimbraywork.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kThimbraystageWait = 220; // the title card and the fade

Task* FindTaskThimbraystage(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

// Player 0 moved partway toward the whirlwind's place in act 0's layout, where the SET manager spawns it;
// the whirlwind after a few frames there, or null.
Task* ApproachWhirlwind(Stage& stage) {
    constexpr float k = 0.70710678f;
    const VECTOR& s = kThimbrayStartAct0;
    PlayerTaskWorks[0]->position = {s.x - 600.0f * k, s.y, s.z - 600.0f * k};
    stage.Step(3);
    return FindTaskThimbraystage(WhirlwindExec);
}

Task* Background() {
    for (Task* t = FirstTaskOfLevel(1); t != nullptr; t = t->next)
        if (t->exec == ThimbrayBackgroundExec) return t;
    return nullptr;
}

TEST(ThimbrayStage, EveryStartOfTheStartTableStandsOnLand) {
    struct Case {
        int16_t act;
        int32_t character;
        VECTOR start;
    };
    const Case kCases[] = {
        {0, 0, kThimbrayStartAct0},     {1, 0, kThimbrayStartAct1},     {2, 0, kThimbrayStartAct2},
        {2, 2, kThimbrayKipoStartAct2}, {0, 6, kThimbrayQ408Starts[0]}, {1, 6, kThimbrayQ408Starts[1]},
        {2, 6, kThimbrayQ408Starts[2]},
    };
    for (const Case& c : kCases) {
        Stage stage(StageSetup{.level = kThimbrayLevel, .act = c.act, .character = c.character});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kThimbraystageWait);
        const TaskWork* p = PlayerTaskWorks[0];
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->position.x, c.start.x, 2.0f) << c.act << " " << c.character;
        EXPECT_NEAR(p->position.y, c.start.y, 2.0f) << "fell from the start: " << stage.Last().text;
        ASSERT_NE(GetGameState().levelTask, nullptr);
        EXPECT_EQ(GetGameState().levelTask->exec, ThimbrayMasterExec);
        EXPECT_EQ(GetGameState().levelTask->work->mode, kThimbrayMasterAct0 + c.act);
    }
}

// A sky's list with its textures forgotten (a release keeps them), so a load shows.
void ForgetSky(int32_t act) {
    const TEXLIST* list = GetThimbrayArt().skyTexLists[act];
    for (uint32_t i = 0; i < list->nbTexture; ++i)
        list->textures[i].texaddr = nullptr;
}
bool SkyLoaded(int32_t act) {
    return TexListNotReady(GetThimbrayArt().skyTexLists[act]) == 0;
}

TEST(ThimbrayStage, ActZerosSetUpLoadsItsSky) {
    ForgetSky(0);
    Stage stage(StageSetup{.level = kThimbrayLevel, .act = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kThimbraystageWait);
    EXPECT_TRUE(SkyLoaded(0));
}

TEST(ThimbrayStage, Act1EndsOnlyAbove2250) {
    ForgetSky(1);
    ForgetSky(2);
    Stage stage(StageSetup{.level = kThimbrayLevel, .act = 1});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kThimbraystageWait);
    EXPECT_TRUE(SkyLoaded(1));
    Task* master = GetGameState().levelTask;
    TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    p->position.y = kThimbrayAct1EndHeight;
    CheckThimbrayAct1End(master);
    EXPECT_EQ(GetGameState().act, 1) << "exactly 2250 is not above it";
    p->position.y = std::nextafter(kThimbrayAct1EndHeight, 3000.0f);
    CheckThimbrayAct1End(master);
    EXPECT_EQ(GetGameState().act, 2);
    EXPECT_EQ(master->work->mode, kThimbrayMasterSetup);
    EXPECT_FALSE(SkyLoaded(2)) << "before act 2's set-up";
    EXPECT_NEAR(p->position.x, kThimbrayStartAct2.x, 0.01f) << "at act 2's start";
    stage.Step(2);
    EXPECT_EQ(master->work->mode, kThimbrayMasterAct2);
    EXPECT_EQ(Background()->work->mode, 7) << "act 2's sky";
    EXPECT_TRUE(SkyLoaded(2));
}

TEST(ThimbrayStage, FogBrightnessClampsAndScalesTheAct0FogColour) {
    struct Case {
        int32_t start, delta, value, want;
        uint32_t colour;
    };
    const Case kCases[] = {
        {100, 0, 300, 255, 0xFF6E6E6Eu},
        {255, -300, 0, 1, 0xFF000000u},
        {200, -1, 0, 199, 0xFF555555u},
        {10, 0, -5, 1, 0xFF000000u},
    };
    const int32_t savedClip = ClipLevel;
    ClipLevel = 0;
    for (const Case& c : kCases) {
        ThimbrayWork.fogBrightness = c.start;
        SetThimbrayFogBrightness(c.delta, c.value);
        EXPECT_EQ(ThimbrayWork.fogBrightness, c.want) << c.start << " " << c.delta << " " << c.value;
        EXPECT_EQ(LevelFog.colour, c.colour) << c.want;
    }
    ClipLevel = savedClip;
}

// Player 0 held at the end point: the darkening and the funnel come for character 0 and never for
// character 6; the sky's alpha offset stops at -0.8.
TEST(ThimbrayStage, TheEndPointDarkensTheFogAndBringsTheFunnelExceptForQ408) {
    for (int32_t character : {0, 6}) {
        Stage stage(StageSetup{.level = kThimbrayLevel, .act = 0, .character = character});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kThimbraystageWait);
        Task* bg = Background();
        ASSERT_NE(bg, nullptr);
        float lowest = 0.0f;
        for (int i = 0; i < 200; ++i) {
            PlayerTaskWorks[0]->position = kWhirlwindEndPoint;
            stage.Step(1);
            lowest = std::fmin(lowest, bg->work->user0.f);
        }
        if (character == 6) {
            EXPECT_EQ(FindTaskThimbraystage(WhirlwindFunnelExec), nullptr);
            EXPECT_EQ(ThimbrayWork.fogBrightness, 255);
            EXPECT_EQ(lowest, 0.0f);
        } else {
            EXPECT_NE(FindTaskThimbraystage(WhirlwindFunnelExec), nullptr);
            EXPECT_LT(ThimbrayWork.fogBrightness, 255);
            EXPECT_FLOAT_EQ(lowest, -0.8f) << "the sky never goes below alpha 0.2";
        }
    }
}

// Player 0 set beside the whirlwind high above it is caught (the catch is horizontal); the act changes on
// the 302nd carried frame.
TEST(ThimbrayStage, TheWhirlwindCatchesAtAnyHeightAndEndsTheActAfter302CarriedFrames) {
    Stage stage(StageSetup{.level = kThimbrayLevel, .act = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kThimbraystageWait);
    Task* w = ApproachWhirlwind(stage);
    ASSERT_NE(w, nullptr) << "placed beside the forward arm";
    ASSERT_EQ(w->work->mode, kWhirlwindActive);
    ASSERT_NE(ThimbrayWork.whirlwindPosition, nullptr);
    const VECTOR at = w->work->position;
    PlayerTaskWorks[0]->position = {at.x + kWhirlwindCatchRadius - 1.0f, at.y + 400.0f, at.z};
    WhirlwindCapturePlayer(w);
    EXPECT_EQ(w->work->subMode, WhirlwindCarrying);
    int carried = 0;
    while (ThimbrayWork.whirlwindDone == 0 && carried < 400) {
        WhirlwindCapturePlayer(w);
        ++carried;
    }
    EXPECT_EQ(carried, 302);
    stage.Step(1);
    EXPECT_EQ(GetGameState().act, 1) << stage.Last().text;
    stage.Step(5);
    EXPECT_EQ(ThimbrayWork.whirlwindPosition, nullptr) << "the act change freed the whirlwind";
    EXPECT_NEAR(PlayerTaskWorks[0]->position.x, kThimbrayStartAct1.x, 5.0f) << "let go at act 1's start";
    EXPECT_NEAR(PlayerTaskWorks[0]->position.z, kThimbrayStartAct1.z, 5.0f);
    VECTOR out{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(GetWhirlwindPosition(&out), 0);
    EXPECT_EQ(out.x, 1.0f);
}

TEST(ThimbrayStage, AtDetail2TheWhirlwindMakesNoDebrisBundlesOrCloudRing) {
    for (int32_t detail : {0, 2}) {
        const int32_t savedClip = ClipLevel;
        ClipLevel = detail;
        Stage stage(StageSetup{.level = kThimbrayLevel, .act = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kThimbraystageWait);
        ASSERT_NE(ApproachWhirlwind(stage), nullptr);
        stage.Step(40);
        const int debris = CountTasksWithExec(WhirlwindDebrisExec);
        const int bundles = CountTasksWithExec(FlyingBundleExec);
        const Task* w = FindTaskThimbraystage(WhirlwindExec);
        ASSERT_NE(w, nullptr);
        const int ring = w->child != nullptr && w->child->exec == WhirlwindCloudRingExec ? 1 : 0;
        ClipLevel = savedClip;
        if (detail == 2) {
            EXPECT_EQ(debris + bundles + ring, 0);
        } else {
            EXPECT_GT(debris, 0);
            EXPECT_GT(bundles, 0);
            EXPECT_EQ(ring, 1);
        }
    }
}

TEST(ThimbrayStage, ATakenGemMakesTheReleaseObjectOnceAndNeverEndsTheStage) {
    Stage stage(StageSetup{.level = kThimbrayLevel, .act = 2});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kThimbraystageWait);
    // Near the end of character 0's course, where the gem is spawned, out of its touch.
    const VECTOR& s = kThimbrayStartAct2;
    const float near = kThimbrayAct2Run - 150.0f;
    PlayerTaskWorks[0]->position = {s.x + kThimbrayForward.x * near, s.y, s.z + kThimbrayForward.z * near};
    stage.Step(5);
    Task* gem = FindTaskThimbraystage(GoalGemExec);
    ASSERT_NE(gem, nullptr);
    ASSERT_EQ(gem->work->user1.i, 167) << "character 0's flag";
    SetEventFlag(167);
    PlayerTaskWorks[0]->position = gem->work->position;
    stage.Step(3); // the flag seen, the release object made, its loader run

    EXPECT_EQ(gem->work->mode, kGoalGemDone);
    Task* release = GetReleaseObjectTask();
    ASSERT_NE(release, nullptr);
    EXPECT_EQ(release->work->position.x, gem->work->position.x);
    EXPECT_NE(GetGameState().stageMode, kStageModeClear);
    // A second taken gem leaves the one release object alone.
    const int tasks = CountLiveTasks();
    gem->work->mode = kGoalGemTaken;
    GoalGemExec(gem);
    EXPECT_EQ(CountLiveTasks(), tasks);
    EXPECT_EQ(GetReleaseObjectTask(), release);
}

} // namespace
