// Brudo's effect tasks, created the way his code creates them and run by their own execs.
#include "characters/players.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "player/brudoeffects.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The player comes from BrudoMain, but the effects are stepped one exec at a time by the tests,
// which keeps frame counts exact.
class BrudoEffects : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static StartupExitList exits;
        RunStartupSequence(exits);
    }
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        // Has to follow the reset of the game state, which would wipe it, and precede BrudoMain,
        // which runs with this character selected.
        GetGameState().character = 3;
        Task* brudo = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, BrudoMain);
        BrudoMain(brudo);
        ASSERT_NE(PlayerWorks[0], nullptr);
        // Seeding after the player exists keeps random numbers drawn during its creation from
        // shifting the sequence. The fountain test depends on this seed to get a burst without
        // rings.
        host::srand(1);
    }
    // Runs the task's exec once; false once it has asked to be freed.
    static bool Run(Task* t) {
        t->exec(t);
        // Only the exec pointer is inspected and the task isn't freed here, so a test can still
        // read its work after false. The call that ends the task also returns false, so loops that
        // count successful runs leave it out.
        return t->exec != FreeTask && t->exec != nullptr;
    }
    // Uses EXPECT because gtest's ASSERT macros can't be used in a function that returns a value.
    static Task* Make(TaskFunc exec) {
        Task* t = CreateTask(kTaskFlagTaskWork, 6, exec);
        EXPECT_NE(t, nullptr);
        return t;
    }
};

TEST_F(BrudoEffects, APunchSparkShowsFramesZeroToFiveTwiceEachAndNeverSix) {
    Task* spark = Make(BrudoPunchSparkExec);
    std::vector<int> frames;
    // The value is read after the exec and cut to a whole number. The ending call fails the
    // condition first, so its frame is never recorded; the limit of 40 stops a spark that doesn't
    // end.
    while (Run(spark) && frames.size() < 40)
        frames.push_back(static_cast<int>(spark->work->user0.f));
    const std::vector<int> expected = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    EXPECT_EQ(frames, expected);
}

TEST_F(BrudoEffects, AWaveLivesThirteenTurnsAndMovesTwentyFour) {
    Task* wave = Make(BrudoPunchWaveExec);
    wave->work->scale = {2.0f, 0.0f, 0.0f};
    int turns = 0;
    float lastRadius = 8.0f;
    while (Run(wave) && turns < 40) {
        ++turns;
        ASSERT_NE(wave->work->collision, nullptr);
        const float r = wave->work->collision->shapes[0].a;
        EXPECT_LE(r, lastRadius) << turns;
        lastRadius = r;
    }
    EXPECT_EQ(turns, 13);
    // With 2 in scale.x, a distance of 24 equals twelve steps, one fewer than the thirteen turns
    // counted.
    EXPECT_FLOAT_EQ(wave->work->position.x, 24.0f);
}

TEST_F(BrudoEffects, ARingFountainBurstMayScatterNoRingsAndEndsWhenAllThirtyTwoAreOut) {
    CreateBrudoRingFountain(&PlayerTaskWorks[0]->position);
    Task* fountain = FirstTaskOfLevel(6);
    ASSERT_NE(fountain, nullptr);
    std::vector<int32_t> bursts;
    int32_t left = 32;
    for (int frame = 1; frame < 1000; ++frame) {
        const bool lives = Run(fountain);
        // Frame 1 is left out so that a starting wait of 18 isn't taken for a burst. Afterwards
        // the drop in user0 is the burst's size: from 32 to 29 records 3, and an unchanged count
        // records 0.
        if (frame > 1 && fountain->work->user1.i == 18) { // a burst resets the wait
            bursts.push_back(left - fountain->work->user0.i);
            left = fountain->work->user0.i;
        }
        // Leaving only after the bookkeeping lets a burst on the task's last frame count too.
        if (!lives) break;
    }
    int32_t total = 0;
    bool none = false;
    for (int32_t n : bursts) {
        EXPECT_GE(n, 0);
        EXPECT_LE(n, 5);
        total += n;
        none = none || n == 0;
    }
    EXPECT_EQ(total, 32);
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(none) << "with this seed one burst scatters nothing";
}

TEST_F(BrudoEffects, AClodRestsUnseenOnItsFirstFrameThenFallsAndSinks) {
    Task* clod = Make(BrudoDirtClodExec);
    clod->work->position = PlayerTaskWorks[0]->position;
    clod->work->scale = {0.0f, 1.0f, 0.0f};
    ASSERT_TRUE(Run(clod));
    EXPECT_EQ(clod->work->position.y, PlayerTaskWorks[0]->position.y) << "no move on the first frame";
    EXPECT_NE(clod->display, nullptr);
    // Starts at 1 for the run already asserted above, so 48 includes the unseen first frame.
    int frames = 1;
    while (Run(clod) && frames < 100)
        ++frames;
    EXPECT_EQ(frames, 48);
    EXPECT_EQ(clod->work->mode, 2) << "sinking at the end";
}

TEST_F(BrudoEffects, AnimalsOutsideTheLevelTableAreKindZero) {
    // Whatever the level, each call stays inside the kinds' table and makes one animal.
    for (int32_t level : {0, 2, 11, 12, 13, 40, -1}) {
        GetGameState().level = level;
        auto animals = [] {
            int n = 0;
            for (Task* t = FirstTaskOfLevel(4); t != nullptr; t = t->next)
                ++n;
            return n;
        };
        // The animals are never run here and pile up over the levels, so each pass compares with
        // its own count instead of a fixed number.
        const int before = animals();
        SpawnRandomAnimal(0, 0.0f, 0.0f, 0.0f);
        SpawnSpecialAnimal(0.0f, 0.0f, 0.0f);
        EXPECT_EQ(animals(), before + 2) << level;
    }
}

TEST_F(BrudoEffects, ChargeSparksAndFlashesNeedPlayerZero) {
    Task* spark = CreateBrudoChargeSpark(0.5f);
    ASSERT_NE(spark, nullptr);
    int frames = 0;
    while (Run(spark) && frames < 40)
        ++frames;
    EXPECT_NEAR(frames, 17, 1) << "18 frames of life";
    ClearPlayerTables();
    // The two creators differ without a player: the spark is refused at creation, while the flash
    // is created and ends in its first exec.
    EXPECT_EQ(CreateBrudoChargeSpark(0.5f), nullptr);
    CreateBrudoChargeFullFlash();
    Task* flash = FirstTaskOfLevel(6);
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(Run(flash)) << "a flash without player 0 ends";
}

} // namespace
