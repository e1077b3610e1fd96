// Level 7's pool with a stand-in player: a step on a floating pad moves the water toward 5 below that pad
// at 1 unit a frame and publishes the level; the waterfall's scroll repeats every 128 frames and the tap
// water's wraps at 512.
#include "objectfixture.h"
#include "stages/teshvanwater.h"

#include <gtest/gtest.h>

namespace {

class TeshvanPool : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        player_ = MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
    }
    TaskWork* player_ = nullptr;
};

TEST_F(TeshvanPool, APadStepMovesTheWaterTo5BelowItAtOneUnitAFrame) {
    Task* pool = Spawn(TeshvanPoolLoad, {0.0f, 0.0f, 0.0f});
    Step();
    EXPECT_FLOAT_EQ(pool->work->scale.x, -2679.0f);
    // The highest pad.
    const VECTOR high{5308.0f, -2479.0f, 1084.0f};
    player_->position = {high.x, high.y + 4.0f, high.z};
    Step(3);
    EXPECT_FLOAT_EQ(TeshvanWaterLevel, high.y - 5.0f);
    player_->position = {0.0f, 0.0f, 0.0f};
    const float before = pool->work->scale.x;
    Step(50);
    EXPECT_FLOAT_EQ(pool->work->scale.x, before + 50.0f);
    Step(200);
    EXPECT_FLOAT_EQ(pool->work->scale.x, high.y - 5.0f);
    // A lower pad brings it down again.
    const VECTOR low{5343.0f, -2610.0f, 1052.0f};
    player_->position = {low.x, low.y + 4.0f, low.z};
    Step(3);
    player_->position = {0.0f, 0.0f, 0.0f};
    Step(200);
    EXPECT_FLOAT_EQ(pool->work->scale.x, low.y - 5.0f);
}

TEST(TeshvanWaterfall, TheScrollRepeatsEvery128Frames) {
    EXPECT_EQ(TeshvanWaterfallShift(0), 0);
    EXPECT_EQ(TeshvanWaterfallShift(1), 18);
    EXPECT_EQ(TeshvanWaterfallShift(15), 14);
    for (uint32_t f : {0u, 1u, 77u, 1000u})
        EXPECT_EQ(TeshvanWaterfallShift(f + 128), TeshvanWaterfallShift(f)) << f;
}

TEST(TeshvanTap, TheScrollStepsBy30AndWrapsAt512) {
    EXPECT_EQ(TeshvanTapScroll(0), 30);
    EXPECT_EQ(TeshvanTapScroll(500), 18);
    EXPECT_EQ(TeshvanTapScroll(481), 511);
}

} // namespace
