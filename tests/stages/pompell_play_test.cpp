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
#include "steer.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::SteerFrame;
using stageharness::SteerUntil;

constexpr int kPompellPlayWait = 220; // the title card and the fade

TEST(PompellPlay, Character5RunsThroughTheMirrorHallAndBackIntoThePark) {
    Stage stage(StageSetup{.level = kPompellLevel, .act = 1, .character = 5});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kPompellPlayWait);
    ASSERT_EQ(stage.Last().act, 1);
    // The camera behind her stays on the park's side of the hall's low front wall (z -100), whose back
    // would fill the whole view.
    ASSERT_NE(CameraTaskWork, nullptr);
    EXPECT_LT(CameraTaskWork->position.z, -100.0f);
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
    stage.Step(kPompellPlayWait);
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
        cleared = GetGameState().exitRequest == kStageEndClear || GetGameState().stageMode == kStageModeClear;
    }
    EXPECT_TRUE(cleared) << stage.Last().text;
}

} // namespace

namespace {

// Character 7 starts on the park floor; the stick held forward runs him to the floor's north edge under
// the ramp's foot and on along the fence round the park's ground: he stays on the floor all the way.
TEST(PompellPlay, Character7HeldForwardStaysOnTheParkFloor) {
    Stage stage(StageSetup{.level = kPompellLevel, .act = 1, .character = 7, .pads = "1800 0 0 -128\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kPompellPlayWait);
    const int32_t lives = stage.Last().lives;
    float lowest = 0.0f, north = 0.0f;
    for (int i = 0; i < 1500; ++i) {
        stage.Step(1);
        ASSERT_TRUE(stage.Last().player) << stage.Last().text;
        lowest = std::min(lowest, stage.Last().pos[1]);
        north = std::min(north, stage.Last().pos[2]);
    }
    EXPECT_EQ(stage.Last().lives, lives) << stage.Last().text;
    EXPECT_GT(lowest, -1.0f) << stage.Last().text;
    EXPECT_LT(north, -850.0f) << "he reached the north edge";
}

} // namespace
