// Level 12 act 0's tank-room objects as the stage runs them: the ladder's climbing path, the jellyfish
// swarm's count and reach, the crumbling floor and the water surfaces, the glass tank, and the glass pane
// and wall that release the pursuer.
#include "collision/collision.h"
#include "collision/dynamicland.h"
#include "gamestate.h"
#include "objects/pathsample.h"
#include "objects/switches.h"
#include "player/lirrasupport.h"
#include "stageharness.h"
#include "stages/cobbrith.h"
#include "stages/cobbrithfloor.h"
#include "stages/cobbrithglass.h"
#include "stages/cobbrithglasstank.h"
#include "stages/cobbrithjellyfish.h"
#include "stages/cobbrithladder.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kCobbrithtankroomWait = 220;
// The ladder, the jellyfish and the glass tank are created with this pair, the floor and the two
// barriers with the next. A loader must get the pair that belongs to it, as the flags choose which
// work records the task has.
constexpr uint16_t kWork3 = kTaskFlagMotionWork | kTaskFlagTaskWork;
constexpr uint16_t kWork6 = kTaskFlagTaskWork | kTaskFlagWork3;

// Does the layout's part for one object: its parameters travel in the scale and its angles, not as
// a size or a direction alone. All of it is written before the loader first runs on the next
// frame. The caller checks for null and frees the task if it must go early.
Task* Place(uint16_t flags, TaskFunc loader, VECTOR at, VECTOR parameters = {}, ANGLE3 angles = {}) {
    Task* t = CreateTask(flags, 3, loader);
    if (t == nullptr) return nullptr;
    t->work->position = at;
    t->work->scale = parameters;
    t->work->angle = angles;
    return t;
}

bool InDynamicLand(const Task* task) {
    // Being in this list and being tested for collision are separate: a land can stay listed while
    // its task's kTaskWorkLandActive is clear. The floor and barrier tests rely on that
    // difference.
    const LandListEntry* entries = GetDynamicLandEntries();
    for (int32_t i = 0; i < GetDynamicLandCount(); ++i)
        if (entries[i].task == task) return true;
    return false;
}

// A partner record of the kind, as the collision pass leaves the last contact.
CollisionInfo Partner(uint16_t kind) {
    // The braces zero every other field. The record is the caller's local, so a test that points
    // lastPartner at it must clear the pointer before the record goes out of scope.
    CollisionInfo info{};
    info.kind = kind;
    return info;
}

TEST(CobbrithLadder, TheRungsLeftOutRaiseThePathsBottomAndTooManyLeaveNoPath) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithtankroomWait);
    struct Case {
        float parameter;
        int count;
        float bottom;
    };
    // Points stand 3 apart and the top stays at 105. With nothing left out, 33 points run from 9
    // to 9 + 32 * 3 = 105; with 10 left out, 23 points start at 9 + 10 * 3 = 39. The fraction of
    // 10.9 is dropped, and a negative parameter counts as 0.
    const Case kCases[] = {{0.0f, 33, 9.0f}, {-4.0f, 33, 9.0f}, {10.0f, 23, 39.0f}, {10.9f, 23, 39.0f}};
    for (const Case& c : kCases) {
        Task* ladder = Place(kWork3, HasigoInit, {0.0f, 0.0f, 150.0f}, {0.0f, c.parameter, 0.0f});
        ASSERT_NE(ladder, nullptr);
        stage.StepLogicFrames(1);
        const PathRecord* path = GetHasigoPath(ladder);
        ASSERT_NE(path, nullptr) << c.parameter;
        EXPECT_EQ(path->count, c.count) << c.parameter;
        EXPECT_FLOAT_EQ(path->points[0].position.y, c.bottom) << c.parameter;
        EXPECT_FLOAT_EQ(path->points[path->count - 1].position.y, 105.0f) << c.parameter;
        // One gap fewer than points: 32 * 3 = 96 for the full ladder, 22 * 3 = 66 for the short
        // one.
        EXPECT_FLOAT_EQ(path->total, float(c.count - 1) * 3.0f);
        ASSERT_NE(ladder->child, nullptr) << "the path-tag task";
        FreeTask(ladder);
    }
    // Every rung left out: the ladder stands, without a path or a tag.
    for (const float all : {33.0f, 40.0f}) {
        // 33 leaves exactly zero points and 40 would leave minus 7, so both the edge and a
        // negative count must end without a path.
        Task* ladder = Place(kWork3, HasigoInit, {0.0f, 0.0f, 150.0f}, {0.0f, all, 0.0f});
        ASSERT_NE(ladder, nullptr);
        stage.StepLogicFrames(1);
        EXPECT_EQ(ladder->exec, HasigoExec);
        EXPECT_EQ(GetHasigoPath(ladder), nullptr);
        EXPECT_EQ(ladder->child, nullptr);
        FreeTask(ladder);
    }
}

TEST(CobbrithJellyfish, FewerShowFartherOutNoneBeyondTheReachAndACountOfZeroHoldsNothing) {
    struct Case {
        int32_t count;
        float m, distance;
        int32_t visible;
    };
    // With m at 50 the count falls evenly from 135 to 350, a span of 215. At 242.5 half of it,
    // 107.5, is used up, so 50 of 100 show. Past 350 the result must stop at 0 and not turn
    // negative.
    const Case kCases[] = {
        {100, 50.0f, 135.0f, 100}, // within m + 85: all
        {100, 50.0f, 242.5f, 50},  // half way to m + 300
        {100, 50.0f, 350.0f, 0},   // at m + 300
        {100, 50.0f, 900.0f, 0},   // beyond
        {0, 50.0f, 10.0f, 0},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(JellyfishVisibleCount(c.count, c.m, c.distance), c.visible) << c.distance;

    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithtankroomWait);
    // 0x100 is not zero as a whole, but its low byte is. A loader that read the full angle would
    // make 256 jellyfish here.
    Task* none = Place(kWork3, JellyfishInit, {0.0f, 20.0f, 150.0f}, {50.0f, 20.0f, 50.0f}, {0, 0, 0x100});
    Task* swarm = Place(kWork3, JellyfishInit, {0.0f, 20.0f, 150.0f}, {50.0f, 20.0f, 50.0f}, {0, 0, 12});
    ASSERT_NE(none, nullptr);
    ASSERT_NE(swarm, nullptr);
    stage.StepLogicFrames(2);
    EXPECT_EQ(GetJellyfishCount(none), 0) << "the count is rotation z's low byte";
    EXPECT_EQ(GetJellyfish(none), nullptr);
    ASSERT_EQ(GetJellyfishCount(swarm), 12);
    const Jellyfish* fish = GetJellyfish(swarm);
    ASSERT_NE(fish, nullptr);
    for (int32_t i = 0; i < 12; ++i) {
        // Positions are relative to the swarm's centre, and the limits are the 50 and 20 passed in
        // as the scale. The lowest four bits of the flags hold a frame number, which must stay
        // below kJellyfishFrames.
        EXPECT_LT(std::fabs(fish[i].position[0]), 50.0f);
        EXPECT_LT(std::fabs(fish[i].position[1]), 20.0f);
        EXPECT_LT(fish[i].flags & 0xF, kJellyfishFrames);
    }
}

TEST(CobbrithFloor, OnlyAnAttackOfAnotherKindThanZeroCrumblesTheFloorAndItsLandStays) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithtankroomWait);
    Task* floor = Place(kWork6, HiyokoYukaInit, {0.0f, 0.0f, 150.0f});
    ASSERT_NE(floor, nullptr);
    stage.StepLogicFrames(1);
    ASSERT_NE(floor->work->collision, nullptr);
    CollisionInfo body = Partner(0), attack = Partner(1);
    floor->work->collision->lastPartner = &body;
    floor->work->flags |= CollisionWorkDamaged;
    // Called directly and not through a stage step, so the floor sees the hand-made contact before
    // any collision pass can replace it.
    floor->exec(floor);
    EXPECT_EQ(floor->work->mode, kHiyokoYukaWhole);
    floor->work->collision->lastPartner = &attack;
    // Set again for the second contact, so the result does not hang on whether the first call left
    // the flag standing.
    floor->work->flags |= CollisionWorkDamaged;
    floor->exec(floor);
    // The partner is a local record; the pointer goes back to null before the stage runs frames
    // again.
    floor->work->collision->lastPartner = nullptr;
    EXPECT_EQ(floor->work->mode, kHiyokoYukaBroken);
    int pieces = 0;
    for (Task* c = floor->child; c != nullptr; c = c->next)
        ++pieces;
    EXPECT_EQ(pieces, 13);
    EXPECT_TRUE(InDynamicLand(floor));
    // The broken floor is still in the land list but no longer active, so nothing collides with
    // it. The same entry is looked for once more after the pieces have gone.
    EXPECT_EQ(floor->work->flags & kTaskWorkLandActive, 0);
    stage.StepLogicFrames(kHiyokoYukaPieceLife);
    EXPECT_EQ(floor->work->mode, kHiyokoYukaDone);
    EXPECT_EQ(floor->child, nullptr);
    EXPECT_TRUE(InDynamicLand(floor));

    struct Case {
        float parameter;
        int32_t kind;
        float radius;
    };
    // The parameter loses its fraction and then repeats every four kinds: 4.0 gives 0 again, and
    // 6.5 becomes 6, which gives 2.
    const Case kCases[] = {
        {0.0f, 0, 250.0f}, {1.0f, 1, 350.0f}, {3.0f, 3, 160.0f}, {4.0f, 0, 250.0f}, {6.5f, 2, 220.0f}};
    for (const Case& c : kCases) {
        EXPECT_EQ(SuimenKindOf(c.parameter), c.kind) << c.parameter;
        EXPECT_FLOAT_EQ(SuimenTestRadius(SuimenKindOf(c.parameter)), c.radius) << c.parameter;
    }
    // The kind must be 0 or 1 for a negative parameter too. In C++ -1 % 2 is -1, so a plain signed
    // remainder would fail here.
    EXPECT_EQ(HiyokoYukaKindOf(-1.0f), 1);
    EXPECT_EQ(HiyokoYukaKindOf(2.0f), 0);
}

TEST(CobbrithGlassTank, APlayersBodyNeverBreaksItAndAHitFromAboveGivesNoPush) {
    // Both points share x and z, so the level direction between them has no length. The push has
    // to come out as zero and not as the result of a division by zero.
    const VECTOR above = GlassTankPush({10.0f, 0.0f, 10.0f}, {10.0f, 50.0f, 10.0f});
    EXPECT_FLOAT_EQ(above.x, 0.0f);
    EXPECT_FLOAT_EQ(above.z, 0.0f);
    // The push points from the second point toward the first: 10 apart along z gives 0.7 in +z and
    // nothing in x.
    const VECTOR side = GlassTankPush({10.0f, 0.0f, 10.0f}, {10.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(side.z, 0.7f);
    EXPECT_FLOAT_EQ(side.x, 0.0f);

    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithtankroomWait);
    Task* tank = Place(kWork3, KowareSuisouInit, {0.0f, 0.0f, 120.0f});
    ASSERT_NE(tank, nullptr);
    stage.StepLogicFrames(1);
    ASSERT_NE(tank->work->collision, nullptr);
    CollisionInfo body = Partner(0), thrown = Partner(3);
    tank->work->collision->lastPartner = &body;
    tank->work->flags |= CollisionWorkTouched;
    tank->exec(tank);
    EXPECT_EQ(tank->work->mode, kGlassTankWhole);
    tank->work->collision->lastPartner = &thrown;
    tank->work->flags |= CollisionWorkTouched;
    tank->exec(tank);
    tank->work->collision->lastPartner = nullptr;
    EXPECT_EQ(tank->work->mode, kGlassTankBursting);
    // Bursting lasts a single call. The shards are counted after this second run, once the tank is
    // broken, and they hang as its direct children.
    tank->exec(tank);
    EXPECT_EQ(tank->work->mode, kGlassTankBroken);
    int shards = 0;
    for (Task* c = tank->child; c != nullptr; c = c->next)
        ++shards;
    EXPECT_EQ(shards, 19);
}

TEST(CobbrithBarriers, TheBurstGlassKeepsItsLandUntestedAndTheWallsShellStandsEachReleasingThePursuer) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 0, .character = kCharacterLirra});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithtankroomWait);
    Task* glass = Place(kWork6, BreakGlassExec, {0.0f, 0.0f, 150.0f});
    Task* wall = Place(kWork6, BreakKabeExec, {100.0f, 0.0f, 150.0f});
    ASSERT_NE(glass, nullptr);
    ASSERT_NE(wall, nullptr);
    // Two frames with both switches off show that the barriers stay whole by themselves before the
    // switches are set.
    stage.StepLogicFrames(2);
    EXPECT_EQ(glass->work->mode, kBarrierWhole);
    EXPECT_EQ(wall->work->mode, kBarrierWhole);
    SetSwitchState(kBreakGlassSwitch, 1);
    SetSwitchState(kBreakKabeSwitch, 1);
    stage.StepLogicFrames(3);
    EXPECT_EQ(glass->work->mode, kBarrierBroken);
    EXPECT_EQ(wall->work->mode, kBarrierBroken);
    EXPECT_TRUE(InDynamicLand(glass));
    EXPECT_TRUE(InDynamicLand(wall));
    EXPECT_EQ(glass->work->flags & kTaskWorkLandActive, 0);
    EXPECT_NE(glass->child, nullptr) << "the pieces";
    VECTOR robot{};
    EXPECT_EQ(GetPursuerRobotPosition(&robot), 1) << "the pursuer was requested";
    stage.StepLogicFrames(60);
    // A second look 60 frames later: the pane's land must not become active again after the break,
    // though it is still listed.
    EXPECT_EQ(glass->work->flags & kTaskWorkLandActive, 0) << "never tested again";
}

} // namespace
