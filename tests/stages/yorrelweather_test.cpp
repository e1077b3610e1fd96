// Level 8's weather objects through the stage harness: the cold puff's rate, the balloons' climb and the
// snowfall's 300 flakes, which go once player 0 is below -11800.
#include "stages/yorrelweather.h"

#include "content/yorrel.h"
#include "gamestate.h"
#include "mainloop.h"
#include "objects/spritepool.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kYorrelweatherWait = 220; // the title card and the fade

// Clears the due frames first, so the display frame runs one logic step; frames left due would run
// as extra steps and upset the counts below.
void OneLogicStep(Stage& stage) {
    GetFrameEndState().logicFramesDue = 0;
    stage.Step(1);
}

// Follows the child list to its null end, so only direct children count, not their own children.
int CountChildren(const Task* t) {
    int n = 0;
    for (const Task* c = t->child; c != nullptr; c = c->next)
        ++n;
    return n;
}

// A rate of 0 or below emits nothing; a rate of 1 (kept in user0 after the load) emits every frame.
TEST(YorrelWeather, ColdPuffsFollowTheRate) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorrelweatherWait);
    struct Case {
        int16_t rate;
        bool every;
    };
    for (const Case& c : {Case{0, false}, Case{-0x2000, false}, Case{0x7FFF, true}}) {
        Task* cold = CreateTask(kTaskFlagTaskWork, 3, ColdPuffLoad);
        ASSERT_NE(cold, nullptr);
        cold->work->position = kYorrelCaveJoin;
        cold->work->angle.x = c.rate;
        // This step is spent on the load and lies outside the ten counted ones; the rate in user0
        // is set only after it.
        OneLogicStep(stage); // loaded
        if (c.every) cold->work->user0.f = 1.0f;
        int puffs = 0;
        for (int i = 0; i < 10; ++i) {
            // A puff shows as a drop in free sprite tasks across one step. Steps with a drop are
            // counted, not sprites, so the most is 10.
            const uint32_t free = GetFreeSpriteTaskCount();
            OneLogicStep(stage);
            puffs += GetFreeSpriteTaskCount() < free ? 1 : 0;
        }
        EXPECT_EQ(puffs, c.every ? 10 : 0) << c.rate;
        // The cases share one stage, so a task left alive would still be running during the next
        // case's count.
        FreeTask(cold);
    }
}

TEST(YorrelWeather, BalloonsTurnAndClimbNearTheCamera) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorrelweatherWait);
    Task* balloon = CreateTask(kTaskFlagTaskWork, 3, BalloonLoad);
    ASSERT_NE(balloon, nullptr);
    balloon->work->position = kYorrelStartAct0;
    OneLogicStep(stage);
    // Both baselines are read after the load step, so the ten steps that follow must give 10 / 10
    // = 1 unit of height and 1020 / 10 = 102 angle units each.
    const float y = balloon->work->position.y;
    const int32_t turn = balloon->work->angle.y;
    for (int i = 0; i < 10; ++i)
        OneLogicStep(stage);
    EXPECT_FLOAT_EQ(balloon->work->position.y, y + 10.0f);
    EXPECT_EQ(balloon->work->angle.y, turn + 1020);
}

TEST(YorrelWeather, TheSnowfallKeeps300FlakesAndLetsThemGoFarDown) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorrelweatherWait);
    Task* snow = CreateTask(kTaskFlagTaskWork, 3, SnowfallLoad);
    ASSERT_NE(snow, nullptr);
    for (int i = 0; i < 5; ++i) {
        // Placed again before each step, since the player's own movement could carry him away from
        // the height being tested.
        SetPlayerPosition(0, kYorrelSnowfall.x, kYorrelSnowfall.y + 100.0f, kYorrelSnowfall.z);
        OneLogicStep(stage);
    }
    EXPECT_EQ(snow->exec, SnowfallLoad) << "waits above -6650";
    // 320 steps leave 20 beyond the 300 flakes, and the check is for equality, so a snowfall that
    // grew past its full number would fail too.
    for (int i = 0; i < 320; ++i) {
        SetPlayerPosition(0, kYorrelSnowfall.x, kYorrelSnowfall.y - 100.0f, kYorrelSnowfall.z);
        OneLogicStep(stage);
    }
    EXPECT_EQ(CountChildren(snow), kSnowflakes);
    bool ended = false;
    for (int i = 0; i < 700 && !ended; ++i) {
        SetPlayerPosition(0, kYorrelSnowfall.x, -12000.0f, kYorrelSnowfall.z);
        OneLogicStep(stage);
        ended = snow->exec != SnowfallExec;
    }
    EXPECT_TRUE(ended);
}

} // namespace
