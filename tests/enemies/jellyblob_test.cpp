// The jelly blob: a player at another height never wakes it, a level one makes it swell and chase for
// exactly 600 frames, its swollen top throws a touching player off and a hit on its base destroys it
// with its parts.
#include "enemies/jellyblob.h"

#include "../objects/objectfixture.h"
#include "enemies/enemy.h"
#include "host/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Leads the blob through its modes by placing player 0 by hand and stepping the world, then reads
// the blob's mode and parts or the player's speed. The blob reacts to where the player is, so the
// player is moved before the Step that should notice it. Where a test needs several players or
// blobs in turn, it frees the old tasks and clears the player tables before making new ones.
class JellyBlob : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        Floor(0.0f);
    }
    static int32_t Parts(const Task* blob) {
        int32_t n = 0;
        for (const Task* c = blob->child; c != nullptr; c = c->next)
            ++n;
        return n;
    }
};

TEST_F(JellyBlob, APlayerAtAnotherHeightNeverWakesIt) {
    struct Case {
        VECTOR at;
        bool level;
    };
    // The height limit is exclusive: 29.9 up counts as level, 30 up or down does not. Sideways, 60
    // off still counts and 100 does not.
    const Case cases[] = {
        {{10.0f, 30.0f, 0.0f}, false}, {{10.0f, -30.0f, 0.0f}, false}, {{0.0f, 29.9f, 0.0f}, true},
        {{60.0f, 0.0f, 0.0f}, true},   {{0.0f, 0.0f, 100.0f}, false},
    };
    // Zeroed work puts the blob at the origin, so each position in the table is also the offset
    // from it.
    const TaskWork blob{};
    for (const Case& k : cases) {
        MakePlayer(0, 0, k.at);
        EXPECT_EQ(IsPlayerLevelWithBlob(&blob), k.level ? 1 : 0) << k.at.x << " " << k.at.y << " " << k.at.z;
        FreeTask(PlayerTasks[0]);
        ClearPlayerTables();
    }
    // Right above it, however long, while it hops about.
    for (const float above : {40.0f, -40.0f}) {
        MakePlayer(0, 0, {0.0f, above, 0.0f});
        Task* t = Spawn(JellyBlobExec, {0, 0, 0});
        int32_t highest = kJellySetup;
        for (int32_t i = 0; i < 400; ++i) {
            Step();
            // Keeps the highest mode, so one that lasts a single frame is still caught. The check
            // after the loop relies on the waking modes being numbered above kJellyTurn.
            highest = std::max<int32_t>(highest, t->work->mode);
        }
        EXPECT_LE(highest, kJellyTurn) << above;
        FreeTask(t);
        FreeTask(PlayerTasks[0]);
        ClearPlayerTables();
    }
}

TEST_F(JellyBlob, TheChaseLastsExactly600Frames) {
    TaskWork* p = MakePlayer(0, 0, {60.0f, 0.0f, 0.0f});
    Task* blob = Spawn(JellyBlobExec, {0, 0, 0});
    int32_t swelling = 0, chasing = 0;
    // Stops on the first calm frame, so the calm steps after the loop are counted from there.
    for (int32_t i = 0; i < 800 && blob->work->mode != kJellyCalm; ++i) {
        // The player backs away as fast as the blob comes, staying level with it.
        p->position = {blob->work->position.x + 60.0f, blob->work->position.y, blob->work->position.z};
        Step();
        // Each comparison adds 1 or 0 after the Step, so the sums are the frames that ended in
        // that mode.
        swelling += blob->work->mode == kJellySwell;
        chasing += blob->work->mode == kJellyChase;
    }
    EXPECT_EQ(swelling, kJellySwellFrames);
    EXPECT_EQ(chasing, kJellyChaseFrames);
    EXPECT_EQ(blob->work->mode, kJellyCalm);
    EXPECT_FLOAT_EQ(blob->work->scale.x, 1.0f) << "the parts back at their resting speed";
    Step(kJellyCalmFrames);
    EXPECT_EQ(blob->work->mode, kJellyWander);
}

TEST_F(JellyBlob, ItsSwollenTopThrowsAPlayerOff) {
    TaskWork* p = MakePlayer(0, 0, {60.0f, 0.0f, 0.0f});
    Task* blob = Spawn(JellyBlobExec, {0, 0, 0});
    for (int32_t i = 0; i < 60 && blob->work->mode != kJellySwell; ++i)
        Step();
    ASSERT_EQ(blob->work->mode, kJellySwell);
    // Against the top shapes from +x.
    bool thrown = false;
    for (int32_t i = 0; i < 10 && !thrown; ++i) {
        // Read again on each pass, as a Step can move the blob and its shapes.
        const VECTOR top = blob->work->collision->shapes[2].offset;
        p->position = {blob->work->position.x + top.x + 5.0f, blob->work->position.y + top.y - 2.0f,
                       blob->work->position.z + top.z};
        // Zeroed before the Step, so a positive x speed afterwards comes from that one step; the
        // sound queue is emptied for the same reason.
        PlayerMotionWorks[0]->speed = {};
        ResetSoundQueue();
        Step();
        thrown = PlayerMotionWorks[0]->speed.x > 0.0f;
    }
    EXPECT_TRUE(thrown);
    EXPECT_GT(PlayerMotionWorks[0]->speed.y, 0.0f);
    EXPECT_TRUE(SoundQueued(81));
    EXPECT_NE(blob->work->mode, kJellyDestroyed) << "a touch without an attack";
}

TEST_F(JellyBlob, AnAttackOnItsBaseDestroysItAndItsParts) {
    TaskWork* p = MakePlayer(0, 0, {200.0f, 0.0f, 0.0f});
    p->collision->shapes[0].damage = 0xE0 | 3; // a rolling body's attack
    Task* blob = Spawn(JellyBlobExec, {0, 0, 0});
    Step(2);
    EXPECT_EQ(Parts(blob), 5);
    p->position = blob->work->position;
    p->position.x += 4.0f;
    // The task may be gone after a Step, so IsTaskLive is asked before exec is read.
    for (int32_t i = 0; i < 5 && IsTaskLive(blob) && blob->exec == JellyBlobExec; ++i)
        Step();
    Step(2);
    EXPECT_EQ(CountTasksWithExec(JellyBlobExec), 0) << "gone for the act";
}

TEST_F(JellyBlob, TheSameStartGivesTheSameBlob) {
    auto run = [this] {
        host::srand(7);
        TaskWork* p = MakePlayer(0, 0, {80.0f, 0.0f, 0.0f});
        Task* blob = Spawn(JellyBlobExec, {0, 0, 0});
        for (int32_t i = 0; i < 400; ++i) {
            // Follows the blob's height, so that a hop does not put the player out of level with
            // it.
            p->position.y = blob->work->position.y;
            Step();
        }
        // Copied by value, since the blob is freed before the two runs are compared.
        const TaskWork state = *blob->work;
        FreeTask(blob);
        FreeTask(PlayerTasks[0]);
        ClearPlayerTables();
        return state;
    };
    const TaskWork a = run(), b = run();
    EXPECT_EQ(a.mode, b.mode);
    EXPECT_EQ(std::memcmp(&a.position, &b.position, sizeof a.position), 0);
    EXPECT_EQ(std::memcmp(&a.angle, &b.angle, sizeof a.angle), 0);
}

} // namespace
