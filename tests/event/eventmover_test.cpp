// Event movers: arming, exact straight moves, truncated turns, pinning, the ten slots and the entities'
// handles.
#include "characters/grauvik.h"
#include "collision/camerastate.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "scriptrun.h"

#include <vector>

using namespace scriptrun;

namespace {

// After the movers and actors (level 5): the watched work's position x and angle y, once per step.
struct Sample {
    float x;
    int32_t angleY;
};
// Global because the watcher task has no link to the fixture; SetUp empties it so that indexes
// start at 0 in each test.
std::vector<Sample> g_samples;
TaskHandle g_watched;

// The handle is resolved anew on each call, so this gives null before an actor is set and after it
// is freed. WatchExec then adds no sample.
const TaskWork* Watched() {
    Task* t = TaskFromHandle(g_watched);
    return t != nullptr ? t->work : nullptr;
}

void WatchExec(Task*) {
    if (const TaskWork* w = Watched()) g_samples.push_back({w->position.x, w->angle.y});
}

struct Movers : Script {
    void SetUp() override {
        Script::SetUp();
        g_samples.clear();
        CreateTask(kTaskFlagTaskWork, 6, WatchExec);
    }
};

TEST_F(Movers, AStraightMoveArmsInItsCallsStepAndStandsOnTheEndAfterItsLastFrame) {
    // The script fills these in by reference, so -1 at the end means it never got as far as the
    // call.
    int32_t calledAt = -1, slot = -1;
    Play([&] {
        TaskHandle actor;
        EV_CreateObject(&actor, 5.0f, 0.0f, 0.0f, 0, 0x1234, 0);
        g_watched = actor;
        EV_Wait(1);
        // The script runs before the watcher within a step, so the current size is the index of
        // the sample this same step will add.
        calledAt = static_cast<int32_t>(g_samples.size());
        // 60 units in 60 frames is 1 a frame, counted from the given start point and not from the
        // actor's own x of 5.
        slot = EV_MoveEntity(EV_ObjectOf(&actor), 0.0f, 0.0f, 0.0f, 60.0f, 0.0f, 0.0f, 60);
        EV_Wait(62);
        EXPECT_EQ(EV_MoveEntity(EV_ObjectOf(&actor), 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0), 0)
            << "the slot is free again; 0 frames count as 1";
        EV_Wait(3);
        EXPECT_EQ(Watched()->position.x, 1.0f);
        EV_FreeObject(&actor);
    });
    StepUntilDone();
    EXPECT_EQ(slot, 0);
    // Guards the indexes below, the highest of which is calledAt + 61.
    ASSERT_GT(g_samples.size(), static_cast<size_t>(calledAt + 62));
    EXPECT_EQ(g_samples[calledAt].x, 5.0f) << "only armed in the call's step";
    // Frame k of the move is sample calledAt + k, so x jumps from 5 to 1 here and reaches 60 at k
    // = 60.
    EXPECT_NEAR(g_samples[calledAt + 1].x, 1.0f, 1e-4f);
    EXPECT_NEAR(g_samples[calledAt + 60].x, 60.0f, 1e-3f);
    EXPECT_EQ(g_samples[calledAt + 61].x, g_samples[calledAt + 60].x) << "ended after the 60th";
    EXPECT_EQ(g_samples[calledAt + 30].angleY, 0x1234) << "the held angles";
}

TEST_F(Movers, ATurnTruncatesItsStepAndEndsShort) {
    Play([&] {
        TaskHandle actor;
        EV_CreateObject(&actor, 0.0f, 0.0f, 0.0f, 0, 0, 0);
        g_watched = actor;
        // The turn's step is 1000 / 3 = 333 in whole units, and three of them make 999. The
        // position has no such loss and ends on 3.
        EV_MoveTurnEntity(EV_ObjectOf(&actor), 0.0f, 0.0f, 0.0f, 3.0f, 0.0f, 0.0f, 0, 0, 0, 0, 1000, 0, 3);
        EV_Wait(5);
        EXPECT_EQ(Watched()->angle.y, 999);
        EXPECT_EQ(Watched()->position.x, 3.0f);
        // 90 degrees is 0x4000, or 16384, and halves evenly into two steps of 8192, so this turn
        // ends exactly.
        EV_MoveTurnEntityDeg(EV_ObjectOf(&actor), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                             90.0f, 0.0f, 2);
        EV_Wait(4);
        EXPECT_EQ(Watched()->angle.y, 0x4000);
        EV_FreeObject(&actor);
    });
    StepUntilDone();
    // The expectations inside the script count only if it ran to its end.
    EXPECT_TRUE(g_done);
}

TEST_F(Movers, AnEndlessCarryPinsUntilStoppedAndOnlyTenRunAtOnce) {
    Play([&] {
        TaskHandle actor, ref;
        EV_CreateObject(&actor, 0.0f, 0.0f, 0.0f, 0, 0, 0);
        g_watched = actor;
        TaskWork* r = EV_CreateObject(&ref, 100.0f, 0.0f, 0.0f, 0, 0, 0);
        Task* a = EV_ObjectOf(&actor);
        EXPECT_EQ(EV_CarryEntity(a, 1.0f, 2.0f, 3.0f, kEventMoverEndless, EV_ObjectOf(&ref)), 0);
        // Each call takes the lowest free slot, so the returned numbers climb from 1 to the last
        // slot.
        for (int32_t i = 1; i < kEventMoverSlots; ++i)
            EXPECT_EQ(EV_CarryEntity(a, 1.0f, 2.0f, 3.0f, kEventMoverEndless, EV_ObjectOf(&ref)), i);
        EXPECT_EQ(EV_MoveEntity(a, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 5), -1) << "an 11th is refused";
        for (int32_t i = 0; i < 100; ++i) {
            // The reference moves before the wait, so the carry sees the new place in the same
            // step: after 100 rounds the reference is at 200 and the actor at 201.
            r->position.x += 1.0f;
            EV_Wait(1);
        }
        EXPECT_EQ(Watched()->position.x, r->position.x + 1.0f);
        EV_StopMovers();
        r->position.x += 10.0f;
        EV_Wait(2);
        // The actor stays at 201 while the reference goes on to 210, and 210 - 9 = 201.
        EXPECT_EQ(Watched()->position.x, r->position.x - 9.0f) << "stopped at once";

        // A carry whose reference dies ends quietly, and its slot comes free.
        EXPECT_EQ(EV_CarryEntity(a, 0.0f, 0.0f, 0.0f, kEventMoverEndless, EV_ObjectOf(&ref)), 0);
        EXPECT_EQ(EV_CarryEntity(a, 0.0f, 0.0f, 0.0f, kEventMoverEndless, EV_ObjectOf(&ref)), 1);
        EV_Wait(2);
        // Stops both carries of this entity at once, which is why the next one gets slot 0 again.
        EV_StopEntityMovers(a);
        EXPECT_EQ(EV_CarryEntity(a, 0.0f, 0.0f, 0.0f, kEventMoverEndless, EV_ObjectOf(&ref)), 0);
        // The carry in slot 0 is still running when its reference goes.
        EV_FreeObject(&ref);
        EV_Wait(3);
        // The entity serves as its own reference, as the other is gone; only the returned slot
        // number matters here.
        EXPECT_EQ(EV_CarryEntity(a, 0.0f, 0.0f, 0.0f, 5, a), 0);
        EV_FreeObject(&actor);
    });
    StepUntilDone();
    EXPECT_TRUE(g_done);
}

TEST_F(Movers, CarriesTurnWithTheReferenceOrToTheirEndAnglesOrRideAPlayersHand) {
    Play([&] {
        TaskHandle actor, ref;
        EV_CreateObject(&actor, 0.0f, 0.0f, 0.0f, 0, 0, 0);
        g_watched = actor;
        TaskWork* r = EV_CreateObject(&ref, 50.0f, 0.0f, 0.0f, 0, 0x1000, 0);
        Task* a = EV_ObjectOf(&actor);
        // 300 divides evenly by 3 frames, so no truncation hides in the end angle.
        EV_CarryTurnEntity(a, 1.0f, 2.0f, 3.0f, 0, 300, 0, 3, EV_ObjectOf(&ref));
        EV_Wait(5);
        EXPECT_EQ(Watched()->angle.y, 300);
        EXPECT_EQ(Watched()->position.z, 3.0f);

        // The offset's direction against the reference's angles: y = atan2(1, 0) - 0x1000.
        EV_CarryFollowAngles(a, 0.0f, 1.0f, 1.0f, kEventMoverEndless, EV_ObjectOf(&ref));
        EV_Wait(2);
        // The offset is 1 up and 1 forward, so the pitch is atan2(1, 1), 45 degrees or 0x2000.
        EXPECT_EQ(Watched()->angle.x, 0x2000);
        // The stored yaw offset is 0x4000 - 0x1000 = 0x3000, and the reference's 0x1000 is added
        // back; at 0x2000 the sum becomes 0x5000.
        EXPECT_EQ(Watched()->angle.y, 0x4000);
        r->angle.y = 0x2000;
        EV_Wait(1);
        EXPECT_EQ(Watched()->angle.y, 0x5000) << "turns with the reference";
        // The endless carry has to go first, or it would keep writing the same entity as the next
        // one.
        EV_StopEntityMovers(a);

        Task* player = EV_CreateCharacter(0, GrauvikExec, 10.0f, 0.0f, 0.0f, 0, 0x1800, 0);
        EV_Wait(2);
        ASSERT_NE(PlayerWorks[0], nullptr);
        EV_CarryByPlayer(a, 0, 1.0f, 2.0f, 3.0f, kEventMoverEndless);
        EV_Wait(3);
        const PlayerWork* pw = PlayerWorks[0];
        const TaskWork* w = player->work;
        // Rebuilds the expected place by hand: the node's x is subtracted while y and z are added,
        // then the sum is turned in place by the player's angles. A yaw of 0x1800 enters as 0x8000
        // - 0x1800 = 0x6800. The player's position is added afterwards, with the centre height on
        // y only.
        VECTOR v{1.0f - pw->nodePos[0].x, 2.0f + pw->nodePos[0].y, 3.0f + pw->nodePos[0].z};
        CameraTurn(&v, "ZXY", w->angle.z, w->angle.x, 0x8000 - w->angle.y);
        EXPECT_NEAR(Watched()->position.x, w->position.x + v.x, 1e-4f);
        EXPECT_NEAR(Watched()->position.y, w->position.y + v.y + pw->params.centreHeight, 1e-4f);
        EXPECT_NEAR(Watched()->position.z, w->position.z + v.z, 1e-4f);
        // The carry is endless, so only the player's removal can end it and free slot 0 for the
        // move below.
        EV_DeleteCharacter(0);
        EV_Wait(2);
        EXPECT_EQ(EV_MoveEntity(a, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1), 0)
            << "the player gone, the carry ended";
        EV_FreeObject(&ref);
        EV_FreeObject(&actor);
    });
    StepUntilDone();
    EXPECT_TRUE(g_done);
}

} // namespace
