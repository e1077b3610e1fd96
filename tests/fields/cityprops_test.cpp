// The city's animated props played through the stage harness: area 0's wall clock runs from 10:00, a
// minute every 3600 frames, and area 5's signs step through their textures; placed elsewhere a sign never
// draws.
#include "fields/city/cityprops.h"
#include "gamestate.h"
#include "pad.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Matches the function a task runs now, so a task still in its load function is not found under
// its Exec name. Levels are searched from 0 up, and the first match wins.
Task* Find(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

TEST(CityPropsPlay, TheClockShowsTenForItsFirstHourOfFramesThenTurnsOn) {
    Stage stage(StageSetup{.level = 26, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.StepLogicFrames(200);
    Task* clock = Find(QMClockExec);
    ASSERT_NE(clock, nullptr);
    TaskWork* w = clock->work;
    // The clock keeps its hour in subMode, its minute in id and the frames of the running minute
    // in userWord.
    EXPECT_EQ(w->subMode, kClockStartHour);
    EXPECT_EQ(w->id, 0);
    // Runs to the last frame before the change, whatever the clock has counted so far: with
    // userWord at 150, 3449 steps bring it to 3599, and the next frame starts a new minute.
    stage.StepLogicFrames(kClockMinuteFrames - 1 - w->userWord);
    EXPECT_EQ(w->id, 0) << "10:00 for 3600 frames";
    stage.StepLogicFrames(1);
    EXPECT_EQ(w->id, 1);
    struct Case {
        uint8_t hour, minute, nextHour, nextMinute;
    };
    // Hours run from 0 to 11, so 11:59 goes on to 0:00 and not to 12:00.
    for (const Case& c : {Case{10, 59, 11, 0}, Case{11, 59, 0, 0}}) {
        w->subMode = c.hour;
        w->id = c.minute;
        w->userWord = kClockMinuteFrames - 1;
        stage.StepLogicFrames(1);
        EXPECT_EQ(w->subMode, c.nextHour);
        EXPECT_EQ(w->id, c.nextMinute);
    }
}

TEST(CityPropsPlay, AreaFivesSignsStepTheirTexturesAndElsewhereNeverDraw) {
    {
        // The inner block ends this stage before the second one is built.
        Stage stage(StageSetup{.level = 26, .act = 5, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.StepLogicFrames(200);
        EXPECT_EQ(CountTasksWithExec(QMSignExec), 2);
        Task* sign = Find(QMSignExec);
        ASSERT_NE(sign, nullptr);
        // The sign's value chooses its run of three textures: 4 to 6 for value 0, otherwise 7 to
        // 9.
        const uint8_t first = sign->work->value == 0 ? 4 : 7;
        std::vector<int> seen;
        for (int i = 0; i < 12; ++i) {
            stage.StepLogicFrames(1);
            // Keeps changes and not frames, so the check does not depend on how long a texture
            // stays up.
            if (seen.empty() || seen.back() != sign->work->userByte) seen.push_back(sign->work->userByte);
        }
        // Four entries mean three changes among three textures, so the step from the last back to
        // the first is sure to be among them, as in 5, 6, 4, 5.
        ASSERT_GE(seen.size(), 4u);
        for (size_t i = 1; i < seen.size(); ++i)
            EXPECT_EQ(seen[i], seen[i - 1] == first + 2 ? first : seen[i - 1] + 1);
    }
    Stage stage(StageSetup{.level = 26, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.StepLogicFrames(200);
    Task* sign = CreateTask(kTaskFlagTaskWork, 3, QMKartSignLoad);
    ASSERT_NE(sign, nullptr);
    // Placed right at the player, so distance cannot be the reason it does not draw.
    sign->work->position = PlayerTaskWorks[0]->position;
    stage.StepLogicFrames(10);
    EXPECT_EQ(sign->exec, QMKartSignLoad);
    EXPECT_EQ(sign->display, nullptr);
    FreeTask(sign);
}

} // namespace

int CountExec(TaskFunc exec) {
    int n = 0;
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) ++n;
    return n;
}

TEST(CityPropsPlay, ThePlanetMobileTurnsOnceEvery200FramesAndWrapsWithoutAJump) {
    Stage stage(StageSetup{.level = 26, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.StepLogicFrames(200);
    Task* planet = Find(QMPlanetExec);
    ASSERT_NE(planet, nullptr);
    ASSERT_NE(planet->work->collision, nullptr);
    const float before = planet->work->user0.f;
    stage.StepLogicFrames(1);
    EXPECT_FLOAT_EQ(planet->work->user0.f, before + kPlanetTurnStep);
    // The turn is kept as a fraction of 1. A step of 1/200 takes 0.995 to the end of the turn,
    // where it must restart at exactly 0.
    planet->work->user0.f = 0.995f;
    stage.StepLogicFrames(1);
    EXPECT_EQ(planet->work->user0.f, 0.0f);
}

// Only character 7 lifts the lid: taking hold of it hands player 1 to automatic control without input,
// and once the lid is down to -2.5 the player gets input back and lets go.
TEST(CityPropsPlay, OnlyCharacterSevenLiftsTheHeavyLid) {
    struct Case {
        int character;
        bool lifts;
    };
    for (const Case& c : {Case{0, false}, Case{7, true}}) {
        Stage stage(StageSetup{.level = 26, .act = 0, .character = c.character});
        ASSERT_TRUE(stage.Ready());
        stage.StepLogicFrames(200);
        Task* lid = Find(QMLidExec);
        ASSERT_NE(lid, nullptr) << c.character;
        ASSERT_NE(lid->work->user0.p, nullptr) << "the lid lies on its land object";
        // Marks the lid as held by hand; the next frame decides by character whether it is lifted.
        lid->work->flags |= kLidHeldFlag;
        stage.StepLogicFrames(1);
        EXPECT_EQ(lid->work->mode, c.lifts ? kLidLifting : kLidWaiting) << c.character;
        if (!c.lifts) continue;
        EXPECT_EQ(lid->work->user0.p, nullptr) << "the land object is freed";
        EXPECT_EQ(IsControlEnabled(), 0);
        // Below the floor of -2.5 on purpose: the next frame has to end the lift and also bring
        // the lid back to the floor.
        lid->work->position.y = -3.0f;
        stage.StepLogicFrames(1);
        EXPECT_EQ(lid->work->mode, kLidDone);
        EXPECT_EQ(lid->work->position.y, kLidFloor);
        EXPECT_NE(IsControlEnabled(), 0);
    }
}

TEST(CityPropsPlay, CharacterZeroFindsNoLidOnceFlag131IsSet) {
    Stage stage(StageSetup{.level = 26, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.StepLogicFrames(200);
    EXPECT_EQ(CountExec(QMLidExec), 1);
    Task* lid = Find(QMLidExec);
    ASSERT_NE(lid, nullptr);
    // Set after the first lid has started, so that one stays and the flag stops just the new one.
    // The count therefore remains 1 and does not drop to 0.
    SetEventFlag(131);
    Task* again = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 3, QMLidLoad);
    ASSERT_NE(again, nullptr);
    again->work->position = lid->work->position;
    stage.StepLogicFrames(2);
    EXPECT_EQ(CountExec(QMLidExec), 1) << "the second lid never starts";
}
