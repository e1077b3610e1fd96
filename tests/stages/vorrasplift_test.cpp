// Level 6's sky lift in act 2: the car carries player 0 from its bottom to its top, waits there and comes
// back by itself; it never starts while player 0 stands outside its box.
#include "collision/dynamicland.h"
#include "content/vorrasp.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/vorrasp.h"
#include "stages/vorrasplift.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kVorraspliftWait = 220; // the title card and the fade

Task* FindCar() {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            for (Task* c = t->child; c != nullptr; c = c->next)
                if (c->exec == SkyLiftCarExec) return c;
    return nullptr;
}

// Act 2 with player 0 set down at `at`; the car, or null when the lift never came.
Task* StartNearLift(Stage& stage, VECTOR at) {
    stage.Step(kVorraspliftWait);
    PlayerTaskWorks[0]->position = at;
    stage.Step(30);
    return FindCar();
}

TEST(VorraspLift, TheCarCarriesPlayer0UpWaitsAndComesBack) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    const VECTOR& l = kVorraspLiftAct2;
    Task* car = StartNearLift(stage, {l.x, l.y + kVorraspLiftCarFloor + 5.0f, l.z});
    ASSERT_NE(car, nullptr) << "act 2 places the lift";
    TaskWork* w = car->work;
    ASSERT_NE(w->user0.p, nullptr) << "the car is land";
    // Standing in the car, the player rides it up a unit a frame.
    int rising = 0;
    for (int i = 0; i < 200 && w->mode != kSkyCarWaiting; ++i) {
        const float before = w->position.y;
        stage.StepLogicFrames(1);
        if (w->mode == kSkyCarRising) {
            EXPECT_FLOAT_EQ(w->position.y - before, 1.0f);
            ++rising;
        }
    }
    ASSERT_EQ(w->mode, kSkyCarWaiting) << "the car never reached the top: " << w->position.y;
    EXPECT_GT(rising, 0);
    EXPECT_FLOAT_EQ(w->position.y, kSkyLiftTop);
    EXPECT_NEAR(PlayerTaskWorks[0]->position.y, kSkyLiftTop + kVorraspLiftCarFloor, 1.0f)
        << "the rider came along";
    // The wait, then down to the bottom by itself.
    int waited = 0;
    while (w->mode == kSkyCarWaiting && waited < 400) {
        stage.StepLogicFrames(1);
        ++waited;
    }
    EXPECT_EQ(waited, kSkyLiftWaitFrames);
    EXPECT_EQ(w->mode, kSkyCarSinking);
    for (int i = 0; i < 200 && w->mode == kSkyCarSinking; ++i) {
        stage.StepLogicFrames(1);
    }
    EXPECT_EQ(w->mode, kSkyCarIdle);
    EXPECT_FLOAT_EQ(w->position.y, kSkyLiftBottom);
}

TEST(VorraspLift, TheCarStaysWhilePlayer0IsOutsideItsBox) {
    const VECTOR& l = kVorraspLiftAct2;
    const float floor = l.y + kVorraspLiftCarFloor;
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    // On the landing beside the car, 30 along -z from its centre.
    Task* car = StartNearLift(stage, {l.x, floor + 2.0f, l.z - 30.0f});
    ASSERT_NE(car, nullptr);
    stage.StepLogicFrames(60);
    EXPECT_EQ(car->work->mode, kSkyCarIdle);
    EXPECT_FLOAT_EQ(car->work->position.y, kSkyLiftBottom);
    struct Case {
        VECTOR offset;
        int inside;
    };
    // The box is 18.14 by 10 by 16.53 about a point 17.56 above the car's origin (unturned: the car faces
    // 0x8000, which the box's symmetry ignores).
    const Case kCases[] = {{{0.0f, 0.0f, 0.0f}, 1},  {{18.0f, 0.0f, 16.4f}, 1}, {{18.3f, 0.0f, 0.0f}, 0},
                           {{0.0f, 0.0f, 16.7f}, 0}, {{0.0f, 10.1f, 0.0f}, 0},  {{0.0f, -9.9f, 0.0f}, 1}};
    TaskWork* p = PlayerTaskWorks[0];
    const VECTOR kept = p->position;
    const uint16_t flags = p->flags;
    for (const Case& c : kCases) {
        p->position = {l.x + c.offset.x, floor + c.offset.y, l.z + c.offset.z};
        p->flags |= 1;
        EXPECT_EQ(IsPlayerInSkyCar(car), c.inside) << c.offset.x << " " << c.offset.y << " " << c.offset.z;
        p->flags &= static_cast<uint16_t>(~1u);
        EXPECT_EQ(IsPlayerInSkyCar(car), 0) << "in the air";
    }
    p->position = kept;
    p->flags = flags;
}

} // namespace
