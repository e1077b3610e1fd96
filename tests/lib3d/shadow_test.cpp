#include <gtest/gtest.h>

#include "../support/landfake.h"
#include "drawfixture.h"
#include "gameheap.h"
#include "lib3d/shadow.h"
#include "task.h"

#include <algorithm>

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

class ShadowDraw : public DrawTest {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        DrawTest::SetUp();
        landfake::Clear();
        floor.pos.y = 2.0f;
        landfake::AddFloor(&floor, 1, nullptr);
        work.position = {5.0f, 12.0f, 100.0f};
    }
    void TearDown() override { landfake::Clear(); }
    // The shadow models drawn by the flush.
    std::vector<DrawCall> Shadows() {
        FlushLateDraw();
        std::vector<DrawCall> out;
        for (const DrawCall& c : Calls())
            if (c.op == DrawOp::Model && c.object == DropShadowObject.model) out.push_back(c);
        return out;
    }
    OBJECT floor{};
    TaskWork work{};
};

TEST_F(ShadowDraw, ShadowLiesOnTheGroundAndShrinksWithHeight) {
    struct Case {
        float y, size;
        float ground, scale;
    };
    const Case cases[] = {{12.0f, 1.0f, 2.0f, 1.0f / 1.3f}, {102.0f, 2.0f, 2.0f, 2.0f / 4.0f}};
    for (const Case& c : cases) {
        SetUp();
        work.position.y = c.y;
        EXPECT_EQ(DrawShadow(&work, c.size), c.ground);
        const std::vector<DrawCall> drawn = Shadows();
        ASSERT_EQ(drawn.size(), 1u);
        const MATRIX& m = drawn[0].world;
        EXPECT_EQ(m.m[3][0], 5.0f);
        EXPECT_EQ(m.m[3][1], c.ground + 0.3f);
        EXPECT_EQ(m.m[3][2], 100.0f);
        EXPECT_FLOAT_EQ(m.m[0][0], c.scale);
        EXPECT_FLOAT_EQ(m.m[1][1], c.scale);
        EXPECT_FLOAT_EQ(m.m[2][2], 0.8f * c.scale);
        TearDown();
    }
}

TEST_F(ShadowDraw, OverNoLandTheShadowGoesFarBelow) {
    landfake::Clear();
    EXPECT_EQ(DrawShadow(&work, 1.0f), kNoGround);
    const std::vector<DrawCall> drawn = Shadows();
    for (const DrawCall& c : drawn)
        EXPECT_EQ(c.world.m[3][1], -999999.7f);
}

TEST_F(ShadowDraw, CharacterShadowNeedsGroundWithin20000) {
    GroundProbe probe{};
    probe.shadowSize = 1.0f;
    work.position = {0.0f, 20100.0f, 1500.0f};
    probe.groundHeight = 100.0f;
    DrawCharacterShadow(&work, &probe);
    EXPECT_TRUE(Shadows().empty());
    SetUp();
    work.position = {0.0f, 20100.0f, 1500.0f};
    probe.groundHeight = 101.0f;
    DrawCharacterShadow(&work, &probe);
    EXPECT_EQ(Shadows().size(), 1u);
}

TEST_F(ShadowDraw, ShadowAtScalesTwice) {
    const ANGLE3 flat{0, 0, 0};
    const VECTOR at{0.0f, 0.0f, 100.0f};
    DrawShadowAt(&flat, &at, 2.0f);
    const std::vector<DrawCall> drawn = Shadows();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].world.m[0][0], 4.0f);
    EXPECT_EQ(drawn[0].world.m[1][1], 4.0f);
    EXPECT_FLOAT_EQ(drawn[0].world.m[2][2], 3.2f);
}

TEST_F(ShadowDraw, PendingStepsDrawNothing) {
    SetPendingLogicSteps(2);
    EXPECT_EQ(DrawShadow(&work, 1.0f), kNoGround);
    SetPendingLogicSteps(0);
    EXPECT_TRUE(Shadows().empty());
}

TEST_F(ShadowDraw, CharacterProbeFindsGroundAndWaterAbove) {
    OBJECT water{};
    water.pos.y = 40.0f;
    landfake::AddFloor(&water, kLandWaterFlags);
    GroundProbe probe{};
    probe.shadowSize = 1.0f;
    ProbeGroundAndDrawShadow(&work, &probe);
    EXPECT_EQ(probe.groundHeight, 2.0f);
    EXPECT_EQ(probe.groundFlags, 1u);
    EXPECT_EQ(probe.aboveHeight, 40.0f);
    EXPECT_EQ(probe.aboveFlags, kLandWaterFlags);
    EXPECT_EQ(Shadows().size(), 1u);
    ProbeGroundAndDrawShadow(&work, &probe);
    EXPECT_EQ(probe.prevAboveFlags, kLandWaterFlags);
    landfake::Clear();
    ProbeGroundAndDrawShadow(&work, &probe);
    EXPECT_EQ(probe.groundHeight, kNoGround);
    EXPECT_EQ(probe.aboveHeight, kNoCeiling);
    EXPECT_EQ(probe.aboveFlags, 0u);
}

} // namespace
