// Event 0x0D9 reached headless the way the Cobbrith stage starts it: character 7 in act 0, switch 20
// turned on. The scene plays to its end and leaves Dunmo before the tank with the pads and the game camera
// back and no frog actor; the stage does not start it a second time.
#include "event/event.h"
#include "objects/switches.h"
#include "pad.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kCobbrith = 12;
constexpr int32_t kEv00D9PlayEvent = 0x0D9;
constexpr int32_t kSwitch = 20;
constexpr int32_t kEv00D9PlaySettle = 250;
constexpr int32_t kEv00D9PlayLimit = 1500;
constexpr int32_t kActorLevel = 5;
constexpr int32_t kHeadingBase = 0x4000;

std::set<TaskFunc> Ev00D9ActorExecs() {
    std::set<TaskFunc> execs;
    for (Task* t = FirstTaskOfLevel(kActorLevel); t != nullptr; t = t->next)
        execs.insert(t->exec);
    return execs;
}

TEST(Ev00D9Play, TheTankSwitchStartsTheSceneOnceAndItEndsBeforeTheTank) {
    Stage stage(StageSetup{.level = kCobbrith, .act = 0, .character = 7});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kEv00D9PlaySettle);
    ASSERT_EQ(EV_IsActive(), 0);
    const std::set<TaskFunc> before = Ev00D9ActorExecs();
    SetSwitchState(kSwitch, 1);
    int32_t frames = 0, started = -1;
    std::set<TaskFunc> during;
    while (frames < kEv00D9PlayLimit && (started < 0 || EV_IsActive() != 0)) {
        stage.Step(1);
        ++frames;
        if (started < 0 && EV_IsActive() != 0) started = frames;
        for (TaskFunc f : Ev00D9ActorExecs())
            if (before.count(f) == 0) during.insert(f);
    }
    ASSERT_GE(started, 0) << "the switch never started the scene";
    ASSERT_LT(frames, kEv00D9PlayLimit) << "the scene never ended";
    EXPECT_GT(frames - started, 300) << "both swims and both lines played";
    EXPECT_FALSE(during.empty()) << "the frog swam in the tank";
    stage.Step(30);
    EXPECT_EQ(EV_IsActive(), 0) << "not started again";
    const TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->position.x, 717.07f, 1.0f);
    EXPECT_NEAR(p->position.z, -647.96f, 1.0f);
    EXPECT_NEAR((kHeadingBase - p->angle.y) & 0xFFFF, 39726, 0x400);
    EXPECT_NE(IsControlEnabled(), 0);
    EXPECT_EQ(EV_CameraOwner(), nullptr);
    for (TaskFunc f : during)
        EXPECT_EQ(Ev00D9ActorExecs().count(f), 0u) << "the frog actor is gone";
}

} // namespace
