// Item boxes: the item numbers a placement gives, what breaks a standing box and what a break gives,
// the grant rule by character, the icon row and its overlay, the item explosion, and the floating box's
// grow-in and removal.
#include "content/itemboxart.h"
#include "objectfixture.h"
#include "objects/airitembox.h"
#include "objects/itembox.h"
#include "vy/vy_primitives.h"

#include <gtest/gtest.h>

namespace {

// The tests drive boxes from the outside: the player is parked away from the box, moved into reach
// by writing his position, and the frame loop is stepped until the box's mode, the ring and life
// counters or the icon count show the result. The mode is the common thread: 2 is waiting, 3 a
// break, 4 what follows it. Icon row and explosion are read through global functions, so the
// fixture creates the row before each test. The loops over cases call SetUp and TearDown
// themselves to start every case from fresh state.
constexpr int32_t kSoundItem = 11;

class ItemBoxes : public ObjectTest {
  protected:
    // The row comes after the base set-up and before any break, because a break adds an icon that
    // the tests count.
    void SetUp() override {
        ObjectTest::SetUp();
        CreateItemIconRow();
    }
    // A standing box at the origin, grown in and waiting (mode 2).
    static Task* ReadyBox(float item) {
        // The item number travels as the x of the last vector, which the box later holds in
        // scale.x.
        Task* box = Spawn(ItemBoxExec, {0.0f, 0.0f, 0.0f}, {item, 0.0f, 0.0f});
        // The limit of 60 steps makes a box that never reaches mode 2 fail the check below instead
        // of hanging the run.
        for (int32_t i = 0; i < 60 && box->work->mode != 2; ++i)
            Step();
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(box->work->mode, 2);
        return box;
    }
};

TEST_F(ItemBoxes, PlacedItemNumbersOutsideTheTableWrapToTheOtherEnd) {
    struct Case {
        float placed;
        int32_t item;
    };
    // The wrap is not a modulo: 12 gives 0, not 3, and -3 gives 8, not 6. The fraction is dropped
    // toward zero before the range check, so -0.5 becomes 0; rounding down would make it -1 and
    // then 8.
    const Case cases[] = {{9.0f, 0}, {-1.0f, 8}, {12.0f, 0}, {-3.0f, 8}, {4.7f, 4}, {-0.5f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ClampItemNumber(c.placed), c.item) << c.placed;
    // The box keeps the clamped number.
    MakePlayer(0, 0, {200.0f, 0.0f, 0.0f});
    Task* box = Spawn(ItemBoxExec, {0.0f, 0.0f, 0.0f}, {9.0f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(box->work->scale.x, 0.0f);
}

TEST_F(ItemBoxes, LandingOnTheTopBreaksTheBoxAndBouncesAnAirbornePlayer) {
    struct Case {
        bool grounded;
        float bounce;
    };
    // GoogleTest has already called SetUp once and calls TearDown again after the body, so the
    // fixture has to bear both calls nested and repeated.
    for (const Case& c : {Case{false, 2.0f}, Case{true, 0.0f}}) {
        SetUp();
        TaskWork* p = MakePlayer(0, 0, {200.0f, 0.0f, 0.0f});
        Task* box = ReadyBox(2.0f);
        // Emptied after the grow-in, so the sound found below was queued by the break.
        ResetSoundQueue();
        p->position = {0.0f, 12.0f, 0.0f}; // only the top sphere reaches the body
        if (c.grounded) p->flags |= kTaskWorkOnGround;
        // Two steps are needed: the first finds the contact, the second lets the box act on it.
        Step(2);
        EXPECT_EQ(box->work->mode, 3);
        EXPECT_EQ(PlayerMotionWorks[0]->speed.y, c.bounce);
        EXPECT_EQ(GetRings(), 5);
        EXPECT_TRUE(SoundQueued(kSoundItem));
        EXPECT_EQ(GetItemIconCount(), 1);
        // One more step takes the box from 3 to 4. Its task stays, with the first collision
        // shape's kind changed.
        Step();
        EXPECT_EQ(box->work->mode, 4) << "the base stays";
        EXPECT_EQ(box->work->collision->kind, 4u);
        TearDown();
    }
}

TEST_F(ItemBoxes, AHitOnTheSideBreaksOnlyWithDamage) {
    for (bool damaging : {false, true}) {
        SetUp();
        TaskWork* p = MakePlayer(0, 0, {200.0f, 0.0f, 0.0f});
        Task* box = ReadyBox(3.0f);
        // The damage on the player's own shape is the sole difference between the two cases;
        // without it the same contact leaves the box whole.
        if (damaging) GetCollisionShape(p, 0)->damage = 0xE3;
        p->position = {8.5f, -3.0f, 0.0f}; // beside the base, below the top sphere
        Step(3);
        // Compared with >= because a broken box moves from mode 3 on to 4 within these steps.
        EXPECT_EQ(box->work->mode >= 3, damaging);
        EXPECT_EQ(GetRings(), damaging ? 10 : 0);
        TearDown();
    }
}

TEST_F(ItemBoxes, WhoMayTakeTheItemDependsOnTheCharacters) {
    struct Case {
        int32_t current, player0, player1; // player1 -1: no player 1
        bool byPlayer0, allowed;
    };
    // With character 3 or 5 alone, only player 0's own break counts. The last two rows keep
    // current at 3 and a breaker other than player 0, which the second row refuses; the pair 0 and
    // 2 lifts that refusal, but only with character 0 as player 0.
    const Case cases[] = {
        {2, 2, -1, false, true}, // character 2 alone: any breaker
        {3, 3, -1, false, false},
        {3, 3, -1, true, true},
        {5, 5, -1, false, false},
        {5, 5, -1, true, true},
        {0, 0, -1, false, true},
        {6, 6, -1, false, true},
        {7, 7, -1, false, true},
        {3, 0, 2, false, true},  // player 1 is character 2 with character 0 as
                                 // player 0
        {3, 2, 0, false, false}, // character 2 with character 0 as player 1
    };
    for (const Case& c : cases) {
        SetUp();
        GetGameState().character = static_cast<uint16_t>(c.current);
        MakePlayer(0, c.player0, {0.0f, 0.0f, 0.0f});
        if (c.player1 >= 0) MakePlayer(1, c.player1, {50.0f, 0.0f, 0.0f});
        // A bare task that is no player stands in as the breaker for the byPlayer0 = false rows.
        Task* other = CreateTask(kTaskFlagTaskWork, 3, nullptr);
        EXPECT_EQ(ItemGrantAllowed(c.byPlayer0 ? PlayerTasks[0] : other) != 0, c.allowed)
            << c.current << " " << c.player0 << " " << c.player1 << " " << c.byPlayer0;
        TearDown();
    }
}

TEST_F(ItemBoxes, TwoIconsSlideInEightyApartAroundTheCentreHoldAndShrink) {
    AddItemIcon(2);
    Step(5);
    AddItemIcon(3);
    Step(40);
    ASSERT_EQ(GetItemIconRowState(), 2);
    // The icons sit 40 to either side of 320, the first one on the right: 320 + 40 = 360 and 320 -
    // 40 = 280.
    EXPECT_EQ(GetItemIconX(0), 360.0f);
    EXPECT_EQ(GetItemIconX(1), 280.0f);
    EXPECT_EQ(GetItemIconScale(1), 2.0f);
    Step(60);
    EXPECT_EQ(GetItemIconRowState(), 3);
    Step(60);
    EXPECT_EQ(GetItemIconRowState(), 0);
    EXPECT_EQ(GetItemIconCount(), 0);
}

TEST_F(ItemBoxes, TheRowIgnoresIconsPastTwenty) {
    // The remainder keeps every number a valid item, so the row's limit alone can turn away the
    // last five.
    for (int32_t i = 0; i < 25; ++i)
        AddItemIcon(i % ItemCount);
    EXPECT_EQ(GetItemIconCount(), kItemIconRowCapacity);
}

TEST_F(ItemBoxes, TheRandomRingIconShowsAQuarterOfTheAmountTexture) {
    struct Case {
        int32_t amount;
        int16_t u0, v0, u1, v1;
    };
    // Each quarter is 128 by 128 texels: 40 is top left, 15 top right, 20 bottom left and 1 bottom
    // right.
    const Case cases[] = {
        {15, 128, 0, 255, 127}, {20, 0, 128, 127, 255}, {40, 0, 0, 127, 127}, {1, 128, 128, 255, 255}};
    for (const Case& c : cases) {
        const SpriteAnimEntry& f =
            GetItemIconSprite()->anim[kItemIconOverlayFirst + ItemIconOverlayQuarter(c.amount)];
        EXPECT_EQ(f.texture, 95);
        EXPECT_EQ(f.u0, c.u0);
        EXPECT_EQ(f.v0, c.v0);
        EXPECT_EQ(f.u1, c.u1);
        EXPECT_EQ(f.v1, c.v1);
    }
}

TEST_F(ItemBoxes, TheExplosionGrowsFromTenToFiveHundredInFiftyFrames) {
    const VECTOR centre{0.0f, 0.0f, 0.0f};
    // With no explosion running, even its later centre counts as outside.
    EXPECT_EQ(IsInItemExplosion(&centre), 0);
    MakePlayer(0, 0, {200.0f, 0.0f, 0.0f});
    Task* box = ReadyBox(7.0f);
    PlayerTaskWorks[0]->position = {0.0f, 12.0f, 0.0f};
    Step();          // the contact
    TaskExecList(3); // the break: the explosion starts at the box, then the row's first growth
    EXPECT_EQ(box->work->mode, 3);
    // The radius starts at 10 and gains 10 a pass, so the first growth gives 20: the point at 15
    // is inside, the one at 400 outside.
    EXPECT_EQ(GetItemExplosionRadius(), 20.0f);
    const VECTOR near{0.0f, 0.0f, 15.0f}, far{0.0f, 0.0f, 400.0f};
    EXPECT_EQ(IsInItemExplosion(&near), 1);
    EXPECT_EQ(IsInItemExplosion(&far), 0);
    // 20 + 48 * 10 = 500. List 3 is run directly so that growths can be counted one by one; the
    // pass after that ends the explosion and sets the radius to -1.
    for (int32_t i = 0; i < 48; ++i)
        TaskExecList(3);
    EXPECT_EQ(GetItemExplosionRadius(), 500.0f);
    TaskExecList(3);
    EXPECT_EQ(GetItemExplosionRadius(), -1.0f);
    EXPECT_EQ(IsInItemExplosion(&near), 0);
}

TEST_F(ItemBoxes, AGrassDropBoxGrowsInAndBreaks) {
    MakePlayer(0, 0, {200.0f, 0.0f, 0.0f});
    const VECTOR at{0.0f, 0.0f, 0.0f};
    Task* box = SpawnItemBox(&at, kItemExtraLife);
    ASSERT_NE(box, nullptr);
    // Read before the break, so the check does not depend on the starting number of lives.
    const int32_t lives = GetLives();
    for (int32_t i = 0; i < 60 && box->work->mode != 2; ++i)
        Step();
    ASSERT_EQ(box->work->mode, 2);
    PlayerTaskWorks[0]->position = {0.0f, 12.0f, 0.0f};
    Step(2);
    EXPECT_EQ(GetLives(), lives + 1);
}

TEST_F(ItemBoxes, AFloatingBoxCannotBreakWhileItGrowsInThenFadesAway) {
    TaskWork* p = MakePlayer(0, 0, {0.0f, 2.0f, 0.0f}); // inside its sphere from the start
    const VECTOR at{0.0f, 0.0f, 0.0f};
    Task* box = SpawnAirItemBox(&at, 12);
    ASSERT_NE(box, nullptr);
    Step(); // set-up
    // The player overlaps the box in all 19 steps, yet it stays in mode 1.
    for (int32_t frame = 1; frame <= 19; ++frame) {
        Step();
        EXPECT_EQ(box->work->mode, 1) << frame;
    }
    Step(2);
    EXPECT_EQ(box->work->mode, 2);
    // The collision is gone as soon as the box is taken, so it cannot be taken twice while it
    // fades.
    EXPECT_EQ(box->work->collision, nullptr);
    EXPECT_EQ(GetItemIconCount(), 1);
    p->position = {300.0f, 0.0f, 0.0f};
    Step(20);
    EXPECT_EQ(box->work->mode, 2);
    Step();
    EXPECT_EQ(box->work->mode, 4) << "swells and fades for 21 frames";
    Step(2);
    EXPECT_FALSE(IsTaskLive(box)) << "then goes";
}

} // namespace
