// Rings: the ring loss of a hurt player, the dropped ring's untouchable flight, who may collect it, the
// placed ring's ground rules (no ground, following a floor, losing it) and the collection count.
#include "collision/shadow.h"
#include "gamestate.h"
#include "objectfixture.h"
#include "objects/effects.h"
#include "objects/rings.h"

#include <gtest/gtest.h>

namespace {

// Drives the ring code through a small world of players, a floor and collision passes, reading
// results back from ring counts, task counts, queued sounds and the rings' own modes. The ground
// phase is state shared between rings, so it goes back to its start before each test. Contact
// tests put a player on a ring and count the steps until the ring notices; the others spawn rings,
// move the floor or hurt a player and look at what is left.
class Rings : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        ResetRingGroundPhase();
    }

    // A dropped ring made the way the scatter makes one.
    static Task* MakeDroppedRing(VECTOR pos) {
        // Just the position is set here; the ring sets itself up on its first step, which is why
        // step counts in the tests include one set-up step.
        Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 2, DroppedRingExec);
        EXPECT_NE(t, nullptr);
        t->work->position = pos;
        return t;
    }

    // Steps with the toucher kept on the ring; the step on which the ring was taken (its sparkle
    // started), or -1 within the limit.
    static int32_t StepsUntilTaken(Task* ring, TaskWork* toucher, int32_t limit) {
        // The toucher is moved after the tasks have run and before the collision pass, so a touch
        // found in step n is seen by the ring in step n + 1. The ring's work is read after each
        // run of the tasks, so the limit has to end before an untaken ring can vanish.
        for (int32_t step = 1; step <= limit; ++step) {
            TaskExecAll();
            if (ring->work->mode == kDroppedRingCollected) return step;
            toucher->position = ring->work->position;
            // This loop runs the tasks directly instead of calling Step, so it enters the players
            // in the collision lists itself.
            for (TaskWork* w : PlayerTaskWorks)
                if (w != nullptr) RegisterCollision(w);
            RunCollisionPass();
        }
        return -1;
    }
};

// The drop is capped but the loss is not: with 57 rings 20 fly out and the count still goes to 0.
// With none to lose the player dies, and the sound then depends on the character.
TEST_F(Rings, HurtPlayerZeroLosesAtMostTwentyRingsOrDies) {
    struct Case {
        int32_t rings;
        int32_t character;
        int32_t dropped;
        int32_t sound;
        bool dies;
    };
    const Case cases[] = {
        {57, 0, 20, 0, false}, {3, 0, 3, 0, false}, {0, 0, 0, 23, true}, {0, kCharacterQ408, 0, 1431, true}};
    for (const Case& c : cases) {
        // Every case gets a fresh world. This runs on top of the test's own SetUp, so SetUp and
        // TearDown must both bear being repeated.
        SetUp();
        GetGameState().character = c.character;
        MakePlayer(0, c.character, {10.0f, 0.0f, 20.0f});
        AddRings(c.rings);
        DropPlayerRings(0);
        EXPECT_EQ(GetRings(), 0) << c.rings;
        EXPECT_EQ(CountTasksWithExec(DroppedRingExec), c.dropped) << c.rings;
        EXPECT_TRUE(SoundQueued(c.sound)) << c.rings << " rings, character " << c.character;
        EXPECT_EQ((PlayerWorks[0]->itemFlags & ItemDying) != 0, c.dies) << c.rings;
        TearDown();
    }
}

TEST_F(Rings, OnlyPlayerZeroHoldsRingsAndAScatterLeavesTheCount) {
    MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
    MakePlayer(1, kCharacterKipo, {0.0f, 0.0f, 0.0f});
    AddRings(12);
    // Player 1 being hurt neither drops rings nor touches the 12 that player 0 holds.
    DropPlayerRings(1);
    EXPECT_EQ(GetRings(), 12);
    EXPECT_EQ(CountTasksWithExec(DroppedRingExec), 0);
    // A count of zero or less makes no ring. The scatter itself takes nothing from the count and
    // queues no loss sound; both belong to the hurt player's path.
    ScatterRingsAt(0.0f, 0.0f, 0.0f, 0);
    ScatterRingsAt(0.0f, 0.0f, 0.0f, -3);
    EXPECT_EQ(CountTasksWithExec(DroppedRingExec), 0);
    ScatterRingsAt(0.0f, 0.0f, 0.0f, 5);
    EXPECT_EQ(CountTasksWithExec(DroppedRingExec), 5);
    EXPECT_EQ(GetRings(), 12);
    EXPECT_FALSE(SoundQueued(0));
}

// The player sits on the ring from the first step, so the delay measured is the ring's own. With
// 46 untouchable frames: step 1 sets up, steps 2 to 47 fly, 48 registers and 49 sees the touch.
TEST_F(Rings, ADroppedRingCannotBeTakenForItsFirst46Frames) {
    Floor(0.0f);
    TaskWork* p0 = MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
    Task* ring = MakeDroppedRing({0.0f, 0.0f, 0.0f});
    // Set-up, 46 flying steps that register nothing, the 47th registers, the 48th sees the touch.
    EXPECT_EQ(StepsUntilTaken(ring, p0, 100), 1 + kDroppedRingUntouchable + 2);
    EXPECT_EQ(GetRings(), 1);
    EXPECT_TRUE(SoundQueued(7));
}

TEST_F(Rings, AFlyingRingTouchedByAnotherVanishesUncountedARestingOneCountsForAnyone) {
    Floor(0.0f);
    // Player 0 is parked well away, so whatever is counted must come from player 1's touch.
    MakePlayer(0, 0, {300.0f, 0.0f, 300.0f});
    TaskWork* other = MakePlayer(1, 0, {0.0f, 0.0f, 0.0f});
    Task* flying = MakeDroppedRing({0.0f, 0.0f, 0.0f});
    ASSERT_GT(StepsUntilTaken(flying, other, 100), 0);
    EXPECT_EQ(GetRings(), 0);
    Step(30);
    EXPECT_EQ(CountTasksWithExec(DroppedRingExec), 0) << "the sparkle plays out and the ring is gone";

    Task* resting = MakeDroppedRing({0.0f, 0.0f, 0.0f});
    // Out of the way until the ring has come to rest; a touch during the flight would take it
    // uncounted, as above.
    other->position = {200.0f, 0.0f, 0.0f};
    for (int32_t i = 0; i < 300 && resting->work->mode != kDroppedRingResting; ++i)
        Step();
    ASSERT_EQ(resting->work->mode, kDroppedRingResting) << "it comes to rest";
    // Already at rest, the ring needs no waiting: it is touched in the first step's collision pass
    // and sees that in the second.
    EXPECT_EQ(StepsUntilTaken(resting, other, 5), 2);
    EXPECT_EQ(GetRings(), 1);
}

TEST_F(Rings, AnUntakenDroppedRingRestsThenVanishes) {
    Floor(0.0f);
    Task* ring = MakeDroppedRing({0.0f, 0.0f, 0.0f});
    int32_t flying = 0;
    while (ring->work->mode != kDroppedRingResting && flying < 300) {
        Step();
        ++flying;
    }
    EXPECT_LT(flying, 300) << "17 hops, then it slides to a stop";
    EXPECT_NEAR(ring->work->position.y, 0.0f, 0.01f) << "it rests on the floor";
    // The two steps bracket the time at rest: still there after 95 frames, gone by 105.
    Step(95);
    EXPECT_EQ(CountTasksWithExec(DroppedRingExec), 1);
    Step(10);
    EXPECT_EQ(CountTasksWithExec(DroppedRingExec), 0);
}

TEST_F(Rings, PlacedRingGroundRules) {
    Floor(0.0f);
    TaskWork camera{};
    CameraTaskWork = &camera;
    Task* none = Spawn(ObjectRing, {0.0f, 10.0f, 0.0f}, {kRingHasNoGround, 0.0f, 0.0f});
    Task* once = Spawn(ObjectRing, {20.0f, 10.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    Task* follows = Spawn(ObjectRing, {-20.0f, 10.0f, 0.0f}, {kRingFollowsGround, 0.0f, 0.0f});
    Step(3);
    // The y scale holds the ground height the ring found, or kNoGround if it never asked. A
    // subMode of -1 is on both rings that later ignore the moving floor.
    EXPECT_EQ(none->work->scale.y, kNoGround) << "no shadow, no query";
    EXPECT_EQ(static_cast<int8_t>(none->work->subMode), -1);
    EXPECT_EQ(once->work->scale.y, 0.0f);
    EXPECT_EQ(static_cast<int8_t>(once->work->subMode), -1);
    EXPECT_EQ(follows->work->scale.y, 0.0f);
    EXPECT_EQ(follows->work->id, kRingKindMark);

    // The floor rises by 7: the following ring rises with it on its next query; the others stay.
    Floor(7.0f);
    // Ground queries are spread over nine phases, so nine frames reach the following ring's turn
    // whichever phase it drew. It keeps its height above the floor: 10 + 7 = 17.
    Step(9);
    EXPECT_EQ(follows->work->position.y, 17.0f);
    EXPECT_EQ(once->work->position.y, 10.0f);
    EXPECT_EQ(none->work->position.y, 10.0f);

    // The floor drops by 8: the ring falls as a dropped ring and is gone from the layout.
    Floor(-1.0f);
    Step(10);
    // From 7 to -1 is too deep a drop to follow, so the ring is replaced by a dropped one and two
    // of the three placed rings remain.
    EXPECT_EQ(CountTasksWithExec(DroppedRingExec), 1);
    EXPECT_EQ(CountTasksWithExec(ObjectRing), 2);
}

TEST_F(Rings, AKipoPartnerCollectsForPlayerZeroAnyoneElseOnlyTakesTheRing) {
    struct Case {
        int32_t partnerCharacter;
        int32_t rings;
    };
    for (const Case& c : {Case{kCharacterKipo, 1}, Case{0, 0}}) {
        SetUp();
        // Player 0 stands out of reach, so a count of 1 can come just from the partner's touch.
        MakePlayer(0, 0, {200.0f, 0.0f, 200.0f});
        MakePlayer(1, c.partnerCharacter, {0.0f, 0.0f, 0.0f});
        Spawn(ObjectRing, {0.0f, 4.0f, 0.0f}, {kRingHasNoGround, 0.0f, 0.0f});
        Step(6);
        EXPECT_EQ(GetRings(), c.rings) << "partner character " << c.partnerCharacter;
        Step(20);
        // Counted or not, the ring is used up by the touch.
        EXPECT_EQ(CountTasksWithExec(ObjectRing), 0);
        TearDown();
    }
}

TEST_F(Rings, TheGroundPhaseSpreadsOverNineFrames) {
    int32_t seen[9] = {};
    // Eighteen takes are two full rounds of nine, hence two of each phase. The phase is used as an
    // index here, so it must stay within 0 to 8.
    for (int32_t i = 0; i < 18; ++i)
        ++seen[TakeRingGroundPhase()];
    for (int32_t n : seen)
        EXPECT_EQ(n, 2);
    ResetRingGroundPhase();
    EXPECT_EQ(TakeRingGroundPhase(), 0);
}

} // namespace
