// Ring placers: the line ring's trail on its switch (count, spacing, beat, the clear after 600 frames
// and the new trail while the switch stays on), the bent trail, and the group ring's row and circle and
// its memory of collected rings across a despawn.
#include "objectfixture.h"
#include "objects/ringplacers.h"
#include "objects/switches.h"
#include "setmanager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int32_t kRingplacersSwitch = 4;

int32_t Children(const Task* t) {
    int32_t n = 0;
    for (const Task* c = t->child; c != nullptr; c = c->next)
        ++n;
    return n;
}

// The children's positions, oldest first (new children go to the head of the chain).
std::vector<VECTOR> Positions(const Task* t) {
    std::vector<VECTOR> out;
    for (const Task* c = t->child; c != nullptr; c = c->next)
        out.insert(out.begin(), c->work->position);
    return out;
}

class RingPlacers : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        ResetSwitchStates();
        SetLineRingSparkle(1);
        // Off the trails, near enough that no ring ranges out.
        player_ = MakePlayer(0, 0, {290.0f, 0.0f, -100.0f});
    }
    static Task* Line(TaskFunc loader, VECTOR params, int32_t heading = 0) {
        Task* t = Spawn(loader, {0.0f, 0.0f, 0.0f}, params, {kRingplacersSwitch, heading, 0},
                        kTaskFlagTaskWork | kTaskFlagMotionWork);
        Step();
        return t;
    }
    // Long enough for a trail of 30 rings, short of the 600 frames it stays.
    static void LayAll() { Step(130); }
    TaskWork* player_ = nullptr;
};

TEST_F(RingPlacers, TheLineRingCountsByLengthAndInterval) {
    struct Case {
        VECTOR params;
        int32_t rings;
    };
    const Case cases[] = {{{100.0f, 0.0f, 0.0f}, 6},   {{0.0f, 0.0f, 0.0f}, 1},
                          {{60.0f, 80.0f, 0.0f}, 6},   {{580.0f, 0.0f, 0.0f}, 30},
                          {{2000.0f, 0.0f, 0.0f}, 30}, {{100.0f, 0.0f, 30.0f}, 3}};
    for (const Case& c : cases) {
        ResetSwitchStates();
        Task* t = Line(InitLineRing, c.params);
        Step(5);
        EXPECT_EQ(Children(t), 0) << "waits for its switch";
        SetSwitchState(kRingplacersSwitch, 1);
        LayAll();
        EXPECT_EQ(Children(t), c.rings) << c.params.x << " " << c.params.y << " " << c.params.z;
        FreeTask(t);
    }
}

TEST_F(RingPlacers, TheLineRingLaysOneRingEveryFourFramesAlongItsHeading) {
    Task* t = Line(InitLineRing, {100.0f, 0.0f, 0.0f}, 0x4000);
    SetSwitchState(kRingplacersSwitch, 1);
    std::vector<int32_t> counts;
    for (int32_t i = 0; i < 26; ++i) {
        Step();
        counts.push_back(Children(t));
    }
    // The first ring on the frame after the switch, one more every fourth frame.
    for (int32_t i = 0; i < 24; ++i)
        EXPECT_EQ(counts[static_cast<size_t>(i + 1)], std::min(i / 4 + 1, 6)) << i;
    const std::vector<VECTOR> at = Positions(t);
    ASSERT_EQ(at.size(), 6u);
    for (size_t k = 0; k < at.size(); ++k) {
        EXPECT_NEAR(at[k].x, 0.0f, 1e-3f);
        EXPECT_NEAR(at[k].z, 20.0f * float(k), 1e-3f); // heading 0x4000 is +z
    }
}

TEST_F(RingPlacers, TheTrailGoesAfter600FramesAndComesBackWhileTheSwitchIsOn) {
    Task* t = Line(InitLineRing, {100.0f, 0.0f, 0.0f});
    SetSwitchState(kRingplacersSwitch, 1);
    Step(30); // rings on frames 1 to 21, laid on frame 25
    ASSERT_EQ(Children(t), 6);
    EXPECT_EQ(t->work->mode, 2);
    Step(590);
    EXPECT_EQ(Children(t), 6);
    Step(20); // cleared on frame 627, laid anew from frame 629
    EXPECT_EQ(Children(t), 3);
    EXPECT_EQ(t->work->mode, 1);
    SetSwitchState(kRingplacersSwitch, 0);
    Step(30 + 620);
    EXPECT_EQ(Children(t), 0) << "with the switch off it stays away";
    EXPECT_EQ(t->work->mode, 0);
}

TEST_F(RingPlacers, TheBentLineRingCurvesUpAndGoesOnStraight) {
    // (0, 0, 0): radius 20, interval 24, arc 31.4: two rings on the arc, one 16.6 above its end.
    Task* t = Line(InitLineRingV, {0.0f, 0.0f, 0.0f});
    SetSwitchState(kRingplacersSwitch, 1);
    LayAll();
    const std::vector<VECTOR> at = Positions(t);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0].y, 0.0f, 1e-3f);
    EXPECT_NEAR(at[0].x, 0.0f, 1e-3f);
    EXPECT_NEAR(at[2].x, 20.0f, 1e-3f);
    EXPECT_NEAR(at[2].y, 20.0f + 48.0f - 31.4159f, 1e-2f);
    // A long straight part is shortened to end the trail at about 30 rings (the shortening leaves the
    // straight part its one ring past the length, 31 here).
    FreeTask(t);
    player_->position = VECTOR{20.0f, 350.0f, -100.0f};
    Task* tall = Line(InitLineRingV, {0.0f, 2000.0f, 0.0f});
    SetSwitchState(kRingplacersSwitch, 1);
    LayAll();
    EXPECT_GE(Children(tall), 30);
    EXPECT_LE(Children(tall), 31);
}

class GroupRings : public RingPlacers {
  protected:
    void TearDown() override {
        for (Task* t = FirstTaskOfLevel(3); t != nullptr;) {
            Task* next = t->next;
            if (t->setStatus == &status_) FreeTask(t);
            t = next;
        }
        RingPlacers::TearDown();
    }
    Task* Group(VECTOR params) {
        Task* t = Spawn(ObjectGroupRing, {0.0f, 0.0f, 0.0f}, params);
        status_.slot.despawnDistanceSq = 1e12f;
        t->setStatus = &status_;
        Step();
        return t;
    }
    SetStatus status_ = {};
};

TEST_F(GroupRings, RowAndCirclePatterns) {
    Task* row = Group({3.0f, 20.0f, 0.0f});
    const std::vector<VECTOR> r = Positions(row);
    ASSERT_EQ(r.size(), 4u);
    const float z[4] = {0.0f, 20.0f, -20.0f, 40.0f};
    for (size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(r[k].z, z[k], 1e-3f) << k;
    FreeTask(row);
    Task* circle = Group({3.0f, 20.0f, 1.0f});
    const std::vector<VECTOR> c = Positions(circle);
    ASSERT_EQ(c.size(), 3u);
    const float degrees[3] = {120.0f, 240.0f, 360.0f};
    for (size_t k = 0; k < 3; ++k) {
        const float a = degrees[k] * 3.14159265f / 180.0f;
        EXPECT_NEAR(c[k].x, 20.0f * std::sin(a), 1e-2f) << k;
        EXPECT_NEAR(c[k].z, 20.0f * std::cos(a), 1e-2f) << k;
    }
    FreeTask(circle);
    // Bits 1 << j only fit the id byte up to j = 7: a larger count places 8.
    Task* many = Group({12.0f, 10.0f, 0.0f});
    EXPECT_EQ(Children(many), 8);
}

TEST_F(GroupRings, CollectedRingsStayGoneAcrossADespawn) {
    Task* t = Group({3.0f, 20.0f, 0.0f});
    Step(3); // the rings' idle frames and set-up
    // Player 0 takes the rings at +20 and -20.
    for (float z : {20.0f, -20.0f}) {
        player_->position = VECTOR{0.0f, -4.0f, z};
        Step(40);
    }
    EXPECT_EQ(status_.id, 0x6);
    EXPECT_EQ(Children(t), 2);
    // Far away the rings range out, and the group goes with them.
    player_->position = VECTOR{0.0f, 0.0f, 100000.0f};
    Step(5);
    EXPECT_EQ(IsTaskLive(t), 0);
    player_->position = VECTOR{0.0f, 0.0f, 1000.0f};
    Task* again = Group({3.0f, 20.0f, 0.0f});
    const std::vector<VECTOR> left = Positions(again);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_NEAR(left[0].z, 0.0f, 1e-3f);
    EXPECT_NEAR(left[1].z, 40.0f, 1e-3f);
}

} // namespace
