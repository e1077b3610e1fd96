// Level 12's ship scenery: the propeller's and the spark's looping frames, the chimney's puff every
// fourth frame, the lamp whose sort bias depends on the act and a point of act 0, and the solid members.
#include "stages/cobbrithscenery.h"

#include "collision/collision.h"
#include "collision/dynamicland.h"
#include "objects/spriteeffects.h"
#include "objects/spritepool.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/cobbrith.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kCobbrithsceneryWait = 220; // the title card and the fade

// Compares the exec a task has at this moment, across the lists of levels 0 to 8. It follows only
// the next links, so a task hanging as another's child is not found, nor one that has already
// moved on to another exec.
bool Spawned(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return true;
    return false;
}

TEST(CobbrithScenery, TheLampLosesItsBiasOnlyNearActZerosPoint) {
    // The edge itself, 100 from the point along x, is unbiased, and a tenth more brings the bias
    // back. A strict comparison in place of an inclusive one therefore fails the first row.
    const float at100 = kLight1PlainX + 100.0f;
    const struct {
        int32_t act;
        VECTOR at;
        bool biased;
    } kCases[] = {
        {0, {at100, 50.0f, kLight1PlainZ}, false},          // exactly 100 away: no bias
        {0, {at100 + 0.1f, 0.0f, kLight1PlainZ}, true},     // beyond
        {0, {kLight1PlainX, 900.0f, kLight1PlainZ}, false}, // height does not count
        {2, {kLight1PlainX, 0.0f, kLight1PlainZ}, true},    // act 2 always
        {1, {0.0f, 0.0f, 0.0f}, false},                     // acts 1 and 3 never
        {3, {0.0f, 0.0f, 0.0f}, false},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(Light1Biased(c.act, c.at), c.biased) << c.act << " " << c.at.x;
}

TEST(CobbrithScenery, FramesLoopTheChimneyPuffsEveryFourthFrameAndTheSolidOnesBlock) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithsceneryWait);
    // Must come before the test creates its own members: they run the same execs, and the search
    // could not tell them from the layout's.
    for (TaskFunc exec : {SyoumeiExec, ShipPropellerExec, BiribiriExec, Light1Exec, EntotsuExec, Sasae1dExec})
        EXPECT_TRUE(Spawned(exec)) << "the act's layout places every member";
    const TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    // Puts a member 150 beside player 0. The position is written after the creation but before the
    // next frame, so the member's set-up already finds it in place.
    auto make = [p](TaskFunc exec) {
        Task* t = CreateTask(kTaskFlagTaskWork, 3, exec);
        t->work->position = {p->position.x + 150.0f, p->position.y, p->position.z};
        return t;
    };
    Task* propeller = make(ShipPropellerExec);
    Task* spark = make(BiribiriExec);
    Task* chimney = make(EntotsuExec);
    Task* drum = make(DrumcanExec);
    Task* lamp = make(SyoumeiExec);
    stage.StepLogicFrames(1); // the set-up
    EXPECT_NE(drum->work->collision, nullptr);
    EXPECT_EQ(drum->work->collision->shapes[0].form, ShapeCylinder);
    EXPECT_FLOAT_EQ(drum->work->collision->shapes[0].a, 8.5f);
    EXPECT_EQ(lamp->work->collision, nullptr);
    int propellerWraps = 0, sparkWraps = 0, puffs = 0;
    float lastPropeller = 0.0f;
    int lastSpark = 0;
    for (int f = 1; f <= 200; ++f) {
        // Read before the step, because the chimney decides on the value it starts the frame with.
        // Read afterwards, the puff would seem to fall on counters 1, 5, 9.
        const uint8_t counter = chimney->work->userByte;
        stage.StepLogicFrames(1);
        const float pf = propeller->work->user1.f;
        const int sf = spark->work->userByte;
        EXPECT_GE(pf, 0.0f);
        EXPECT_LE(pf, 99.0f);
        EXPECT_LE(sf, 15);
        // A frame number lower than the last one means the loop started over, so no exact step per
        // frame has to be assumed here.
        if (pf < lastPropeller) ++propellerWraps;
        if (sf < lastSpark) ++sparkWraps;
        lastPropeller = pf;
        lastSpark = sf;
        // The cast matters at 255, where the byte goes back to 0. As 256 is a multiple of four,
        // the puffs' rhythm would survive that wrap.
        EXPECT_EQ(chimney->work->userByte, static_cast<uint8_t>(counter + 1));
        // The puff comes on the frames that start at a multiple of four: the 1st, 5th, 9th ...
        if (counter % kChimneyPuffEvery == 0) {
            ++puffs;
            EXPECT_EQ((f - 1) % 4, 0) << f;
        }
    }
    EXPECT_EQ(propellerWraps, 2);
    // The spark shows frames 0 to 15, so 200 steps hold 12 whole loops and 8 frames over. The
    // integer division drops the rest.
    EXPECT_EQ(sparkWraps, 200 / 16);
    // The puffs fall on f = 1, 5, 9 and so on to 197, which makes 50.
    EXPECT_EQ(puffs, 50);
    for (Task* t : {propeller, spark, chimney, drum, lamp})
        FreeTask(t);
}

// Live smoke sprites within `reach` of the point.
std::set<const SpriteTask*> SmokeNear(const VECTOR& at, float reach) {
    std::set<const SpriteTask*> out;
    // Every pool is searched, not just one for smoke, so the sprite's exec has to pick out the
    // smoke. The set holds bare addresses, good for comparing one frame with the next but not for
    // keeping.
    for (const SpritePool* pool = GetFirstSpritePool(); pool != nullptr; pool = pool->next)
        for (const SpriteTask* t = pool->tasks; t != nullptr; t = t->next) {
            const float dx = t->position.x - at.x, dy = t->position.y - at.y, dz = t->position.z - at.z;
            if (t->exec == SmokeSpriteExec && dx * dx + dy * dy + dz * dz < reach * reach) out.insert(t);
        }
    return out;
}

TEST(CobbrithScenery, TheChimneyPuffsSmokeFromItsTopEveryFourthFrameBlownTheWayItFaces) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithsceneryWait);
    const TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    Task* chimney = CreateTask(kTaskFlagTaskWork, 3, EntotsuExec);
    chimney->work->position = {p->position.x + 150.0f, p->position.y, p->position.z};
    chimney->work->angle.y = 0x4000; // a quarter turn: the top's offset and the blow both turn to -x
    const VECTOR& c = chimney->work->position;
    // The chimney's local offset lies along -z, and the quarter turn carries it to -x. The 43.44
    // is therefore taken from x while z stays the chimney's own.
    const VECTOR top{c.x - 43.439468f, c.y + 171.81044f, c.z};
    stage.StepLogicFrames(1); // the set-up
    // Smoke already there after the set-up frame counts as seen, so that only puffs made inside
    // the loop are fresh.
    std::set<const SpriteTask*> seen = SmokeNear(top, 8.0f);
    int puffs = 0;
    for (int f = 1; f <= 24; ++f) {
        stage.StepLogicFrames(1);
        const std::set<const SpriteTask*> now = SmokeNear(top, 8.0f);
        int fresh = 0;
        for (const SpriteTask* t : now) {
            if (seen.count(t) != 0) continue;
            ++fresh;
            EXPECT_LT(t->velocity.x, 0.0f) << "blown along the turned -z";
            EXPECT_NEAR(t->velocity.z, 0.0f, 1e-3f);
            EXPECT_LT(t->position.x, top.x + 1e-3f);
            EXPECT_NEAR(t->position.y, top.y, 3.0f);
        }
        // Exactly one new sprite on f = 1, 5, 9, 13, 17 and 21, and none between, which gives the
        // 6 puffs below.
        EXPECT_EQ(fresh, (f - 1) % kChimneyPuffEvery == 0 ? 1 : 0) << f;
        puffs += fresh;
        // Only the previous frame is remembered. A sprite that has left the 8-unit sphere is
        // forgotten, so its address may serve a later puff and still count as fresh.
        seen = now;
    }
    EXPECT_EQ(puffs, 6);
    FreeTask(chimney);
}

TEST(CobbrithScenery, TheBlockIsLandOnlyWhileAPlayerIsNear) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithsceneryWait);
    EXPECT_TRUE(Spawned(BanjiExec)) << "act 1's layout places it";
    TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    // Taken before the block exists, since the stage may have lands of its own. The checks below
    // compare against this number and not against zero.
    const int lands = GetDynamicLandCount();
    Task* block = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 3, BanjiExec);
    block->work->position = {p->position.x + 200.0f, p->position.y, p->position.z};
    block->work->angle.y = 0x2000;
    stage.StepLogicFrames(2);
    EXPECT_EQ(GetDynamicLandCount(), lands + 1);
    const auto* land = static_cast<const OBJECT*>(block->work->user0.p);
    ASSERT_NE(land, nullptr);
    // The land takes over the block's turn about y, an eighth of a circle here, since 0x4000 is a
    // quarter.
    EXPECT_EQ(land->ang.y, 0x2000);
    EXPECT_EQ(land->ang.x, 0);
    EXPECT_EQ(block->work->flags & kTaskWorkLandActive, 0) << "nobody within 148";
    // Moves the block from 200 to 100 away, inside the 148. The player stays put, so the one frame
    // that follows shows both the activation and the land catching up.
    block->work->position.x = p->position.x + 100.0f;
    stage.StepLogicFrames(1);
    EXPECT_NE(block->work->flags & kTaskWorkLandActive, 0);
    EXPECT_FLOAT_EQ(land->pos.x, block->work->position.x) << "the land follows the block";
    FreeTask(block);
    EXPECT_EQ(GetDynamicLandCount(), lands) << "its destructor takes the land away";
}

} // namespace
