// Level 5 act 1's release box, played headless as character 0: standing on the course's floor beside
// the box, one jump toward it lands on the button and presses it, from near and from a step further off.
#include "content/kaldreth.h"
#include "objects/releasebox.h"
#include "player/playercontrol.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kKaldrethreleasePlayWait = 200;
constexpr int kSettle = 10;
constexpr float kBoxSpawnReach = 500.0f; // near enough for the box's range to place it
constexpr int kPressedPlayer = 0;        // the box's player byte once player 0 stands on the button

TEST(KaldrethReleasePlay, AJumpFromTheFloorBesideTheBoxPressesItsButton) {
    for (const float away : {14.0f, 18.0f, 24.0f}) {
        SCOPED_TRACE(testing::Message() << away << " from the box");
        // Wait, then a held jump with the stick toward the box (the camera looks along -z here).
        const std::string pads =
            std::to_string(kKaldrethreleasePlayWait + 5 + kSettle + 5) + " 0\n20 4 0 -128\n40 0 0 -128\n";
        Stage stage(StageSetup{.level = kKaldrethLevel, .act = 1, .character = 0, .pads = pads});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kKaldrethreleasePlayWait);
        const VECTOR& box = kKaldrethReleaseBox;
        SetPlayerPosition(0, box.x, kKaldrethStartAct1.y, box.z + kBoxSpawnReach);
        stage.Step(5);
        ASSERT_NE(GetReleaseObjectTask(), nullptr) << stage.Last().text;
        SetPlayerPosition(0, box.x, kKaldrethStartAct1.y, box.z + away);
        stage.Step(kSettle);
        int pressed = -1;
        for (int i = 0; i < 80 && pressed < 0; ++i) {
            stage.Step(1);
            const Task* t = GetReleaseObjectTask();
            if (t != nullptr && t->work->userByte == kPressedPlayer) pressed = i;
        }
        EXPECT_GE(pressed, 0) << stage.Last().text;
    }
}

} // namespace
