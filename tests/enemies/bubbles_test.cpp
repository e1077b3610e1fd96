// Underwater bubbles: the surface search, the breathing bubble and the bubble field's pool.
#include "enemies/bubbles.h"

#include "../objects/objectfixture.h"

#include <gtest/gtest.h>

namespace {

// Checks the bubble code against a small pond with land at -50 and a water surface at 0. The
// fixture replaces the land and puts player 0 at z 150, near enough for the bubble tasks to start
// but too far to touch one. Each task test spawns a loader, steps it and looks at which exec
// function took over, at its child or at the pool counts.
class Bubbles : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        realland::Clear();
        realland::AddFloor(-50.0f);
        realland::AddFloor(0.0f, 0x2); // the water's surface
        realland::Build();
        MakePlayer(0, 0, {0.0f, -45.0f, 150.0f}); // in range, out of reach
    }
};

TEST_F(Bubbles, TheSurfaceAndTheFloorAroundAPoint) {
    float surface = 0.0f, floor = 0.0f;
    EXPECT_EQ(FindWaterAbove(&surface, &floor, 0.0f, -40.0f, 0.0f), WaterSurfaceFound | WaterFloorFound);
    EXPECT_FLOAT_EQ(surface, 0.0f);
    EXPECT_FLOAT_EQ(floor, -50.0f);
    // From above the water there is no surface to find. The output is still written, with 1000000
    // in place of a height, so callers must look at the returned bits.
    EXPECT_EQ(FindWaterAbove(&surface, &floor, 0.0f, 10.0f, 0.0f), WaterFloorFound);
    EXPECT_FLOAT_EQ(surface, 1000000.0f);
}

TEST_F(Bubbles, ABreathingSpotAboveTheWaterNeverStarts) {
    Task* t = Spawn(LoadBreathingBubble, {0.0f, 10.0f, 0.0f});
    Step(5);
    EXPECT_EQ(t->exec, LoadBreathingBubble);
    EXPECT_EQ(t->child, nullptr);
}

TEST_F(Bubbles, TouchingAGrowingBubbleGivesTheBreath) {
    Task* t = Spawn(LoadBreathingBubble, {0.0f, -45.0f, 0.0f});
    Step(2);
    EXPECT_EQ(t->exec, BreathingBubbleExec);
    ASSERT_NE(t->child, nullptr) << "the first bubble comes on the first exec frame";
    EXPECT_EQ(t->child->exec, LargeBubbleGrow);
    PlayerTaskWorks[0]->position = {0.0f, -45.0f, 0.0f};
    Step(2);
    EXPECT_EQ(PlayerTaskWorks[0]->subMode, 36);
    EXPECT_EQ(t->child, nullptr) << "the bubble burst";
}

TEST_F(Bubbles, TheFieldsPoolIsClampedAndStartsBubblesByFrequency) {
    struct Case {
        float max;
        int32_t pool;
        int32_t live;
    };
    // The limit comes from the third parameter: 0.5 leaves no pool, 10 is taken as it is and a
    // huge value is held at 128. A live count of -1 goes with having no pool, 0 with a pool not
    // yet used.
    for (const Case c : {Case{0.0f, 0, -1}, Case{0.5f, 0, -1}, Case{10.0f, 10, 0}, Case{1.0e9f, 128, 0}}) {
        SCOPED_TRACE(c.max);
        Task* t = Spawn(LoadBubbleField, {0.0f, -45.0f, 0.0f}, {20.0f, 0.0f, c.max});
        Step();
        EXPECT_EQ(GetBubbleFieldPoolSize(t), c.pool);
        EXPECT_EQ(GetBubbleFieldLiveCount(t), c.live);
        FreeTask(t);
    }
    Task* t = Spawn(LoadBubbleField, {0.0f, -45.0f, 0.0f}, {20.0f, 2.0f, 5.0f});
    Step();
    EXPECT_EQ(t->exec, BubbleFieldExec);
    Step();
    EXPECT_EQ(GetBubbleFieldLiveCount(t), 2) << "two a frame";
    // Two more frames would bring the count from 2 to 4 and then 6, but the pool of 5 stops it.
    Step(2);
    EXPECT_EQ(GetBubbleFieldLiveCount(t), 5) << "until the pool is used up";
}

} // namespace
