// Level 4 act 2's street objects played headless through the stage harness, as the debug stage select's
// entry 12 (level 4, act 2) with character 0: running into the bell's rim pays five rings, which the
// runner picks up circling the bell; a glass panel jumped onto and stood on cracks and drops the player
// back to the street 60 frames later.
#include "Advertise/debugselect.h"
#include "characters/hunt.h"
#include "collision/camera.h"
#include "content/rastovin.h"
#include "host/automation_pads.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kRastovinstreetPlayWait = 220; // the title card and the fade
constexpr float kRastovinstreetPlayStick = 127.0f;
constexpr uint32_t kRastovinstreetPlayJumpButton = 0x4;

// One frame with the stick pointing at `to` as seen from the camera.
void SteerFrameRastovinstreetPlay(Stage& stage, const VECTOR& to, uint32_t buttons = 0) {
    const TaskWork* p = PlayerTaskWorks[0];
    int16_t sx = 0, sy = 0;
    if (p != nullptr && CameraTaskWork != nullptr) {
        float fx = p->position.x - CameraTaskWork->position.x,
              fz = p->position.z - CameraTaskWork->position.z;
        const float fl = std::sqrt(fx * fx + fz * fz);
        float dx = to.x - p->position.x, dz = to.z - p->position.z;
        const float dl = std::sqrt(dx * dx + dz * dz);
        if (fl > 0.001f && dl > 0.001f) {
            fx /= fl, fz /= fl, dx /= dl, dz /= dl;
            const float ahead = dx * fx + dz * fz;
            const float right = dx * -fz + dz * fx;
            const float m = std::fmax(std::fabs(ahead), std::fabs(right));
            sx = static_cast<int16_t>(right / m * kRastovinstreetPlayStick);
            sy = static_cast<int16_t>(-ahead / m * kRastovinstreetPlayStick);
        }
    }
    host::InstallPadScript({host::PadScriptStep{1, buttons, sx, sy}});
    stage.Step(1);
}

void IdleFrame(Stage& stage) {
    host::InstallPadScript({host::PadScriptStep{1, 0, 0, 0}});
    stage.Step(1);
}

float Distance(const VECTOR& to) {
    const TaskWork* p = PlayerTaskWorks[0];
    return p != nullptr ? std::hypot(p->position.x - to.x, p->position.z - to.z) : 1e9f;
}

StageSetup Entry12() {
    const DebugStageEntry& e = GetDebugStageEntry(12);
    return StageSetup{.level = e.level, .act = e.act, .character = 0};
}

TEST(RastovinStreetPlay, RunningIntoTheBellPaysFiveRings) {
    ASSERT_EQ(GetDebugStageEntry(12).level, kRastovinLevel);
    ASSERT_EQ(GetDebugStageEntry(12).act, 2);
    Stage stage(Entry12());
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRastovinstreetPlayWait);
    const int32_t rings = stage.Last().rings;
    // Run at the bell until it pays (its rings leave it; they can be taken 46 frames later).
    int frames = 0;
    while (Distance(kRastovinBell) > 20.0f && frames++ < 600)
        SteerFrameRastovinstreetPlay(stage, kRastovinBell);
    ASSERT_LT(frames, 600) << stage.Last().text;
    // Circle the bell, 26 out, while the rings drift outward, picking them up.
    for (int f = 0; f < 360 && stage.Last().rings < rings + 5; ++f) {
        const TaskWork* p = PlayerTaskWorks[0];
        const float a = std::atan2(p->position.x - kRastovinBell.x, p->position.z - kRastovinBell.z) + 0.5f;
        const float r = 22.0f + static_cast<float>(f) * 0.1f;
        SteerFrameRastovinstreetPlay(
            stage, {kRastovinBell.x + r * std::sin(a), 0.0f, kRastovinBell.z + r * std::cos(a)});
    }
    EXPECT_EQ(stage.Last().rings, rings + 5) << stage.Last().text;
}

TEST(RastovinStreetPlay, AGlassPanelStoodOnSixFramesDropsThePlayerSixtyFramesLater) {
    Stage stage(Entry12());
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRastovinstreetPlayWait);
    const float street = kRastovinStartAct2.y;
    const float top = kRastovinGlass.y + 3.0f;
    // Run up to the panel, jump and steer onto it, then let go.
    int frames = 0;
    while (Distance(kRastovinGlass) > 30.0f && frames++ < 900)
        SteerFrameRastovinstreetPlay(stage, kRastovinGlass);
    ASSERT_LT(frames, 900) << stage.Last().text;
    for (int f = 0; f < 40; ++f)
        SteerFrameRastovinstreetPlay(stage, kRastovinGlass, f < 10 ? kRastovinstreetPlayJumpButton : 0);
    int on = 0;
    for (int f = 0; f < 30 && on == 0; ++f) {
        IdleFrame(stage);
        if (std::fabs(stage.Last().pos[1] - top) < 0.5f) on = f;
    }
    ASSERT_NE(on, 0) << "standing on the panel: " << stage.Last().text;
    // It cracks on the sixth frame stood on and holds for 60 more.
    for (int f = 0; f < 60; ++f) {
        IdleFrame(stage);
        ASSERT_NEAR(stage.Last().pos[1], top, 0.5f) << "frame " << f << ": " << stage.Last().text;
    }
    for (int f = 0; f < 40; ++f)
        IdleFrame(stage);
    EXPECT_NEAR(stage.Last().pos[1], street, 0.5f) << stage.Last().text;
}

TEST(RastovinStreetPlay, Character3sHuntSquareStandsWithItsTanksAndSigns) {
    Stage stage(StageSetup{.level = kRastovinLevel, .act = 2, .character = 3});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRastovinstreetPlayWait + 200);
    EXPECT_EQ(stage.Last().mode, 9) << stage.Last().text;
    EXPECT_EQ(stage.Last().character, 3);
    EXPECT_NEAR(stage.Last().pos[1], kRastovinBrudoStart.y, 1.0f) << stage.Last().text;
}

TEST(RastovinStreetPlay, Character3sTargetsOutsideTheTanksStandOnHisSquare) {
    Stage stage(StageSetup{.level = kRastovinLevel, .act = 2, .character = 3});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRastovinstreetPlayWait);
    ASSERT_EQ(HuntActive, 1);
    int placed = 0;
    for (const HuntTarget& t : HuntTargets) {
        const uint32_t group = (t.id >> 4) & 7;
        if (group != 3 && group != 4) continue; // the first group hides in the tanks
        ++placed;
        EXPECT_EQ(t.present, 1u) << "piece " << t.id;
        EXPECT_LT(std::hypot(t.position.x - kRastovinBrudoStart.x, t.position.z - kRastovinBrudoStart.z),
                  150.0f)
            << "piece " << t.id;
    }
    EXPECT_GT(placed, 0);
}

} // namespace
