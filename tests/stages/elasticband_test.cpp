// Level 1's elastic band: its modes, the push and the swing back to rest, the spring launch with its
// limits and the aim at the next numbered band.
#include "stages/elasticband.h"

#include "../objects/objectfixture.h"
#include "stages/tolvisk.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr uint16_t kBandFlags = kTaskFlagTaskWork | kTaskFlagWork4;
constexpr float kPlayerY = kBandCentreY;

// The bands keep their list and the held band in the global TolviskWork, so it is reset around
// each test. Player 0 waits at z = 300, clear of a band at the origin.
class Band : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        TolviskWork = TolviskLevelWork{};
        MakePlayer(0, 0, {0, kPlayerY, 300.0f});
        players_[0].params.radius = 4.0f;
        players_[0].params.gravity = 1.0f;
    }
    void TearDown() override {
        // Freeing a band changes the list and count in TolviskWork, so the tasks go before the
        // reset.
        TaskKillAll();
        TolviskWork = TolviskLevelWork{};
        ObjectTest::TearDown();
    }
    // A reflect of 0 makes a spring band and 2 a rubber one; the stretch mode stays 2. Number 0
    // leaves the band without a numbered slot.
    static Task* MakeBand(float reflect, float number = 0.0f, VECTOR at = {0, 0, 0}) {
        return Spawn(InitElasticBandLoader, at, {reflect, 2.0f, number}, {0, 0, 0}, kBandFlags);
    }
    // Player 0 runs into the band from -x at the speed, from 3 short of the band's centre line to 1
    // beyond it, then stands still for a frame with the same speed; true when it was launched.
    bool PushThrough(float speed) {
        TaskWork* p = PlayerTaskWorks[0];
        // x takes -3, -2, -1, 0 and 1, one unit a frame whatever the speed, so each speed tried
        // pushes equally deep. The speed is written again before each step so that the step starts
        // from the given value.
        for (float x = -3.0f; x <= 1.0f; x += 1.0f) {
            p->position = {kBandCentreX + x, kPlayerY, 0.0f};
            PlayerMotionWorks[0]->speed = {speed, 0.0f, 0.0f};
            Step();
        }
        PlayerMotionWorks[0]->speed = {speed, 0.0f, 0.0f};
        Step();
        // A launch is recognised by the timer reading exactly 30 right after the sixth step.
        return players_[0].noInputTimer == 30;
    }
};

TEST(BandModes, TheFlagsFollowTheReflectAndStretchModes) {
    const struct {
        float x, y;
        uint16_t flags;
    } cases[] = {
        {0, 0, BandFlagSpring | BandFlagStretchRead},
        {1, 1, BandFlagSpring | BandFlagSteps45 | BandFlagHimo},
        {2, 2, BandFlagRubber},
        {3, 4, BandFlagSpring | BandFlagHimo},
        {-1, -1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SetBandModeFlags(c.x, c.y), c.flags) << c.x << " " << c.y;
}

TEST_F(Band, ARubberBandNeverLaunchesASpringBandDoesWithinItsLimits) {
    MakeBand(2.0f);
    Step();
    EXPECT_FALSE(PushThrough(3.0f)) << "rubber";
    const struct {
        float speed;
        bool launched;
        float launch;
    } cases[] = {{1.0f, true, 4.7f}, {10.0f, true, kBandLaunchMax}, {0.2f, false, 0.0f}};
    for (const auto& c : cases) {
        TaskKillAll();
        TolviskWork = TolviskLevelWork{};
        MakePlayer(0, 0, {0, kPlayerY, 300.0f});
        players_[0].params.radius = 4.0f;
        players_[0].params.gravity = 1.0f;
        MakeBand(0.0f);
        Step();
        // Emptied after the band's first step, so that sound 46 can come from the push alone.
        // Speed 0.2 must queue it too, although it launches nothing.
        ResetSoundQueue();
        EXPECT_EQ(PushThrough(c.speed), c.launched) << c.speed;
        EXPECT_TRUE(SoundQueued(46)) << "the turn at full stretch sounds";
        if (!c.launched) continue;
        const VECTOR& v = PlayerMotionWorks[0]->speed;
        EXPECT_NEAR(v.x, -c.launch, 1e-4f) << "back out, the way it came";
        EXPECT_NEAR(v.z, 0.0f, 1e-4f);
    }
}

// The push goes toward +x, so a plain launch heads for -x. The next band at (-100, 30) in x and z
// is about 17 degrees off that, and the aimed launch is 4.7 x (-100, 30) / 104.4, about (-4.50,
// 1.35). The one at (0, 150) is 90 degrees off and is not aimed at.
TEST_F(Band, ALaunchRoughlyTowardTheNextBandIsAimedAtItOthersKeepTheirWay) {
    const struct {
        VECTOR next;
        bool aimed;
    } cases[] = {{{-100.0f, 0.0f, 30.0f}, true}, {{0.0f, 0.0f, 150.0f}, false}};
    for (const auto& c : cases) {
        TaskKillAll();
        TolviskWork = TolviskLevelWork{};
        MakePlayer(0, 0, {0, kPlayerY, 300.0f});
        players_[0].params.radius = 4.0f;
        MakeBand(0.0f, 1.0f);
        MakeBand(0.0f, 2.0f, c.next);
        Step();
        ASSERT_TRUE(PushThrough(1.0f));
        const VECTOR& v = PlayerMotionWorks[0]->speed;
        const float len = std::sqrt(v.x * v.x + v.z * v.z);
        // Aiming turns the launch but keeps its length.
        EXPECT_NEAR(len, 4.7f, 1e-3f);
        if (c.aimed) {
            const float n = std::sqrt(c.next.x * c.next.x + c.next.z * c.next.z);
            EXPECT_NEAR(v.x / len, c.next.x / n, 1e-3f);
            EXPECT_NEAR(v.z / len, c.next.z / n, 1e-3f);
        } else {
            EXPECT_NEAR(v.x, -4.7f, 1e-3f);
        }
    }
}

TEST_F(Band, LeftAloneTheBandSwingsBackAndSettlesToExactlyZero) {
    Task* band = MakeBand(2.0f);
    Step();
    TaskWork* p = PlayerTaskWorks[0];
    for (float x = -3.0f; x <= 1.0f; x += 1.0f) {
        p->position = {kBandCentreX + x, kPlayerY, 2.0f};
        PlayerMotionWorks[0]->speed = {1.0f, 0.0f, 0.0f};
        Step();
    }
    // The player's centre stops 1 past the line and its radius is 4, which puts its front edge at
    // 5.
    EXPECT_GT(GetBandState(band).across, 4.0f);
    EXPECT_EQ(TolviskWork.heldBands[0], band);
    p->position = {0.0f, kPlayerY, 300.0f};
    bool crossed = false;
    int frames = 0;
    // The loop ends on an exact zero, which a swing could also meet in passing; the checks on
    // along and velocity below tell real rest from that. The limit of 600 frames stops a band that
    // never settles.
    for (; frames < 600 && GetBandState(band).across != 0.0f; ++frames) {
        Step();
        crossed = crossed || GetBandState(band).across < 0.0f;
    }
    EXPECT_TRUE(crossed) << "it swings through";
    const BandState s = GetBandState(band);
    EXPECT_EQ(s.across, 0.0f);
    EXPECT_EQ(s.along, 0.0f);
    EXPECT_EQ(s.velocity, 0.0f);
    EXPECT_EQ(TolviskWork.heldBands[0], nullptr);
}

TEST_F(Band, TheNumberedBandsAreListedAndLetGo) {
    Task* a = MakeBand(0.0f, 1.0f);
    Task* b = MakeBand(0.0f, 0.0f, {200, 0, 0});
    Step();
    // The count includes the unnumbered band b, while number 1 fills slot 0, so the two must not
    // be taken for each other.
    EXPECT_EQ(TolviskWork.bandCount, 2);
    EXPECT_EQ(TolviskWork.bands[0], a) << "only numbered bands take a slot";
    EXPECT_EQ(TolviskWork.bands[1], nullptr);
    FreeTask(a);
    FreeTask(b);
    EXPECT_EQ(TolviskWork.bandCount, 0);
    EXPECT_EQ(TolviskWork.bands[0], nullptr);
}

} // namespace
