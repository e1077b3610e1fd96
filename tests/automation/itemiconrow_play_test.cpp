// The item-icon row in play: the stage start makes its display task, and an item pushed during play is
// drawn by the running game in the following frames.
#include "content/testlevel.h"
#include "itemicons.h"
#include "render/drawbackend.h"
#include "render/screentextures.h"
#include "stageharness.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kFrameLimit = 400; // the title card and the fade from black come before play
constexpr int32_t kPushedItem = 6;

// The item-row icons drawn in the frame just recorded (the recorder starts afresh with each frame).
int CountRowIcons(int32_t id) {
    int n = 0;
    for (const DrawCall& c : GetDrawRecorder().Calls())
        if (c.op == DrawOp::Sprite2D && c.object == &ItemIconSprite && c.args[0] == id) ++n;
    return n;
}

TEST(ItemIconRowPlay, TheStageStartMakesTheRowAndAPushedIconIsDrawn) {
    Stage stage(StageSetup{.level = kTestLevel});
    ASSERT_TRUE(stage.Ready());
    int frames = 0;
    while (frames < kFrameLimit && stage.Last().state != StageModePlay) {
        stage.Step(1);
        ++frames;
    }
    ASSERT_EQ(stage.Last().state, StageModePlay);
    stage.Step(1);
    EXPECT_EQ(CountTasksWithExec(ItemIconRowExec), 1);

    DrawBackEnd* previous = SetDrawBackEnd(&GetDrawRecorder());
    stage.Step(1);
    EXPECT_EQ(CountRowIcons(kPushedItem), 0);
    ItemIconRowPush(kPushedItem);
    stage.Step(1); // the row notices the push
    stage.Step(1); // and slides in with the icon
    EXPECT_EQ(CountRowIcons(kPushedItem), 1);
    SetDrawBackEnd(previous);
}

} // namespace
