#include <gtest/gtest.h>

#include "../support/landfake.h"
#include "gameheap.h"
#include "lib3d/shadow.h"
#include "task.h"

namespace {

struct Ground : testing::Test {
    OBJECT floor{};
    OBJECT upper{};
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        landfake::Clear();
    }
    void TearDown() override { landfake::Clear(); }
};

TEST_F(Ground, NoLandGivesTheNothingHeightAndZeroAngles) {
    ANGLE3 out{7, 8, 9};
    EXPECT_EQ(GetGroundHeight(0.0f, 10.0f, 0.0f, &out), kNoGround);
    EXPECT_EQ(out.x, 0);
    EXPECT_EQ(out.y, 8);
    EXPECT_EQ(out.z, 0);
    EXPECT_EQ(GetNearestGroundHeight(0.0f, 10.0f, 0.0f, &out), kNoGround);
}

TEST_F(Ground, HighestGroundBelowThePointWithItsSlope) {
    floor.pos.y = 2.0f;
    upper.pos.y = 30.0f; // above the point: not ground
    landfake::AddFloor(&floor, 1, nullptr, 100, -200);
    landfake::AddFloor(&upper);
    ANGLE3 out{};
    EXPECT_EQ(GetGroundHeight(0.0f, 12.0f, 0.0f, &out), 2.0f);
    EXPECT_EQ(out.x, 100);
    EXPECT_EQ(out.z, -200);
    // Water-like land is no ground.
    landfake::Clear();
    landfake::AddFloor(&floor, kLandWaterFlags);
    EXPECT_EQ(GetGroundHeight(0.0f, 12.0f, 0.0f, &out), kNoGround);
}

TEST_F(Ground, MovingLandAddsItsStepAndHasAReach) {
    Task* owner = CreateTask(TaskFlagTaskWork | TaskFlagWork3, 3, nullptr);
    ASSERT_NE(owner, nullptr);
    owner->work3->block[0].words[5].f = 1.5f;
    MODEL model{};
    model.radius = 10.0f;
    floor.model = &model;
    floor.scl = {1.0f, 2.0f, 1.0f};
    floor.pos = {0.0f, 4.0f, 0.0f};
    landfake::AddFloor(&floor, 1, owner);
    ANGLE3 out{};
    EXPECT_EQ(GetGroundHeight(19.0f, 50.0f, 0.0f, &out), 5.5f); // reach 2 x 10 in x and z
    EXPECT_EQ(GetGroundHeight(21.0f, 50.0f, 0.0f, &out), kNoGround);
    EXPECT_EQ(GetNearestGroundHeight(0.0f, 50.0f, 0.0f, &out), 5.5f);
    EXPECT_EQ(GetNearestSolidGroundHeight(0.0f, 50.0f, 0.0f, &out), kNoGround);
}

TEST_F(Ground, NearestGroundIsTheClosestInHeight) {
    floor.pos.y = 0.0f;
    upper.pos.y = 14.0f;
    landfake::AddFloor(&floor);
    landfake::AddFloor(&upper);
    ANGLE3 out{};
    EXPECT_EQ(GetNearestGroundHeight(0.0f, 10.0f, 0.0f, &out), 14.0f);
    EXPECT_EQ(GetNearestSolidGroundHeight(0.0f, 6.0f, 0.0f, &out), 0.0f);
}

TEST_F(Ground, SixDirectionProbeKeepsTheNearestPerSide) {
    OBJECT wall{};
    wall.pos.x = -3.0f;
    floor.pos.y = -20.0f;
    upper.pos.y = -5.0f;
    landfake::AddFloor(&floor);
    landfake::AddFloor(&upper, kLandWaterFlags);
    landfake::AddWall(&wall);
    LandSixQuery probe{};
    probe.point = {0.0f, 0.0f, 0.0f};
    ASSERT_EQ(ProbeLandAround(&probe), 1);
    EXPECT_EQ(probe.side[0].hit, 1u);
    EXPECT_EQ(probe.side[0].coordinate, -3.0f);
    EXPECT_EQ(probe.side[1].hit, 0u);
    EXPECT_EQ(probe.side[1].coordinate, kNoCeiling);
    EXPECT_EQ(probe.side[2].coordinate, -20.0f); // the water above it is skipped
    ASSERT_EQ(ProbeLandAroundAll(&probe), 1);
    EXPECT_EQ(probe.side[2].coordinate, -5.0f);
    landfake::Clear();
    EXPECT_EQ(ProbeLandAround(&probe), 0);
    EXPECT_EQ(probe.side[4].coordinate, kNoGround);
}

} // namespace
