// Level 8's crystals and ice blocks through the stage harness: a breakable block shatters when player 0
// touches it and is gone 65 frames later, an unbreakable one never; the toppling crystal starts at 850
// and stays down.
#include "stages/yorrelice.h"

#include "content/yorrel.h"
#include "mainloop.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kYorreliceWait = 220; // the title card and the fade

void OneLogicStepYorrelice(Stage& stage) {
    GetFrameEndState().logicFramesDue = 0;
    stage.Step(1);
}

bool Live(const Task* task, TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t == task && t->exec == exec) return true;
    return false;
}

TEST(YorrelIce, ABreakableBlockShattersOnATouchAndIsGoneAfter65FramesAnUnbreakableOneStays) {
    for (bool breakable : {true, false}) {
        Stage stage(StageSetup{.level = kYorrelLevel, .act = 3, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kYorreliceWait);
        Task* block = CreateTask(kTaskFlagTaskWork, 3, breakable ? IceBlockBreakLoad : IceBlockLoad);
        ASSERT_NE(block, nullptr);
        const VECTOR at{kYorrelStartAct3.x - 100.0f, kYorrelStartAct3.y, kYorrelStartAct3.z + 50.0f};
        block->work->position = at;
        OneLogicStepYorrelice(stage);
        const TaskFunc idle = breakable ? IceBlockBreakExec : IceBlockExec;
        ASSERT_EQ(block->exec, idle);
        bool shattered = false;
        for (int i = 0; i < 30 && !shattered; ++i) {
            SetPlayerPosition(0, at.x + 20.0f, at.y, at.z);
            OneLogicStepYorrelice(stage);
            shattered = block->exec == IceShatterExec;
        }
        EXPECT_EQ(shattered, breakable);
        if (!breakable) {
            EXPECT_TRUE(Live(block, IceBlockExec));
            continue;
        }
        SetPlayerPosition(0, kYorrelStartAct3.x, kYorrelStartAct3.y, kYorrelStartAct3.z);
        for (int i = 0; i < 64; ++i)
            OneLogicStepYorrelice(stage);
        EXPECT_TRUE(Live(block, IceShatterExec)) << "still flying apart";
        stage.Step(4);
        EXPECT_FALSE(Live(block, IceShatterExec)) << "gone for the act";
    }
}

TEST(YorrelIce, TheTopplingCrystalStartsAt850AndStaysDown) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorreliceWait);
    // The placed one, near the start: down already.
    Task* crystal = nullptr;
    for (Task* t = FirstTaskOfLevel(3); t != nullptr && crystal == nullptr; t = t->next)
        if (t->exec == CrystalExec && t->work->mode == 0) crystal = t;
    ASSERT_NE(crystal, nullptr);
    EXPECT_FLOAT_EQ(crystal->work->user0.f, 29.0f);
    EXPECT_NE(crystal->work->flags & 0x200, 0);
    // Stood up again: it waits while player 0 is 860 away and topples within 850.
    crystal->work->flags &= static_cast<uint16_t>(~0x300);
    crystal->work->user0.f = 0.0f;
    const VECTOR c = crystal->work->position;
    for (float away : {860.0f, 840.0f}) {
        for (int i = 0; i < 20; ++i) {
            SetPlayerPosition(0, c.x - away, c.y, c.z);
            OneLogicStepYorrelice(stage);
        }
        EXPECT_FLOAT_EQ(crystal->work->user0.f, away > 850.0f ? 0.0f : 29.0f) << away;
    }
}

} // namespace
