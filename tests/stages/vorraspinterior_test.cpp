// Level 6's hull interior and container chamber in act 2 with the ship held still (the test sets the
// gravity): the floor strips hold the loose objects, a robot placed without distances patrols at 10 and
// walks home after a tilt, the chamber's hatches open only for a gravity straight at their wall, and the
// special item's hatch spills nothing and shuts after 61 frames.
#include "collision/gravity.h"
#include "content/vorrasp.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/vorrasp.h"
#include "stages/vorraspchamber.h"
#include "stages/vorraspinterior.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kVorraspinteriorWait = 220; // the title card and the fade

std::vector<Task*> TasksWithExecVorraspinterior(TaskFunc exec) {
    std::vector<Task*> out;
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) out.push_back(t);
    return out;
}

// Act 2 entered and the ship's motion stopped, so that the gravity stays as the test sets it.
void HoldShip() {
    for (Task* bg : TasksWithExecVorraspinterior(VorraspBgTask))
        bg->exec = EmptyFunction;
    SetGravityFromAngles(0, 0);
}

float Flat(const VECTOR& a, const VECTOR& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

TEST(VorraspInterior, TheFloorStripsHoldTheirObjects) {
    struct Case {
        VECTOR in;
        int32_t side;
        float margin;
        VECTOR out;
    };
    const Case cases[] = {
        {{-5.0f, 0.0f, -400.0f}, 0, 10.0f, {10.0f, 0.0f, -400.0f}},
        {{700.0f, 0.0f, -300.0f}, 0, 10.0f, {590.0f, 0.0f, -380.0f}},
        {{300.0f, 0.0f, -500.0f}, 0, 5.0f, {300.0f, 0.0f, -435.0f}},
        {{300.0f, 0.0f, 0.0f}, 1, 12.0f, {300.0f, 0.0f, 382.0f}},
        {{300.0f, 0.0f, 900.0f}, 1, 12.0f, {300.0f, 0.0f, 428.0f}},
    };
    for (const Case& c : cases) {
        VECTOR p = c.in;
        ClampToFloorStrip(&p, c.side, c.margin);
        EXPECT_FLOAT_EQ(p.x, c.out.x);
        EXPECT_FLOAT_EQ(p.z, c.out.z);
    }
}

TEST(VorraspInterior, RobotsPatrolAtTenAndWalkHomeAfterATilt) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kVorraspinteriorWait);
    HoldShip();
    const std::vector<Task*> robots = TasksWithExecVorraspinterior(RobotAExec);
    ASSERT_EQ(robots.size(), 1u);
    TaskWork* w = robots[0]->work;
    VECTOR home{};
    ASSERT_EQ(GetRobotHome(robots[0], &home), 1);
    EXPECT_FLOAT_EQ(w->scale.x, kPatrolLeast) << "distances of 0 are 10";
    EXPECT_FLOAT_EQ(w->scale.y, kPatrolLeast);
    const int32_t startYaw = w->angle.y;
    float farthest = 0.0f;
    for (int i = 0; i < 600; ++i) {
        stage.StepLogicFrames(1);
        farthest = std::fmax(farthest, Flat(w->position, home));
    }
    EXPECT_GT(farthest, 9.9f);
    EXPECT_LT(farthest, 10.2f);
    // Tilted along x: it slides and tumbles; level again, it rights itself, walks home and turns back.
    SetGravityFromAngles(0, 0x1000);
    for (int i = 0; i < 40; ++i)
        stage.StepLogicFrames(1);
    EXPECT_EQ(w->mode, kRobotTilted);
    EXPECT_GT(Flat(w->position, home), 11.0f);
    SetGravityFromAngles(0, 0);
    int frames = 0;
    while (w->mode != kRobotPatrol && frames < 1000) {
        stage.StepLogicFrames(1);
        ++frames;
    }
    ASSERT_EQ(w->mode, kRobotPatrol);
    EXPECT_LT(Flat(w->position, home), 0.2f);
    EXPECT_EQ(w->angle.y & 0xFFFF, startYaw & 0xFFFF) << "facing its start";
    EXPECT_EQ(w->angle.x, 0);
    EXPECT_EQ(w->angle.z, 0);
}

TEST(VorraspInterior, ABoxSlidesWithTheGravityToTheStripsEdge) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kVorraspinteriorWait);
    HoldShip();
    const std::vector<Task*> boxes = TasksWithExecVorraspinterior(BoxExec);
    ASSERT_EQ(boxes.size(), 1u);
    TaskWork* w = boxes[0]->work;
    const VECTOR start = w->position;
    SetGravityFromAngles(0, 0x1000);
    ASSERT_GT(GravityVector.x, 0.0f);
    ASSERT_EQ(GravityVector.z, 0.0f);
    for (int i = 0; i < 600; ++i)
        stage.StepLogicFrames(1);
    EXPECT_FLOAT_EQ(w->position.x, kStripX - 12.313767f);
    EXPECT_FLOAT_EQ(w->position.z, start.z);
    EXPECT_FLOAT_EQ(w->position.y, start.y) << "it keeps its height";
}

TEST(VorraspChamber, TheFloorsUnderTheCargo) {
    struct Case {
        VECTOR at;
        float vy, radius;
        int32_t hit;
        float y;
    };
    const Case cases[] = {
        {{-700.0f, -190.0f, 0.0f}, -5.0f, 5.0f, 1, -193.0f}, // the low floor
        {{-700.0f, -150.0f, 0.0f}, -5.0f, 5.0f, 0, -155.0f},
        {{-700.0f, -190.0f, 400.0f}, -5.0f, 5.0f, 0, -195.0f}, // past its z
        {{400.0f, -96.0f, 900.0f}, -1.0f, 8.0f, 1, -92.0f},    // the high floor has no z bound
        {{-300.0f, -96.0f, 0.0f}, -1.0f, 8.0f, 0, -97.0f},     // between the floors: none
    };
    for (const Case& c : cases) {
        const VECTOR v{0.0f, c.vy, 0.0f};
        float y = 0.0f;
        EXPECT_EQ(CargoFloorTest(&c.at, &v, c.radius, &y), c.hit) << c.at.x << " " << c.at.z;
        EXPECT_FLOAT_EQ(y, c.y);
    }
}

int CargoOf(const Task* hatch) {
    int n = 0;
    for (const Task* c = hatch->child; c != nullptr; c = c->next)
        n += c->exec == CargoExec ? 1 : 0;
    return n;
}

TEST(VorraspChamber, HatchesOpenOnlyForAGravityStraightAtTheirWall) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 2, .character = 3});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kVorraspinteriorWait);
    HoldShip();
    const std::vector<Task*> chambers = TasksWithExecVorraspinterior(ChamberExec);
    ASSERT_EQ(chambers.size(), 1u);
    std::vector<Task*> hatches;
    Task* special = nullptr;
    for (Task* h = chambers[0]->child; h != nullptr; h = h->next) {
        hatches.push_back(h);
        if ((h->work->userByte & kHatchSpecial) != 0) {
            EXPECT_EQ(special, nullptr) << "one hatch only";
            special = h;
        }
    }
    ASSERT_EQ(hatches.size(), size_t(kChamberHatches));
    ASSERT_NE(special, nullptr) << "character 3 finds the item in one";
    // Both an x and a z component: nothing opens.
    PlayerTaskWorks[0]->position = {0.0f, 0.0f, 0.0f};
    GravityVector = {-0.5f, -0.7f, 0.5f};
    for (int i = 0; i < 200; ++i) {
        PlayerTaskWorks[0]->position = {0.0f, 0.0f, 0.0f};
        stage.StepLogicFrames(1);
        for (Task* h : hatches)
            ASSERT_EQ(h->work->mode, kHatchClosed) << i;
    }
    // Straight at the special hatch's wall: it opens with the others on that wall, spills nothing and
    // shuts after 61 frames; the others spill cargo that keeps above its hatch.
    const bool side = (special->work->angle.y & 0xFFFF) != 0;
    GravityVector = side ? VECTOR{-0.6f, -0.8f, 0.0f} : VECTOR{0.0f, -0.8f, 0.6f};
    int opened = -1, closing = -1, spilled = 0;
    for (int i = 0; i < 200 && closing < 0; ++i) {
        PlayerTaskWorks[0]->position = {0.0f, 0.0f, 0.0f};
        stage.StepLogicFrames(1);
        if (opened < 0 && special->work->mode == kHatchOpen) opened = i;
        if (opened >= 0 && special->work->mode == kHatchClosing) closing = i;
        EXPECT_EQ(CargoOf(special), 0);
        for (Task* h : hatches)
            for (const Task* c = h->child; c != nullptr; c = c->next)
                if (c->exec == CargoExec) {
                    ++spilled;
                    EXPECT_GE(c->work->position.y, h->work->position.y) << "no lower than its hatch";
                }
    }
    ASSERT_GE(opened, 0);
    EXPECT_EQ(closing - opened, kHatchSpecialOpen);
    EXPECT_GT(spilled, 0) << "the other hatches of the wall spill cargo";
}

} // namespace
