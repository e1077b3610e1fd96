// Level 1's stage control: the act change at the end point of act 0 and the next act's set-up with its
// music, character 2's end on entering act 1, the view rows per act and detail level and the water
// texture cycles, played through the stage harness where the game's own calls matter.
#include "stages/tolvisk.h"

#include "content/tolvisk.h"
#include "gamestate.h"
#include "lib3d/levelfog.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stageload.h"
#include "stagemode.h"
#include "stages/levelstate.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Also the upper bound of the loop in the character 2 test, which watches for the set-up instead
// of waiting it out.
constexpr int kTolviskWait = 220; // the title card and the fade
// The tests offset player 0 from this point along z alone, so the offset is the distance itself.
constexpr VECTOR kEndPoint{5746.0f, 406.0f, 655.0f};

// Walks task levels 0 to 8 and reads t->next after the match call, so match may only look at a
// task and must not free it.
int CountTasks(bool (*match)(const Task*)) {
    int n = 0;
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            n += match(t) ? 1 : 0;
    return n;
}

// Searches level 0 alone and returns null when no such task is left, which the act change test
// takes as the sign that the task has ended.
Task* FindDelayedMusic() {
    for (Task* t = FirstTaskOfLevel(0); t != nullptr; t = t->next)
        if (t->exec == DelayedBGMExec) return t;
    return nullptr;
}

// Goes by the display function, so a water task that has been created but has not yet taken its
// animation is not counted.
bool IsWaterTask(const Task* t) {
    return t->display == AnimateLandTextures;
}

TEST(TolviskStage, PlayerZeroCloserThan22ToTheEndPointChangesTheAct) {
    Stage stage(StageSetup{.level = kTolviskLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTolviskWait);
    Task* master = GetGameState().levelTask;
    ASSERT_NE(master, nullptr);
    ASSERT_EQ(master->exec, TolviskMasterExec);
    EXPECT_EQ(master->work->mode, 1) << "act 0 watches its end point";
    EXPECT_EQ(CountTasks(IsWaterTask), 2) << "act 0's water tasks A and B";
    TaskWork* player = PlayerTaskWorks[0];
    ASSERT_NE(player, nullptr);

    // The limit itself: 677 - 655 is exactly 22, which is not closer than 22, so both act and mode
    // must stay. The check is called directly, so no frame can move the player between placing and
    // testing.
    player->position = {kEndPoint.x, kEndPoint.y, kEndPoint.z + 22.0f};
    CheckTolviskActEnd(master);
    EXPECT_EQ(GetGameState().act, 0);
    EXPECT_EQ(master->work->mode, 1);

    // Just inside the limit, 21.9 away. This one call must raise the act, put the control back to
    // mode 0 and move the player.
    player->position = {kEndPoint.x, kEndPoint.y, kEndPoint.z + 21.9f};
    CheckTolviskActEnd(master);
    EXPECT_EQ(GetGameState().act, 1);
    EXPECT_EQ(master->work->mode, 0) << "the next frame sets up act 1";
    EXPECT_FLOAT_EQ(player->position.x, 0.0f) << "at act 1's start";

    // The call above only asked for the set-up; this step carries it out, taking the mode from 0
    // to 2 and creating the music task whose countdown is read below.
    stage.Step(1);
    EXPECT_EQ(master->work->mode, 2);
    Task* music = FindDelayedMusic();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->work->mode, 29);
    EXPECT_EQ(music->work->userWord, 10);
    // The countdown in logic frames (a pass may run several after a load): ten steps count it down to
    // 0, the eleventh requests the music and frees the task.
    for (int i = 0; i < 10; ++i) {
        DelayedBGMExec(music);
        ASSERT_EQ(FindDelayedMusic(), music) << "still counting down after " << i + 1;
    }
    DelayedBGMExec(music);
    EXPECT_EQ(FindDelayedMusic(), nullptr) << "the music was requested and the task went";

    // Three is the sum of two changes: both of act 0's tasks have gone and all three new ones have
    // their display set. Five would mean the old ones stayed.
    stage.Step(1);
    EXPECT_EQ(CountTasks(IsWaterTask), 3) << "act 0's water tasks went, act 1's three came";
    EXPECT_EQ(stage.Last().act, 1);
}

TEST(TolviskStage, Character2EnteringAct1EndsTheStageAtOnce) {
    Stage stage(StageSetup{.level = kTolviskLevel, .act = 1, .character = 2});
    ASSERT_TRUE(stage.Ready());
    bool setUp = false;
    // Stops on the first step that shows mode 2, so the end is looked for right after the set-up
    // and not some frames later.
    for (int i = 0; i < kTolviskWait && !setUp; ++i) {
        stage.Step(1);
        // Read again on each pass and tested for null, since the level task need not exist in the
        // first steps.
        const Task* master = GetGameState().levelTask;
        setUp = master != nullptr && master->work->mode == 2;
    }
    // Tells a set-up that never came within 220 steps from one that came without ending the stage.
    ASSERT_TRUE(setUp);
    // Either sign will do: the request may still be pending after the step, or the stage may
    // already have gone over to its clear mode.
    EXPECT_TRUE(GetGameState().exitRequest == kStageEndClear || GetGameState().stageMode == kStageModeClear)
        << stage.Last().text;
}

// Needs no Stage: SetTolviskActView takes the act and ClipLevel from globals and leaves its result
// in StageViewSettings and LevelFog, which are read back after each call.
TEST(TolviskStage, TheViewRowsFollowActAndDetailLevel) {
    struct Case {
        int16_t act;
        int32_t detail;
        float clipFar, skyFar, fogFar;
        uint32_t fogColour;
    };
    // The far distances are negative. In act 0 raising the detail value from 0 to 2 halves the
    // clip distance from -4400 to -2200, while the fog stays at -5747. In act 2 the values 2 and 7
    // must give the same row.
    const Case kCases[] = {
        {0, 0, -4400.0f, -5569.0f, -5747.0f, 0xFF6F96E1u}, {0, 2, -2200.0f, -3284.5f, -5747.0f, 0xFF6F96E1u},
        {1, 1, -1700.0f, -3892.0f, -5747.0f, 0xFF6F96E1u}, {2, 2, -555.0f, -4000.0f, -4000.0f, 0xFF307889u},
        {2, 7, -555.0f, -4000.0f, -4000.0f, 0xFF307889u},
    };
    // Both globals outlive this test, so they are put back at the end. The loop uses EXPECT and
    // not ASSERT because a failed ASSERT would return before that.
    const int32_t savedClip = ClipLevel;
    const int16_t savedAct = GetGameState().act;
    for (const Case& c : kCases) {
        GetGameState().act = c.act;
        ClipLevel = c.detail;
        SetTolviskActView();
        EXPECT_FLOAT_EQ(StageViewSettings.clipFar, c.clipFar) << c.act << " " << c.detail;
        EXPECT_FLOAT_EQ(StageViewSettings.skyClipFar, c.skyFar) << c.act << " " << c.detail;
        EXPECT_FLOAT_EQ(LevelFog.farZ, c.fogFar) << c.act;
        EXPECT_EQ(LevelFog.colour, c.fogColour) << c.act;
        EXPECT_EQ(LevelFog.enabled, 1u);
    }
    ClipLevel = savedClip;
    GetGameState().act = savedAct;
}

TEST(TolviskStage, Act0WaterTaskACyclesTextures88To102EveryTwoFramesAndStandsWhilePaused) {
    Stage stage(StageSetup{.level = kTolviskLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTolviskWait);
    int32_t count = 0;
    // Returns a table of count entries. With 13 of them, indices 0 and 12 used below are the first
    // and the last.
    const LandTextureAnim* anim = GetTolviskWaterAnim(0, 0, &count);
    ASSERT_NE(anim, nullptr);
    ASSERT_EQ(count, 13);
    // Reads through the model on each call, so it gives the present number, and keeps only the low
    // 16 bits of the texture field for the comparison.
    auto texture = [&](int32_t m) { return anim[m].object->model->materials[0].texture & 0xFFFF; };
    // Find the frame on which the cycle steps, then follow one whole turn and a step.
    uint32_t before = texture(0);
    while (texture(0) == before)
        stage.Step(1);
    std::vector<uint32_t> seen = {texture(0)};
    // Numbers 88 to 102 are 15 textures, so these 30 changes pass the wrap from 102 to 88 twice,
    // whichever number the cycle started on.
    for (int i = 0; i < 30; ++i) {
        stage.Step(2);
        seen.push_back(texture(0));
        EXPECT_EQ(texture(12), texture(0)) << "every listed model takes the number";
    }
    // Each number is judged by the one before it, so the start does not matter: 95 must be
    // followed by 96, and 102 by 88.
    for (size_t i = 1; i < seen.size(); ++i) {
        const uint32_t want = seen[i - 1] == 102 ? 88 : seen[i - 1] + 1;
        EXPECT_EQ(seen[i], want) << i;
    }
    // The rule above would also accept a run lying wholly outside the range, such as 200, 201,
    // 202, so the bounds are checked separately.
    EXPECT_GE(*std::min_element(seen.begin(), seen.end()), 88u);
    EXPECT_LE(*std::max_element(seen.begin(), seen.end()), 102u);

    // While paused its step does nothing.
    Task* water = nullptr;
    // Act 0 has two water tasks; the one whose user0 points at this table is task A.
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        if (IsWaterTask(t) && t->work->user0.p == anim) water = t;
    ASSERT_NE(water, nullptr);
    const int16_t mode = GetGameState().stageMode;
    // Set by hand and followed by direct calls, so no stage step can change the mode in between.
    // Unpaused, ten calls would make five changes, which could not bring the cycle back to the
    // same number.
    GetGameState().stageMode = kStageModePause;
    before = texture(0);
    for (int i = 0; i < 10; ++i)
        AnimateLandTextures(water);
    EXPECT_EQ(texture(0), before);
    GetGameState().stageMode = mode;
}

TEST(TolviskStage, AnotherActsWaterTasksFreeThemselvesOnTheirFirstFrame) {
    Stage stage(StageSetup{.level = kTolviskLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTolviskWait);
    // The tasks created below are looked for on this level, whereas act 0's running water task was
    // found on level 3.
    constexpr int kLaterActsLevel = 1;
    auto levelTasks = [] {
        std::vector<Task*> tasks;
        for (Task* t = FirstTaskOfLevel(kLaterActsLevel); t != nullptr; t = t->next)
            tasks.push_back(t);
        return tasks;
    };
    // Level 1 may hold other tasks already, so the new ones are told apart by comparing the list
    // before and after the creation.
    const std::vector<Task*> before = levelTasks();
    const int water = CountTasks(IsWaterTask);
    CreateTolviskWaterTasks(1);
    std::vector<Task*> made;
    for (Task* t : levelTasks())
        if (std::find(before.begin(), before.end(), t) == before.end()) made.push_back(t);
    ASSERT_EQ(made.size(), 3u) << "act 1's tasks A, B and C";
    // One step only: each new task sees that act 0 is in force and sets its exec to FreeTask.
    // Further steps would free the tasks and leave the pointers in made dangling.
    stage.Step(1);
    for (const Task* t : made) {
        EXPECT_EQ(t->exec, FreeTask) << "freeing itself after its first frame";
        EXPECT_EQ(t->display, nullptr) << "it never took the animation";
    }
    EXPECT_EQ(CountTasks(IsWaterTask), water) << "act 0's own keep running";
}

} // namespace
