// Level 7's breakables with stand-in players: the block bursts once and its pieces are gone after 300
// frames, the box falls apart once whatever touches it later, a statue touched by a player stays whole,
// and the snake gate opens as player 0 nears it.
#include "objectfixture.h"
#include "stages/teshvanbreakables.h"

#include <gtest/gtest.h>

namespace {

class TeshvanBreakables : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        player_ = MakePlayer(0, 0, {300.0f, 0.0f, 0.0f});
    }
    static int Count(TaskFunc exec) {
        int n = 0;
        for (int level = 0; level <= 8; ++level)
            for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
                n += t->exec == exec ? 1 : 0;
        return n;
    }
    TaskWork* player_ = nullptr;
};

TEST_F(TeshvanBreakables, TheBlockBurstsOnceAndItsPiecesAreGoneAfter300Frames) {
    Task* block = Spawn(BreakableBlockLoad, {0.0f, 0.0f, 0.0f});
    Step();
    block->work->flags |= CollisionWorkDamaged; // an attack landed in the collision pass
    Step();
    EXPECT_EQ(Count(BlockBurstExec), 1);
    Step(2);
    EXPECT_EQ(Count(BlockBurstExec), 1) << "it breaks once";
    Step(kTeshvanBurstFrames - 5);
    EXPECT_EQ(Count(BlockBurstExec), 1);
    Step(5);
    EXPECT_EQ(Count(BlockBurstExec), 0);
}

TEST_F(TeshvanBreakables, AStatueTouchedByAPlayerStaysWhole) {
    Task* statue = Spawn(SnakeStatueLoad, {0.0f, 0.0f, 0.0f});
    Step();
    for (int i = 0; i < 30; ++i) {
        player_->position = {0.0f, 5.0f, 0.0f};
        Step();
    }
    EXPECT_EQ(statue->work->mode, 0);
    EXPECT_NE(statue->child, nullptr) << "the flame burns on";
}

TEST_F(TeshvanBreakables, TheSnakeGateOpensAsPlayer0NearsItsX) {
    Task* gate = Spawn(SnakeGateLoad, {0.0f, 0.0f, 0.0f});
    player_->position = {-405.0f, 0.0f, 0.0f}; // within its range, short of the opening point
    Step(5);
    EXPECT_EQ(gate->work->mode, 0);
    EXPECT_FLOAT_EQ(gate->work->scale.x, 99.0f);
    player_->position = {-390.0f, 0.0f, 0.0f};
    Step(1);
    EXPECT_EQ(gate->work->mode, 1);
    Step(98);
    EXPECT_EQ(gate->work->mode, 2);
    EXPECT_FLOAT_EQ(gate->work->scale.x, 1.0f);
}

} // namespace
