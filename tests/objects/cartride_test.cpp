// The cart ride: the set-up's paths by level and act, the stopper's three operations, the panels' push,
// and the stage start forgetting the current cart.
#include "minigames/cart.h"
#include "objectfixture.h"
#include "objects/cartride.h"
#include "player/playercontrol.h"
#include "stagemode.h"

#include <gtest/gtest.h>

namespace {

// CartRide puts player 0 at the origin and builds carts by hand, with the current cart set
// directly in the shared ride state. That state outlives a single test, so it is reset both before
// and after. The tests then call one ride operation and read the cart's task, its record and the
// ride state.
class CartRide : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        ResetCartRide();
        player_ = MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
    }
    void TearDown() override {
        ResetCartRide();
        ObjectTest::TearDown();
    }
    // A cart task with its record in the fourth work record and a seat shape.
    Task* Cart(uint8_t state, VECTOR reference = {0, 0, 0}) {
        Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 3, nullptr);
        t->work->mode = state;
        // The carts made by this helper share the one record_, so a new cart overwrites the
        // reference position of the one before.
        record_.lastPos = reference;
        record_.riderRadius = 6.5f;
        t->work4->words[0].p = &record_;
        CollisionShape seat{};
        // Two flag bits are set so that the ejection test can see 0x10 go while 0x1 stays.
        seat.flags = 0x10 | 0x1;
        EXPECT_EQ(CreateCollision(t, &seat, 1, 0), 1);
        return t;
    }
    CartWork record_{};
    TaskWork* player_ = nullptr;
};

TEST_F(CartRide, TheSetUpTakesTheActsPathsAndSpeed) {
    // Each row gives the point counts of the first and last path slot of an act. A count of 0
    // means an empty slot, whose points must be null.
    const struct {
        int16_t level;
        int16_t act;
        int32_t firstCount;
        int32_t lastCount;
        float cruise;
    } cases[] = {{3, 0, 16, 200, 5.0f}, {3, 1, 0, 0, 5.0f},  {3, 2, 0, 0, 5.0f},
                 {35, 0, 17, 0, 9.0f},  {35, 2, 8, 0, 9.0f}, {35, 6, 0, 0, 9.0f}};
    for (const auto& c : cases) {
        SetUp();
        GetGameState().level = c.level;
        GetGameState().act = c.act;
        InitCartRide();
        const CartRideState& s = GetCartRideState();
        EXPECT_EQ(s.paths[c.act][0].count, c.firstCount) << c.level << " " << c.act;
        EXPECT_EQ(s.paths[c.act][kCartPathsPerAct - 1].count, c.lastCount) << c.level << " " << c.act;
        EXPECT_EQ(s.paths[c.act][0].points != nullptr, c.firstCount > 0);
        EXPECT_EQ(s.cruisingSpeed, c.cruise);
        EXPECT_EQ(s.currentCart, nullptr);
        TearDown();
    }
    GetGameState().level = 3;
    GetGameState().act = 0;
    InitCartRide();
    // On level 3, act 0, slot 5 holds 34 points and slot 6 none, while the last slot holds 200. An
    // empty slot therefore does not mark the end of the paths.
    EXPECT_EQ(GetCartRideState().paths[0][5].count, 34);
    EXPECT_EQ(GetCartRideState().paths[0][6].count, 0);
}

TEST_F(CartRide, TheContactTaskFollowsPlayerZerosCollisionFlag) {
    InitCartRide();
    // The contact value is refreshed when the tasks run, so each change of the flag needs a
    // TaskExecAll before it shows.
    player_->collision->flags |= CollisionHitNow;
    TaskExecAll();
    EXPECT_EQ(GetCartRideState().playerContact, 1);
    player_->collision->flags = 0;
    TaskExecAll();
    EXPECT_EQ(GetCartRideState().playerContact, 0);
}

TEST_F(CartRide, StoppingWithoutACartGivesNothing) {
    EXPECT_EQ(StopPlayerCart(), nullptr);
    Task* cart = Cart(2);
    GetCartRideState().currentCart = cart;
    EXPECT_EQ(StopPlayerCart(), cart);
    EXPECT_EQ(cart->work->mode, CartStateStopped);
}

TEST_F(CartRide, TheStoppedPoseOnlyMovesAStoppedOrReleasedCart) {
    const VECTOR at{5, 6, 7};
    const ANGLE3 turn{1, 2, 3};
    // Tries modes on both sides of the rule. In a stopped or released cart x becomes 5 and angle.y
    // 2; in the others both keep their 0.
    for (uint8_t state : {0, 2, 7, 8, 9, 10}) {
        Task* cart = Cart(state);
        GetCartRideState().currentCart = cart;
        SetStoppedCartPose(cart, &at, &turn);
        const bool moves = state == CartStateStopped || state == CartStateReleased;
        EXPECT_EQ(cart->work->position.x, moves ? 5.0f : 0.0f) << int(state);
        EXPECT_EQ(cart->work->angle.y, moves ? 2 : 0) << int(state);
        FreeTask(cart);
    }
    // Once the player is out there is no current cart: only the position follows.
    Task* cart = Cart(CartStateReleased);
    // The same released mode turned the cart in the loop above. Without a current cart z still
    // becomes 7, but angle.y stays 0.
    GetCartRideState().currentCart = nullptr;
    SetStoppedCartPose(cart, &at, &turn);
    EXPECT_EQ(cart->work->position.z, 7.0f);
    EXPECT_EQ(cart->work->angle.y, 0);
}

TEST_F(CartRide, EjectingThrowsThePlayerOutAndReleasesTheCart) {
    Task* cart = Cart(CartStateStopped);
    GetCartRideState().currentCart = cart;
    EjectPlayerFromCart(cart);
    EXPECT_EQ(cart->work->mode, CartStateReleased);
    EXPECT_EQ(record_.collisionDelay, 30);
    EXPECT_EQ(cart->work->collision->shapes[0].flags, 0x1u);
    // The record stays current although the cart does not. That is why the speed bonus set below
    // still reaches record_.
    EXPECT_EQ(GetCartRideState().currentRecord, &record_);
    EXPECT_EQ(GetCartRideState().currentCart, nullptr);
    EXPECT_NE(player_->flags & kTaskWorkRequestPending, 0);
    EXPECT_EQ(player_->subMode, 28);
    SetCartSpeedBonus(1.5f);
    EXPECT_EQ(record_.boost, 1.5f);
}

TEST_F(CartRide, APanelPushesThePlayerItsCartOrARiddenCart) {
    const VECTOR v{3, 0, 4};
    DashCart(PlayerTasks[0], &v);
    EXPECT_FLOAT_EQ(PlayerMotionWorks[0]->speed.x, 3.0f) << "without a cart the player takes the push";
    // The work position is 0 and the record's reference is 100. The push starts from the
    // reference, giving 100 + 3 = 103.
    Task* cart = Cart(2, {100, 0, 0});
    GetCartRideState().currentCart = cart;
    DashCart(PlayerTasks[0], &v);
    EXPECT_EQ(cart->work->position.x, 103.0f);
    EXPECT_EQ(player_->position.z, 4.0f) << "the player rides along";
    EXPECT_NE(GetCartRideState().dashEffectStarted, 0) << "the after-image trail starts";
    CartWork other{};
    // The height of 50 exists only in the record, and the push has no y part. The cart's y
    // therefore tells whether DashCart ran for it: 0 when it was left alone, 50 when it was
    // pushed.
    other.lastPos = {0, 50, 0};
    Task* rider = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 3, nullptr);
    rider->work4->words[0].p = &other;
    DashCart(rider, &v);
    EXPECT_EQ(rider->work->position.y, 0.0f) << "a cart without a rider is left alone";
    // The id is all that changes between the two calls, so it is what makes DashCart treat this
    // cart as ridden.
    rider->work->id = 10;
    DashCart(rider, &v);
    EXPECT_EQ(rider->work->position.y, 50.0f);
    EXPECT_EQ(other.velocity.z, 4.0f);
    EXPECT_EQ(GetCartRideState().currentRecord, &other);
}

TEST_F(CartRide, TheStageStartForgetsTheCurrentCart) {
    GetCartRideState().currentCart = Cart(2);
    GetCartRideState().currentRecord = &record_;
    StageStartInit();
    EXPECT_EQ(GetCartRideState().currentCart, nullptr);
    EXPECT_EQ(StopPlayerCart(), nullptr);
    // With the current record forgotten too, the bonus has nowhere to go and record_ keeps its
    // boost of 0.
    SetCartSpeedBonus(2.0f);
    EXPECT_EQ(record_.boost, 0.0f);
}

} // namespace
