// Level 12's cubicle door: a quarter turn in sixteen frames on the first hit, nothing on a second.
#include "stages/cobbrithfittings.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "stageharness.h"
#include "stages/cobbrith.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kWait = 220; // the title card and the fade

bool Spawned(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return true;
    return false;
}

bool DoorSounded() {
    for (int n = 0; n < SoundQueueSize; ++n)
        if (GetSoundRequest(n).id == kDoorSound) return true;
    return false;
}

TEST(CobbrithFittings, TheDoorSwingsAQuarterTurnInSixteenFramesOnceOnly) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    EXPECT_TRUE(Spawned(ToileDoorExec)) << "the act's layout places one";
    const TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    Task* door = CreateTask(TaskFlagTaskWork, 3, ToileDoorExec);
    door->work->position = {p->position.x + 100.0f, p->position.y, p->position.z};
    door->work->angle.y = 0x2000;
    stage.StepLogicFrames(3);
    ASSERT_EQ(door->work->mode, DoorShut);
    ASSERT_NE(door->work->collision, nullptr);
    EXPECT_FLOAT_EQ(door->work->collision->shapes[0].a, 0.0f) << "the sizes as given";
    EXPECT_EQ(door->work->angle.y, 0x2000) << "shut until hit";
    door->work->flags |= CollisionWorkDamaged; // an attack's hit, as the pass leaves it
    stage.StepLogicFrames(1);
    EXPECT_EQ(door->work->mode, DoorSwinging);
    EXPECT_TRUE(DoorSounded());
    for (int f = 1; f <= kDoorSwingFrames; ++f) {
        if (f == 5) door->work->flags |= CollisionWorkDamaged; // a second hit while it swings
        stage.StepLogicFrames(1);
        EXPECT_EQ(door->work->angle.y, (0x2000 - f * kDoorSwingStep) & 0xFFFF) << f;
        EXPECT_EQ(door->work->mode, f < kDoorSwingFrames ? DoorSwinging : DoorOpen) << f;
    }
    door->work->flags |= CollisionWorkDamaged; // and one when open
    stage.StepLogicFrames(3);
    EXPECT_EQ(door->work->mode, DoorOpen);
    EXPECT_EQ(door->work->angle.y, (0x2000 - 0x4000) & 0xFFFF);
    FreeTask(door);
}

} // namespace
