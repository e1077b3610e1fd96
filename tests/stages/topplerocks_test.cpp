// Level 1's toppling rocks and rock arch: which way the chaser pushes a rock, the break into pieces and
// their end, and the arch's collapse after either pillar is hit.
#include "stages/topplerocks.h"

#include "../objects/objectfixture.h"
#include "angleutil.h"
#include "stages/tolvisk.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A rock needs motion work as well as task work, since its toppling speed and heading are kept
// there.
constexpr uint16_t kRockFlags = kTaskFlagTaskWork | kTaskFlagMotionWork;
constexpr float kFoot = -20.0f;

// The rocks read the chaser from the shared TolviskWork, so the fixture clears it before and after
// each test and parks the chaser out of reach.
class ToppleRocks : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        TolviskWork = TolviskLevelWork{};
        TolviskWork.chaserPosition = {5000.0f, 0.0f, 5000.0f}; // far away
        MakePlayer(0, 0, {0, 0, 300.0f});
    }
    void TearDown() override {
        TolviskWork = TolviskLevelWork{};
        ObjectTest::TearDown();
    }
    // The kind travels as a float in the y of the second vector, the place a layout entry has for
    // its scale.
    static Task* Rock(float kind, VECTOR at = {0, kFoot, 0}) {
        return Spawn(InitToppleRock, at, {0.0f, kind, 0.0f}, {0, 0, 0}, kRockFlags);
    }
    // Counts direct children only; pieces and pillars hang there as one linked list.
    static int Children(const Task* t) {
        int n = 0;
        for (const Task* c = t->child; c != nullptr; c = c->next)
            ++n;
        return n;
    }
};

TEST_F(ToppleRocks, AChaserOnTheRocksOwnLinePushesItToTheNonNegativeSide) {
    Task* rock = Rock(0);
    Step();
    EXPECT_EQ(rock->work->mode, kRockStanding);
    // The chaser moves along x straight through the rock's centre, so neither side is favoured and
    // the tie has to be settled by rule.
    TolviskWork.chaserPosition = {-50.0f, 0.0f, 0.0f};
    TolviskWork.chaserHeading = {1.0f, 0.0f, 0.0f};
    Step();
    ASSERT_EQ(rock->work->mode, kRockToppling);
    // side (0, 0, -1) x 5 + away (1, 0, 0) x 2 = (2, 0, -5), a hundredth of it per frame.
    EXPECT_FLOAT_EQ(rock->motionWork->speed.x, 0.02f);
    EXPECT_FLOAT_EQ(rock->motionWork->speed.z, -0.05f);
    // The toppling direction comes from the same sum as the speed, with x as the first argument:
    // atan2(2, -5).
    EXPECT_EQ(rock->motionWork->words[1].i, ToAngle16(std::atan2(2.0f, -5.0f)));
    EXPECT_TRUE(SoundQueued(43));
}

TEST_F(ToppleRocks, BreaksIntoItsKindsPiecesThatAreGone401FramesLater) {
    const struct {
        float kind;
        int pieces;
    } cases[] = {{0.0f, 9}, {1.0f, 10}, {3.0f, 10}};
    for (const auto& c : cases) {
        TaskKillAll();
        Task* rock = Rock(c.kind);
        Step();
        TolviskWork.chaserPosition = {0.0f, 0.0f, -40.0f};
        TolviskWork.chaserHeading = {0.0f, 0.0f, 1.0f};
        int frames = 0;
        // The cap of 200 frames ends the wait for a rock that never breaks, and the assertion
        // after it reports that.
        while (rock->work->mode != RockBroken && frames++ < 200)
            Step();
        ASSERT_EQ(rock->work->mode, RockBroken) << c.kind;
        EXPECT_EQ(Children(rock), c.pieces) << c.kind;
        // A second pass of the chaser does nothing.
        TolviskWork.chaserPosition = rock->work->position;
        // After 400 frames the pieces are all still there, and the single step further down makes
        // 401, which pins the exact frame.
        Step(400);
        EXPECT_EQ(rock->work->mode, RockBroken);
        EXPECT_EQ(Children(rock), c.pieces);
        for (const Task* p = rock->child; p != nullptr; p = p->next)
            EXPECT_LT(p->work->position.y, -1.5f) << "sunk";
        Step();
        EXPECT_EQ(rock->work->mode, kRockDone);
        EXPECT_EQ(Children(rock), 0);
    }
}

TEST_F(ToppleRocks, TheArchCollapses9FramesAfterEitherPillarStartsToTopple) {
    for (int pillar = 0; pillar < 2; ++pillar) {
        TaskKillAll();
        TolviskWork.chaserPosition = {5000.0f, 0.0f, 5000.0f};
        // The arch is turned by 0x4000, a quarter turn, which lays its pillars out along x.
        Task* arch = Spawn(InitRockArch, {0, kFoot, 0}, {0, 0, 0}, {0, 0x4000, 0});
        Step(2);
        ASSERT_EQ(Children(arch), 2) << "two pillars";
        // Pillar 0 stands 73 ahead along +x, pillar 1 57 behind.
        const float x = pillar == 0 ? 73.0f : -57.0f;
        TolviskWork.chaserPosition = {x, 0.0f, -40.0f};
        TolviskWork.chaserHeading = {0.0f, 0.0f, 1.0f};
        Step(); // the pillar starts to topple
        // The chaser leaves after a single frame, so only the chosen pillar is hit.
        TolviskWork.chaserPosition = {5000.0f, 0.0f, 5000.0f};
        // The arch does not react in the frame its pillar starts to topple. It changes mode one
        // frame later.
        EXPECT_EQ(arch->work->mode, kArchStanding);
        Step();
        EXPECT_EQ(arch->work->mode, kArchFalling) << pillar;
        // Counted from the frame the arch turns to falling, 8 more frames leave it falling and the
        // ninth breaks it.
        Step(8);
        EXPECT_EQ(arch->work->mode, kArchFalling);
        Step();
        EXPECT_EQ(arch->work->mode, kArchBroken) << "9 frames on";
        // The two pillars remain children, and the seven pieces join them.
        EXPECT_EQ(Children(arch), 2 + 7);
        Step(1200);
        EXPECT_EQ(Children(arch), 2 + 7) << "the arch's pieces stay, sunk";
    }
}

} // namespace
