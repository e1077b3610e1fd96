// The hovering robot, the police robot, the snowman and the launch lift run bit-identically from the same
// generator seed: every task's position after 600 frames of player 0 circling among them is the same on a
// second run.
#include "../objects/objectfixture.h"
#include "enemies/aclift.h"
#include "enemies/police.h"
#include "enemies/robo.h"
#include "enemies/snowman.h"
#include "host/random.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Runs one crowded scene twice and demands that both runs match to the last bit. Run calls SetUp
// again, restarts the random generator, spawns the enemies, steers player 0 for 600 frames and
// flattens the position of each task into a list of floats. The test calls it twice and compares
// the two lists, so anything that differs between the runs and moves a task shows up.
class RobotFamilyDeterminism : public ObjectTest {
  protected:
    std::vector<float> Run() {
        ObjectTest::SetUp();
        Floor(0.0f);
        // The seed is set before anything spawns, so numbers drawn while loading come from the
        // restarted sequence too.
        host::srand(23);
        TaskWork* player = MakePlayer(0, 0, {0.0f, 0.0f, 100.0f});
        players_[0].params = PhysicsParamsTable[0];
        Spawn(RoboLoad, {-100.0f, 0.0f, 100.0f}, {-1.0f, 0.0f, 0.0f});
        Spawn(PoliceLoad, {100.0f, 0.0f, 100.0f});
        Spawn(SnowmanLoad, {0.0f, 0.0f, 160.0f});
        Spawn(AcLiftLoad, {0.0f, 0.0f, -250.0f}, {0.0f, 0.0f, -20.0f});
        for (int32_t i = 0; i < 600; ++i) {
            const float a = static_cast<float>(i) * 0.01f;
            // A circle of radius 120 about (0, 100), starting at z = 220; the last angle is 5.99
            // radians, just short of a full turn.
            player->position = {120.0f * std::sin(a), 0.0f, 100.0f + 120.0f * std::cos(a)};
            Step();
        }
        std::vector<float> state;
        // A lambda cannot call itself by name, so it receives itself as an argument. Siblings are
        // looped over and children recursed into; a task without work adds no floats, but its
        // children are still visited.
        auto walk = [&](auto&& self, Task* t) -> void {
            for (; t != nullptr; t = t->next) {
                if (t->work != nullptr)
                    state.insert(state.end(),
                                 {t->work->position.x, t->work->position.y, t->work->position.z});
                self(self, t->child);
            }
        };
        for (int level = 0; level < 8; ++level)
            walk(walk, FirstTaskOfLevel(level));
        ClearPlayerTables();
        return state;
    }
};

TEST_F(RobotFamilyDeterminism, TheSameSeedGivesBitIdenticalPositions) {
    const std::vector<float> first = Run();
    const std::vector<float> second = Run();
    ASSERT_EQ(first.size(), second.size());
    // 27 floats are nine positions, so two equally empty runs cannot pass.
    ASSERT_GE(first.size(), 27u) << "the player, the families, the drone, the lift's robot and its pods";
    // memcmp compares bits, so even 0.0 against -0.0 fails; the size check above keeps it within
    // both lists.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

} // namespace
