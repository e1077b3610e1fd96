// The cart race's rules: the time units and their packed form, and the lap counting of the trigger
// zones (a forward lap meets the goal, a previous zone, a next zone, then the goal again); the sky.
#include "../objects/objectfixture.h"
#include "content/cartcourse.h"
#include "lib3d/drawstate.h"
#include "minigames/cartrace.h"
#include "minigames/cartracehud.h"

#include <gtest/gtest.h>

namespace {

TEST(CartRaceTime, FramesBecomeHundredthsWithTheHalfRoundedUp) {
    const struct {
        int32_t frames, hundredths;
    } cases[] = {{0, 0}, {1, 2}, {2, 3}, {3, 5}, {59, 98}, {60, 100}, {61, 102}, {360000, 600000}};
    for (const auto& c : cases)
        EXPECT_EQ(FramesToHundredths(c.frames), c.hundredths) << c.frames;
}

TEST(CartRaceTime, PackedTimesCarrySignMinutesSecondsHundredths) {
    auto pack = [](uint32_t sign, uint32_t m, uint32_t s, uint32_t h) {
        return sign | m << 8 | s << 16 | h << 24;
    };
    const struct {
        int32_t hundredths;
        uint32_t packed;
    } cases[] = {{0, 0},
                 {6123, pack(1, 1, 1, 23)},
                 {-50, pack(0xFF, 0, 0, 50)},
                 {599999, pack(1, 99, 59, 99)},
                 {600000, pack(1, 99, 59, 99)},
                 {-700000, pack(0xFF, 99, 59, 99)}};
    for (const auto& c : cases)
        EXPECT_EQ(PackRaceTime(c.hundredths), c.packed) << c.hundredths;
}

class CartRaceZones : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        timer_ = CartRaceTimer{};
        timer_.mode = kCartRaceRacing;
        timer_.lapsDone = -1;
        timer_.lastZone = 2;
        task_ = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 3, nullptr);
        task_->work4->words[0].p = &timer_;
        CartRaceTimerTask = task_;
    }
    void TearDown() override {
        CartRaceTimerTask = nullptr;
        ObjectTest::TearDown();
    }
    // A forward lap after the first crossing: previous zone, next zone, goal.
    void Lap() {
        CartRaceZoneHit(1);
        CartRaceZoneHit(2);
        CartRaceZoneHit(0);
    }
    CartRaceTimer timer_{};
    Task* task_ = nullptr;
};

TEST_F(CartRaceZones, WithoutATimerTheZonesDoNothing) {
    CartRaceTimerTask = nullptr;
    CartRaceZoneHit(0);
    EXPECT_EQ(GetCartRaceMode(), 0);
    EXPECT_EQ(GetCartRaceDial(), 0);
    EXPECT_EQ(timer_.lapsDone, -1);
}

TEST_F(CartRaceZones, TheFourthForwardCrossingFinishesTheRace) {
    timer_.totalFrames = 60;
    CartRaceZoneHit(0);
    EXPECT_EQ(timer_.lapsDone, 0) << "the first crossing only arms the count";
    EXPECT_EQ(timer_.lap, 0);
    timer_.totalFrames = 600;
    CartRaceZoneHit(1);
    CartRaceZoneHit(2);
    EXPECT_EQ(timer_.dial, 5) << "the approach of lap 1";
    CartRaceZoneHit(0);
    EXPECT_EQ(timer_.lapsDone, 1);
    EXPECT_EQ(timer_.lap, 1);
    EXPECT_EQ(timer_.splits[0], 1000);
    EXPECT_EQ(timer_.mode, kCartRaceLapShown);
    EXPECT_EQ(timer_.counter, 180);
    timer_.totalFrames = 1200;
    Lap();
    EXPECT_EQ(timer_.dial, 6);
    EXPECT_EQ(timer_.splits[1], 2000);
    timer_.totalFrames = 1800;
    timer_.lapFrames[0] = 540;
    Lap();
    EXPECT_EQ(timer_.dial, 7);
    EXPECT_EQ(timer_.lapsDone, 3);
    EXPECT_EQ(timer_.splits[2], 3000);
    EXPECT_EQ(timer_.mode, kCartRaceFinishing);
    EXPECT_EQ(GetCartTotalTime(), PackRaceTime(3000));
    EXPECT_EQ(GetCartLapTime(0), PackRaceTime(900)) << "lap 1 from its own frames";
    EXPECT_EQ(GetCartLapTime(2), PackRaceTime(1000)) << "later laps are split differences";
    EXPECT_EQ(GetCartSplitTime(1), PackRaceTime(2000));
    CartRaceZoneHit(1);
    CartRaceZoneHit(2);
    CartRaceZoneHit(0);
    EXPECT_EQ(timer_.lapsDone, 3) << "nothing counts after the finish";
}

TEST_F(CartRaceZones, WrongWayCrossingsCountNothingAndBackingOverTheGoalTakesItBack) {
    CartRaceZoneHit(0);
    Lap();
    ASSERT_EQ(timer_.lapsDone, 1);
    // Turned round: the previous zone, then the goal from the wrong side.
    CartRaceZoneHit(1);
    CartRaceZoneHit(0);
    EXPECT_EQ(timer_.lapsDone, 1);
    // On the approach: over the goal, then back over it into the next zone.
    timer_.lastZone = 2;
    CartRaceZoneHit(0);
    EXPECT_EQ(timer_.lapsDone, 2);
    CartRaceZoneHit(2);
    EXPECT_EQ(timer_.lapsDone, 1) << "the crossing is taken back";
    EXPECT_EQ(timer_.lap, 2) << "the lap being driven stays";
}

TEST_F(CartRaceZones, TheDialFollowsTheApproachBetweenFourAndSeven) {
    timer_.lapsDone = 2;
    timer_.lap = 2;
    timer_.dial = 4;
    timer_.lastZone = 1;
    CartRaceZoneHit(2);
    EXPECT_EQ(timer_.dial, 5);
    CartRaceZoneHit(1);
    EXPECT_EQ(timer_.dial, 4) << "driven back out of the approach";
    CartRaceZoneHit(1);
    EXPECT_EQ(timer_.dial, 4);
    timer_.dial = 7;
    CartRaceZoneHit(2);
    EXPECT_EQ(timer_.dial, 7) << "at most 7";
}

} // namespace

namespace {

// The dial's materials follow the race's dial value; the signboards swap pictures every 60 frames.
TEST(CartRaceFurniture, TheDialAndSignboardsShowTheirTables) {
    const struct {
        int32_t dial;
        CartDialLook look;
    } cases[] = {{0, {{6, 6, 3, 3, 3, 3}}},   {3, {{4, 4, 13, 13, 13, 3}}}, {4, {{7, 7, 1, 1, 1, 1}}},
                 {6, {{10, 11, 3, 3, 3, 3}}}, {7, {{0, 0, 2, 2, 2, 2}}},    {9, {{0, 0, 2, 2, 2, 2}}}};
    for (const auto& c : cases)
        for (int32_t i = 0; i < 6; ++i)
            EXPECT_EQ(GetCartDialLook(c.dial).textures[i], c.look.textures[i]) << c.dial << " " << i;
    EXPECT_EQ(GetCartSignboardPicture(1, 0), 19);
    EXPECT_EQ(GetCartSignboardPicture(1, 60), 21);
    EXPECT_EQ(GetCartSignboardPicture(3, 59), 20);
    EXPECT_EQ(GetCartSignboardPicture(3, 61), 37);
    EXPECT_EQ(GetCartSignboardPicture(5, 120), 18);
}

} // namespace

namespace {

class CartRaceSky : public ObjectTest {};

// The sky task loads the sky's archive once, draws the shared sky object with it, and takes the list back
// when the task goes.
TEST_F(CartRaceSky, TheSkyDrawsTheSharedSkyWithItsLoadedList) {
    GetGameState().level = 35;
    GetGameState().act = 0;
    Task* sky = CreateTask(kTaskFlagTaskWork, 1, CartRaceSkyExec);
    ASSERT_NE(sky, nullptr);
    sky->exec(sky);
    const auto* list = static_cast<const TEXLIST*>(sky->work->user0.p);
    ASSERT_NE(list, nullptr) << "the sky's archive did not load";
    EXPECT_EQ(TexListNotReady(list), 0);
    EXPECT_EQ(sky->work->user1.p, GetCartArt().sky);
    EXPECT_NE(sky->display, nullptr);
}

} // namespace
