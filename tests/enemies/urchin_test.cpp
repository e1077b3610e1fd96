// The urchins: A's spikes launch only at orbit phase 50176, a killed urchin's satellites all explode on
// the frame after its death and its hunt piece is collected, and param z 1000 keeps the placed height.
#include "enemies/urchin.h"

#include "../objects/objectfixture.h"
#include "characters/hunt.h"
#include "enemies/enemy.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kPiece = 0x13;

class Urchin : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        Floor(0.0f);
        GetGameState().character = 3;
        HuntActive = 1;
        HuntFoundCount = 0;
        for (HuntTarget& t : HuntTargets)
            t = HuntTarget{};
        HuntTargets[0].id = kPiece;
    }
    void TearDown() override {
        HuntActive = 0;
        ObjectTest::TearDown();
    }
    static int32_t Satellites(const Task* t) {
        int32_t n = 0;
        for (const Task* c = t->child; c != nullptr; c = c->next)
            ++n;
        return n;
    }
};

TEST_F(Urchin, ASpikeLaunchesOnlyAtOrbitPhase50176WhileTheUrchinAttacks) {
    MakePlayer(0, 0, {60.0f, 12.0f, 0.0f});
    Task* t = Spawn(UniALoad, {0.0f, 12.0f, 0.0f}, {500.0f, 0.0f, 0.0f});
    Step(2); // the body's load, then the satellites' own
    ASSERT_EQ(t->exec, UniAExec);
    ASSERT_EQ(Satellites(t), 4);
    int32_t launched = 0;
    for (int32_t i = 0; i < 300 && launched == 0; ++i) {
        int32_t phases[4] = {};
        int32_t k = 0;
        for (Task* c = t->child; c != nullptr; c = c->next)
            phases[k++] = GetEnemyWork(c)->familyAngle & 0xFFFF;
        const uint8_t parent = t->work->mode;
        Step();
        k = 0;
        for (Task* c = t->child; c != nullptr; c = c->next, ++k) {
            if (c->work->mode != kUniSpikeFly) continue;
            ++launched;
            EXPECT_EQ(parent, kUniAttackA) << "only an attacking urchin throws";
            EXPECT_EQ(phases[k], 50176) << "strictly inside 49152..51200";
        }
    }
    EXPECT_EQ(launched, 1) << "one spike at a time";
}

TEST_F(Urchin, AKilledUrchinsSatellitesExplodeOnTheNextFrameAndItsPieceIsCollected) {
    for (TaskFunc load : {UniALoad, UniBLoad, UniCLoad}) {
        MakePlayer(0, 0, {0.0f, 0.0f, 600.0f});
        Task* t = Spawn(load, {0.0f, 12.0f, 0.0f}, {100.0f, 0.0f, 0.0f}, {0, 0, kPiece});
        Step(3);
        ASSERT_EQ(Satellites(t), 4);
        t->work->flags |= CollisionWorkDamaged;
        t->exec(t); // the hit
        ASSERT_EQ(t->work->mode, kUniDeath);
        EXPECT_EQ(HuntTargets[0].found, 0u);
        t->exec(t); // the death frame
        EXPECT_EQ(HuntTargets[0].found, 1u) << "the piece is collected";
        ASSERT_EQ(t->exec, FreeChildTasks);
        t->exec(t); // the next frame
        for (Task* c = t->child; c != nullptr; c = c->next) {
            if (load == UniCLoad)
                EXPECT_EQ(c->work->mode, kUniFireFall) << "fire balls fall, then burst on the ground";
            else
                EXPECT_EQ(c->exec, FreeTask) << "every spike has exploded";
        }
        for (int32_t i = 0; i < 200 && t->exec == FreeChildTasks; ++i)
            t->exec(t);
        EXPECT_EQ(Satellites(t), 0);
        EXPECT_EQ(t->exec, FreeTask) << "the body frees itself once its satellites are gone";
        FreeTask(t);
        FreeTask(PlayerTasks[0]);
        ClearPlayerTables();
        HuntTargets[0].found = 0;
        HuntFoundCount = 0;
    }
}

TEST_F(Urchin, ParamZ1000KeepsThePlacedHeight) {
    struct Case {
        TaskFunc load;
        float paramZ, startY, settled;
    };
    // Followed: A loads 12 over the ground and sinks to 8; C loads 8 over it. Not followed: A still loads
    // at ground + 12 (only C keeps its placed height) and stays there.
    for (const Case c : {Case{UniALoad, 0.0f, 12.0f, 8.0f}, Case{UniALoad, 1000.0f, 12.0f, 12.0f},
                         Case{UniCLoad, 0.0f, 8.0f, 8.0f}, Case{UniCLoad, 1000.0f, 30.0f, 30.0f}}) {
        MakePlayer(0, 0, {0.0f, 0.0f, 250.0f}); // in sight: the urchins move
        Task* t = Spawn(c.load, {0.0f, 30.0f, 0.0f}, {100.0f, 0.0f, c.paramZ});
        Step();
        EXPECT_NEAR(t->work->position.y, c.startY, 1e-3f) << c.paramZ;
        Step(200);
        EXPECT_NEAR(t->work->position.y, c.settled, 0.11f) << c.paramZ;
        FreeTask(t);
        FreeTask(PlayerTasks[0]);
        ClearPlayerTables();
    }
}

} // namespace
