// Thimbray's breakable cubes and spinner (the hard hit, the cubes that share a break id, the bounce of
// character 0) and its breaking bridge (the trigger, the planks from segment 40, the removal after stage
// 100).
#include "stages/thimbraybreakables.h"
#include "stages/thimbraybridges.h"

#include "../objects/objectfixture.h"
#include "collision/dynamicland.h"
#include "enemies/hangingbridge.h"
#include "stages/thimbraywhirlwind.h"
#include "stages/thimbraywork.h"

#include <gtest/gtest.h>

namespace {

// Spawns cubes, a spinner and two kinds of bridge straight into the task lists and steps them a
// few frames at a time. Each test makes player 0 first, lets the object run its set-up, then moves
// the player onto it, with or without an attack, and reads the result from the task's mode, the
// bridge's break stage or the tasks left alive. Because a hit takes effect over several frames,
// the number of steps between a move and its check is part of what is tested.
constexpr int32_t kBreakSound = 64;

class Thimbray : public ObjectTest {
  protected:
    // Dynamic land outlives a single task, so it is emptied here; the bridge tests end by
    // expecting a land count of exactly 0.
    void SetUp() override {
        ObjectTest::SetUp();
        ClearDynamicLandPool();
        ClearDynamicLandList();
    }
    void TearDown() override {
        ClearDynamicLandList();
        ObjectTest::TearDown();
    }
    // Player 0 of the character, moving at `speed`, out of reach.
    TaskWork* Player(int32_t character, float speed) {
        GetGameState().character = static_cast<uint16_t>(character);
        TaskWork* p = MakePlayer(0, character, {0.0f, 0.0f, 150.0f});
        players_[0].localSpeed = {speed, 0.0f, 0.0f};
        return p;
    }
    // The player attacks what stands at the position.
    static void Attack(TaskWork* p, VECTOR at) {
        // The damage value stays on the shape until something else writes it, so the attack lasts
        // through the following steps.
        GetCollisionShape(p, 0)->damage = 0xE3;
        p->position = at;
    }
    // A cube with break id `id` at the position (size 0).
    static Task* Cube(VECTOR at, float id) { return Spawn(InitBreakableCube, at, {0.0f, 0.0f, id}); }
};

TEST_F(Thimbray, AHardHitBreaksALoneCubeSilentlyAndItsPartnerFollowsWithTheSound) {
    TaskWork* p = Player(0, 2.0f);
    Task* a = Cube({0, 0, 0}, 3.0f);
    Task* b = Cube({0, 0, 80.0f}, 3.0f);
    Step();
    ASSERT_EQ(a->exec, BreakableCubeExec);
    Attack(p, {0, 0, 0});
    // Two steps are enough for the hit cube to break and raise flag 3, but its partner, 80 units
    // away, must still be whole and silent. One step later the partner has seen the flag and
    // broken with the sound.
    Step(2);
    EXPECT_EQ(a->work->mode, 1);
    EXPECT_EQ(*GetThimbrayBrokenFlag(3), 1);
    EXPECT_FALSE(SoundQueued(kBreakSound)) << "a lone cube breaks without the sound";
    Step();
    EXPECT_EQ(b->work->mode, 1) << "the cube of the same id broke after it";
    EXPECT_TRUE(SoundQueued(kBreakSound));
    Step(2);
    EXPECT_EQ(CountTasksWithExec(BreakableCubeExec), 0) << "both gone for the act";
    EXPECT_EQ(CountTasksWithExec(BreakPiecesExec), 2);
}

TEST_F(Thimbray, ACubeHitByASlowPlayerStaysWholeAndSolid) {
    TaskWork* p = Player(0, kCubeBreakSpeed - 0.01f);
    Task* a = Cube({0, 0, 0}, 4.0f);
    Step();
    Attack(p, {0, 0, 0});
    Step(5);
    EXPECT_EQ(a->work->mode, 0);
    ASSERT_NE(a->child, nullptr);
    EXPECT_EQ(a->child->exec, CubeSolidChildExec);
    EXPECT_NE(a->child->work->collision, nullptr) << "the solid box is registered";
    // The player still overlaps the cube with the same attack, so speed is the one thing that
    // changes. Breaking now shows that the limit itself counts as hard enough.
    players_[0].localSpeed = {kCubeBreakSpeed, 0.0f, 0.0f};
    Step(2);
    EXPECT_EQ(a->work->mode, 1) << "at 1.2 the hit counts";
}

// A break id outside the flag table shares nothing: the second cube stays.
TEST_F(Thimbray, ABreakIdOutsideTheTableIsIgnored) {
    // These are the nearest ids on either side of the valid range, 0 to kThimbrayBreakIds - 1.
    EXPECT_EQ(GetThimbrayBrokenFlag(-1), nullptr);
    EXPECT_EQ(GetThimbrayBrokenFlag(kThimbrayBreakIds), nullptr);
    TaskWork* p = Player(0, 2.0f);
    Task* a = Cube({0, 0, 0}, 1000.0f);
    Task* b = Cube({0, 0, 80.0f}, 1000.0f);
    Step();
    Attack(p, {0, 0, 0});
    Step(2);
    EXPECT_EQ(a->work->mode, 1);
    // A sharing partner breaks within three steps of the attack; this makes four, so a cube still
    // whole here is not merely late.
    Step(2);
    EXPECT_EQ(b->work->mode, 0);
}

TEST_F(Thimbray, ForCharacter6ACubeBreaksOnlyWithItsDynamite) {
    TaskWork* p = Player(6, 2.0f);
    // The 7 in y is the charge number this cube waits for. The player's speed of 2 would break a
    // cube for character 0.
    Task* a = Spawn(InitBreakableCube, {0, 0, 0}, {0.0f, 7.0f, 1.0f});
    Step();
    EXPECT_EQ(a->work->collision->kind, 4);
    EXPECT_EQ(a->child, nullptr);
    Attack(p, {0, 0, 0});
    Step(3);
    EXPECT_EQ(a->work->mode, 0) << "no charge 7 has gone off";
}

TEST_F(Thimbray, OnlyCharacter0IsBouncedByABrokenSpinner) {
    for (const int32_t character : {0, 2}) {
        TaskWork* p = Player(character, 0.0f);
        Task* s = Spawn(InitBreakableSpinner, {0, 0, 0}, {4.0f, 0.0f, 0.0f});
        Step();
        Attack(p, {0, 0, 0});
        Step(2);
        EXPECT_EQ(s->work->mode, 1) << character;
        EXPECT_FLOAT_EQ(PlayerMotionWorks[0]->speed.y, character == 0 ? 2.5f : 0.0f) << character;
        Step(2);
        EXPECT_EQ(CountTasksWithExec(BreakableSpinnerExec), 0);
        int32_t pieces = 0;
        // Counts the children of the pieces task, not the task itself.
        for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
            if (t->exec == BreakPiecesExec)
                for (Task* c = t->child; c != nullptr; c = c->next)
                    ++pieces;
        EXPECT_EQ(pieces, 8) << "eight pieces";
        // Both characters run inside one test, so the fixture is reset by hand, or the second
        // round would also count the first round's pieces. The last SetUp is matched by the
        // framework's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(Thimbray, ABreakingBridgeFallsFromSegment40AndIsGoneAfterStage100) {
    TaskWork* p = Player(0, 0.0f);
    p->position = {-40.0f, 0.0f, 0.0f};
    Task* bridge = Spawn(InitBreakingBridge2, {0, 0, 0});
    Step(2);
    ASSERT_EQ(bridge->exec, BreakingBridgeExec);
    EXPECT_EQ(bridge->work->collision->radius, 500.0f);
    EXPECT_EQ(GetBridgeBreakStage(bridge), 0);
    p->position = {100.0f, -20.0f, 0.0f}; // into the trigger sphere
    Step(2);
    EXPECT_EQ(GetBridgeBreakStage(bridge), 1);
    EXPECT_EQ(bridge->display, DisplayBrokenBridge);
    // Read before the step that precedes the plank count, so a plank can be matched to segment 40
    // by an exact compare of x.
    const VECTOR at40 = BridgePlankPoint(bridge, 40);
    Step();
    EXPECT_TRUE(SoundQueued(kBreakSound));
    int32_t n = 0;
    GetBridgeSegments(bridge, &n);
    // The two end segments drop no plank.
    EXPECT_EQ(CountTasksWithExec(BridgePlankPieceExec), n - 2);
    Task* first = nullptr;
    for (Task* t = FirstTaskOfLevel(5); t != nullptr; t = t->next)
        if (t->exec == BridgePlankPieceExec && t->work->position.x == at40.x) first = t;
    ASSERT_NE(first, nullptr);
    EXPECT_LE(first->work->userByte, 2) << "the plank at segment 40 waits 2 frames";
    int32_t frames = 0;
    // The limit of 200 ends the loop if the bridge is never removed.
    while (CountTasksWithExec(BreakingBridgeExec) != 0 && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_GE(frames, 98);
    EXPECT_LE(frames, 101) << "removed once its stage passed 100";
    Step();
    EXPECT_EQ(GetDynamicLandCount(), 0);
}

// "O Q408BR": a player passing the target leaves it be; an attack on it breaks the bridge into flying
// pieces at two points, and the bridge drops and is gone after stage 100, children and land with it.
TEST_F(Thimbray, AShotTargetBreaksItsBridge) {
    TaskWork* p = Player(6, 0.0f);
    p->position = {-40.0f, 0.0f, 0.0f};
    Task* bridge =
        Spawn(InitTargetBridge, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, kTaskFlagTaskWork | kTaskFlagWork3);
    Step(2);
    ASSERT_EQ(bridge->exec, TargetBridgeExec);
    EXPECT_EQ(bridge->work->collision->radius, 500.0f);
    VECTOR target{};
    // The target is the bridge's shape 0, so its centre is taken from the shape instead of a fixed
    // position.
    GetShapeWorldCentre(bridge->work, GetCollisionShape(bridge->work, 0), &target);
    p->position = target;
    Step(3);
    EXPECT_EQ(GetBridgeBreakStage(bridge), 0) << "touched, not attacked";
    EXPECT_EQ(bridge->work->position.z, 0.0f) << "the player does not push the bridge";
    Attack(p, target);
    Step(2);
    ASSERT_GE(GetBridgeBreakStage(bridge), 1);
    EXPECT_EQ(bridge->display, DisplayBrokenBridge);
    p->position = {-400.0f, 0.0f, 0.0f};
    // Ends the attack set above, which would otherwise stay on the player's shape.
    GetCollisionShape(p, 0)->damage = 0xE0;
    Step();
    int32_t pieces = 0;
    // A piece that has not yet run its first frame still has the init routine, so both routines
    // count.
    for (const Task* c = bridge->child; c != nullptr; c = c->next)
        pieces += c->exec == FlyingPieceInit || c->exec == FlyingPieceExec ? 1 : 0;
    EXPECT_GT(pieces, 0) << "the deck broke into flying pieces";
    EXPECT_FLOAT_EQ(bridge->work->scale.x, 0.7f);
    EXPECT_FLOAT_EQ(bridge->work->scale.z, -0.7f);
    int32_t frames = 0;
    while (CountTasksWithExec(TargetBridgeExec) != 0 && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_LE(frames, 101) << "removed once its stage passed 100";
    Step();
    EXPECT_EQ(GetDynamicLandCount(), 0);
}

} // namespace
