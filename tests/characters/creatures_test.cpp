// The frog, the fish and their generators, and the catch records, driven through their execs as the game
// runs them, with player 0 a Dunmo whose lure sits in open water (no land is loaded, so no sweep hits).
#include "Advertise/savedata.h"
#include "characters/catchrecords.h"
#include "characters/creatures.h"
#include "characters/dunmo.h"
#include "characters/fish.h"
#include "characters/fishing.h"
#include "characters/players.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "modedispatch.h"
#include "pad.h"
#include "player/animctrl.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>

namespace {

// Drives the frog, fish, generator and catch-result execs by hand, one call standing for one
// frame, and reads the outcome from the tasks' work records and the shared FishingWork. SetUp
// rebuilds that global state with a live lure at a fixed point. Helpers then make a frog or fish,
// and a test usually writes its state, flags or counters directly to start in the middle of a
// behaviour. Whatever depends on chance is either pinned with host::srand or given a loop with a
// frame cap.
constexpr VECTOR kLureAt = {100.0f, -5.0f, 0.0f};

class Creatures : public ::testing::Test {
  protected:
    // Some tests call this again by hand to run a second case, so it has to reset all the global
    // state those cases touch, not just what a fresh process would lack. The heap and task pool
    // come first because the tasks below are created from them.
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        ResetSoundQueue();
        Camera = CameraState{};
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        GetGameState().character = 7;
        GetGameState().level = 1;
        GetSaveData() = SaveData{};
        ModeWord = kTopModeTitle;
        FishingWork = FishingWorkRecord{};
        std::memset(PlayerPads, 0, sizeof(PlayerPads));
        std::memset(PortPads, 0, sizeof(PortPads));
        // These four event flags are the lure upgrades. They change both the kinds drawn and the
        // fish's scale, so tests start with none set.
        for (int32_t f = 478; f <= 481; ++f)
            ClearEventFlag(f);
        DunmoFishingSetup();
        dunmo_ = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, DunmoMain);
        DunmoMain(dunmo_);
        PlayerCalcNodeMatrices(dunmo_->work, dunmo_->motionWork, PlayerWorks[0]);
        dunmo_->work->mode = kDunmoActRodWait;
        lure_ = FishingWork.lure;
        ASSERT_NE(lure_, nullptr);
        LureExec(lure_); // state 0 to 1
        // Written after the lure's first exec, so this position stands whatever that exec did.
        // With the water height at 0 below, a y of -5 puts the lure under the surface, at the
        // depth the tests also use for creatures.
        lure_->work->position = kLureAt;
        FishingWork.waterHeight = 0.0f;
    }

    // The position is written before the first exec, so the frog starts up already in place. It
    // leaves here in state 1 because SetUp's lure exists; with no lure it would stay in state 0.
    Task* MakeFrog(const VECTOR& at) {
        Task* frog = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 3, FrogExec);
        frog->work->position = at;
        FrogExec(frog); // state 0 to 1
        return frog;
    }

    // A fish of `kind` in `state`, spawned by a generator at `home`.
    Task* MakeFish(int16_t kind, uint8_t state, const VECTOR& home = {80.0f, -5.0f, 0.0f}) {
        // The generator is kept in generator_ so that a test can still change it after the spawn,
        // such as its heading. FishSpawn is then called directly, which skips the generator's own
        // wait and live-fish limit.
        generator_ = CreateTask(kTaskFlagTaskWork, 3, FishGeneratorExec);
        generator_->work->position = home;
        FishGeneratorExec(generator_);
        Task* fish = FishSpawn(generator_);
        // The kind is replaced before FishInit runs, so the set-up follows the wanted kind. The
        // state goes in last, so FishInit cannot override it.
        CreatureWorkOf(fish).kind = kind;
        FishInit(fish);
        fish->work->mode = state;
        return fish;
    }

    // Runs a task's exec until it has freed itself (at most n frames); true when it did.
    static bool RunOut(Task* t, int n) {
        // A finished task shows itself by having FreeTask as its exec, and the test for that comes
        // before the call. A task that finishes on the nth call is therefore still reported false:
        // with n = 200 it must be done within 199 calls. After a true result the pointer must not
        // be used again.
        for (int i = 0; i < n; ++i) {
            if (t->exec == FreeTask) {
                FreeTask(t);
                return true;
            }
            t->exec(t);
        }
        return false;
    }

    // Tries seeds 1, 2, 3 and so on until the first draw falls on the wanted side of p. For p =
    // 0.15, draws up to 4915 of 32768 count as below. There is no limit on the search, so p must
    // lie strictly between 0 and 1. The search uses up the draw it tests, so the caller has to
    // seed again with the result.
    static uint32_t SeedWhereFirstDraw(bool below, float p) {
        for (uint32_t seed = 1;; ++seed) {
            host::srand(seed);
            const bool b = static_cast<float>(host::rand()) / 32768.0f < p;
            if (b == below) return seed;
        }
    }

    // The task pool owns these tasks, and a repeated SetUp replaces dunmo_ and lure_.
    Task* dunmo_ = nullptr;
    Task* lure_ = nullptr;
    // Null until MakeFish runs, then the generator of the latest fish it made.
    Task* generator_ = nullptr;
};

// The frog ---------------------------------------------------------------------------------------------

TEST_F(Creatures, WithoutALureTheFrogNeitherMovesNorDraws) {
    // Freeing the task must also clear FishingWork.lure, as the next line requires before the frog
    // is tried.
    FreeTask(lure_);
    ASSERT_EQ(FishingWork.lure, nullptr);
    Task* frog = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 3, FrogExec);
    frog->work->position = {10.0f, -5.0f, 0.0f};
    for (int i = 0; i < 10; ++i)
        FrogExec(frog);
    EXPECT_EQ(frog->work->mode, 0);
    EXPECT_EQ(frog->display, nullptr);
    EXPECT_FLOAT_EQ(frog->work->position.x, 10.0f);
}

TEST_F(Creatures, TheFrogNoticesTheReeledLureSwimsToItAndBites) {
    Task* frog = MakeFrog({90.0f, -5.0f, 0.0f});
    // The reel flag is not cleared between the next three calls, so they count as three twitches:
    // 1, 2, then 3, which sends the frog off.
    FishingWork.fishingFlags = LURE_FISHING | REEL_PRESSED;
    FrogExec(frog);
    FrogExec(frog);
    EXPECT_EQ(frog->work->mode, 1) << "the lure behind it: a twitch counts 1";
    FrogExec(frog);
    ASSERT_EQ(frog->work->mode, 2) << "three twitches make it go";
    EXPECT_EQ(FishingWork.fish, frog);
    for (int i = 0; i < 3000 && frog->work->mode == 2; ++i) {
        // Reset before the exec, so no more twitches are seen on the way. The loop ends right
        // after the call that bites, which leaves the hooked flag from that call in place for the
        // check below.
        FishingWork.fishingFlags = LURE_FISHING;
        FrogExec(frog);
    }
    EXPECT_EQ(frog->work->mode, 3);
    EXPECT_NE(FishingWork.fishingFlags & FISH_HOOKED, 0);
    // The strike window starts at 45 frames and counts down while the frog is on the hook.
    EXPECT_EQ(frog->work->userWord, 45);
}

TEST_F(Creatures, AnUnstruckBiteLetsTheFrogGoAndASplashRestartsTheWindow) {
    for (bool splash : {false, true}) {
        SCOPED_TRACE(splash);
        SetUp();
        Task* frog = MakeFrog({100.0f, -5.0f, 0.0f});
        frog->work->mode = 3;
        frog->work->userWord = 45;
        frog->motionWork->words[CreatureWordInterest].f = 3.0f;
        FishingWork.fish = frog;
        FishingWork.fishingFlags = LURE_FISHING | FISH_HOOKED;
        // A first draw under 0.15 is a splash. The window then restarts at 120 and loses one in
        // the same call, giving 119; otherwise 45 simply becomes 44.
        host::srand(SeedWhereFirstDraw(splash, 0.15f));
        FrogExec(frog);
        EXPECT_EQ(frog->work->userWord, splash ? 119 : 44) << "the window restarts at 120, then counts";
        int frames = 1;
        while (frog->work->mode == 3 && frames < 400) {
            FrogExec(frog);
            ++frames;
        }
        EXPECT_EQ(frog->work->mode, 1);
        // The least count is the full window plus the frame that lets go: 45 + 1 = 46, or 120 + 1
        // = 121. The call before the loop is already included in frames.
        EXPECT_GE(frames, splash ? 121 : 46);
        EXPECT_FLOAT_EQ(frog->motionWork->words[CreatureWordInterest].f, 2.0f);
        EXPECT_EQ(FishingWork.fish, nullptr);
        EXPECT_EQ(FishingWork.fishingFlags & FISH_HOOKED, 0);
    }
}

TEST_F(Creatures, ALandedFrogIsTheStageTargetWithWeight500KindZeroAndTheLargeAnimation) {
    Task* frog = MakeFrog({100.0f, -5.0f, 0.0f});
    // Starts in the landed state directly; a single exec must move it on to 5 and flag the stage
    // target as caught.
    frog->work->mode = 4;
    FishingWork.fish = frog;
    FishingWork.fishingFlags = FISH_HOOKED | FISH_LANDED;
    FrogExec(frog);
    EXPECT_EQ(frog->work->mode, 5);
    EXPECT_NE(FishingWork.fishingFlags & STAGE_TARGET_CAUGHT, 0);
    DunmoCatchStart(dunmo_->work, PlayerWorks[0], 0);
    EXPECT_EQ(PlayerWorks[0]->anim.reqAnim, 62);
    // The catch result counts 500 of kind 0 into the stage and the records once it has run.
    Task* result = nullptr;
    for (Task* t = FirstTaskOfLevel(6); t != nullptr; t = t->next)
        if (t->exec == CatchResultExec) result = t;
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(RunOut(result, 200));
    EXPECT_EQ(FishingWork.stageWeight, 500);
    // A row of heaviestCatch holds the weight first and the kind second. Level 1 uses row 0.
    EXPECT_EQ(GetSaveData().heaviestCatch[0][0], 500);
    EXPECT_EQ(GetSaveData().heaviestCatch[0][1], 0);
}

TEST_F(Creatures, WhileAFishHoldsTheHookIdleFrogsVanish) {
    Task* other = MakeFish(1, FishBitten);
    FishingWork.fish = other;
    FishingWork.fishingFlags = LURE_FISHING | FISH_HOOKED;
    for (uint8_t state : {0, 1}) {
        // MakeFrog is not used here because it runs an exec itself, and the frog could vanish
        // before its state was set. Vanishing is seen as the exec turning into FreeTask, with the
        // task not yet released.
        Task* frog = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 3, FrogExec);
        frog->work->position = {100.0f, -5.0f, 0.0f};
        frog->work->mode = state;
        FrogExec(frog);
        EXPECT_EQ(frog->exec, FreeTask) << int(state);
    }
}

// The fish ---------------------------------------------------------------------------------------------

TEST_F(Creatures, AGeneratorSpawnsOnlyWhileFewerThanFiveFishLive) {
    for (int32_t live : {5, 4}) {
        SCOPED_TRACE(live);
        SetUp();
        Task* g = CreateTask(kTaskFlagTaskWork, 3, FishGeneratorExec);
        g->work->position = {50.0f, -5.0f, 0.0f};
        FishGeneratorExec(g);
        // Overwritten after the generator's first exec to fake a crowded pond. At 5 it must wait
        // through all 100 calls; at 4 it may spawn, which raises the count to 5, so both cases
        // expect the same final count.
        FishingWork.liveFishCount = live;
        for (int i = 0; i < 100 && g->work->mode == 1; ++i)
            FishGeneratorExec(g);
        EXPECT_EQ(g->work->mode, live == 5 ? 1 : 2);
        EXPECT_EQ(FishingWork.liveFishCount, 5);
    }
}

TEST_F(Creatures, TheKindParameterFixesTheKindAndTheLastKindNeedsEveryLureUpgrade) {
    Task* fish = MakeFish(1, FishSwimming);
    // A nonzero parameter picks by place in the level's list, counting from 1, while 0 draws at
    // random, as the loop below does.
    FishPickKind(2, fish);
    EXPECT_EQ(CreatureWorkOf(fish).kind, 14) << "level 1's second kind";
    for (bool upgraded : {false, true}) {
        for (int32_t f = 478; f <= 481; ++f)
            upgraded ? SetEventFlag(f) : ClearEventFlag(f);
        std::set<int16_t> seen;
        // The fixed seed makes the 400 draws repeatable, and that many are enough to meet all the
        // kinds on offer: seven without the upgrades, eight with all four.
        host::srand(7);
        for (int i = 0; i < 400; ++i) {
            FishPickKind(0, fish);
            seen.insert(CreatureWorkOf(fish).kind);
        }
        EXPECT_EQ(seen.count(6), upgraded ? 1u : 0u) << "level 1's last kind";
        EXPECT_EQ(seen.size(), upgraded ? 8u : 7u);
    }
}

TEST_F(Creatures, TwoLureUpgradesGrowAFishLessThanOne) {
    Task* fish = MakeFish(5, FishSwimming);
    float scales[3] = {};
    for (int32_t level = 0; level < 3; ++level) {
        // Sets the first `level` flags: none, then 478, then 478 and 479. Seeding alike before
        // each roll keeps the random part equal, so the ratios show the upgrade factor alone.
        for (int32_t f = 478; f <= 481; ++f)
            f - 478 < level ? SetEventFlag(f) : ClearEventFlag(f);
        host::srand(11);
        FishRollScale(fish);
        scales[level] = CreatureWorkOf(fish).scale;
    }
    EXPECT_FLOAT_EQ(scales[1] / scales[0], 1.1f);
    EXPECT_FLOAT_EQ(scales[2] / scales[0], 1.05f);
}

TEST_F(Creatures, AHeavyFirstRollNearTheRecordIsDrawnAgainUpToTheRecordPlus20) {
    Task* fish = MakeFish(10, FishSwimming);
    CreatureWorkOf(fish).scale = 1.85f; // 2410 at the first roll; the kind's top weight is 2410 too
    // Just under the 2350 at which a heavy roll is drawn again, so the first result of 2410
    // stands.
    FishingWork.bestWeight = 2340;
    FishRollWeight(fish);
    EXPECT_FLOAT_EQ(fish->motionWork->weight, 2410.0f) << "no re-roll below a record of 2350";
    FishingWork.bestWeight = 3000;
    // With a record of 3000 the new draw runs from the first roll's 2410 up to 3000 + 20, in steps
    // of 10. Several seeds are tried because one draw would say little about the range.
    for (uint32_t seed = 1; seed < 40; ++seed) {
        host::srand(seed);
        FishRollWeight(fish);
        const float w = fish->motionWork->weight;
        EXPECT_GE(w, 2410.0f);
        EXPECT_LE(w, 3020.0f);
        EXPECT_EQ(std::fmod(w, 10.0f), 0.0f);
    }
}

TEST_F(Creatures, ASmallFishIsHookedWithoutAStrike) {
    for (float size : {0.0f, 1.0f}) {
        SCOPED_TRACE(size);
        SetUp();
        Task* fish = MakeFish(1, FishBitten);
        // Set after MakeFish so that it replaces whatever class the set-up gave. No strike is
        // flagged below, so the size alone decides whether the fish leaves the bitten state on the
        // first exec.
        CreatureWorkOf(fish).sizeClass = size;
        fish->work->userWord = 45;
        FishingWork.fish = fish;
        FishingWork.fishingFlags = LURE_FISHING | FISH_HOOKED;
        FishExec(fish);
        if (size == 0.0f)
            EXPECT_EQ(fish->work->mode, FishRunningOut) << "a short line: it runs out with the lure";
        else
            EXPECT_EQ(fish->work->mode, FishBitten);
    }
}

TEST_F(Creatures, AGeneratorHeadingOfOver0x8000SettlesTheHomecomingFish) {
    Task* fish = MakeFish(1, FishTurningHome);
    fish->work->angle.y = 0x8000;
    // As a signed 16-bit value 0x9000 is -28672, so the wanted angle is negative while the fish's
    // own angle is written as 0x8000. The turn must still treat them as 0x1000 apart and settle,
    // which is why the final check masks to 16 bits.
    fish->motionWork->words[CreatureWordWantedAngle].i = static_cast<int16_t>(0x9000);
    fish->motionWork->words[CreatureWordSurfaceY].f = 0.0f;
    for (int i = 0; i < 100 && fish->work->mode == FishTurningHome; ++i)
        FishExec(fish);
    EXPECT_EQ(fish->work->mode, FishSwimming);
    EXPECT_EQ(fish->work->angle.y & 0xFFFF, 0x9000);
}

TEST_F(Creatures, AnUnstruckFishSwimsHomeAndTurnsToItsGeneratorsHeading) {
    Task* fish = MakeFish(14, FishBitten, {90.0f, -5.0f, 0.0f});
    // Changed after the fish was spawned, so the fish has to take the heading from its generator
    // later on, not from a copy made at spawning.
    generator_->work->angle.y = 0x2000;
    CreatureWorkOf(fish).sizeClass = 2.0f;
    // One frame of the strike window is left, so the next exec closes it. Size class 2 above keeps
    // the fish from running out with the lure unstruck, as class 0 would.
    fish->work->userWord = 1;
    fish->motionWork->words[CreatureWordSurfaceY].f = 0.0f;
    FishingWork.fish = fish;
    FishingWork.fishingFlags = LURE_FISHING | FISH_HOOKED;
    FishExec(fish); // the window closes
    FishExec(fish);
    ASSERT_EQ(fish->work->mode, FishGoingHome);
    EXPECT_EQ(FishingWork.fish, nullptr);
    for (int i = 0; i < 3000 && fish->work->mode != FishSwimming; ++i)
        FishExec(fish);
    EXPECT_EQ(fish->work->mode, FishSwimming);
    EXPECT_EQ(fish->work->angle.y & 0xFFFF, 0x2000);
}

TEST_F(Creatures, AGeneratorWhoseFishWasDestroyedSpawnsAgain) {
    Task* g = CreateTask(kTaskFlagTaskWork, 3, FishGeneratorExec);
    g->work->position = {50.0f, -5.0f, 0.0f};
    FishGeneratorExec(g);
    for (int i = 0; i < 100 && g->work->mode == 1; ++i)
        FishGeneratorExec(g);
    ASSERT_EQ(g->work->mode, 2);
    ASSERT_EQ(FishingWork.liveFishCount, 1);
    // The generator keeps its fish in user1.
    Task* fish = static_cast<Task*>(g->work->user1.p);
    ASSERT_NE(fish, nullptr);
    // Freeing the fish lowers the live count at once, without any exec. The generator notices on
    // its next exec and goes back to state 1, from which it can spawn again.
    FreeTask(fish);
    EXPECT_EQ(FishingWork.liveFishCount, 0);
    FishGeneratorExec(g);
    EXPECT_EQ(g->work->mode, 1);
    for (int i = 0; i < 100 && g->work->mode == 1; ++i)
        FishGeneratorExec(g);
    EXPECT_EQ(g->work->mode, 2);
}

// The records ------------------------------------------------------------------------------------------

TEST_F(Creatures, TwoCatchesFillTheEmptyPlaceWithTheRunningTotals) {
    // The stage weight is not reset between the two, and totals are stored in tens: 1200 gives
    // 120, then 1200 + 800 gives 200, which moves 120 down to second place. The heaviest catch
    // stays a single fish's full weight.
    for (int32_t weight : {1200, 800}) {
        ShowCatchResult(weight, 0);
        Task* result = FirstTaskOfLevel(6);
        ASSERT_NE(result, nullptr);
        ASSERT_EQ(result->exec, CatchResultExec);
        ASSERT_TRUE(RunOut(result, 200));
    }
    const int16_t* t = GetSaveData().catchTotals[0];
    EXPECT_EQ(t[0], 200);
    EXPECT_EQ(t[1], 120);
    EXPECT_EQ(t[2], 0);
    EXPECT_EQ(GetSaveData().heaviestCatch[0][0], 1200);
}

TEST_F(Creatures, AFishThatGotAwaySlidesRightUncounted) {
    ShowCatchResult(1500, kCatchGotAway);
    Task* result = FirstTaskOfLevel(6);
    ASSERT_NE(result, nullptr);
    // Brings the display to its sliding phase. From there scale.x, used here as the horizontal
    // position, grows by 5 a call.
    for (int i = 0; i < 62; ++i)
        result->exec(result);
    const float x = result->work->scale.x;
    result->exec(result);
    EXPECT_FLOAT_EQ(result->work->scale.x, x + 5.0f);
    ASSERT_TRUE(RunOut(result, 200));
    EXPECT_EQ(FishingWork.stageWeight, 0);
    EXPECT_EQ(GetSaveData().heaviestCatch[0][0], 0);
}

TEST_F(Creatures, TheStageTotalStopsAt99990AndOnlyAHeavierFishIsTheNewHeaviest) {
    AddCatchToStage(99000, 3);
    // 99000 + 5000 would be 104000, so the total is held at 99990.
    AddCatchToStage(5000, 3);
    EXPECT_EQ(FishingWork.stageWeight, 99990);
    // A local save is passed in, so these calls are checked apart from the game's own save data.
    SaveData save{};
    UpdateBiggestFish(&save, 1, 900, 4);
    UpdateBiggestFish(&save, 1, 900, 5);
    EXPECT_EQ(save.heaviestCatch[1][1], 4) << "an equal weight does not replace it";
    UpdateBiggestFish(&save, 1, 901, 5);
    EXPECT_EQ(save.heaviestCatch[1][1], 5);
    // The list goes 50, then 50 30, then 50 40 30. The second 30 and the 10 leave it unchanged.
    for (int32_t v : {50, 30, 40, 30, 10})
        InsertTopWeight(&save, 1, v);
    EXPECT_EQ(save.catchTotals[1][0], 50);
    EXPECT_EQ(save.catchTotals[1][1], 40);
    EXPECT_EQ(save.catchTotals[1][2], 30) << "an equal total is not inserted again";
}

TEST_F(Creatures, TheStageStartLoadsThePlacesHeaviestWeight) {
    // Level 8 belongs to the place in row 2, so the record loaded must come from there and not
    // from row 0. The leftover stage weight of 700 must be cleared by the same call.
    GetGameState().level = 8;
    GetSaveData().heaviestCatch[2][0] = 2400;
    FishingWork.stageWeight = 700;
    ResetFishingStage();
    EXPECT_EQ(FishingWork.bestWeight, 2400);
    EXPECT_EQ(FishingWork.stageWeight, 0);
}

} // namespace
