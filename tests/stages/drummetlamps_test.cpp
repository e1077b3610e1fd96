// Level 10's lamps and signs: the sign's flicker steps and hold, the standing lamp's tilt, the lamps'
// scale and their glare sweep.
#include "stageharness.h"
#include "stages/drummet.h"
#include "stages/drummetlamps.h"
#include "task.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Drives the sign's toss function by hand on a blank TaskWork, checks the tilt and scale
// conversions, then finds the lamps and the sign running in act 1. The wait lets the stage place
// them first. For the sign, user1 is the phase, userByte the last direction and subMode the hold
// at either end.
constexpr int kDrummetlampsWait = 220;

Task* FindTaskDrummetlamps(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

TEST(DrummetLamps, TheSignNeeds16BrighteningTossesToReachItsHeldTop) {
    TaskWork w{};
    w.userByte = SignDimming;
    // Each toss adds 0x444, so fifteen give 0x3FFC, just short of the top; the sixteenth stops at
    // kSignPhaseTop and sets the hold.
    for (int i = 0; i < 15; ++i)
        TossEggSign(&w, SignBrightening);
    EXPECT_EQ(w.user1.i, 0x3FFC);
    EXPECT_EQ(w.subMode, 0);
    TossEggSign(&w, SignBrightening);
    EXPECT_EQ(w.user1.i, kSignPhaseTop);
    EXPECT_EQ(w.subMode, 1) << "held at the top";
    TossEggSign(&w, SignBrightening);
    EXPECT_EQ(w.user1.i, kSignPhaseTop);
    // A dimming toss releases the hold and steps down at once.
    TossEggSign(&w, SignDimming);
    EXPECT_EQ(w.user1.i, kSignPhaseTop - kSignPhaseStep);
    EXPECT_EQ(w.subMode, 0);
    // Dimming from the bottom holds at 0.
    TaskWork low{};
    // Starting as brightening makes this toss a change of direction, so it tries to step down from
    // 0 and must be stopped there.
    low.userByte = SignBrightening;
    TossEggSign(&low, SignDimming);
    EXPECT_EQ(low.user1.i, 0);
    EXPECT_EQ(low.subMode, 1);
}

TEST(DrummetLamps, TheTiltAndTheLampScaleComeFromParameter1) {
    // Degrees become 16-bit angle units, 65536 to a turn: 90 * 65536 / 360 = 0x4000. A negative
    // tilt stays negative instead of wrapping to 0xE000.
    EXPECT_EQ(StandLightTilt(90.0f), 0x4000);
    EXPECT_EQ(StandLightTilt(0.0f), 0);
    EXPECT_EQ(StandLightTilt(-45.0f), -0x2000);
    struct Case {
        float parameter, scale;
    };
    // A parameter below 0.1 counts as not set and gives 1, rather than being raised to 0.1; 0.1
    // itself is used as it is.
    for (const Case& c :
         {Case{0.0f, 1.0f}, Case{0.05f, 1.0f}, Case{-2.0f, 1.0f}, Case{0.1f, 0.1f}, Case{1.5f, 1.5f}})
        EXPECT_FLOAT_EQ(LampScale(c.parameter), c.scale) << c.parameter;
}

TEST(DrummetLamps, TheLampsAndTheSignRunInAct1) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kDrummetlampsWait);
    Task* pin = FindTaskDrummetlamps(DrummetPinLampExec);
    ASSERT_NE(pin, nullptr);
    EXPECT_FLOAT_EQ(pin->work->scale.x, 1.0f) << "parameter 1 = 0 draws at scale 1";
    ASSERT_NE(pin->work->user0.p, nullptr) << "the glare's place was found";
    // The pin lamp keeps its glare angle in scale.y, so only scale.x is a size. The masked
    // difference below stays right when the angle wraps.
    const auto turn = static_cast<int32_t>(pin->work->scale.y);
    stage.StepLogicFrames(1);
    EXPECT_EQ((static_cast<int32_t>(pin->work->scale.y) - turn) & 0xFFFF, kLampGlareTurn);
    Task* stand = FindTaskDrummetlamps(DrummetStandLightExec);
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->work->user1.i, 0x4000);
    Task* sign = FindTaskDrummetlamps(DrummetEggSignExec);
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(EggSignHasCopy(sign));
    const int32_t phase = GetEggSignPhase(sign);
    // The phase depends on the tosses made so far, so only its range can be checked.
    EXPECT_GE(phase, 0);
    EXPECT_LE(phase, kSignPhaseTop);
    ASSERT_NE(FindTaskDrummetlamps(DrummetAnimPanelExec), nullptr);
    EXPECT_NE(DrummetAnimTexList.textures, nullptr);
    ASSERT_NE(FindTaskDrummetlamps(DrummetLight2Exec), nullptr);
    EXPECT_NE(FindTaskDrummetlamps(DrummetLight2Exec)->work->collision, nullptr);
}

} // namespace
