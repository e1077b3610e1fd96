// The chameleon, the urchins, the drones and the serpent run bit-identically from the same generator
// seed: every task's position after 600 frames is the same on a second run.
#include "../objects/objectfixture.h"
#include "enemies/chameleon.h"
#include "enemies/serpent.h"
#include "enemies/spinna.h"
#include "enemies/urchin.h"
#include "host/random.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Plays one scene twice from the same seed and compares where its tasks end up, bit for bit. Run
// rebuilds the scene, plays 600 steps and returns the coordinates as one flat list; the test calls
// it twice in a row. State left over from the first run that reached the second would show as a
// difference.
class FamilyDeterminism : public ObjectTest {
  protected:
    std::vector<float> Run() {
        ObjectTest::SetUp();
        Floor(0.0f);
        // Seeded before the spawns, so random numbers drawn while a task sets itself up come from
        // this seed too.
        host::srand(11);
        MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
        Spawn(LeonLoad, {0.0f, 0.0f, 150.0f}, {0.0f, 100.0f, 100.0f});
        Spawn(UniALoad, {-100.0f, 12.0f, 0.0f}, {100.0f, 0.0f, 0.0f});
        Spawn(UniBLoad, {100.0f, 12.0f, 0.0f}, {100.0f, 0.0f, 0.0f});
        Spawn(UniCLoad, {0.0f, 12.0f, -150.0f}, {100.0f, 0.0f, 0.0f});
        Spawn(SpinnaAExec, {60.0f, 10.0f, 60.0f}, {100.0f, 0.0f, 0.0f});
        Spawn(SpinnaCExec, {-60.0f, 20.0f, 60.0f}, {50.0f, 0.0f, 0.0f}, {0, 0, 0x4000});
        Spawn(FlyingSerpentExec, {0.0f, 150.0f, 0.0f}, {0.0f, 0.0f, 80.0f});
        for (int32_t i = 0; i < 600; ++i) {
            AddPlayTime(1);
            Step();
        }
        std::vector<float> state;
        for (int level = 0; level < 8; ++level)
            for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next) {
                if (t->work == nullptr) continue;
                state.insert(state.end(), {t->work->position.x, t->work->position.y, t->work->position.z});
                // Goes one level down only: a child's own children are not recorded.
                for (Task* c = t->child; c != nullptr; c = c->next)
                    if (c->work != nullptr)
                        state.insert(state.end(),
                                     {c->work->position.x, c->work->position.y, c->work->position.z});
            }
        ClearPlayerTables();
        return state;
    }
};

TEST_F(FamilyDeterminism, TheSameSeedGivesBitIdenticalPositions) {
    const std::vector<float> first = Run();
    const std::vector<float> second = Run();
    // The sizes must match first, since memcmp reads first.size() floats from both lists.
    ASSERT_EQ(first.size(), second.size());
    // The player and the seven spawns give at most 8 x 3 = 24 floats, so passing 30 takes further
    // tasks or children.
    ASSERT_GT(first.size(), 30u) << "the families and their children are there";
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

} // namespace
