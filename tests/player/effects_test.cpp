// The players' effect tasks (Torvo's trails, flashes and sparks, the ice block),
// started the way the game starts them and run by their own execs.
#include "characters/players.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/torvoeffects.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each test starts an effect for a player built by TorvoMain and steps the effect's task alone, so
// every frame counted belongs to that effect.
class TorvoEffects : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Static, so the list outlives the suite's set-up function.
        static StartupExitList exits;
        RunStartupSequence(exits);
    }
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        AlternateFormFlag = 0;
        // TorvoMain is called once by hand because no scheduler runs here; that call fills
        // PlayerWorks[0], which the effects and the ice block tests need.
        Task* torvo = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, TorvoMain);
        TorvoMain(torvo);
        work_ = torvo->work;
        ASSERT_NE(PlayerWorks[0], nullptr);
    }
    // Runs the task's exec once; false once it has asked to be freed.
    static bool Run(Task* t) {
        t->exec(t);
        return t->exec != FreeTask && t->exec != nullptr;
    }

    TaskWork* work_ = nullptr;
};

// 39 and 40 sit on either side of the limit, and 40 itself already ends the trail. A trail that
// lives is stretched by distance / 8, so 39 gives 4.875.
TEST_F(TorvoEffects, ASpinTrailStartingFortyOrMoreAwayEndsInItsFirstFrame) {
    for (float away : {39.0f, 40.0f}) {
        SCOPED_TRACE(away);
        SetUp();
        Task* trail = StartTorvoSpinTrail(work_);
        ASSERT_NE(trail, nullptr);
        ASSERT_TRUE(Run(trail)); // the init copies the trail model and keeps the start
        // The player has to move after the init run: the trail measures from the start it kept
        // there to where the player is now.
        work_->position.x += away;
        const bool lives = Run(trail);
        EXPECT_EQ(lives, away < 40.0f);
        if (lives) {
            EXPECT_FLOAT_EQ(trail->work->scale.x, away / 8.0f);
        }
    }
}

TEST_F(TorvoEffects, ASparkOfCountThirtyOneLivesAtMostThirtyTwoFrames) {
    Task* spark = StartTorvoSparks(work_, 31);
    ASSERT_NE(spark, nullptr);
    // Counts only the runs the spark survived, not the one that ends it. The limit of 100 keeps a
    // spark that never ends from hanging the test.
    int frames = 0;
    while (Run(spark) && frames < 100)
        ++frames;
    EXPECT_LE(frames, 32);
    EXPECT_GE(frames, 1);
}

// Ten runs after the init survive, so eleven scales are recorded. The first two are both 3.0 and
// the rest fall by 0.4 each: the last is 3.0 - 0.4 * 9 = -0.6, so the flash is still drawn after
// its scale has passed zero.
TEST_F(TorvoEffects, HomingFlashScalesFromThreeByFourTenths) {
    Task* flash = StartTorvoHomingFlash(work_);
    ASSERT_NE(flash, nullptr);
    ASSERT_TRUE(Run(flash)); // init: the first draw at 3.0
    std::vector<float> drawn = {flash->work->user1.f};
    float before = flash->work->user1.f;
    while (Run(flash)) {
        // The exec draws with the scale it finds and lowers it afterwards, so the value drawn in a
        // run is the one read before it.
        drawn.push_back(before);
        before = flash->work->user1.f;
    }
    ASSERT_EQ(drawn.size(), 11u);
    EXPECT_FLOAT_EQ(drawn[0], 3.0f);
    EXPECT_FLOAT_EQ(drawn[1], 3.0f);
    for (size_t i = 2; i < drawn.size(); ++i)
        EXPECT_NEAR(drawn[i], 3.0f - 0.4f * static_cast<float>(i - 1), 1e-5f) << i;
    EXPECT_NEAR(drawn.back(), -0.6f, 1e-5f);
}

// Only the table entry is cleared; work_ still points at the player's work. The effects thus have
// to look the player up in the table in each run, the trail even in its init run.
TEST_F(TorvoEffects, EffectsEndOnceTheirPlayerIsGone) {
    Task* flash = StartTorvoSpinFlash(work_);
    ASSERT_NE(flash, nullptr);
    ASSERT_TRUE(Run(flash));
    PlayerTaskWorks[0] = nullptr;
    EXPECT_FALSE(Run(flash));
    Task* trail = StartTorvoSpinTrail(work_);
    ASSERT_NE(trail, nullptr);
    EXPECT_FALSE(Run(trail));
}

// The block compares the player's animation with the one it recorded at its init, so the change
// from 82 to 2 ends it and leaves 16 pieces in level 6.
TEST_F(TorvoEffects, TheIceBlockShattersOnAnAnimationChangeAndAPieceRisesThenFallsAtMostSix) {
    PlayerWork* player = PlayerWorks[0];
    player->anim.reqAnim = 82;
    CreatePlayerAnimEffect(0);
    Task* block = FirstTaskOfLevel(3);
    ASSERT_NE(block, nullptr);
    ASSERT_TRUE(Run(block)); // init: records animation 82
    ASSERT_TRUE(Run(block)); // follows the player
    EXPECT_EQ(FirstTaskOfLevel(6), nullptr);
    player->anim.reqAnim = 2;
    EXPECT_FALSE(Run(block));
    int pieces = 0;
    for (Task* t = FirstTaskOfLevel(6); t != nullptr; t = t->next)
        ++pieces;
    EXPECT_EQ(pieces, 16);
    Task* piece = FirstTaskOfLevel(6);
    ASSERT_TRUE(Run(piece)); // init
    // A piece keeps its vertical speed in scale.y. Setting it to 1 fixes the start: it rises by
    // 1.0, 0.9, 0.8 and so on, and reaches the limit of -6 after 70 steps, within the 80 run here.
    piece->work->scale.y = 1.0f;
    std::vector<float> rises;
    for (int i = 0; i < 80; ++i) {
        const float y = piece->work->position.y;
        ASSERT_TRUE(Run(piece)) << i;
        rises.push_back(piece->work->position.y - y);
    }
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(rises[static_cast<size_t>(i)], 1.0f - 0.1f * static_cast<float>(i), 1e-4f);
    for (float r : rises)
        EXPECT_GE(r, -6.0f - 1e-4f);
    EXPECT_NEAR(rises.back(), -6.0f, 1e-4f);
}

// The end without a player must be told apart from the animation change, which would leave pieces
// behind in level 6.
TEST_F(TorvoEffects, AnIceBlockWhosePlayerIsGoneEndsWithoutShattering) {
    CreatePlayerAnimEffect(0);
    Task* block = FirstTaskOfLevel(3);
    ASSERT_TRUE(Run(block));
    PlayerTaskWorks[0] = nullptr;
    PlayerWorks[0] = nullptr;
    EXPECT_FALSE(Run(block));
    EXPECT_EQ(FirstTaskOfLevel(6), nullptr);
}

} // namespace
