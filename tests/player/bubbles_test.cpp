// The underwater bubbles: the emitter task every player gets, run by its own exec; and the splash and
// ripples of the per-frame ground probe.
#include "characters/players.h"
#include "collision/camera.h"
#include "collision/shadow.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/supporttasks.h"
#include "soundqueue.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kEmitterLevel = 2;

class Bubbles : public ::testing::Test {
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
        AlternateFormFlag = 0;
        Task* torvo = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, TorvoMain);
        TorvoMain(torvo);
        work_ = torvo->work;
        player_ = PlayerWorks[0];
        ASSERT_NE(player_, nullptr);
        for (Task* t = FirstTaskOfLevel(kEmitterLevel); t != nullptr; t = t->next)
            if (t->exec == BubbleEmitterInit) emitter_ = t;
        ASSERT_NE(emitter_, nullptr);
    }
    // Puts player 0 in water whose surface lies `depth` above its position (or takes it out).
    void Water(bool in, float depth) {
        player_->ground.prevAboveFlags = in ? uint32_t{WaterShallow} : 0u;
        player_->ground.aboveFlags = in ? uint32_t{WaterShallow} : 0u;
        player_->ground.aboveHeight = work_->position.y + depth;
    }
    // Runs the emitter for n frames, the animation at its first frame so that bursts start.
    bool Run(int n) {
        for (int i = 0; i < n; ++i) {
            player_->anim.frame = 0.0f;
            emitter_->exec(emitter_);
            if (emitter_->exec == FreeTask) return false;
        }
        return true;
    }
    bool AnyBubble() const { return emitter_->work->user1.p != nullptr; }

    TaskWork* work_ = nullptr;
    PlayerWork* player_ = nullptr;
    Task* emitter_ = nullptr;
};

TEST_F(Bubbles, ReleasedOnlyInWaterWithTheSurfaceLessThanFiveHundredAbove) {
    struct Case {
        bool inWater;
        float depth;
        bool released;
    };
    const Case cases[] = {
        {true, 60.0f, true},   {false, 60.0f, false}, {true, 520.0f, false},
        {true, -20.0f, false}, {true, 480.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inWater << " " << c.depth);
        SetUp();
        Water(c.inWater, c.depth);
        ASSERT_TRUE(Run(40));
        EXPECT_EQ(AnyBubble(), c.released);
    }
}

TEST_F(Bubbles, ReleasedBubblesRiseOnOutOfTheWaterAndAreGoneAtTheSurface) {
    Water(true, 12.0f);
    ASSERT_TRUE(Run(20));
    ASSERT_TRUE(AnyBubble());
    // Out of the water: nothing new, the ones released reach the surface and are freed there.
    player_->ground.prevAboveFlags = 0;
    int frames = 0;
    while (AnyBubble() && frames < 400) {
        ASSERT_TRUE(Run(1));
        ++frames;
    }
    EXPECT_FALSE(AnyBubble());
    EXPECT_LT(frames, 400);
    ASSERT_TRUE(Run(60));
    EXPECT_FALSE(AnyBubble());
}

TEST_F(Bubbles, TheEmitterEndsWhenPlayerZerosCharacterHasNoBubblesOrItsPlayerIsGone) {
    work_->value = (work_->value & ~0xFF00u) | (1u << 8); // character 1 has no rows
    ASSERT_TRUE(Run(1));                                  // the first frame sets the emitter up
    EXPECT_FALSE(Run(1));
    SetUp();
    ASSERT_TRUE(Run(2));
    PlayerTaskWorks[0] = nullptr;
    EXPECT_FALSE(Run(1));
}

int CountTasks(int32_t level) {
    int n = 0;
    for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
        ++n;
    return n;
}

TEST_F(Bubbles, EnteringWaterSplashesOnceAndRipplesShowOnlyWithTheHeadAbove) {
    constexpr int32_t kSplashSound = 756;
    constexpr int32_t kEffectLevel = 6;
    ResetSoundQueue();
    // The first frame in water splashes; the following ones do not.
    Water(true, 2.0f);
    player_->ground.prevAboveFlags = 0;
    ProbeGroundAndDrawShadow(work_, &player_->ground);
    EXPECT_EQ(IsSEActive(kSplashSound, work_), 1);
    UpdateSoundQueue(); // the splash has started
    const int before = CountTasks(kEffectLevel);
    for (int i = 0; i < 200; ++i) {
        Water(true, 2.0f);
        ProbeGroundAndDrawShadow(work_, &player_->ground);
    }
    EXPECT_EQ(IsSEActive(kSplashSound, work_), 0);
    const int ripples = CountTasks(kEffectLevel) - before;
    EXPECT_GT(ripples, 5); // about one frame in ten while standing
    EXPECT_LT(ripples, 60);
    // Head under the surface: no rings at all.
    const int under = CountTasks(kEffectLevel);
    for (int i = 0; i < 200; ++i) {
        Water(true, player_->params.height + 5.0f);
        ProbeGroundAndDrawShadow(work_, &player_->ground);
    }
    EXPECT_EQ(CountTasks(kEffectLevel), under);
}

} // namespace
