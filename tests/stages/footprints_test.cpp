// Footprints in level 1's sand: the task each act's set-up makes for player 0, the ring of 100 prints,
// their fading, the sand test under every print and the bad player numbers of a layout.
#include "stages/footprints.h"

#include "content/tolvisk.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kFootprintsWait = 220; // the title card and the fade
constexpr VECTOR kStart{kTolviskStartAct0X, kTolviskStartAct0Y, kTolviskStartAct0Z};

// Recognises the task by its print buffer, so one that is still waiting in InitFootprints is not
// found.
Task* FindFootprintTask() {
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        if (GetFootprints(t) != nullptr) return t;
    return nullptr;
}

// Counts the tasks whose set-up is still pending; a task that was deleted or has moved on to
// another exec drops out.
int CountInits() {
    int n = 0;
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        n += t->exec == InitFootprints ? 1 : 0;
    return n;
}

TEST(Footprints, TheRingKeepsTheNewestHundredAndFadesThem) {
    Stage stage(StageSetup{.level = kTolviskLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kFootprintsWait);
    Task* task = FindFootprintTask();
    ASSERT_NE(task, nullptr) << "act 0's set-up makes player 0's footprint task";
    const FootprintBuffer* b = GetFootprints(task);
    const int32_t before = b->count;
    const ANGLE3 angles{0, 0x1000, 0};
    // Brings the total to 101 whatever the stage has already left in the ring: with 3 prints
    // there, 98 are added. AddFootprint is called directly, without the sand test that
    // PlaceFootprint makes.
    for (int i = 0; i < kFootprintRing + 1 - before; ++i) {
        const VECTOR at{kStart.x + static_cast<float>(i), kStart.y, kStart.z};
        AddFootprint(task, &at, &angles, nullptr);
    }
    EXPECT_EQ(b->count, kFootprintRing);
    EXPECT_EQ(b->start, 1) << "the 101st overwrote the oldest";
    // The 101st print wraps round to index 0, so the newest lies just before the oldest at index
    // 1.
    const Footprint& newest = b->prints[0];
    EXPECT_NEAR(newest.position.y, kStart.y + 0.05f, 0.0101f) << "raised by 0.05 and a jitter below 0.01";
    EXPECT_FLOAT_EQ(FootprintAlpha(0), -0.05f);
    // The two ends fit an even drop of 0.0095 per place: -0.05 - 99 x 0.0095 = -0.9905.
    EXPECT_FLOAT_EQ(FootprintAlpha(99), -0.9905f);
}

TEST(Footprints, APrintIsPlacedOnSandOnlyAtTheGroundHeight) {
    Stage stage(StageSetup{.level = kTolviskLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kFootprintsWait);
    Task* task = FindFootprintTask();
    ASSERT_NE(task, nullptr);
    const FootprintBuffer* b = GetFootprints(task);
    const int32_t before = b->count;
    const ANGLE3 angles{0, 0x2000, 0};
    struct Case {
        const char* what;
        VECTOR point;
        bool placed;
    };
    // The points go from the beach outward at 20, 200 and 500 to the side, each 3 above its
    // surface. Heights are relative to the start, hence the subtraction of kStart.y for the sea.
    const Case kCases[] = {
        {"sand beside the start", TolviskCoursePoint(0, 40.0f, 20.0f, 3.0f), true},
        {"the rock edge", TolviskCoursePoint(0, 40.0f, 200.0f, 3.0f), false},
        {"the sea", TolviskCoursePoint(0, 40.0f, 500.0f, kTolviskSeaHeight + 3.0f - kStart.y), false},
    };
    int32_t expected = before;
    for (const Case& c : kCases) {
        PlaceFootprint(task, &c.point, &angles, nullptr);
        expected += c.placed ? 1 : 0;
        // Stops at a wrong count, since the index of the newest print below is worked out from it.
        ASSERT_EQ(b->count, expected) << c.what;
        if (c.placed) {
            // The newest print sits count - 1 places after the oldest, wrapped: a full ring with
            // start 1 gives (1 + 100 - 1) % 100 = 0.
            const Footprint& p = b->prints[(b->start + b->count - 1) % kFootprintRing];
            // The point was 3 above the ground, yet the print lies at ground height plus 0.05 and
            // the jitter, so its height comes from the ground found below the point.
            EXPECT_NEAR(p.position.y, kStart.y + 0.05f, 0.0101f) << c.what;
            EXPECT_EQ(p.angleY, 0x2000) << c.what;
        }
    }
}

TEST(Footprints, PlayerNumbersOutsideTheSlotsAreIgnored) {
    Stage stage(StageSetup{.level = kTolviskLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kFootprintsWait);
    for (float number : {-1.0f, -2.5f, 8.0f, 1.0e9f}) {
        Task* t = CreateFootprintTask(0);
        ASSERT_NE(t, nullptr);
        // The layout gives the player number as a float in scale x, so it can be negative,
        // fractional or huge and has to be checked before it picks a slot.
        t->work->scale.x = number;
        InitFootprints(t);
        EXPECT_EQ(CountInits(), 0) << number << " deletes the entry";
    }
    // A player not there yet is waited for.
    Task* waiting = CreateFootprintTask(1);
    ASSERT_NE(waiting, nullptr);
    // Done after the loop, because this task stays in InitFootprints and CountInits would count
    // it. Its user0 stays null as long as there is no player to follow.
    InitFootprints(waiting);
    EXPECT_EQ(waiting->exec, InitFootprints);
    EXPECT_EQ(waiting->work->user0.p, nullptr);
}

TEST(Footprints, WalkingOnTheBeachLeavesPrintsOnSandOnly) {
    // Stick held one way, then the other, over the beach from act 0's start.
    Stage stage(StageSetup{.level = kTolviskLevel,
                           .act = 0,
                           .character = 0,
                           .pads = "220 0\n120 0 0 -127\n60 0 127 0\n120 0 0 127\n"});
    ASSERT_TRUE(stage.Ready());
    // The pad script lasts 220 + 120 + 60 + 120 = 520 frames, which is exactly this run.
    stage.Step(kFootprintsWait + 300);
    const Task* task = FindFootprintTask();
    ASSERT_NE(task, nullptr);
    const FootprintBuffer* b = GetFootprints(task);
    // Also keeps the loop below from passing on an empty ring.
    EXPECT_GT(b->count, 4) << stage.Last().text;
    // The beach is 150 to either side of the course.
    const VECTOR across = TolviskCourseOffset(0.0f, 1.0f, 0.0f);
    for (int32_t i = 0; i < b->count; ++i) {
        const Footprint& p = b->prints[(b->start + i) % kFootprintRing];
        // Projects the print's offset from the start onto the course's sideways direction, so
        // distance walked along the course does not count toward the 150.
        const float side = (p.position.x - kStart.x) * across.x + (p.position.z - kStart.z) * across.z;
        EXPECT_LT(std::abs(side), 150.0f) << i;
        EXPECT_NEAR(p.position.y, kStart.y + 0.05f, 0.0101f) << i;
    }
}

} // namespace
