// Level 10's bursting objects: a hit drum's pieces bounce at most three times and rest, the hit arm wall
// leaves, the shutter bursts only on trigger 0 and the robot wall only on the trigger of its rotation x.
#include "collision/collision.h"
#include "content/drummet.h"
#include "content/effectsprites.h"
#include "objects/spritepool.h"
#include "render/drawbackend.h"
#include "setmanager.h"
#include "spritecounter.h"
#include "stageharness.h"
#include "stages/drummet.h"
#include "stages/drummetbursts.h"
#include "stages/drummetdebris.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Breaks the level's objects in a running act 2 and watches what comes off them.
// PlaceDrummetbursts creates an object near the lift and steps one frame, which takes it through
// its set-up; a test then sets the damage flag or a trigger, and the object answers on a later
// logic frame. Results are read from the work's mode, from GetBurstPieces, from the sprite pools,
// or from a draw back end put in place of the usual one to count or measure draws. The triggers
// are shared state, so the fixture clears them around each test.
Task* PlaceDrummetbursts(Stage& stage, TaskFunc exec, uint16_t flags, float dx, float dz,
                         int32_t angleX = 0) {
    Task* t = CreateTask(flags, 3, exec);
    EXPECT_NE(t, nullptr);
    t->work->position = {kDrummetLiftAct2.x + dx, kDrummetAct2Floor, kDrummetLiftAct2.z + dz};
    t->work->angle.x = angleX;
    stage.StepLogicFrames(1);
    return t;
}

// The frames pointer serves as the sprite type's identity, by which the counter tells its draws
// from others.
const SpriteAnimEntry* FramesOf(int32_t type) {
    return GetLevelSpritePoolList(kDrummetLevel)[type]->type->frames;
}

// The farthest any drawn piece of the closed shutter lies from its rest shape along x (pieces are
// matched by their meshes, which a morphed draw keeps).
class BuckleMeter final : public DrawBackEnd {
  public:
    // Copies the points by value, so the reference stays at rest whatever is done to the model
    // later.
    BuckleMeter() {
        for (const OBJECT* n = GetDrummetArt().roboShutter->child; n != nullptr; n = n->sibling)
            rest_[n->model->meshsets].assign(n->model->points, n->model->points + n->model->pointCount);
    }
    // Draws that are not models, meshes that are not the shutter's and models with another point
    // count are passed over, so the point by point comparison never runs past the stored copy.
    void Submit(const DrawCall& c) override {
        if (c.op != DrawOp::Model) return;
        const auto* m = static_cast<const MODEL*>(c.object);
        const auto it = rest_.find(m->meshsets);
        if (it == rest_.end() || it->second.size() != m->pointCount) return;
        // Counted so that a deviation of 0 can be told from nothing having been drawn.
        ++drawn_;
        for (uint32_t i = 0; i < m->pointCount; ++i)
            most_ = std::max(most_, std::fabs(m->points[i].x - it->second[i].x));
    }
    int32_t drawn_ = 0;
    float most_ = 0.0f;

  private:
    std::map<const void*, std::vector<VECTOR>> rest_;
};

// The stage is a member, so each test gets a fresh one, built before SetUp runs. The 220 steps
// bring the act under way before anything is placed.
class Bursts : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(stage_.Ready());
        stage_.Step(220);
        ClearDrummetTriggers();
    }
    void TearDown() override { ClearDrummetTriggers(); }
    Stage stage_{StageSetup{.level = kDrummetLevel, .act = 2, .character = 0}};
};

TEST_F(Bursts, AHitDrumsPiecesBounceAtMostThreeTimesAndRest) {
    Task* drum =
        PlaceDrummetbursts(stage_, DrumExec, kTaskFlagTaskWork | kTaskFlagMotionWork, -60.0f, -60.0f);
    ASSERT_EQ(drum->work->mode, 1);
    drum->work->flags |= CollisionWorkDamaged;
    stage_.StepLogicFrames(1);
    EXPECT_EQ(drum->work->mode, 2);
    EXPECT_EQ(GetBurstPieces(drum).count, 6 + 20) << "six parts and twenty shards";
    int most = 0;
    for (int i = 0; i < 600; ++i) {
        stage_.StepLogicFrames(1);
        most = std::max(most, GetBurstPieces(drum).mostBounces);
    }
    // The counter also takes in the contact that ends the motion, so it finishes one above the
    // number of real bounces.
    EXPECT_EQ(most, kBurstMaxBounces + 1) << "the fourth contact rests";
    // The pieces are the drum's child tasks, each with a mode of its own.
    for (const Task* c = drum->child; c != nullptr; c = c->next)
        EXPECT_EQ(c->work->mode, 2) << "every piece rests";
}

TEST_F(Bursts, AHitArmWallLeavesForTheAct) {
    Task* wall = PlaceDrummetbursts(stage_, ArmWallExec, kTaskFlagTaskWork, -60.0f, -60.0f);
    ASSERT_EQ(wall->work->mode, 1);
    stage_.StepLogicFrames(5);
    EXPECT_EQ(wall->exec, ArmWallExec) << "unhit it stays";
    wall->work->flags |= CollisionWorkDamaged;
    stage_.StepLogicFrames(3);
    EXPECT_NE(wall->exec, ArmWallExec) << "gone";
}

TEST_F(Bursts, TheShutterBurstsOnlyOnTrigger0AndTheWallOnItsOwn) {
    Task* shutter = PlaceDrummetbursts(stage_, RoboShutterExec, kTaskFlagTaskWork, -60.0f, -60.0f);
    Task* wall = PlaceDrummetbursts(stage_, RoboWallExec, kTaskFlagTaskWork, 60.0f, -60.0f, 0x0103);
    ASSERT_EQ(shutter->work->mode, kRoboShutterClosed);
    ASSERT_EQ(wall->work->mode, kRoboWallWaiting);
    // The number has left the rotation by the end of the set-up frame, yet trigger 3 still breaks
    // the wall below, so it must be kept elsewhere. The 0x0100 in 0x0103 plays no part in it.
    EXPECT_EQ(wall->work->angle.x, 0) << "its rotation x read as trigger 3";
    // Trigger 1 belongs to neither object. Forty frames outlast the shutter's whole shake, so a
    // wrong start could not go unnoticed.
    SetDrummetTrigger(1);
    stage_.StepLogicFrames(40);
    EXPECT_EQ(shutter->work->mode, kRoboShutterClosed);
    EXPECT_EQ(wall->work->mode, kRoboWallWaiting);
    SetDrummetTrigger(3);
    stage_.StepLogicFrames(2);
    EXPECT_EQ(wall->work->mode, kRoboWallBroken);
    EXPECT_GT(GetBurstPieces(wall).count, 0);
    SetDrummetTrigger(0);
    stage_.StepLogicFrames(1);
    EXPECT_EQ(shutter->work->mode, kRoboShutterShaking);
    // One frame has shaken already, so this reaches the 29th; three more are enough to see it
    // open.
    stage_.StepLogicFrames(28);
    EXPECT_EQ(shutter->work->mode, kRoboShutterShaking) << "29 frames of shaking";
    stage_.StepLogicFrames(3);
    EXPECT_EQ(shutter->work->mode, kRoboShutterOpen);
    EXPECT_GT(GetBurstPieces(shutter).count, 0);
}

TEST_F(Bursts, ADrumAndAnArmWallStayGoneTheShutterAndTheRobotWallComeBackBroken) {
    // Broken once, the drum and the arm wall can no longer be spawned again.
    for (TaskFunc exec : {DrumExec, ArmWallExec}) {
        // Stands in for the set manager's entry: a local one, marked as spawned and free to spawn
        // again, whose flags show what the break does to it.
        SetStatus status{};
        status.flags = static_cast<int16_t>(kSetStatusCanSpawn | kSetStatusSpawned);
        Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 3, exec);
        ASSERT_NE(t, nullptr);
        t->work->position = {kDrummetLiftAct2.x - 60.0f, kDrummetAct2Floor, kDrummetLiftAct2.z - 60.0f};
        status.task = t;
        t->setStatus = &status;
        stage_.StepLogicFrames(1);
        t->work->flags |= CollisionWorkDamaged;
        stage_.StepLogicFrames(2);
        EXPECT_EQ(status.flags & kSetStatusCanSpawn, 0) << (exec == DrumExec ? "drum" : "arm wall");
        // The object may have ended itself by now. If it still lives, its pointer to the local
        // status is cleared first, as status ends with this pass of the loop.
        if (IsTaskLive(t)) {
            t->setStatus = nullptr;
            FreeTask(t);
        }
    }
    // Spawned again after they burst (their entries done), the shutter is open and the wall broken.
    const struct {
        TaskFunc exec;
        uint8_t mode;
    } cases[] = {{RoboShutterExec, kRoboShutterOpen}, {RoboWallExec, kRoboWallBroken}};
    for (const auto& c : cases) {
        SetStatus status{};
        // The done flag is the only difference from the entries above, and it makes the set-up go
        // straight to the burst state.
        status.flags = static_cast<int16_t>(kSetStatusCanSpawn | kSetStatusSpawned | kSetStatusDone);
        Task* t = CreateTask(kTaskFlagTaskWork, 3, c.exec);
        ASSERT_NE(t, nullptr);
        t->work->position = {kDrummetLiftAct2.x - 60.0f, kDrummetAct2Floor, kDrummetLiftAct2.z - 60.0f};
        status.task = t;
        t->setStatus = &status;
        stage_.StepLogicFrames(2);
        EXPECT_EQ(t->work->mode, c.mode);
        if (c.exec == RoboWallExec) {
            EXPECT_NE(t->work->flags & 0x200, 0) << "the broken look";
        }
        EXPECT_EQ(GetBurstPieces(t).count, 0) << "nothing bursts again";
        t->setStatus = nullptr;
        FreeTask(t);
    }
}

TEST_F(Bursts, TheArmWallsFlyingPiecesSparkleFourTimesInSixteenFrames) {
    Task* wall = PlaceDrummetbursts(stage_, ArmWallExec, kTaskFlagTaskWork, -60.0f, -60.0f);
    ASSERT_EQ(wall->work->mode, 1);
    SpriteCounter sparkles(FramesOf(kDrummetSparkleSprite));
    // The previous back end is kept and put back before the counter goes out of scope, or later
    // draws would reach a dead object.
    DrawBackEnd* previous = SetDrawBackEnd(&sparkles);
    wall->work->flags |= CollisionWorkDamaged;
    stage_.StepLogicFrames(1);
    EXPECT_EQ(sparkles.Take(), 0) << "not on the frame of the break";
    stage_.StepLogicFrames(32);
    SetDrawBackEnd(previous);
    // Of every 16 counts, 9, 11, 13 and 15 have both bits set, so 32 frames give 8 sparkles a
    // piece and 200 in all.
    EXPECT_EQ(sparkles.Take(), 25 * 8) << "each of the 25 pieces on counts with bits 3 and 0 set";
}

TEST_F(Bursts, TheArmWallsFortyPuffsDriftSixtyFramesThenFadeOut) {
    Task* wall = PlaceDrummetbursts(stage_, ArmWallExec, kTaskFlagTaskWork, -60.0f, -60.0f);
    SpritePool* pool = GetLevelSpritePoolList(kDrummetLevel)[kDrummetSmokeSprite]->handle;
    ASSERT_NE(pool, nullptr);
    // Counts the pool's tasks that have an exec and stores the alpha of the last one found; with
    // none, alpha is left as it was.
    auto puffs = [pool](float* alpha) {
        int32_t n = 0;
        for (const SpriteTask* t = pool->tasks; t != nullptr; t = t->next)
            if (t->exec != nullptr) {
                ++n;
                *alpha = t->alpha;
            }
        return n;
    };
    float alpha = 0.0f;
    // Smoke that is already in the pool is taken off the later counts.
    const int32_t before = puffs(&alpha);
    wall->work->flags |= CollisionWorkDamaged;
    stage_.StepLogicFrames(60);
    EXPECT_EQ(puffs(&alpha) - before, 40);
    EXPECT_EQ(alpha, 1.0f) << "unfaded while it ages";
    stage_.StepLogicFrames(10);
    // Ten frames into the fade all forty still exist, only fainter; 84 frames after the hit they
    // are gone.
    EXPECT_EQ(puffs(&alpha) - before, 40);
    EXPECT_LT(alpha, 0.6f);
    stage_.StepLogicFrames(14);
    EXPECT_EQ(puffs(&alpha), before) << "all faded out";
}

TEST_F(Bursts, AHitDrumsEightSparksPlaySixteenFramesAndEnd) {
    Task* drum =
        PlaceDrummetbursts(stage_, DrumExec, kTaskFlagTaskWork | kTaskFlagMotionWork, -60.0f, -60.0f);
    SpritePool* pool = GetLevelSpritePoolList(kDrummetLevel)[kDrummetSparkSprite]->handle;
    ASSERT_NE(pool, nullptr);
    auto sparks = [pool](int16_t* frame) {
        int32_t n = 0;
        for (const SpriteTask* t = pool->tasks; t != nullptr; t = t->next)
            if (t->exec != nullptr) {
                ++n;
                *frame = t->frame;
            }
        return n;
    };
    // A value no live spark has, so the check for frame 15 cannot pass unless a spark was found.
    int16_t frame = -1;
    drum->work->flags |= CollisionWorkDamaged;
    stage_.StepLogicFrames(1);
    // No earlier count is subtracted here: the test relies on the spark pool being empty before
    // the hit.
    EXPECT_EQ(sparks(&frame), 8);
    stage_.StepLogicFrames(38);
    EXPECT_EQ(sparks(&frame), 8);
    EXPECT_EQ(frame, 15) << "the last of the sixteen frames";
    stage_.StepLogicFrames(3);
    EXPECT_EQ(sparks(&frame), 0);
}

TEST_F(Bursts, TheShakingShutterBucklesByItsShapeMotion) {
    Task* shutter = PlaceDrummetbursts(stage_, RoboShutterExec, kTaskFlagTaskWork, -60.0f, -60.0f);
    ASSERT_EQ(shutter->work->mode, kRoboShutterClosed);
    BuckleMeter closed, shaking;
    DrawBackEnd* previous = SetDrawBackEnd(&closed);
    stage_.Step(1);
    SetDrummetTrigger(0);
    // The closed meter is still in place for this step, so it also proves that the shutter is
    // drawn at rest on the frame in which its mode turns to shaking.
    stage_.Step(1);
    ASSERT_EQ(shutter->work->mode, kRoboShutterShaking);
    SetDrawBackEnd(&shaking);
    // Ends early if the shutter stops shaking, so the meter is not left running on the open state.
    for (int i = 0; i < 25 && shutter->work->mode == kRoboShutterShaking; ++i)
        stage_.Step(1);
    SetDrawBackEnd(previous);
    EXPECT_GT(closed.drawn_, 0);
    EXPECT_EQ(closed.most_, 0.0f) << "closed, at rest";
    EXPECT_GT(shaking.drawn_, 0);
    EXPECT_GT(shaking.most_, 2.0f) << "buckled while it shakes";
}

} // namespace
