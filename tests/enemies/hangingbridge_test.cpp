// The hanging bridge: its rows from the descriptor, the springs (the end pairs twice as stiff), the
// rider's sag and twist, the bounds of the load, the falling planks and a bridge without room.
#include "enemies/hangingbridge.h"

#include "../objects/objectfixture.h"
#include "collision/dynamicland.h"
#include "content/bridgeart.h"
#include "stages/thimbraybridges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float kLength = 101.81f;
constexpr int32_t kSegments = 36;

class HangingBridge : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        ClearDynamicLandPool();
        ClearDynamicLandList();
    }
    void TearDown() override {
        ClearDynamicLandList();
        ObjectTest::TearDown();
    }
    // Level 2's plain bridge along +x from the origin (heading 0), player 0 standing at local (x, 0, z).
    Task* PlaceWithRider(float x, float z) {
        TaskWork* p = MakePlayer(0, 0, {x, 0.0f, z});
        p->flags |= kTaskWorkOnGround;
        Task* t = Spawn(InitHangingBridge, {0, 0, 0});
        Step();
        return t;
    }
    static const LandListEntry* LandOf(const Task* t) {
        for (int32_t i = 0; i < GetDynamicLandCount(); ++i)
            if (GetDynamicLandEntries()[i].task == t) return &GetDynamicLandEntries()[i];
        return nullptr;
    }
};

TEST_F(HangingBridge, TheRowsComeFromTheDescriptor) {
    Task* t = PlaceWithRider(-50.0f, 0.0f); // off the deck
    ASSERT_EQ(t->exec, SegmentedLandObjectExec);
    int32_t n = 0;
    const BridgeSegment* rows = GetBridgeSegments(t, &n);
    ASSERT_EQ(n, kSegments);
    EXPECT_EQ(rows[0].fixed, 1);
    EXPECT_EQ(rows[n - 1].fixed, 1);
    EXPECT_EQ(rows[1].fixed, 0);
    EXPECT_EQ(rows[5].a, 20);
    EXPECT_EQ(rows[5].d, 23);
    EXPECT_FLOAT_EQ(rows[0].ropeHeight, 33.0f);
    EXPECT_NEAR(rows[n - 1].ropeHeight, 33.0f, 1e-4f);
    EXPECT_NEAR(rows[17].ropeHeight, 9.0f, 0.05f);
    const LandListEntry* land = LandOf(t);
    ASSERT_NE(land, nullptr);
    EXPECT_EQ(land->flags & 0x38000000u, 0x38000000u);
    EXPECT_NE(land->object->model, GetThimbrayBridgeDesc(0)->deck) << "a private copy";
    EXPECT_NE(land->object->model->points, GetThimbrayBridgeDesc(0)->deck->points);
    DestroyTask(t);
    Step();
    EXPECT_EQ(LandOf(t), nullptr) << "the destructor removed the land";
    EXPECT_EQ(GetDynamicLandCount(), 0);
}

// One spring step from a flat deck with one segment 1 lower: the end pair pulls twice as hard.
TEST_F(HangingBridge, TheEndPairsAreTwiceAsStiff) {
    struct Case {
        int32_t lowered;
        float pull; // on the lowered segment, before the weight of its two pairs
    };
    for (const Case c : {Case{1, 32.0f + 16.0f}, Case{17, 16.0f + 16.0f}, Case{34, 16.0f + 32.0f}}) {
        std::vector<BridgeSegment> rows(kSegments);
        rows.front().fixed = rows.back().fixed = 1;
        rows[size_t(c.lowered)].height = -1.0f;
        StepBridgeSprings(rows.data(), kSegments);
        EXPECT_FLOAT_EQ(rows[size_t(c.lowered)].speed, (c.pull - 0.6f) / 22.5f) << c.lowered;
        EXPECT_FLOAT_EQ(rows[0].height, 0.0f);
        EXPECT_EQ(rows[size_t(c.lowered)].force, 0.0f) << "forces are cleared";
    }
    // However hard the push, no segment falls faster than 1.3 per frame.
    std::vector<BridgeSegment> rows(kSegments);
    rows[5].force = -1000.0f;
    StepBridgeSprings(rows.data(), kSegments);
    EXPECT_FLOAT_EQ(rows[5].speed, -kBridgeMaxFallSpeed);
    EXPECT_FLOAT_EQ(rows[5].height, -kBridgeMaxFallSpeed);
}

TEST_F(HangingBridge, ARiderInTheMiddleSagsItMostThereAndTheEndsNeverMove) {
    Task* t = PlaceWithRider(kLength * 0.5f, 0.0f);
    int32_t n = 0;
    const BridgeSegment* rows = GetBridgeSegments(t, &n);
    float slowest = 0.0f;
    for (int i = 0; i < 300; ++i) {
        Step();
        for (int32_t j = 0; j < n; ++j)
            slowest = std::min(slowest, rows[j].speed);
        ASSERT_EQ(rows[0].height, 0.0f);
        ASSERT_EQ(rows[n - 1].height, 0.0f);
    }
    EXPECT_GE(slowest, -kBridgeMaxFallSpeed);
    EXPECT_LT(slowest, -0.5f);
    const auto lowest = std::min_element(
        rows, rows + n, [](const BridgeSegment& a, const BridgeSegment& b) { return a.height < b.height; });
    EXPECT_NEAR(lowest - rows, n / 2, 1);
    Step();
    EXPECT_EQ(GetBridgeRideFrames(t), 1) << "frames ridden count 1 to 11 and wrap to 0";
    // The walked-on deck follows: segment 17's edge vertex sits at its height.
    const VECTOR* points = LandOf(t)->object->model->points;
    EXPECT_FLOAT_EQ(points[rows[17].b].y,
                    rows[17].height - 17.5f * std::sin(rows[17].tilt * 3.14159265f / 180.0f));
}

TEST_F(HangingBridge, StandingOffTheCentreLineTiltsThePlanksTowardThatSide) {
    Task* t = PlaceWithRider(kLength * 0.5f, 10.0f);
    Step(5);
    int32_t n = 0;
    const BridgeSegment* rows = GetBridgeSegments(t, &n);
    EXPECT_GT(rows[17].tilt, 0.0f);
    const VECTOR* points = LandOf(t)->object->model->points;
    EXPECT_LT(points[rows[17].b].y, points[rows[17].c].y)
        << "side one (+z), where the rider stands, goes down";
    PlayerTaskWorks[0]->position.x = -100.0f; // steps off
    float swing = 0.0f;
    for (int i = 0; i < 200; ++i) {
        Step();
        swing = std::min(swing, rows[17].tilt);
    }
    EXPECT_LT(swing, 0.0f) << "the tilt springs back past level";
}

// The load touches rows k and k + 1 only for 0 <= k < n - 1; a box that starts before the deck would
// reach row -1.
TEST_F(HangingBridge, TheLoadStaysInsideTheRows) {
    struct Case {
        float x;
        int32_t first; // the row that takes (1 - f) of the load, -1 none
    };
    for (const Case c : {Case{-1.0f, -1}, Case{-0.01f, -1}, Case{0.0f, 0}, Case{50.0f, 17},
                         Case{kLength - 0.01f, 34}, Case{kLength, -1}, Case{kLength + 5.0f, -1}}) {
        std::vector<BridgeSegment> rows(kSegments + 2); // a guard row on each side
        ApplyBridgeLoad(rows.data() + 1, kSegments, kLength, c.x, 0.0f);
        EXPECT_EQ(rows.front().force, 0.0f) << c.x;
        EXPECT_EQ(rows.back().force, 0.0f) << c.x;
        float total = 0.0f;
        for (const BridgeSegment& r : rows)
            total += r.force;
        if (c.first < 0) {
            EXPECT_EQ(total, 0.0f) << c.x;
        } else {
            EXPECT_NEAR(total, -kBridgeRiderLoad, 1e-4f) << c.x;
            EXPECT_LT(rows[size_t(c.first) + 1].force, 0.0f) << c.x;
        }
    }
}

TEST_F(HangingBridge, ACollapseDropsThePlanksFromSegment40Outward) {
    MakePlayer(0, 0, {-50.0f, 0.0f, 0.0f});
    Task* t = Spawn(InitSegmentedLandObject, {0, 0, 0});
    t->work->user1.p = const_cast<BridgeDesc*>(GetThimbrayBridgeDesc(1));
    Step();
    int32_t n = 0;
    ASSERT_NE(GetBridgeSegments(t, &n), nullptr);
    ASSERT_GE(n, 41);
    const VECTOR at40 = BridgePlankPoint(t, 40), at1 = BridgePlankPoint(t, 1);
    CollapseSegmentedLandObject(t);
    EXPECT_EQ(CountTasksWithExec(BridgePlankPieceExec), n - 2);
    Task *p40 = nullptr, *p1 = nullptr;
    for (Task* p = FirstTaskOfLevel(5); p != nullptr; p = p->next) {
        if (p->work->position.x == at40.x) p40 = p;
        if (p->work->position.x == at1.x) p1 = p;
    }
    ASSERT_NE(p40, nullptr);
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(p40->work->userByte, 2);
    EXPECT_EQ(p1->work->userByte, 2 + 38) << "39 squared x 0.025, truncated";
    Step(2);
    EXPECT_EQ(p40->work->mode, 1) << "falling";
    EXPECT_EQ(p1->work->mode, 0) << "still waiting";
    const float y = p40->work->position.y;
    Step();
    EXPECT_LT(p40->work->position.y, y + 2.0f * 1.0f);
    Step(130);
    EXPECT_EQ(CountTasksWithExec(BridgePlankPieceExec), 0) << "every plank ends 91 frames after it fell";
}

TEST_F(HangingBridge, WithoutRoomOrDescriptorNoBridgeIsMade) {
    MakePlayer(0, 0, {-50.0f, 0.0f, 0.0f});
    std::vector<OBJECT*> taken;
    while (OBJECT* o = AllocDynamicLand())
        taken.push_back(o);
    Spawn(InitHangingBridge, {0, 0, 0});
    Spawn(InitSegmentedLandObject, {0, 0, 0}); // no descriptor
    Step(2);
    EXPECT_EQ(CountTasksWithExec(SegmentedLandObjectExec), 0);
    EXPECT_EQ(CountTasksWithExec(InitHangingBridge), 0);
    EXPECT_EQ(GetDynamicLandCount(), 0);
    for (OBJECT* o : taken)
        FreeDynamicLand(o);
}

} // namespace
