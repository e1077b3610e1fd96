// Shared set-up of the collision suites: a fresh heap, task pool and collision lists, objects with records
// of a kind at a position, and a player history the body tests can read and write.
#pragma once

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/matrix.h"
#include "player/playertables.h"
#include "task.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

// The suite's player history (history.cpp): players with an entry report `previous` one step back and
// `current` at step 0; the others have none, as in the game today.
// The player history as the body tests see it: the work enters player slot n and the ring's last two
// entries become previous and current.
namespace testhistory {
void Set(int32_t player, TaskWork* work, VECTOR previous, VECTOR current);
VECTOR Current(int32_t player);
} // namespace testhistory

inline CollisionShape Shape(uint8_t form, float a, float b = 0.0f, float c = 0.0f, VECTOR offset = {0, 0, 0},
                            uint8_t push = 0, uint8_t damage = 0, uint32_t flags = 0) {
    CollisionShape s{};
    s.form = form;
    s.a = a;
    s.b = b;
    s.c = c;
    s.offset = offset;
    s.push = push;
    s.damage = damage;
    s.flags = flags;
    return s;
}

// The game's player body: radius 4, half-height 4, foot radius 0.65. (The player code also sets 0x20 and
// keeps the world centre in the offset itself; here the centre follows the position.)
inline CollisionShape PlayerBody(uint8_t push = 0x07) {
    return Shape(ShapeBody, 4.0f, 4.0f, 0.65f, {0, 0, 0}, push, 0xE0, ShapeDamageable);
}

class CollisionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        GetGameState() = GameStateWords{};
        GetGameState().level = 1;
        InitCollisionLists();
        depth_ = hxMatrixDepth();
    }
    void TearDown() override { EXPECT_EQ(hxMatrixDepth(), depth_) << "the matrix stack is left as it was"; }

    // A task at the position with a record of the kind holding the shapes; value is the TaskWork value
    // (players: player number | character << 8).
    TaskWork* Make(std::initializer_list<CollisionShape> shapes, uint32_t kind, VECTOR pos,
                   uint32_t value = 0) {
        Task* t = CreateTask(kTaskFlagTaskWork, 3, nullptr);
        EXPECT_NE(t, nullptr);
        t->work->position = pos;
        t->work->value = value;
        std::vector<CollisionShape> v(shapes);
        EXPECT_EQ(CreateCollision(t, v.data(), static_cast<int32_t>(v.size()), kind), 1);
        return t->work;
    }

    // One step: every work registers in the order given, then the pass runs.
    static void Step(std::initializer_list<TaskWork*> works) {
        for (TaskWork* w : works)
            RegisterCollision(w);
        RunCollisionPass();
    }

  private:
    int32_t depth_ = 0;
};
