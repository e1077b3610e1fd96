/*
 * Checks ground queries against land built for each test, and the drop shadows drawn from their
 * results. realland holds the test land as global state: a test adds floors and walls, calls Build
 * and asks for heights, and the fixtures clear the land again. The shadow tests call a drawing
 * function or the player's ground probe and flush the queue, then find the shadow as a recorded
 * model call whose matrix shows its place and size. Misses are reported by sentinel heights,
 * kNoGround below and kNoCeiling above.
 */
#include <gtest/gtest.h>

#include "collision/shadow.h"
#include "drawfixture.h"
#include "gameheap.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "realland.h"
#include "task.h"

#include <algorithm>

namespace {

struct Ground : testing::Test {
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        realland::Clear();
    }
    void TearDown() override { realland::Clear(); }
};

TEST_F(Ground, NoLandGivesTheNothingHeightAndZeroAngles) {
    ANGLE3 out{7, 8, 9};
    EXPECT_EQ(GetGroundHeight(0.0f, 10.0f, 0.0f, &out), kNoGround);
    // Without ground the x and z angles are set to zero. The y angle is not written, so the
    // caller's 8 survives.
    EXPECT_EQ(out.x, 0);
    EXPECT_EQ(out.y, 8);
    EXPECT_EQ(out.z, 0);
    EXPECT_EQ(GetNearestGroundHeight(0.0f, 10.0f, 0.0f, &out), kNoGround);
}

TEST_F(Ground, HighestGroundBelowThePointWithItsSlope) {
    realland::AddFloor(2.0f);
    realland::AddFloor(30.0f); // above the point: not ground
    // A slope rising along x: 1 up per 2 across.
    OBJECT* slope = realland::AddFloor(0.0f, 1, 50.0f, 500.0f, 0.0f);
    VECTOR* p = slope->model->points;
    // The slab is 100 wide and centred on x = 500, so raising one edge by 50 gives a height of 25
    // at its centre.
    p[1].y = p[3].y = 50.0f;
    realland::Build();
    ANGLE3 out{};
    EXPECT_EQ(GetGroundHeight(0.0f, 12.0f, 0.0f, &out), 2.0f);
    EXPECT_EQ(out.x, 0);
    EXPECT_EQ(out.z, 0);
    // The floor at 30 would beat 25 here if it reached x = 500, so the slope has to stand clear of
    // the other floors.
    EXPECT_NEAR(GetGroundHeight(500.0f, 40.0f, 0.0f, &out), 25.0f, 1e-3f);
    EXPECT_EQ(out.x, 0);
    EXPECT_EQ(out.z, 4836); // -atan2(-1, 2) in 16-bit units
    // Water-like land is no ground.
    realland::Clear();
    realland::AddFloor(2.0f, kLandWaterFlags);
    realland::Build();
    EXPECT_EQ(GetGroundHeight(0.0f, 12.0f, 0.0f, &out), kNoGround);
}

TEST_F(Ground, GroundExactlyAtThePointCountsAsBelow) {
    realland::AddFloor(0.0f);
    realland::AddFloor(2.0f);
    realland::Build();
    struct Case {
        float y, ground;
    };
    // Equality counts as below: y = 2 finds the floor at 2, y = 1 falls to the one at 0, and just
    // under 0 nothing is left.
    for (const Case c : {Case{0.0f, 0.0f}, Case{1.0f, 0.0f}, Case{2.0f, 2.0f}, Case{-0.01f, kNoGround}}) {
        ANGLE3 out{};
        EXPECT_EQ(GetGroundHeight(0.0f, c.y, 0.0f, &out), c.ground) << c.y;
    }
}

TEST_F(Ground, MovingLandAddsItsStepAndHasAReach) {
    Task* owner = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 3, nullptr);
    ASSERT_NE(owner, nullptr);
    // Word 5 of the owner's work is the land's vertical step, which is added to the height found:
    // 4 + 1.5 = 5.5.
    owner->work3->block[0].words[5].f = 1.5f;
    OBJECT* moving = realland::AddMovingFloor(owner, {0.0f, 4.0f, 0.0f}, 1, 100.0f, 10.0f);
    // The reach is the radius times the largest scale component, here y. It comes to 10 x 2 = 20
    // in x and z as well, although their own scale is 1.
    moving->scl = {1.0f, 2.0f, 1.0f};
    realland::Build();
    ANGLE3 out{};
    EXPECT_EQ(GetGroundHeight(19.0f, 50.0f, 0.0f, &out), 5.5f); // reach 2 x 10 in x and z
    EXPECT_EQ(GetGroundHeight(21.0f, 50.0f, 0.0f, &out), kNoGround);
    EXPECT_EQ(GetNearestGroundHeight(0.0f, 40.0f, 0.0f, &out), 5.5f);
    // This query leaves moving land out, and there is no other floor.
    EXPECT_EQ(GetNearestSolidGroundHeight(0.0f, 40.0f, 0.0f, &out), kNoGround);
}

TEST_F(Ground, NearestGroundIsTheClosestInHeight) {
    realland::AddFloor(0.0f);
    realland::AddFloor(14.0f);
    realland::Build();
    ANGLE3 out{};
    // Floors above the point count too: 14 is 4 away while 0 is 10 away. From 6 the distances are
    // 8 and 6, so 0 wins.
    EXPECT_EQ(GetNearestGroundHeight(0.0f, 10.0f, 0.0f, &out), 14.0f);
    EXPECT_EQ(GetNearestSolidGroundHeight(0.0f, 6.0f, 0.0f, &out), 0.0f);
}

TEST_F(Ground, SixDirectionProbeKeepsTheNearestPerSide) {
    realland::AddFloor(-20.0f);
    realland::AddFloor(-5.0f, kLandWaterFlags);
    realland::AddWall(-3.0f);
    realland::Build();
    LandSixQuery probe{};
    probe.point = {0.0f, 0.0f, 0.0f};
    ASSERT_EQ(ProbeLandAround(&probe), 1);
    EXPECT_EQ(probe.side[0].hit, 1u);
    EXPECT_EQ(probe.side[0].coordinate, -3.0f);
    // A side without a hit still gets a coordinate, the sentinel for its direction, so read hit
    // before using the value as a position.
    EXPECT_EQ(probe.side[1].hit, 0u);
    EXPECT_EQ(probe.side[1].coordinate, kNoCeiling);
    EXPECT_EQ(probe.side[2].coordinate, -20.0f); // the water above it is skipped
    // This variant takes water as well, and -5 is nearer to the point than -20.
    ASSERT_EQ(ProbeLandAroundAll(&probe), 1);
    EXPECT_EQ(probe.side[2].coordinate, -5.0f);
    realland::Clear();
    realland::Build();
    // The probe is reused, so the old results must be overwritten even when nothing is found.
    EXPECT_EQ(ProbeLandAround(&probe), 0);
    EXPECT_EQ(probe.side[4].coordinate, kNoGround);
}

class ShadowDraw : public DrawTest {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        DrawTest::SetUp();
        realland::Clear();
        realland::AddFloor(2.0f);
        realland::Build();
        work.position = {5.0f, 12.0f, 100.0f};
    }
    void TearDown() override { realland::Clear(); }
    // The shadow models drawn by the flush.
    std::vector<DrawCall> Shadows() {
        // Shadows are queued and not drawn at once, so the queue has to be flushed before the
        // calls are searched.
        FlushLateDraw();
        std::vector<DrawCall> out;
        for (const DrawCall& c : Calls())
            if (c.op == DrawOp::Model && c.object == DropShadowObject.model) out.push_back(c);
        return out;
    }
    TaskWork work{};
};

TEST_F(ShadowDraw, ShadowLiesOnTheGroundAndShrinksWithHeight) {
    struct Case {
        float y, size;
        float ground, scale;
    };
    // The size is divided by 1 + 0.03 x the height above the ground: 10 up gives 1.3, 100 up gives
    // 4.
    const Case cases[] = {{12.0f, 1.0f, 2.0f, 1.0f / 1.3f}, {102.0f, 2.0f, 2.0f, 2.0f / 4.0f}};
    for (const Case& c : cases) {
        // Called by hand in addition to the framework's own call, so that each case begins with
        // new land and an empty call list.
        SetUp();
        work.position.y = c.y;
        EXPECT_EQ(DrawShadow(&work, c.size), c.ground);
        const std::vector<DrawCall> drawn = Shadows();
        ASSERT_EQ(drawn.size(), 1u);
        const MATRIX& m = drawn[0].world;
        EXPECT_EQ(m.m[3][0], 5.0f);
        // The shadow lies 0.3 above the ground, and its z extent is scaled by a further 0.8.
        EXPECT_EQ(m.m[3][1], c.ground + 0.3f);
        EXPECT_EQ(m.m[3][2], 100.0f);
        EXPECT_FLOAT_EQ(m.m[0][0], c.scale);
        EXPECT_FLOAT_EQ(m.m[1][1], c.scale);
        EXPECT_FLOAT_EQ(m.m[2][2], 0.8f * c.scale);
        TearDown();
    }
}

TEST_F(ShadowDraw, OverNoLandTheShadowGoesFarBelow) {
    realland::Clear();
    // The sentinel is used like any other height: the shadow is placed 0.3 above it.
    EXPECT_EQ(DrawShadow(&work, 1.0f), kNoGround);
    const std::vector<DrawCall> drawn = Shadows();
    for (const DrawCall& c : drawn)
        EXPECT_EQ(c.world.m[3][1], -999999.7f);
}

TEST_F(ShadowDraw, CharacterShadowNeedsGroundWithin20000) {
    GroundProbe probe{};
    probe.shadowSize = 1.0f;
    work.position = {0.0f, 20100.0f, 1500.0f};
    // 20100 - 100 is exactly 20000, which is already too far. With the ground at 101 the gap is
    // 19999 and the shadow is drawn.
    probe.groundHeight = 100.0f;
    DrawCharacterShadow(&work, &probe);
    EXPECT_TRUE(Shadows().empty());
    // SetUp puts the work back at y = 12, so the position has to be set again after it.
    SetUp();
    work.position = {0.0f, 20100.0f, 1500.0f};
    probe.groundHeight = 101.0f;
    DrawCharacterShadow(&work, &probe);
    EXPECT_EQ(Shadows().size(), 1u);
}

TEST_F(ShadowDraw, ANewPlayerDrawsItsShadowAFifthOfItsRadiusAcross) {
    struct Case {
        int32_t character;
        float radius;
    };
    for (const Case c : {Case{0, 4.0f}, Case{7, 9.5f}}) {
        SetUp();
        ClearPlayerTables();
        Task* t = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, nullptr);
        // The character number goes into the bits from 8 up. It must be there before PlayerInit,
        // which prepares the shadow size that the probe uses.
        t->work->value = static_cast<uint32_t>(c.character) << 8;
        t->work->position = work.position;
        PlayerInit(0, t);
        ASSERT_NE(PlayerWorks[0], nullptr);
        ProbeGroundAndDrawShadow(t->work, &PlayerWorks[0]->ground);
        const std::vector<DrawCall> drawn = Shadows();
        ASSERT_EQ(drawn.size(), 1u);
        // 11 units above the floor (the probe adds 1): the size shrinks by 1 / 1.33.
        EXPECT_FLOAT_EQ(drawn[0].world.m[0][0], 0.2f * c.radius / 1.33f);
        // For character 0 the width is 0.2 x 4 / 1.33, about 0.60, and the z extent 0.8 of that,
        // about 0.48.
        EXPECT_FLOAT_EQ(drawn[0].world.m[2][2], 0.8f * 0.2f * c.radius / 1.33f);
        // PlayerWorks is global, so slot 0 is released before the next case fills it.
        PlayerFree(0);
        TearDown();
    }
}

TEST_F(ShadowDraw, ShadowAtScalesTwice) {
    const ANGLE3 flat{0, 0, 0};
    const VECTOR at{0.0f, 0.0f, 100.0f};
    // The size enters twice: 2 x 2 = 4 in x and y, and 0.8 x 4 = 3.2 in z.
    DrawShadowAt(&flat, &at, 2.0f);
    const std::vector<DrawCall> drawn = Shadows();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].world.m[0][0], 4.0f);
    EXPECT_EQ(drawn[0].world.m[1][1], 4.0f);
    EXPECT_FLOAT_EQ(drawn[0].world.m[2][2], 3.2f);
}

TEST_F(ShadowDraw, PendingStepsDrawNothing) {
    SetPendingLogicSteps(2);
    // The sentinel comes back although there is a floor at 2, so during pending steps the result
    // says nothing about the land.
    EXPECT_EQ(DrawShadow(&work, 1.0f), kNoGround);
    // Reset before Shadows flushes the queue, so that the pending count cannot be what keeps a
    // queued shadow from showing up.
    SetPendingLogicSteps(0);
    EXPECT_TRUE(Shadows().empty());
}

TEST_F(ShadowDraw, CharacterProbeFindsGroundAndWaterAbove) {
    realland::AddFloor(2.0f);
    realland::AddFloor(40.0f, kLandWaterFlags);
    realland::Build();
    GroundProbe probe{};
    probe.shadowSize = 1.0f;
    // The work's y of 12 lies between the floor at 2 and the water at 40, so one is found as
    // ground and the other as what is above.
    ProbeGroundAndDrawShadow(&work, &probe);
    EXPECT_EQ(probe.groundHeight, 2.0f);
    EXPECT_EQ(probe.groundFlags, 1u);
    EXPECT_EQ(probe.aboveHeight, 40.0f);
    EXPECT_EQ(probe.aboveFlags, kLandWaterFlags);
    EXPECT_EQ(Shadows().size(), 1u);
    // The same probe is passed again because it carries state: the flags found above last time
    // move to prevAboveFlags.
    ProbeGroundAndDrawShadow(&work, &probe);
    EXPECT_EQ(probe.prevAboveFlags, kLandWaterFlags);
    realland::Clear();
    realland::Build();
    // With no land left the heights must fall back to the sentinels and aboveFlags to 0, so that
    // the earlier findings do not linger.
    ProbeGroundAndDrawShadow(&work, &probe);
    EXPECT_EQ(probe.groundHeight, kNoGround);
    EXPECT_EQ(probe.aboveHeight, kNoCeiling);
    EXPECT_EQ(probe.aboveFlags, 0u);
}

} // namespace
