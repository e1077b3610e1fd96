// Level 8's great icicle and snow door through the stage harness, in act 3 where both are placed with jump
// panel 3: nothing falls and the door stays closed until the panel is lit; then the icicles drop, the
// block falls and floats at parameter 2 + 340.1044 - 826 below the cliff, the water settles and the door
// lowers as its chains pay out. Without a great icicle the door lowers on its first frame.
#include "stages/yorrelicicle.h"

#include "collision/collision.h"
#include "collision/dynamicland.h"
#include "content/yorrel.h"
#include "content/yorrelmechanisms.h"
#include "objects/jumppanel.h"
#include "player/playercontrol.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kYorrelicicleWait = 220; // the title card and the fade

Task* FindTaskYorrelicicle(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

// The sounds the frame left in the game's sound queue, added to `heard`.
void Listen(std::set<int32_t>* heard) {
    for (int32_t i = 0; i < kSoundQueueSize; ++i)
        if (GetSoundRequest(i).framesLeft != 0) heard->insert(GetSoundRequest(i).id);
}

Task* PanelNumber(int n) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->work != nullptr && t->work->id == kJumpPanelKindMark && t->work->userWord == n) return t;
    return nullptr;
}

TEST(YorrelIcicle, NothingFallsUntilPanel3IsLitThenTheBlockFloatsAndTheDoorLowers) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorrelicicleWait);
    Task* icicle = GetGreatIcicleTask();
    ASSERT_NE(icicle, nullptr) << "the placed great icicle registers itself";
    Task* door = FindTaskYorrelicicle(SnowDoorExec);
    ASSERT_NE(door, nullptr);
    std::set<int32_t> heard;
    for (int i = 0; i < 300; ++i) {
        stage.StepLogicFrames(1);
        Listen(&heard);
    }
    for (int32_t id : {210, 212, 220, 221})
        EXPECT_EQ(heard.count(id), 0u) << id << " before the panel is lit";
    GreatIcicleView view{};
    ASSERT_TRUE(GetGreatIcicleView(icicle, &view));
    EXPECT_EQ(view.started, 0u);
    for (uint32_t s : view.icicleStates)
        EXPECT_EQ(s, IcicleHanging);
    EXPECT_EQ(view.blockState, IcicleHanging);
    EXPECT_EQ(door->work->mode, kSnowDoorClosed);
    EXPECT_EQ(GreatIcicleDone(), 0);
    // While the icicles hang the block is not land and its shape 1 blocks the way.
    EXPECT_EQ(icicle->work->flags & kTaskWorkLandActive, 0);
    EXPECT_EQ(icicle->work->collision->shapes[1].flags & ShapeDisabled, 0u);
    const int16_t closedLinks = door->work->userWord;

    Task* panel = PanelNumber(3);
    ASSERT_NE(panel, nullptr);
    panel->work->mode = 1; // lit, as a player's landing leaves it
    ASSERT_EQ(GetLastUsedJumpPanel(), 3);
    bool doorStarted = false;
    for (int i = 0; i < 1200 && door->work->mode != kSnowDoorResting; ++i) {
        stage.StepLogicFrames(1);
        Listen(&heard);
        ASSERT_TRUE(GetGreatIcicleView(icicle, &view));
        if (door->work->mode != kSnowDoorClosed && !doorStarted) {
            doorStarted = true;
            EXPECT_GE(view.blockState, IcicleBobbing) << "the door waits for the block to reach the water";
        }
    }
    for (int32_t id : {210, 212, 220, 221})
        EXPECT_EQ(heard.count(id), 1u) << id << ": splash, heave, door lowering, door down";
    EXPECT_EQ(view.started, 1u);
    EXPECT_EQ(view.blockState, IcicleFloating);
    EXPECT_FLOAT_EQ(view.blockHeight, kYorrelGreatIcicleParam2 + 340.1044f - 826.0f);
    EXPECT_FLOAT_EQ(view.restHeight, kYorrelGreatIcicleParam2 + 340.1044f - 826.0f);
    EXPECT_EQ(door->work->mode, kSnowDoorResting);
    EXPECT_EQ(door->work->user0.i, kSnowDoorOpen);
    EXPECT_GT(door->work->userWord, closedLinks) << "the links are counted again as the chains pay out";
    stage.StepLogicFrames(400);
    ASSERT_TRUE(GetGreatIcicleView(icicle, &view));
    EXPECT_EQ(view.iciclesActive, 0u);
    EXPECT_NE(icicle->work->collision->shapes[1].flags & ShapeDisabled, 0u) << "then the land decides";
    EXPECT_LT(view.waterOffset, 0.5f) << "the water settles";
}

TEST(YorrelIcicle, WithoutAGreatIcicleTheDoorLowersOnItsFirstFrame) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorrelicicleWait);
    Task* placed = GetGreatIcicleTask();
    ASSERT_NE(placed, nullptr);
    DeleteSetObject(placed); // gone for the act
    stage.StepLogicFrames(1);
    ASSERT_EQ(GetGreatIcicleTask(), nullptr) << "its destructor clears the registration";
    EXPECT_EQ(GreatIcicleDone(), 1);
    Task* door = CreateTask(kTaskFlagTaskWork, 3, SnowDoorLoad);
    ASSERT_NE(door, nullptr);
    door->work->position = {kYorrelStartAct3.x - 100.0f, kYorrelStartAct3.y, kYorrelStartAct3.z};
    stage.StepLogicFrames(1); // set-up
    EXPECT_EQ(door->work->mode, kSnowDoorClosed);
    stage.StepLogicFrames(1);
    EXPECT_EQ(door->work->mode, kSnowDoorLowering);
    FreeTask(door);
}

} // namespace
