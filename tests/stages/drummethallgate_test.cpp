// Level 10's hall gate: switch 1 opens it to the end of its motion; its five parts follow the motion as
// moving land; an opened gate stays open when it is spawned again, with switch 1 on.
#include "content/drummet.h"
#include "objects/switches.h"
#include "player/playercontrol.h"
#include "stageharness.h"
#include "stages/drummet.h"
#include "stages/drummetgates.h"
#include "stages/drummethallgate.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

Task* FindGate() {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == HallGateExec) return t;
    return nullptr;
}

int CountParts(const Task* gate) {
    int n = 0;
    for (const Task* c = gate->child; c != nullptr; c = c->next)
        n += c->exec == HallGatePartExec || c->exec == HallGateSwitchPartExec ? 1 : 0;
    return n;
}

TEST(DrummetHallGate, Switch1OpensItForTheActEvenAfterARespawn) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(220);
    const VECTOR near = GetGatePlace(GateC);
    SetPlayerPosition(0, near.x, near.y + 2.0f, near.z);
    stage.StepLogicFrames(10);
    Task* gate = FindGate();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->work->mode, HallGateClosed);
    EXPECT_EQ(CountParts(gate), kHallGateParts);
    EXPECT_EQ(GetSwitchState(kHallGateSwitch), 0);
    SetSwitchState(kHallGateSwitch, 1);
    stage.StepLogicFrames(1);
    EXPECT_EQ(gate->work->mode, HallGateOpening);
    int frames = 0;
    while (gate->work->mode == HallGateOpening && frames < 400) {
        stage.StepLogicFrames(1);
        ++frames;
    }
    EXPECT_EQ(gate->work->mode, HallGateOpen);
    EXPECT_FLOAT_EQ(GetHallGateFrame(gate), float(kDrummetHallGateFrames - 1));
    EXPECT_EQ(frames, kDrummetHallGateFrames);
    // Away until it leaves, then back: it comes back open, switch 1 on.
    SetPlayerPosition(0, near.x + 3000.0f, near.y + 2.0f, near.z);
    stage.StepLogicFrames(30);
    SetSwitchState(kHallGateSwitch, 0);
    EXPECT_EQ(FindGate(), nullptr);
    SetPlayerPosition(0, near.x, near.y + 2.0f, near.z);
    stage.StepLogicFrames(30);
    gate = FindGate();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->work->mode, HallGateOpen);
    EXPECT_FLOAT_EQ(GetHallGateFrame(gate), float(kDrummetHallGateFrames - 1));
    EXPECT_EQ(GetSwitchState(kHallGateSwitch), 1);
}

} // namespace
