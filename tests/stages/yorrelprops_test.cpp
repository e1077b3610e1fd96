// Level 8's water-side props, pillars and the water's shimmer: the placed pieces of acts 0 and 3 run from
// the level's layout, over a lake player 0 can swim in; a water rock's land takes its size class from its
// reach; the windmill gusts; the weeds sway by their own rule; the breakable pillar breaks once and its
// pieces are gone about 50 frames later; the shimmer steps through its 15 textures every 4 frames.
#include "stages/yorrelprops.h"

#include "collision/collision.h"
#include "collision/dynamicland.h"
#include "content/yorrel.h"
#include "lib3d/drawstate.h"
#include "mainloop.h"
#include "objects/volumes.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageharness.h"
#include "stages/yorrelpillars.h"
#include "stages/yorrelweather.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Checks the props in two ways. The placed pieces are counted after the stage has run, which shows
// that the layout created them and that their load step handed over to the running function. The
// others are created by hand and their exec is called directly, so one call is one step and the
// stage's own frames do not add to the count. In those tests the first exec call runs the load
// function, and it must come before any check on the land, counters or flags.
constexpr int kYorrelpropsWait = 220; // the title card and the fade

// Compares the function a task runs now, so a piece still waiting in its load function is not
// counted.
int CountTasksYorrelprops(TaskFunc exec) {
    int n = 0;
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            n += t->exec == exec ? 1 : 0;
    return n;
}

// Returns a pointer into the shared land table, or null when the task has no entry. Look it up
// again after a task is freed rather than keeping the pointer.
const LandListEntry* LandOf(const Task* task) {
    const LandListEntry* e = GetDynamicLandEntries();
    for (int32_t i = 0; i < GetDynamicLandCount(); ++i)
        if (e[i].task == task) return &e[i];
    return nullptr;
}

TEST(YorrelProps, TheLakeActPlacesItsPiecesAndPlayerZeroIsInTheWater) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorrelpropsWait);
    // The move comes before the three frames because the ground probe read below is refreshed by
    // the player's own step.
    SetPlayerPosition(0, 400.0f, 20.0f, -40.0f); // in the lake, near all its pieces
    stage.StepLogicFrames(3);
    EXPECT_EQ(CountTasksYorrelprops(WaterTextureCycle), 1);
    EXPECT_EQ(CountTasksYorrelprops(WaterRockExec), 3);
    EXPECT_EQ(CountTasksYorrelprops(HasiHasiExec), 2);
    EXPECT_EQ(CountTasksYorrelprops(PlankExec), 2);
    EXPECT_EQ(CountTasksYorrelprops(WaterWeedExec), 2);
    EXPECT_EQ(CountTasksYorrelprops(WaterJumpVolumeExec), 1) << "\"BIGWJUMP\": where character 7 leaps out";
    const GroundProbe& g = PlayerWorks[0]->ground;
    EXPECT_NE(g.aboveFlags & kLandWater, 0u) << "the lake is water land";
    EXPECT_NEAR(g.aboveHeight, kYorrelLakeLevel, 0.01f);
}

TEST(YorrelProps, AWaterRocksLandTakesItsSizeClassFromItsReach) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorrelpropsWait);
    const MODEL* rock = GetYorrelArt().waterRocks[0];
    // The farthest the bounding sphere gets from the model's origin: its radius plus the distance
    // of its centre from that origin.
    const float base =
        rock->radius + std::sqrt(rock->centre.x * rock->centre.x + rock->centre.y * rock->centre.y +
                                 rock->centre.z * rock->centre.z);
    struct Case {
        VECTOR scale;
        float factor;
    };
    // The work scale is added to 1, and the largest axis sets the factor: {0, 6, 2} gives 1 + 6 =
    // 7, {0, 0, 0} gives 1, and -0.5 on all axes gives 0.5.
    for (const Case& c : {Case{{1.0f, 0.0f, 0.0f}, 2.0f}, Case{{0.0f, 0.0f, 0.0f}, 1.0f},
                          Case{{0.0f, 6.0f, 2.0f}, 7.0f}, Case{{-0.5f, -0.5f, -0.5f}, 0.5f}}) {
        Task* t = CreateTask(kTaskFlagTaskWork, 3, WaterRockLoad);
        ASSERT_NE(t, nullptr);
        t->work->position = {600.0f, 60.0f, 0.0f};
        t->work->scale = c.scale;
        t->work->angle = {0x1000, 0x2000, 0x3000};
        t->exec(t);
        const float reach = c.factor * base;
        EXPECT_NEAR(WaterRockReach(t), reach, 1e-3f);
        const LandListEntry* land = LandOf(t);
        ASSERT_NE(land, nullptr);
        // The limits belong to the smaller class. With a base of 20, for example, factor 2 reaches
        // 40 and gives 0x40000001, while factor 7 reaches 140 and gives 0x20000001.
        const uint32_t want = reach <= 30.0f    ? 0x60000001u
                              : reach <= 100.0f ? 0x40000001u
                              : reach <= 200.0f ? 0x20000001u
                                                : 0x1u;
        // The rotated bit is masked out because the rock is turned about y, and only the size
        // class and the land bit are compared.
        EXPECT_EQ(land->flags & ~kLandRotated, want) << reach;
        EXPECT_FLOAT_EQ(land->object->model->radius, rock->radius * c.factor);
        EXPECT_EQ(land->object->scl.x, 1.0f + c.scale.x);
        // Only the turn about y survives the load; the tilts set above are cleared, so the land
        // stands upright.
        EXPECT_EQ(t->work->angle.x, 0);
        EXPECT_EQ(t->work->angle.z, 0);
        EXPECT_EQ(land->object->ang.y, 0x2000);
        FreeTask(t);
        EXPECT_EQ(LandOf(t), nullptr) << "the land leaves with the rock";
    }
}

// One gust lasts 130 frames and peaks halfway, at 65. The loop checks that no frame in between
// leaves the range.
TEST(YorrelProps, TheWindmillGustsFrom400To491EveryHundredAndThirtyFrames) {
    EXPECT_EQ(WindmillBladeStep(0), 400);
    EXPECT_EQ(WindmillBladeStep(65), 491);
    EXPECT_EQ(WindmillBladeStep(130), 400);
    for (int32_t t = 0; t < 130; ++t) {
        EXPECT_GE(WindmillBladeStep(t), 400);
        EXPECT_LE(WindmillBladeStep(t), 491);
    }
}

TEST(YorrelProps, WeedASwaysOnlyWhenDrawnWeedBEveryFrameBothBackToZeroAt29) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorrelpropsWait);
    for (uint32_t kind : {0u, 1u}) {
        Task* weed = CreateTask(kTaskFlagTaskWork, 3, WaterWeedLoad);
        ASSERT_NE(weed, nullptr);
        weed->work->value = kind;
        weed->work->position = {300.0f, kYorrelLakeBed, 0.0f};
        weed->work->scale = {1.0f, 1.0f, 1.0f};
        weed->exec(weed);
        // A pending step makes the next call one whose drawing is skipped. Kind 0 keeps its
        // counter at 0 there, while kind 1 moves to 1. The pending count must go back to 0 before
        // the loop, or kind 0 would stay still.
        SetPendingLogicSteps(1); // a logic step with draws skipped
        WaterWeedExec(weed);
        SetPendingLogicSteps(0);
        EXPECT_EQ(weed->work->user0.i, kind == 0 ? 0 : 1);
        for (int i = 0; i < 40; ++i)
            WaterWeedExec(weed);
        // Forty drawn calls pass the end of the cycle once. With a cycle of 29 frames, kind 0 ends
        // at 40 - 29 = 11 and kind 1, one ahead, at 12.
        EXPECT_EQ(weed->work->user0.i, (40 + (kind == 0 ? 0 : 1)) % kWaterWeedFrames);
        FreeTask(weed);
    }
}

TEST(YorrelProps, TheBreakablePillarBreaksOnAHitAndOnlyItsBaseStaysAfterAbout50Frames) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorrelpropsWait);
    // The field's own: the windmill, five bushes and the three pillars.
    EXPECT_EQ(CountTasksYorrelprops(WindmillExec), 1);
    EXPECT_EQ(CountTasksYorrelprops(BushExec), 5);
    EXPECT_EQ(CountTasksYorrelprops(BreakPillarExec), 3);
    Task* pillar = CreateTask(kTaskFlagTaskWork, 3, PillarLoad);
    ASSERT_NE(pillar, nullptr);
    pillar->work->position = {kYorrelFieldX1 - 100.0f, kYorrelStartAct0.y + 91.0f, kYorrelFieldZ0 + 100.0f};
    pillar->exec(pillar);
    ASSERT_EQ(pillar->exec, BreakPillarExec);
    for (int i = 0; i < 5; ++i)
        BreakPillarExec(pillar);
    EXPECT_EQ(pillar->work->flags & 0x300, 0) << "nothing struck it";
    // Stands in for a strike by setting the collision's hit flag; the five calls before it show
    // that the pillar does not break by itself.
    pillar->work->collision->flags |= CollisionHitNow;
    BreakPillarExec(pillar);
    // Bit 0x100 means broken and 0x200 means the pieces are gone. Just after the hit only the
    // first is set.
    EXPECT_EQ(pillar->work->flags & 0x300, 0x100);
    int frames = 0;
    // The limit of 100 keeps a pillar that never finishes from hanging the test.
    while ((pillar->work->flags & 0x200) == 0 && frames < 100) {
        const float b = pillar->work->scale.y;
        BreakPillarExec(pillar);
        ++frames;
        // The call that sets 0x200 is left out of the comparison, since the sink need not go on
        // falling once the pieces are gone.
        if ((pillar->work->flags & 0x200) == 0) {
            EXPECT_LT(pillar->work->scale.y, b) << "falling faster";
        }
    }
    // Fifty steps of 0.2 only reach -10, and passing it takes one more. The tolerance of 1 allows
    // for rounding in the repeated float subtraction.
    EXPECT_NEAR(frames, 51, 1) << "the sink passes -10 after about 51 steps of 0.2";
    for (int i = 0; i < 10; ++i)
        BreakPillarExec(pillar);
    EXPECT_EQ(pillar->work->flags & 0x300, 0x300) << "it never repairs";
    FreeTask(pillar);
}

TEST(YorrelProps, TheShimmerWritesTheNextOfItsFifteenTexturesEveryFourFrames) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    Task* shimmer = CreateTask(kTaskFlagTaskWork, 3, WaterTextureLoad);
    ASSERT_NE(shimmer, nullptr);
    shimmer->exec(shimmer);
    MATERIAL* const* slots = GetYorrelWaterSlots();
    // Runs one step past a full cycle: step 15 wraps to index 0 and step 16 to index 1, so the
    // wrap itself is tested.
    for (int32_t step = 1; step <= kWaterTextureSteps + 1; ++step) {
        for (int f = 0; f < 3; ++f)
            WaterTextureCycle(shimmer);
        // After three calls the slot must still hold the earlier texture; the fourth writes the
        // new one. The low 16 bits are the texture number, so the upper bits are masked off.
        EXPECT_NE(slots[0]->texture & 0xFFFF, WaterTextureAt(step % kWaterTextureSteps)) << step;
        WaterTextureCycle(shimmer);
        // The slots change together, on the same call.
        for (int32_t i = 0; i < kYorrelWaterSlots; ++i)
            ASSERT_EQ(slots[i]->texture & 0xFFFF, WaterTextureAt(step % kWaterTextureSteps)) << step;
    }
    EXPECT_EQ(WaterTextureAt(1), 43u);
    EXPECT_EQ(WaterTextureAt(14), 56u);
    FreeTask(shimmer);
}

} // namespace
