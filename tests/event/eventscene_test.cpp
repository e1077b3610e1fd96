// The scene props: the capture beam's opening and closing, its kept parameters, the searchlight's aim,
// the one ancient scene, and the dim light's ramp put back however it ends.
#include "effectfixture.h"
#include "event/eventactors.h"
#include "event/eventscene.h"
#include "render/colorramp.h"
#include "task.h"

#include <vector>

namespace {

using effectfixture::Bare;

// Checks scene props by creating each one, advancing the game with Steps and reading the task's
// work fields or the colour ramps afterwards. Creation only sets a prop up, and its movement comes
// from the frames that follow, so the number of Steps before each check is part of what is tested.
// Deletes are likewise followed by one frame before the getter is expected to return null.
struct Scene : Bare {
    void SetUp() override {
        Bare::SetUp();
        InitColorRamps();
    }
};

float& Word(Task* beam, int32_t i) {
    return beam->motionWork->words[i].f;
}

TEST_F(Scene, ABeamOpensToFullWidthInFourteenFramesAndClosesAgainInFourteen) {
    Task* beam = EV_CreateCaptureBeam(0.0f, 0.0f, 0.0f, 0, 0, 0);
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->work->scale.y, 1.0f);
    Steps(5);
    EXPECT_EQ(beam->work->scale.x, 0.0f) << "mode 0 holds";
    EXPECT_EQ(EV_SetCaptureBeamMode(beam, CaptureBeamOpen), beam);
    // With the default acceleration of 0.01 added to the speed before the speed is added to the
    // width, 13 frames give 0.01 * 91 = 0.91 and 14 give 1.05, which is held at exactly 1.
    // Changing the acceleration or that order moves the frame on which the beam is full.
    Steps(13);
    EXPECT_LT(beam->work->scale.x, 1.0f);
    Steps(1);
    EXPECT_EQ(beam->work->scale.x, 1.0f);
    EXPECT_EQ(beam->work->scale.z, 1.0f);
    EXPECT_EQ(beam->work->user0.i, (14 * 768) & 0xFFFF) << "it spins 768 a frame";
    EV_SetCaptureBeamMode(beam, CaptureBeamClose);
    EXPECT_EQ(Word(beam, CaptureBeamSpeedX), 0.0f) << "the speeds start again from 0";
    Steps(13);
    EXPECT_GT(beam->work->scale.x, 0.0f);
    Steps(1);
    EXPECT_EQ(beam->work->scale.x, 0.0f);
    EXPECT_EQ(EV_SetCaptureBeamMode(nullptr, 1), nullptr);
}

TEST_F(Scene, BeamParametersOfZeroOrBelowKeepTheirFields) {
    struct Case {
        float value;
        bool taken;
    };
    // Zero and a negative value must both leave the defaults in place; 2.0 shows that the same
    // call does store a positive one. A fresh beam per case keeps one case's values out of the
    // next.
    for (const Case c : {Case{0.0f, false}, Case{-1.0f, false}, Case{2.0f, true}}) {
        Task* beam = EV_CreateCaptureBeam(0.0f, 0.0f, 0.0f, 0, 0, 0);
        EV_SetCaptureBeamParams(beam, c.value, c.value, c.value, c.value, c.value,
                                static_cast<int32_t>(c.value));
        EXPECT_EQ(Word(beam, CaptureBeamMaxX), c.taken ? 2.0f : 1.0f);
        EXPECT_EQ(beam->work->scale.y, c.taken ? 2.0f : 1.0f);
        EXPECT_EQ(Word(beam, CaptureBeamMaxZ), c.taken ? 2.0f : 1.0f);
        EXPECT_EQ(Word(beam, CaptureBeamOpenAccel), c.taken ? 2.0f : 0.01f);
        EXPECT_EQ(Word(beam, CaptureBeamCloseAccel), c.taken ? 2.0f : 0.01f);
        EXPECT_EQ(Word(beam, CaptureBeamSpin), c.taken ? 2.0f : 768.0f);
        EV_KillTask(beam);
    }
}

TEST_F(Scene, ASearchlightSwaysThenTurnsOntoItsTargetAndStays) {
    Task* light = EV_CreateSearchlight(0.0f, 0.0f, 0.0f);
    ASSERT_NE(light, nullptr);
    Steps(3);
    // The sway is compared with its own earlier reading, so the starting angle does not matter.
    const int32_t swayY = light->work->angle.y;
    Steps(1);
    EXPECT_EQ(light->work->angle.y, swayY + 1) << "the sway turns it one unit a frame";
    EV_SearchlightAimAt(light, 0.0f, 10.0f, 10.0f);
    Steps(1);
    EXPECT_EQ(light->work->angle.x, 0);
    // Angles have 65536 units to a turn, so -0x4000 is a quarter turn and 0x2000 an eighth. The
    // target is 10 up and 10 along z from a lamp at the origin, hence 45 degrees.
    EXPECT_EQ(light->work->angle.y, -0x4000) << "toward +z";
    EXPECT_EQ(light->work->angle.z, 0x2000) << "45 degrees up";
    Steps(5);
    EXPECT_EQ(light->work->angle.y, -0x4000);
}

TEST_F(Scene, TheAncientSceneIsOneTaskHoweverOftenItIsCreated) {
    const int before = CountLiveTasks();
    EV_CreateOanuScene();
    Task* scene = EV_GetOanuScene();
    EV_CreateOanuScene();
    EXPECT_EQ(EV_GetOanuScene(), scene);
    EXPECT_EQ(CountLiveTasks(), before + 1);
    Steps(2);
    EV_DeleteOanuScene();
    Steps(1);
    EXPECT_EQ(EV_GetOanuScene(), nullptr);
    EXPECT_EQ(CountLiveTasks(), before);
}

std::vector<uint32_t> Ramp(int32_t n) {
    std::vector<uint32_t> r;
    for (int32_t i = 0; i < kColorRampEntries; ++i)
        r.push_back(ColorRampEntry(n, i, false));
    return r;
}

TEST_F(Scene, TheDimLightHalvesRampZeroAndPutsItBackWhicheverWayItEnds) {
    const std::vector<uint32_t> lit = Ramp(0);
    // Without this copy, ramp 8 could already equal ramp 0 and the backup check would prove
    // nothing.
    CopyColorRamp(8, 2); // ramp 8 holds something else before the first backup
    ASSERT_NE(Ramp(8), lit);
    enum class End { BeforeItsFirstFrame, Deleted, Killed };
    // The order matters: the first pass ends the light before any frame has run, while ramp 8
    // still holds the foreign copy, so restoring from it without a backup would spoil ramp 0.
    // Later passes leave the original in ramp 8 and could not show that.
    for (const End end : {End::BeforeItsFirstFrame, End::Deleted, End::Killed}) {
        EV_CreateDimLight();
        if (end != End::BeforeItsFirstFrame) {
            Steps(2);
            EXPECT_NE(Ramp(0), lit) << "halved";
            EXPECT_EQ(Ramp(8), lit) << "ramp 8 keeps the original";
        }
        if (end == End::Killed)
            TaskKillLevels();
        else
            EV_DeleteDimLight();
        Steps(1);
        EXPECT_EQ(EV_GetDimLight(), nullptr);
        EXPECT_EQ(Ramp(0), lit);
    }
}

TEST_F(Scene, TheFrogDisplayTurnsInItsSlot) {
    EV_CreateFrogDisplay();
    Task* frog = EV_GetFrogDisplay();
    ASSERT_NE(frog, nullptr);
    Steps(3);
    EXPECT_EQ(frog->work->angle.y, 3 * 512);
    EV_DeleteFrogDisplay();
    Steps(1);
    EXPECT_EQ(EV_GetFrogDisplay(), nullptr);
}

} // namespace
