// The cart stopper: the held cart is turned at most 10 degrees per axis a frame and the animation waits
// for position and angles; only the first contact counts; a player on foot leaves it waiting.
#include "enemies/cartstopper.h"

#include "../objects/objectfixture.h"
#include "collision/dynamicland.h"
#include "objects/cartride.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Spawns a cart stopper and places a plain task as the player's current cart, then follows the
// stopper from waiting through pulling and animating to done. The player standing at the seat
// makes the contact, while the cart is found through the shared cart ride state. That state and
// the dynamic land lists outlive a task, so the fixture clears them before each test.
constexpr uint16_t kStopperFlags = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3;

class CartStopper : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        ClearDynamicLandPool();
        ClearDynamicLandList();
        ResetCartRide();
    }
    void TearDown() override {
        ResetCartRide();
        ObjectTest::TearDown();
    }
    // A cart for player 1 to ride, made current.
    static Task* RiddenCart(VECTOR at, ANGLE3 angles) {
        Task* cart = CreateTask(kTaskFlagTaskWork, 2, nullptr);
        cart->work->position = at;
        cart->work->angle = angles;
        GetCartRideState().currentCart = cart;
        return cart;
    }
    // Cutting the difference to 16 bits measures the short way across the wrap: 0x0100 against
    // 0xFF00 gives 512, not 65024.
    static int32_t Turned(int32_t a, int32_t b) {
        return std::abs(static_cast<int16_t>(static_cast<uint16_t>(a - b)));
    }
};

TEST_F(CartStopper, TheCartTurnsAtMost1820PerAxisAndTheAnimationWaitsForItsPose) {
    TaskWork* p = MakePlayer(0, 0, {0.0f, 20.0f, 28.0f});
    Task* stopper = Spawn(LoadCartStopper, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, kStopperFlags);
    Task* cart = RiddenCart({0.0f, 1.0f, 6.0f}, {0x3000, 0x6000, -0x2800});
    Step();
    CartStopperWork* s = GetCartStopperWork(stopper);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(GetDynamicLandCount(), 1) << "the seat is land";
    Step(2);
    ASSERT_EQ(s->state, StopperPulling);
    // The player is moved away from the seat, and the pull must still go on to its end.
    p->position = {0.0f, 20.0f, 300.0f};
    int32_t frames = 0;
    while (s->state == StopperPulling && frames < 40) {
        // Taken before the step, so that each check measures one frame's turn.
        const ANGLE3 was = cart->work->angle;
        Step();
        ++frames;
        EXPECT_LE(Turned(cart->work->angle.x, was.x), 1820);
        EXPECT_LE(Turned(cart->work->angle.y, was.y), 1820);
        EXPECT_LE(Turned(cart->work->angle.z, was.z), 1820);
    }
    ASSERT_EQ(s->state, StopperAnimating);
    // 0x3000 is 12288; six steps of 1820 cover 10920 and leave 1368 for a seventh. The y angle has
    // only 8192 to go and needs five.
    EXPECT_EQ(frames, 7) << "in place after 6 frames, the x angle 0x3000 needs seven steps of 1820";
    EXPECT_FLOAT_EQ(cart->work->position.y, 1.0f);
    EXPECT_EQ(cart->work->angle.y, 0x8000) << "facing away from the stopper";
    Step(80);
    EXPECT_EQ(s->state, StopperDone);
    EXPECT_EQ(cart->work->mode, 9) << "released";
}

TEST_F(CartStopper, OnlyTheFirstContactCounts) {
    TaskWork* p = MakePlayer(0, 0, {0.0f, 20.0f, 28.0f});
    Task* stopper = Spawn(LoadCartStopper, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, kStopperFlags);
    Task* first = RiddenCart({0.0f, 1.0f, 2.0f}, {0, 0x8000, 0});
    Step(3);
    CartStopperWork* s = GetCartStopperWork(stopper);
    ASSERT_NE(s->state, StopperWaiting);
    EXPECT_EQ(s->heldCart, first);
    // This replaces the current cart in the ride state, so the stopper has to keep its own record
    // of the cart it took.
    RiddenCart({0.0f, 1.0f, 2.0f}, {0, 0, 0});
    p->position = {0.0f, 20.0f, 28.0f};
    Step(5);
    EXPECT_EQ(s->heldCart, first) << "later contacts are not looked at";
}

TEST_F(CartStopper, APlayerOnFootLeavesItWaiting) {
    MakePlayer(0, 0, {0.0f, 20.0f, 28.0f});
    Task* stopper = Spawn(LoadCartStopper, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, kStopperFlags);
    // Ten frames of contact without a cart must not use up the one contact that counts, or the
    // cart below would be ignored.
    Step(10);
    EXPECT_EQ(GetCartStopperWork(stopper)->state, StopperWaiting);
    Task* cart = RiddenCart({0.0f, 1.0f, 2.0f}, {0, 0x8000, 0});
    Step(2);
    EXPECT_EQ(GetCartStopperWork(stopper)->heldCart, cart) << "a cart arriving later is still taken";
    FreeTask(stopper);
    EXPECT_EQ(GetDynamicLandCount(), 0) << "the seat leaves the land with the stopper";
}

TEST_F(CartStopper, TurnAngleWithLimit) {
    struct Case {
        int32_t angle, target, after, arrived;
    };
    // A difference of exactly 1820 arrives in one call, 1821 does not. In the last case the short
    // way from 0xF000 to 0x0100 is 4352 upwards, so the angle rises by 1820 to 63260 although the
    // target is the smaller number.
    const Case cases[] = {
        {0, 1820, 1820, 1},
        {0, 1821, 1820, 0},
        {0, -3000, -1820, 0},
        {0xF000, 0x0100, 0xF000 + 1820, 0},
    };
    for (const Case& k : cases) {
        int32_t a = k.angle;
        EXPECT_EQ(TurnAngleWithLimit(&a, k.target), k.arrived) << k.angle << " " << k.target;
        EXPECT_EQ(a, k.after) << k.angle << " " << k.target;
    }
}

} // namespace
