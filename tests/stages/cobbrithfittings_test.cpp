// Level 12's cabin fittings: the cubicle door (a quarter turn in sixteen frames on the first hit, nothing
// on a second), the stacking box (its fall, its support, its bursts, one entry in the collision pass a
// step) and the stacking figure.
#include "stages/cobbrithfittings.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "content/cobbrithcabinart.h"
#include "objects/spriteeffects.h"
#include "objects/spritepool.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "stageharness.h"
#include "stages/cobbrith.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kCobbrithfittingsWait = 220; // the title card and the fade

bool SpawnedCobbrithfittings(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return true;
    return false;
}

bool DoorSounded() {
    for (int n = 0; n < kSoundQueueSize; ++n)
        if (GetSoundRequest(n).id == kDoorSound) return true;
    return false;
}

TEST(CobbrithFittings, TheDoorSwingsAQuarterTurnInSixteenFramesOnceOnly) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithfittingsWait);
    EXPECT_TRUE(SpawnedCobbrithfittings(ToileDoorExec)) << "the act's layout places one";
    const TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    Task* door = CreateTask(kTaskFlagTaskWork, 3, ToileDoorExec);
    door->work->position = {p->position.x + 100.0f, p->position.y, p->position.z};
    door->work->angle.y = 0x2000;
    stage.StepLogicFrames(3);
    ASSERT_EQ(door->work->mode, kToileDoorShut);
    ASSERT_NE(door->work->collision, nullptr);
    EXPECT_FLOAT_EQ(door->work->collision->shapes[0].a, 0.0f) << "the sizes as given";
    EXPECT_EQ(door->work->angle.y, 0x2000) << "shut until hit";
    door->work->flags |= CollisionWorkDamaged; // an attack's hit, as the pass leaves it
    stage.StepLogicFrames(1);
    EXPECT_EQ(door->work->mode, kToileDoorSwinging);
    EXPECT_TRUE(DoorSounded());
    for (int f = 1; f <= kDoorSwingFrames; ++f) {
        if (f == 5) door->work->flags |= CollisionWorkDamaged; // a second hit while it swings
        stage.StepLogicFrames(1);
        EXPECT_EQ(door->work->angle.y, (0x2000 - f * kDoorSwingStep) & 0xFFFF) << f;
        EXPECT_EQ(door->work->mode, f < kDoorSwingFrames ? kToileDoorSwinging : kToileDoorOpen) << f;
    }
    door->work->flags |= CollisionWorkDamaged; // and one when open
    stage.StepLogicFrames(3);
    EXPECT_EQ(door->work->mode, kToileDoorOpen);
    EXPECT_EQ(door->work->angle.y, (0x2000 - 0x4000) & 0xFFFF);
    FreeTask(door);
}

// Explosion sprites now alive within 1 unit of the point.
int ExplosionsAt(const VECTOR& at) {
    int n = 0;
    for (const SpritePool* pool = GetFirstSpritePool(); pool != nullptr; pool = pool->next)
        for (const SpriteTask* t = pool->tasks; t != nullptr; t = t->next) {
            const float dx = t->position.x - at.x, dy = t->position.y - at.y, dz = t->position.z - at.z;
            if (t->exec == ExplosionSpriteExec && dx * dx + dy * dy + dz * dz < 1.0f) ++n;
        }
    return n;
}

Task* Spawn(TaskFunc exec, uint16_t flags, VECTOR at) {
    Task* t = CreateTask(flags, 3, exec);
    t->work->position = at;
    return t;
}

constexpr uint16_t kBoxFlags = kTaskFlagMotionWork | kTaskFlagTaskWork;

TEST(CobbrithFittings, TheBoxFallsFasterEachFrameHangsWhileItsSupportIsTouchedAndStopsAtItsGround) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithfittingsWait);
    EXPECT_TRUE(SpawnedCobbrithfittings(HakoExec) && SpawnedCobbrithfittings(DarumaExec))
        << "the act's layout places them";
    // A box on the floor, exactly at its ground height, and one dropped onto it from above.
    Task* lower = Spawn(HakoExec, kBoxFlags, {60.0f, 0.0f, 60.0f});
    Task* upper = Spawn(HakoExec, kBoxFlags, {60.0f, 12.0f, 60.0f});
    stage.StepLogicFrames(3);
    ASSERT_EQ(upper->work->mode, kStackFalling);
    float y = upper->work->position.y, speed = 0.0f;
    ASSERT_FLOAT_EQ(y, 12.0f);
    int fell = 0;
    while (fell < 100) {
        stage.StepLogicFrames(1);
        if (upper->work->position.y == y) break; // its support sphere met the lower box
        speed += kBoxFallGain;
        EXPECT_NEAR(y - upper->work->position.y, speed, 1e-4f) << fell;
        y = upper->work->position.y;
        ++fell;
    }
    ASSERT_GT(fell, 3);
    EXPECT_LT(y, 9.8f) << "resting where its support sphere meets the lower box's top";
    stage.StepLogicFrames(10);
    EXPECT_FLOAT_EQ(upper->work->position.y, y) << "held while touched";
    EXPECT_EQ(lower->work->mode, kStackResting);
    EXPECT_EQ(lower->work->position.y, 0.0f) << "a box at its ground height never falls";
    // The lower box is taken away: the upper one goes on with the speed it had.
    FreeTask(lower);
    stage.StepLogicFrames(1);
    speed += kBoxFallGain;
    EXPECT_NEAR(y - upper->work->position.y, speed, 1e-4f);
    for (int f = 0; f < 200 && upper->work->mode == kStackFalling; ++f)
        stage.StepLogicFrames(1);
    EXPECT_EQ(upper->work->mode, kStackLanded);
    EXPECT_EQ(upper->work->position.y, 0.0f) << "exactly on the ground measured at set-up";
    stage.StepLogicFrames(20);
    EXPECT_EQ(upper->work->position.y, 0.0f);
    FreeTask(upper);
}

TEST(CobbrithFittings, EveryHitBurstsTheBoxWhichStaysAndItMeetsAPartnerOnceAStep) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithfittingsWait);
    TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    // On its ground, or sunk a little into it: it never falls.
    Task* box = Spawn(HakoExec, kBoxFlags, {p->position.x + 20.0f, 0.0f, p->position.z});
    Task* sunk = Spawn(HakoExec, kBoxFlags, {p->position.x - 120.0f, -0.5f, p->position.z});
    stage.StepLogicFrames(60);
    EXPECT_EQ(box->work->mode, kStackResting);
    EXPECT_EQ(box->work->position.y, 0.0f);
    EXPECT_EQ(sunk->work->mode, kStackResting);
    EXPECT_EQ(sunk->work->position.y, -0.5f);
    FreeTask(sunk);
    const VECTOR burst{box->work->position.x, kBoxBurstLift, box->work->position.z};
    for (int hit = 1; hit <= 3; ++hit) {
        box->work->flags |= CollisionWorkDamaged; // an attack's hit, as the pass leaves it
        stage.StepLogicFrames(1);
        EXPECT_EQ(ExplosionsAt(burst), hit);
        EXPECT_EQ(box->exec, HakoExec) << "never destroyed";
    }
    // Its physics and its own call both register it: the pass still meets player 0 once, never the box.
    const CollisionInfo* info = box->work->collision;
    ASSERT_NE(info, nullptr);
    int withPlayer = 0;
    for (int32_t i = 0; i < info->hitCount; ++i) {
        EXPECT_NE(info->hits[i].partner, box->work) << "never itself";
        if (info->hits[i].partner == p) ++withPlayer;
    }
    EXPECT_EQ(withPlayer, 1);
    FreeTask(box);
}

TEST(CobbrithFittings, TheFigureAnimatesAndFallsByTenthsToItsGround) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithfittingsWait);
    Task* figure = Spawn(DarumaExec, kTaskFlagTaskWork, {60.0f, 12.0f, 120.0f});
    stage.StepLogicFrames(3);
    ASSERT_EQ(figure->work->mode, kStackFalling);
    float y = figure->work->position.y, speed = 0.0f;
    for (int f = 1; f <= 3; ++f) {
        stage.StepLogicFrames(1);
        speed += kFigureFallGain;
        EXPECT_NEAR(y - figure->work->position.y, speed, 1e-5f) << f;
        y = figure->work->position.y;
    }
    bool wrapped = false;
    for (int f = 0; f < 60; ++f) {
        const float frame = figure->work->scale.x;
        stage.StepLogicFrames(1);
        EXPECT_LT(figure->work->scale.x, static_cast<float>(kCabinFigureFrames));
        wrapped = wrapped || figure->work->scale.x < frame;
    }
    EXPECT_TRUE(wrapped) << "the animation loops";
    EXPECT_EQ(figure->work->mode, kStackLanded);
    EXPECT_EQ(figure->work->position.y, 0.0f);
    FreeTask(figure);
}

} // namespace
