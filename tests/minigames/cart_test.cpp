// The cart: the ridden control (top speed by rings, thrust cut above it, the drift states and their
// boost), boarding a parked cart, the autopilots' thrust rules and route wrap, the race's course posts,
// and the wreck that ends in the cart's removal.
#include "../objects/objectfixture.h"
#include "minigames/cart.h"
#include "minigames/cartdisplay.h"
#include "minigames/cartpilot.h"
#include "objects/cartride.h"
#include "pad.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The ride state and pad 0 are global, so both are cleared before and after each test; otherwise a
// held button or a seated cart would carry over into the next one.
class Cart : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        ResetCartRide();
        PlayerPads[0] = {};
        Floor(0.0f);
    }
    void TearDown() override {
        PlayerPads[0] = {};
        ResetCartRide();
        ObjectTest::TearDown();
    }
    // The values are written straight into pad 0, so a test that wants a one-frame press calls
    // this again to clear it.
    static void Pad(uint32_t held, int16_t stickX, uint32_t pressed = 0) {
        PlayerPads[0].held = held;
        PlayerPads[0].pressed = pressed;
        PlayerPads[0].stickX = stickX;
    }
};

TEST_F(Cart, TheTopSpeedGrowsWithRingsAndThrustStopsAboveIt) {
    const CartParams p = GetCartParams(0);
    // The top speed rises by one hundredth of the range per ring and stops at 99 rings, so 150
    // rings give the same as 99.
    const struct {
        int32_t rings;
        float top;
    } cases[] = {{0, p.topMin},
                 {50, p.topMin + (p.topMax - p.topMin) * 0.5f},
                 {99, p.topMin + (p.topMax - p.topMin) * 0.99f},
                 {150, p.topMin + (p.topMax - p.topMin) * 0.99f}};
    for (const auto& c : cases) {
        ResetRings();
        AddRings(c.rings);
        TaskWork w{};
        CartWork cart{};
        cart.velocity = {0.0f, 0.0f, 1.0f};
        Pad(0x04, 0);
        CartDriveControl(&w, &cart, p);
        EXPECT_FLOAT_EQ(cart.topSpeed, c.top) << c.rings;
        EXPECT_GT(cart.thrust.z, 0.0f) << "below the top speed the cart thrusts forward";
        cart.velocity = {0.0f, 0.0f, c.top + 0.5f};
        CartDriveControl(&w, &cart, p);
        EXPECT_EQ(cart.thrust.z, 0.0f) << c.rings;
    }
}

TEST_F(Cart, AHeldDriftBuildsBoostAndEndsWhenTheStickComesBack) {
    const CartParams p = GetCartParams(0);
    TaskWork w{};
    CartWork cart{};
    cart.velocity = {0.0f, 0.0f, 6.0f};
    // 0x10000 with the stick to the right starts a right drift. The control works in stick units
    // of 256 per pad step, so 127 is 32512.
    Pad(0x04 | 0x10000, 127);
    CartDriveControl(&w, &cart, p);
    EXPECT_EQ(cart.driftState, 1);
    EXPECT_NE(cart.flags & kCartFlagDriftRight, 0u);
    for (int i = 0; i < 3; ++i)
        CartDriveControl(&w, &cart, p);
    EXPECT_EQ(cart.driftState, 2) << "taken after the stick held three frames";
    EXPECT_NE(cart.flags & kCartFlagDrifting, 0u);
    for (int i = 0; i < 3; ++i)
        CartDriveControl(&w, &cart, p);
    ASSERT_EQ(cart.driftState, 3);
    // The yaw is taken once state 3 is reached, so the turn measured below is that of the full
    // drift alone.
    const int32_t yaw = w.angle.y;
    for (int i = 0; i < 10; ++i)
        CartDriveControl(&w, &cart, p);
    EXPECT_GT(cart.boost, 0.0f) << "a held drift boosts";
    EXPECT_LT(w.angle.y, yaw) << "a right drift turns toward smaller yaw";
    Pad(0x04, 30); // 7680 in stick units
    CartDriveControl(&w, &cart, p);
    EXPECT_EQ(cart.driftState, 0) << "the stick below 10000 ends a right drift";
    // Below speed 4 no drift starts.
    cart = CartWork{};
    // A fresh cart with the mirrored input, stick to the left and 0x20000, so it is the speed of 3
    // that keeps the state at 0.
    cart.velocity = {0.0f, 0.0f, 3.0f};
    Pad(0x04 | 0x20000, -127);
    CartDriveControl(&w, &cart, p);
    EXPECT_EQ(cart.driftState, 0);
}

TEST_F(Cart, APressedButtonNearAParkedCartSeatsThePlayer) {
    TaskWork* player = MakePlayer(0, 0, {30.0f, 0.0f, 0.0f});
    player->flags |= 1; // on the ground
    Task* cart = Spawn(CartExec, {0.0f, 9.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0, 0, 0}, 15);
    Step();
    ASSERT_EQ(cart->work->mode, kCartModeParked);
    EXPECT_EQ(cart->work->id, kCartIdByte);
    Step();
    // 0x04 is given as newly pressed and not held, for a single step; Pad(0, 0) below clears it.
    Pad(0, 0, 0x04);
    Step();
    ASSERT_EQ(cart->work->mode, kCartModeBoarding);
    EXPECT_EQ(player->subMode, 18) << "the player is forced into the seat action";
    Pad(0, 0);
    for (int i = 0; i < 60 && cart->work->mode == kCartModeBoarding; ++i)
        Step();
    EXPECT_EQ(cart->work->mode, kCartModeRidden);
    EXPECT_EQ(GetCartRideState().currentCart, cart);
    EXPECT_NEAR(player->position.x, cart->work->position.x, 4.0f);
    EXPECT_EQ(player->collision->shapes[0].a, 10.0f) << "the rider takes the cart's radius";
    FreeTask(cart);
}

TEST_F(Cart, RaceCartsBrakeWhenFastAndRoutesWrap) {
    GetGameState().level = 35;
    GetGameState().act = 0;
    InitCartRide();
    Task* t = Spawn(CartExec, {0.0f, 9.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0, 0, 0}, 15);
    Step();
    CartWork* c = CartWorkOf(t);
    ASSERT_NE(c, nullptr);
    const CartPath& route = GetCartRideState().paths[0][0];
    // Point 1 must differ from both the first and the last point for the cases below, so the route
    // needs at least three points.
    ASSERT_GT(route.count, 2);
    // The autopilot is called directly here, not through the cart's task, so the current cart work
    // and the route number are set by hand.
    CurrentCartWork = c;
    c->route = 1;
    // On the last point: the route wraps to its first.
    c->routePoint = uint8_t(route.count - 1);
    t->work->position = route.points[route.count - 1];
    CartAutopilotRace(t, t->work);
    EXPECT_EQ(c->routePoint, 0);
    // 100 short of point 1, aimed at it: thrust while slow, brake while faster than 7.
    const VECTOR target = route.points[1];
    t->work->position = {target.x + 100.0f, 9.0f, target.z};
    // A whole turn is 0x10000 and yaw 0 faces +z, so -0x4000 is a quarter turn to -x, toward the
    // target 100 away.
    t->work->angle = {0, -0x4000, 0}; // facing -x
    c->routePoint = 1;
    c->velocity = {-2.0f, 0.0f, 0.0f};
    CartAutopilotRace(t, t->work);
    EXPECT_NEAR(c->thrust.x, -0.02f, 1e-4f) << "aimed and slow: thrust";
    c->velocity = {-8.0f, 0.0f, 0.0f};
    CartAutopilotRace(t, t->work);
    // Positive x is against the motion, so this slows the cart, and it is stronger than the thrust
    // of 0.02.
    EXPECT_NEAR(c->thrust.x, 0.03f, 1e-4f) << "faster than 7: brake though aimed";
    FreeTask(t);
}

TEST_F(Cart, CoursePostsHoldCartsOffTheInfieldCorners) {
    GetGameState().level = 35;
    for (int32_t act = 0; act < 6; ++act) {
        GetGameState().act = int16_t(act);
        const CartPost* posts = GetCartPosts(act);
        ASSERT_NE(posts, nullptr);
        int32_t n = 0;
        // An entry with x = 0 ends the list, so no post can stand at x = 0.
        while (posts[n].x != 0.0f)
            ++n;
        const int32_t expected[6] = {2, 3, 2, 1, 0, 10};
        EXPECT_EQ(n, expected[act]) << act;
        VECTOR p{5000.0f, 0.0f, 5000.0f};
        CartKeepOffPosts(&p);
        if (n == 0) {
            EXPECT_EQ(NearestPostDistance, 10000.0f) << "no posts in act 4";
            continue;
        }
        const CartPost& post = posts[0];
        // The point lies 25 to the blocked side on both axes; the call must put it back on the
        // post's own x and z.
        VECTOR inside{post.x + 25.0f * post.sideX, 9.0f, post.z + 25.0f * post.sideZ};
        CartKeepOffPosts(&inside);
        EXPECT_EQ(inside.x, post.x) << act;
        EXPECT_EQ(inside.z, post.z) << act;
        EXPECT_LT(NearestPostDistance, 100.0f);
    }
    // Other levels leave the distance alone.
    GetGameState().level = 3;
    // A marker value: finding it unchanged shows that the call did not write the distance.
    NearestPostDistance = 123.0f;
    VECTOR p{0.0f, 0.0f, 0.0f};
    CartKeepOffPosts(&p);
    EXPECT_EQ(NearestPostDistance, 123.0f);
}

TEST_F(Cart, AWreckedCartBreaksAndIsRemoved179FramesAfterItsPiecesRest) {
    Task* t = Spawn(CartExec, {0.0f, 9.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0, 0, 0}, 15);
    Step();
    CartWork* c = CartWorkOf(t);
    ASSERT_NE(c, nullptr);
    // Clearing alive makes the next step switch to the wrecked mode; the pieces get their speeds
    // one step later and have moved by the step after that.
    c->alive = 0;
    Step();
    ASSERT_EQ(t->work->mode, kCartModeWrecked);
    Step();
    EXPECT_EQ(c->cooldown, 1) << "the pieces fly from the first wreck frame";
    for (int32_t i = 0; i < kCartPieces; ++i) {
        EXPECT_EQ(c->piecePos[i].y, 9.0f);
        EXPECT_LE(std::fabs(c->pieceVel[i].x), 2.0f);
        EXPECT_GE(c->pieceVel[i].y, 0.0f);
    }
    Step();
    EXPECT_NE(c->piecePos[0].x, 0.0f) << "and move";
    // Settled pieces keep the cart 179 more frames, then it is done.
    for (int32_t i = 0; i < kCartPieces; ++i)
        c->pieceSettled[i] = 1;
    int frames = 0;
    // The bound of 400 makes a cart that never finishes fail the checks below instead of hanging
    // the test.
    while (t->work->mode == kCartModeWrecked && frames < 400) {
        Step();
        ++frames;
    }
    EXPECT_EQ(t->work->mode, kCartModeFinished);
    EXPECT_EQ(frames, 179);
    FreeTask(t);
}

} // namespace
