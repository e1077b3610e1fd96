// The talk points: the talk button's choice of the nearest eligible point, the talk flag, and control
// taken from and given back to both players.
#include "objects/talkpoints.h"

#include "objectfixture.h"
#include "objects/hintorb.h"
#include "pad.h"
#include "player/player.h"
#include "stagemode.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Calls the manager's exec by hand, one step per Press, so each choice can be checked on its own.
class TalkPointTest : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        // Player control outlives a test, and a talk left running would keep it taken, so it is
        // given back both before and after.
        EnablePlayerControl(255);
        manager_ = CreateTalkPointManager();
        ASSERT_NE(manager_, nullptr);
        MakePlayer(0, 0, {});
        players_[0].params.radius = 5.0f;
        PlacePlayer({0, 0, 0}, 0);
    }
    void TearDown() override {
        EnablePlayerControl(255);
        ObjectTest::TearDown();
    }
    static void PlacePlayer(VECTOR pos, int32_t yAngle) {
        const ANGLE3 a{0, yAngle, 0};
        PlayerTaskWorks[0]->position = pos;
        // The angle is handed over only through the history, so the facing cases depend on this
        // call.
        SetPlayerHistory(0, 0, &pos, &a);
    }
    // One manager step with the talk button newly pressed (or not).
    void Press(bool pressed = true) {
        // 0x2 is the talk button's bit. It is cleared after the step, so one call is one new
        // press.
        PlayerPads[0].pressed = pressed ? 0x2u : 0u;
        TalkPointManagerExec(manager_);
        PlayerPads[0].pressed = 0;
    }
    // The memory a talk point's node points into: the manager reads position and angle from here
    // and writes the flag. It must stay put while the node is registered.
    struct Owner {
        Task* task = nullptr;
        VECTOR position{};
        int32_t angle = 0;
        uint8_t flag = 0;
    };
    Owner* Add(VECTOR pos, float radius, uint32_t flags = 0, const int32_t* angle = nullptr,
               bool positioned = true) {
        // Each owner is allocated separately, because growing the vector would otherwise move it
        // and leave the node's pointers dangling.
        owners_.push_back(std::make_unique<Owner>());
        Owner* o = owners_.back().get();
        o->task = CreateTask(kTaskFlagTaskWork, 3, nullptr);
        o->position = pos;
        // Copied so that the node never points at the caller's angle. A null angle registers a
        // point with no front condition, and positioned = false one that has no position to
        // measure.
        if (angle != nullptr) o->angle = *angle;
        EXPECT_EQ(RegisterTalkPoint(o->task, positioned ? &o->position : nullptr,
                                    angle != nullptr ? &o->angle : nullptr, &o->flag, flags, radius),
                  1);
        return o;
    }
    Task* manager_ = nullptr;
    std::vector<std::unique_ptr<Owner>> owners_;
};

TEST_F(TalkPointTest, TheNearestEligiblePointWinsAndEqualDistancesKeepTheEarlierOne) {
    struct Case {
        const char* what;
        VECTOR a, b;
        float radiusA, radiusB;
        int winner; // 0 a, 1 b, -1 none
    } cases[] = {
        {"nearer later point", {30, 0, 0}, {0, 0, 20}, 50, 50, 1},
        {"equal distance", {0, 0, 20}, {20, 0, 0}, 50, 50, 0},
        {"99 away, large radius", {99, 0, 0}, {0, 0, 500}, 500, 0, 0},
        {"100 away never", {100, 0, 0}, {0, 0, 150}, 500, 500, -1},
        {"out of reach", {30, 0, 0}, {0, 0, 40}, 20, 30, -1},
    };
    // Only a strictly nearer point replaces the choice, so at 20 against 20 the first stays. The
    // limit of 100 holds whatever the radius: 99 is taken with radius 500, 100 is not. In the last
    // row 30 lies outside radius 20 and 40 outside 30.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Owner* a = Add(c.a, c.radiusA);
        Owner* b = Add(c.b, c.radiusB);
        Press();
        EXPECT_EQ(a->flag, c.winner == 0 ? 1 : 0);
        EXPECT_EQ(b->flag, c.winner == 1 ? 1 : 0);
        EXPECT_EQ(IsPlayerControlEnabled(0), c.winner < 0 ? 1 : 0);
        // A running talk blocks the next choice, so it must end before the following case. With no
        // winner there is no talk to end.
        EndCurrentTalk();
        EXPECT_EQ(a->flag + b->flag, 0) << "ending the talk clears the flag";
        UnregisterTalkPoint(a->task);
        UnregisterTalkPoint(b->task);
    }
}

TEST_F(TalkPointTest, HeightFacingAndFrontConditionsTheirFlagsAsk) {
    const int32_t frontToPlayer = 0xC000; // the front of a point on +z that looks back at the player
    struct Case {
        const char* what;
        VECTOR point;
        uint32_t flags;
        int32_t playerYAngle;
        const int32_t* front;
        uint8_t talks;
    } cases[] = {
        {"level flag, 12 above", {0, -12, 20}, TalkPointLevel, 0, nullptr, 0},
        {"level flag, 8 above", {0, -8, 20}, TalkPointLevel, 0, nullptr, 1},
        {"no level flag, 12 above", {0, -12, 20}, 0, 0, nullptr, 1},
        // The point lies on +z: e = atan2(0, -20) = -0x8000; facing = e + y + 0x4000.
        {"facing flag, facing it", {0, 0, 20}, TalkPointFacing, 0x4000, nullptr, 1},
        {"facing flag, 45 degrees off", {0, 0, 20}, TalkPointFacing, 0x4000 + 0x2000, nullptr, 0},
        {"no facing flag, facing away", {0, 0, 20}, 0, 0x4000 + 0x8000, nullptr, 1},
        {"front toward the player", {0, 0, 20}, 0, 0, &frontToPlayer, 1},
    };
    // Angles take 0x10000 for a full turn. With the player at 0x4000, facing comes to -0x8000 +
    // 0x4000 + 0x4000 = 0, straight at the point; at 0x6000 it is 0x2000, or 45 degrees, and is
    // refused. In the height rows the point lies below the player, and its distance of about 23 or
    // 22 is well within radius 50, so height alone decides.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlacePlayer({0, 0, 0}, c.playerYAngle);
        Owner* o = Add(c.point, 50, c.flags, c.front);
        Press();
        EXPECT_EQ(o->flag, c.talks);
        EndCurrentTalk();
        UnregisterTalkPoint(o->task);
    }
    // The front more than 80 degrees off the direction to the player.
    const int32_t away = frontToPlayer + 0x4000; // 90 degrees off
    Owner* o = Add({0, 0, 20}, 50, 0, &away);
    Press();
    EXPECT_EQ(o->flag, 0);
}

TEST_F(TalkPointTest, APointWithoutPositionIsTakenOnlyBeforeAnyMeasuredChoice) {
    // The nodes are gone through in the order they were registered, so the measured point comes
    // first here and the one without a position finds a choice already made.
    Owner* far = Add({0, 0, 90}, 200);
    Owner* free = Add({}, 0, 0, nullptr, false);
    Press();
    EXPECT_EQ(far->flag, 1) << "a measured node before it was chosen";
    EXPECT_EQ(free->flag, 0);
    EndCurrentTalk();
    UnregisterTalkPoint(far->task);
    // Registered anew, the measured point now stands behind the free one, which is therefore
    // chosen first and then replaced.
    Owner* near = Add({0, 0, 90}, 200);
    Press();
    EXPECT_EQ(free->flag, 0) << "a measured node in reach later in the list replaces it";
    EXPECT_EQ(near->flag, 1);
    EndCurrentTalk();
    UnregisterTalkPoint(near->task);
    Press();
    EXPECT_EQ(free->flag, 1) << "alone, it is taken without measuring";
}

TEST_F(TalkPointTest, UnregisteringTheCurrentTalkGivesControlBackToBothPlayers) {
    Owner* o = Add({0, 0, 10}, 20);
    Owner* other = Add({0, 0, 12}, 20);
    Press(false);
    EXPECT_EQ(o->flag, 0) << "nothing without the talk button";
    // Given a speed so that the stop at the start of the talk can be seen.
    PlayerMotionWorks[0]->speed = {1, 2, 3};
    Press();
    ASSERT_EQ(o->flag, 1);
    EXPECT_EQ(IsPlayerControlEnabled(0), 0);
    EXPECT_EQ(IsPlayerControlEnabled(1), 0);
    EXPECT_EQ(PlayerMotionWorks[0]->speed.x, 0.0f) << "player 0 stops";
    // Removing a point that is not the current talk leaves the talk and the taken control alone.
    UnregisterTalkPoint(other->task);
    Press();
    EXPECT_EQ(o->flag, 1) << "no second choice while a talk runs";
    EXPECT_EQ(IsPlayerControlEnabled(0), 0);
    // The return value tells whether the task had a node; taking away the talking one also ends
    // the talk.
    EXPECT_EQ(UnregisterTalkPoint(o->task), 1);
    EXPECT_EQ(o->flag, 0);
    EXPECT_EQ(IsPlayerControlEnabled(0), 1);
    EXPECT_EQ(IsPlayerControlEnabled(1), 1);
    EXPECT_EQ(UnregisterTalkPoint(o->task), 0) << "a task without a node";
}

TEST_F(TalkPointTest, RegisteringAgainUpdatesTheNodeInPlace) {
    Owner* o = Add({0, 0, 500}, 20);
    Press();
    EXPECT_EQ(o->flag, 0);
    o->position = {0, 0, 10}; // the position is read through the caller's pointer
    Press();
    EXPECT_EQ(o->flag, 1);
    EndCurrentTalk();
    VECTOR moved{0, 0, 800};
    // The same task gets no second node: its pointers are replaced. One successful unregister
    // followed by a 0 proves there was just one.
    EXPECT_EQ(RegisterTalkPoint(o->task, &moved, nullptr, &o->flag, 0, 20), 1);
    Press();
    EXPECT_EQ(o->flag, 0) << "one node, now at the new position";
    EXPECT_EQ(UnregisterTalkPoint(o->task), 1);
    EXPECT_EQ(UnregisterTalkPoint(o->task), 0);
}

TEST_F(TalkPointTest, FreeingTheManagerDropsEveryNodeAndARunningTalk) {
    Owner* o = Add({0, 0, 10}, 20);
    Press();
    ASSERT_EQ(o->flag, 1);
    // Freeing the task runs its destructor, which drops the nodes, so the owner's task is no
    // longer known afterwards.
    FreeTask(manager_);
    EXPECT_EQ(UnregisterTalkPoint(o->task), 0);
    // Called with no manager left; control must be back with the player after it.
    EndCurrentTalk();
    EXPECT_EQ(IsPlayerControlEnabled(0), 1);
}

TEST_F(TalkPointTest, AStageStartForgetsTheTalkAndTheFollowSparkleThePoolResetTookAway) {
    Owner* o = Add({0, 0, 10}, 20);
    Press();
    ASSERT_EQ(o->flag, 1);
    ASSERT_NE(CreateFollowSparkle(nullptr, -1), nullptr);
    // The reset wipes the tasks without their cleanup, so the running talk and the sparkle pointer
    // would outlive them. StageStartInit has to clear both.
    TaskPoolInit(); // no destructor runs
    StageStartInit();
    EXPECT_EQ(GetFollowSparkle(), nullptr);
    EXPECT_EQ(IsPlayerControlEnabled(0), 1);
    // The manager and the player went with the old pool, so they are made again in SetUp's order.
    manager_ = CreateTalkPointManager();
    MakePlayer(0, 0, {});
    PlacePlayer({0, 0, 0}, 0);
    // The old owners hold tasks from before the reset, and no node refers to their memory any
    // more.
    owners_.clear();
    Owner* next = Add({0, 0, 10}, 20);
    Press();
    EXPECT_EQ(next->flag, 1) << "no stale talk holds the new stage's manager back";
}

} // namespace
