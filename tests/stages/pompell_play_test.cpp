// Level 3 played headless through the stage harness, steered as a player steers: every frame the stick
// points at the next point as seen from the camera, through the pad script the game reads. Character 5
// runs from the park through the mirror hall's door and on to its exit; character 0 runs the park's
// entry down to the release box and the clear.
#include "collision/camera.h"
#include "content/pompell.h"
#include "gamestate.h"
#include "host/automation_pads.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kWait = 220; // the title card and the fade
constexpr float kStick = 127.0f;

// One frame with the stick pointed from player 0 toward the point (camera-relative: up is the camera's
// look direction), and the jump button when asked.
void SteerFrame(Stage& stage, const VECTOR& to, uint32_t buttons = 0) {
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
            const float ahead = dx * fx + dz * fz;  // along the look direction
            const float right = dx * -fz + dz * fx; // along the camera's right
            const float m = std::fmax(std::fabs(ahead), std::fabs(right));
            sx = static_cast<int16_t>(right / m * kStick);
            sy = static_cast<int16_t>(-ahead / m * kStick);
        }
    }
    host::InstallPadScript({host::PadScriptStep{1, buttons, sx, sy}});
    stage.Step(1);
}

// Steers toward the point until `done` holds or the frames run out; true when it held.
bool SteerUntil(Stage& stage, const VECTOR& to, int frames, const std::function<bool()>& done) {
    for (int i = 0; i < frames; ++i) {
        SteerFrame(stage, to);
        if (done()) return true;
    }
    return false;
}

TEST(PompellPlay, Character5RunsThroughTheMirrorHallAndBackIntoThePark) {
    Stage stage(StageSetup{.level = kPompellLevel, .act = 1, .character = 5});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    ASSERT_EQ(stage.Last().act, 1);
    EXPECT_TRUE(SteerUntil(stage, kPompellHallDoor, 900, [&] { return stage.Last().act == 2; }))
        << stage.Last().text;
    EXPECT_TRUE(SteerUntil(stage, kPompellHallExit, 1200, [&] { return stage.Last().act == 1; }))
        << stage.Last().text;
    EXPECT_EQ(stage.Last().level, kPompellLevel);
}

} // namespace

namespace {

constexpr uint32_t kJumpButton = 0x4;

TEST(PompellPlay, Character0RunsTheEntryDownToTheReleaseBoxAndTheClear) {
    Stage stage(StageSetup{.level = kPompellLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    ASSERT_NE(GetGameState().levelTask, nullptr);
    EXPECT_TRUE(SteerUntil(stage, kPompellEntryEnd, 1200, [&] {
        return GetGameState().levelTask->work->mode == 3;
    })) << stage.Last().text;
    const VECTOR box = GetPompellReleaseBoxPosition();
    bool cleared = false;
    for (int i = 0; i < 900 && !cleared; ++i) {
        const TaskWork* p = PlayerTaskWorks[0];
        const bool close = p != nullptr && std::hypot(p->position.x - box.x, p->position.z - box.z) < 45.0f;
        // Up onto the box: the jump button held for a high jump, pressed afresh every 40 frames beside it.
        SteerFrame(stage, box, close && i % 40 < 25 ? kJumpButton : 0);
        cleared = GetGameState().exitRequest == StageEndClear || GetGameState().stageMode == StageModeClear;
    }
    EXPECT_TRUE(cleared) << stage.Last().text;
}

} // namespace
