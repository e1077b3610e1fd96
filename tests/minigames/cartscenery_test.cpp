// The cart courses' moving scenery: the shuttling ship, the satellite that throws players up, the
// rocket's hover, the second arch's spotlights and the pole's beam, and that none of them acts away from
// the race and the park's first act.
#include "../objects/objectfixture.h"
#include "gamestate.h"
#include "minigames/cartscenery.h"
#include "player/playertables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr uint16_t kWork10 = kTaskFlagTaskWork | kTaskFlagWork4;

class CartScenery : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        GetGameState().level = 35;
        MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
    }
    static void Run(Task* t, int32_t frames = 1) {
        for (int32_t i = 0; i < frames; ++i)
            t->exec(t);
    }
};

TEST_F(CartScenery, NothingActsAwayFromTheRaceAndThePark) {
    GetGameState().level = 3;
    GetGameState().act = 1;
    Task* rocket = Spawn(CartRocketExec, {0.0f, 0.0f, 0.0f}, {}, {0, 0, 0}, kWork10);
    Run(rocket, 5);
    EXPECT_EQ(CartSceneryOf(rocket), nullptr);
}

TEST_F(CartScenery, TheShuttleShipTurnsBackAtItsTravelDistance) {
    Task* ship = Spawn(CartShipExec, {0.0f, 100.0f, 0.0f}, {20.0f, 0.0f, 0.0f}, {0, 0, 0}, kWork10);
    Run(ship);
    const CartSceneryWork* s = CartSceneryOf(ship);
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->speed, 2.0f);
    Run(ship, 10);
    EXPECT_LT(s->speed, 0.0f) << "past 20 the speed turns";
    const float x = ship->work->position.x;
    Run(ship, 5);
    EXPECT_GT(ship->work->position.x, x) << "and the ship goes back";
    EXPECT_NE(ship->work->angle.z, 0) << "it rocks";
}

TEST_F(CartScenery, TheRocketHoversAndSpins) {
    Task* rocket = Spawn(CartRocketExec, {0.0f, 0.0f, 0.0f}, {}, {0, 0, 0}, kWork10);
    Run(rocket, 110);
    const CartSceneryWork* s = CartSceneryOf(rocket);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->spin, -512 * 110);
    EXPECT_LE(s->offset, 20.3f);
    EXPECT_LT(s->speed, 0.0f) << "the hover turned down above 20";
}

TEST_F(CartScenery, TheSatelliteTurnsOnceInOneHundredNineteenFrames) {
    Task* sat = Spawn(CartSatelliteExec, {0.0f, 0.0f, 0.0f}, {}, {0, 0, 0}, kWork10);
    Run(sat, 119);
    EXPECT_EQ(CartSceneryOf(sat)->frame, 0);
    EXPECT_EQ(sat->work->angle.z, 0);
    ASSERT_NE(sat->work->collision, nullptr);
}

TEST_F(CartScenery, TheSecondArchSwingsTwoSpotlightsOppositeWays) {
    Task* arch = Spawn(CartArch2Exec, {0.0f, 0.0f, 0.0f}, {4.0f, 20.0f, 10.0f}, {0, 0, 0}, kWork10);
    Run(arch, 5);
    const CartSceneryWork* s = CartSceneryOf(arch);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->lights, 2);
    EXPECT_EQ(s->lightAngle[0], 5 * 64);
    EXPECT_EQ(s->lightAngle[1], -5 * 64);
    EXPECT_EQ(s->scroll, 20);
}

TEST_F(CartScenery, ThePoleBeamSweepsBetweenItsLimits) {
    Task* pole = Spawn(CartPoleExec, {0.0f, 0.0f, 0.0f}, {100.0f, 10.0f, 0.0f}, {0, 0, 0}, kWork10);
    const int32_t limit = int32_t(10.0f * 65536.0f / 360.0f);
    int32_t lo = 0, hi = 0;
    for (int i = 0; i < 200; ++i) {
        Run(pole);
        lo = std::min(lo, CartSceneryOf(pole)->beam);
        hi = std::max(hi, CartSceneryOf(pole)->beam);
    }
    EXPECT_EQ(hi, limit);
    EXPECT_EQ(lo, -limit);
}

} // namespace
