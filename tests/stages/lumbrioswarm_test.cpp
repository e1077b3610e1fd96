// The gaming hall's small life through the stage harness: the drops, the flies, the smoke's bursts, the
// terrain manager's switched land and the lower area's dirt.
#include "collision/landtable.h"
#include "content/lumbrio.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageharness.h"
#include "stages/lumbrio.h"
#include "stages/lumbriodirt.h"
#include "stages/lumbrioswarm.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kLumbrioswarmWait = 220; // the title card and the fade

// Finds the first task with the given exec on levels 0 to 8, or null. A task that has been made
// but has not yet run its loader is not found under its later exec.
Task* FindTaskLumbrioswarm(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

// An object at player 0 with its parameters and the count in the low byte of its z angle.
Task* PlaceLumbrioswarm(void (*load)(Task*), VECTOR params, int32_t count) {
    // The task is made without an exec because the loader is called by hand below. The loader
    // reads the parameters and the count, so position, scale and angle have to be filled in first.
    // Null means that no task could be made, and nothing has been loaded then.
    Task* t = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    if (t == nullptr) return nullptr;
    t->work->position = PlayerTaskWorks[0]->position;
    t->work->position.y += 20.0f;
    t->work->scale = params;
    t->work->angle.z = count;
    load(t);
    return t;
}

TEST(LumbrioSwarm, DropsFallSplashOverEightPicturesAndStartAtOnceWithNoHeight) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioswarmWait);
    Task* flat = PlaceLumbrioswarm(LoadDrops, {10.0f, 0.0f, 10.0f}, 6);
    ASSERT_NE(flat, nullptr);
    ASSERT_EQ(flat->exec, DropsExec);
    // One run is enough: with a fall height of 0 none of the six drops may still be waiting or
    // falling after it.
    DropsExec(flat);
    for (int32_t i = 0; i < DropCount(flat); ++i)
        EXPECT_EQ(GetDrops(flat)[i].splash, 1) << "c is 0: every waiting drop starts at once";
    Task* tall = PlaceLumbrioswarm(LoadDrops, {10.0f, 30.0f, 10.0f}, 1);
    ASSERT_NE(tall, nullptr);
    // The record is held by reference, so the checks below follow the drop as the exec moves it.
    // Its y runs from +30 down to -30, the scale's y on both sides of the middle.
    WaterDropRecord& d = GetDrops(tall)[0];
    EXPECT_EQ(d.position.y, 30.0f);
    int frames = 0;
    // The limit of 2000 keeps a drop that never lands from hanging the test; the assertion after
    // the loop reports it instead. The speed is checked just for a drop that has left the top,
    // since a waiting one has no fall to judge.
    while (d.splash == 0 && frames < 2000) {
        DropsExec(tall);
        ++frames;
        if (d.position.y < 30.0f) {
            EXPECT_LE(d.speed, 0.0f);
        }
    }
    ASSERT_EQ(d.splash, 1);
    EXPECT_LE(d.position.y, -30.0f);
    // The splash stands at picture 1 here, so eight more runs take it past the eighth picture. The
    // counter then returns to 0 and the drop waits at the top again, within 10 of the middle in x.
    for (int i = 0; i < 8; ++i)
        DropsExec(tall);
    EXPECT_EQ(d.splash, 0) << "back at the top after the eighth picture";
    EXPECT_EQ(d.position.y, 30.0f);
    EXPECT_LE(std::fabs(d.position.x), 10.0f);
    DestroyTask(flat);
    DestroyTask(tall);
}

TEST(LumbrioSwarm, FliesStayInTheirBoxAFarSwarmMovesFewerAndCount0AllocatesNothing) {
    struct Case {
        int32_t count;
        float param, distance;
        int32_t moving;
    };
    // With 10 flies and a parameter of 50, all move up to a distance of 150. One unit further
    // already costs a whole fly, half are left at 80075 and none at 200000, where the number must
    // stop at 0 and not go negative. A count of 0 gives 0 even close by.
    const Case cases[] = {{10, 50.0f, 150.0f, 10},
                          {10, 50.0f, 151.0f, 9},
                          {10, 50.0f, 80075.0f, 5},
                          {10, 50.0f, 200000.0f, 0},
                          {0, 50.0f, 10.0f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(MovingFlies(c.count, c.param, c.distance), c.moving) << c.distance;

    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioswarmWait);
    // A swarm without flies keeps its task and its exec but has no records, so code that uses
    // GetFlies has to allow for null.
    Task* none = PlaceLumbrioswarm(LoadFlies, {10.0f, 10.0f, 10.0f}, 0);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->exec, FliesExec);
    EXPECT_EQ(GetFlies(none), nullptr);
    // The three half sizes differ, so a limit taken from the wrong axis would let a fly out of its
    // box and be noticed.
    Task* swarm = PlaceLumbrioswarm(LoadFlies, {12.0f, 6.0f, 9.0f}, 30);
    ASSERT_NE(swarm, nullptr);
    ASSERT_NE(GetFlies(swarm), nullptr);
    EXPECT_FLOAT_EQ(swarm->work->user1.f, 12.0f);
    bool moved = false;
    for (int i = 0; i < 300; ++i) {
        FliesExec(swarm);
        // Every fly is checked after every one of the 300 runs, so leaving the box for a single
        // frame fails. The moved flag keeps a swarm that simply stands still from passing.
        for (int32_t k = 0; k < FlyCount(swarm); ++k) {
            const FlyRecord& f = GetFlies(swarm)[k];
            ASSERT_LE(std::fabs(f.position.x), 12.0f);
            ASSERT_LE(std::fabs(f.position.y), 6.0f);
            ASSERT_LE(std::fabs(f.position.z), 9.0f);
            moved = moved || f.velocity.x != 0.0f;
        }
    }
    EXPECT_TRUE(moved);
    DestroyTask(none);
    DestroyTask(swarm);
}

TEST(LumbrioSwarm, TheSmokeBurstsAndPausesForAtMost120FramesEach) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioswarmWait);
    Task* smoke = PlaceLumbrioswarm(LoadLumbrioSmokeEmitter, {0.5f, 0.2f, 1.0f}, 0);
    ASSERT_NE(smoke, nullptr);
    ASSERT_EQ(smoke->exec, LumbrioSmokeEmitterExec);
    int run = 0, longest = 0, flips = 0;
    uint8_t last = smoke->work->subMode;
    // A change of subMode sets run to 0 and the increment below makes it 1, so the first frame of
    // a new state counts as part of it. That is how a state of 120 frames may measure 121. With no
    // run longer than that, 3000 frames hold at least 24 changes, which is above the 20 asked for.
    for (int i = 0; i < 3000; ++i) {
        LumbrioSmokeEmitterExec(smoke);
        if (smoke->work->subMode != last) {
            ++flips;
            run = 0;
            last = smoke->work->subMode;
        }
        longest = std::max(longest, ++run);
    }
    EXPECT_GT(flips, 20);
    EXPECT_LE(longest, 121);
    DestroyTask(smoke);
}

TEST(LumbrioSwarm, TheGallerySolidOnlyWhilePlayer1IsUpThereAndNeverForTorvo) {
    // Character 0 is the one the gallery never carries; character 2 stands for the others. Each
    // gets a stage of its own, so the land's attributes start afresh.
    for (int32_t character : {2, 0}) {
        Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = character});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kLumbrioswarmWait);
        Task* manager = FindTaskLumbrioswarm(TerrainManagerExec);
        // The stage may have made a manager already, depending on what is near the player's start.
        // One is placed by hand just when there is none, because a second would be turned away.
        if (manager == nullptr) manager = PlaceLumbrioswarm(LoadTerrainManager, {}, 0);
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(LumbrioTerrainCount, 1);
        Task* second = PlaceLumbrioswarm(LoadTerrainManager, {}, 0);
        // The loader of a surplus manager makes FreeTask its exec, so the task ends itself on its
        // next run, and the count of managers is not raised for it.
        EXPECT_EQ(second->exec, FreeTask) << "one manager at a time";
        EXPECT_EQ(LumbrioTerrainCount, 1);
        LANDENTRY* const* list = GetLumbrioSwitchedLand();
        ASSERT_NE(list[0], nullptr);
        // Reads the attributes anew on each call, so it shows what the latest run of the manager
        // left in the land entry.
        auto solid = [&] { return (list[0]->attributes & kLandSolid) != 0; };
        // On the hall floor, below -110.
        TerrainManagerExec(manager);
        EXPECT_FALSE(solid());
        // Up on the landing beside the gallery, outside the zone.
        SetPlayerPosition(0, 238.0f, -60.0f, -101.0f);
        SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
        TerrainManagerExec(manager);
        EXPECT_EQ(solid(), character != 0) << character;
        // Inside the zone.
        SetPlayerPosition(0, 40.0f, -60.0f, -80.0f);
        // The height is the same -60 as on the landing, so it is the zone alone that takes the
        // solid bit away again for character 2.
        TerrainManagerExec(manager);
        EXPECT_FALSE(solid());
    }
}

TEST(LumbrioSwarm, APlayerOtherThanTorvoStandsOnTheGalleryWhileTorvoFallsThroughIt) {
    for (int32_t character : {2, 0}) {
        Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = character});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kLumbrioswarmWait);
        SetPlayerPosition(0, 32.0f, -201.0f, -78.0f); // by the terrain manager: it comes into being
        SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
        // Ten frames at the manager's place let the stage create it and run its loader before the
        // player is moved to the gallery.
        stage.StepLogicFrames(10);
        ASSERT_NE(FindTaskLumbrioswarm(TerrainManagerExec), nullptr);
        SetPlayerPosition(0, 350.0f, -62.0f, -131.0f);
        SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
        // The player starts at -62 without speed and gets 60 frames to fall. Those the gallery
        // carries come to rest around -70, while character 0 has to be below -150 by then, well
        // past the gallery.
        stage.StepLogicFrames(60);
        const float y = PlayerTaskWorks[0]->position.y;
        if (character != 0) {
            EXPECT_NEAR(y, -70.0f, 3.0f) << stage.Last().text;
        } else {
            EXPECT_LT(y, -150.0f) << stage.Last().text;
        }
    }
}

TEST(LumbrioSwarm, TheLowerAreaRaisesTheDirtWhileThePlayersDirtBitIsSetAndKeepsItWithin1) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioswarmWait);
    Task* manager = FindTaskLumbrioswarm(TerrainManagerExec);
    ASSERT_NE(manager, nullptr) << "placed at the lower area's start";
    SetLumbrioDirtLevel(0.5f);
    // The complement is an int with its high bits set, so it is cast back to the 16 bits of
    // itemFlags. With the bit clear, a run of the manager must leave the level at 0.5.
    PlayerWorks[0]->itemFlags &= static_cast<uint16_t>(~kLowerAreaDirtBit);
    TerrainManagerExec(manager);
    EXPECT_FLOAT_EQ(GetLumbrioDirtLevel(), 0.5f);
    PlayerWorks[0]->itemFlags |= kLowerAreaDirtBit;
    for (int i = 0; i < 10; ++i)
        TerrainManagerExec(manager);
    // Ten runs add ten steps, one for each run; the tolerance covers the rounding of ten float
    // additions.
    EXPECT_NEAR(GetLumbrioDirtLevel(), 0.5f + 10.0f * kLowerAreaDirtStep, 1e-5f);
    SetLumbrioDirtLevel(0.9999f);
    for (int i = 0; i < 10; ++i)
        TerrainManagerExec(manager);
    // Ten more steps from 0.9999 would pass 1, so the exact comparison shows the upper clamp.
    EXPECT_EQ(GetLumbrioDirtLevel(), 1.0f);
    PlayerWorks[0]->itemFlags &= static_cast<uint16_t>(~kLowerAreaDirtBit);
}

TEST(LumbrioSwarm, WalkingTheLowerAreasFloorDirtiesThePlayerAndRaisesTheDirt) {
    // Standing still on the floor clear of the fan, then the stick held forward.
    Stage stage(
        StageSetup{.level = kLumbrioLevel, .act = 1, .character = 0, .pads = "340 0\n400 0 0 -128\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioswarmWait);
    SetPlayerPosition(0, kLumbrioLowerStart.x - 25.0f, kLumbrioLowerStart.y, kLumbrioLowerStart.z + 450.0f);
    SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
    // These frames let the player settle, and the assertion makes sure that it stands on the
    // ground, since the checks after it are about walking on the floor.
    stage.Step(80);
    ASSERT_NE(PlayerTaskWorks[0]->flags & kTaskWorkOnGround, 0) << stage.Last().text;
    // Set to 0 only after settling, so that nothing gathered on the way counts.
    SetLumbrioDirtLevel(0.0f);
    // Counted one for one, 220 + 80 + 30 = 330 frames pass before the stick goes forward at 340.
    // The next 60 end at 390, so about 50 have the stick held, and more than 20 of them must add a
    // step of dirt.
    stage.StepLogicFrames(30);
    EXPECT_EQ(PlayerWorks[0]->itemFlags & kLowerAreaDirtBit, 0) << "standing still gathers none";
    EXPECT_EQ(GetLumbrioDirtLevel(), 0.0f);
    stage.StepLogicFrames(60);
    EXPECT_NE(PlayerWorks[0]->itemFlags & kLowerAreaDirtBit, 0) << stage.Last().text;
    EXPECT_GT(GetLumbrioDirtLevel(), 20.0f * kLowerAreaDirtStep) << stage.Last().text;
}

} // namespace
