// The item-icon row in play: the stage start makes its display task, and an item pushed during play is
// drawn by the running game in the following frames, from the common object list's pictures.
#include "content/testlevel.h"
#include "itemicons.h"
#include "lib3d/drawstate.h"
#include "render/drawbackend.h"
#include "render/screentextures.h"
#include "stageharness.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kItemiconrowPlayFrameLimit = 400; // the title card and the fade from black come before play
constexpr int32_t kPushedItem = 6;

// Counts the row's icons of one id among every draw of the frames stepped while it is selected. A late
// draw keeps a copy of the sprite record, so the icon is known by its list and animation.
class IconCounter final : public DrawBackEnd {
  public:
    explicit IconCounter(int32_t id) : id_(id) {}
    void Submit(const DrawCall& c) override {
        if (c.op == DrawOp::Sprite2D && c.args[0] == id_ &&
            static_cast<const SpriteRecord*>(c.object)->texList == ItemIconSprite.texList)
            ++count_;
    }
    int Take() { return std::exchange(count_, 0); }

  private:
    int32_t id_;
    int count_ = 0;
};

TEST(ItemIconRowPlay, TheStageStartMakesTheRowAndAPushedIconIsDrawn) {
    Stage stage(StageSetup{.level = kTestLevel});
    ASSERT_TRUE(stage.Ready());
    int frames = 0;
    do {
        stage.Step(1);
        ++frames;
    } while (frames < kItemiconrowPlayFrameLimit && stage.Last().state != kStageModePlay);
    ASSERT_EQ(stage.Last().state, kStageModePlay);
    stage.Step(1);
    EXPECT_EQ(CountTasksWithExec(ItemIconRowExec), 1);
    ASSERT_NE(ItemIconSprite.texList, nullptr);
    EXPECT_EQ(TexListNotReady(ItemIconSprite.texList), 0) << "the icons' list is loaded in play";

    IconCounter icons(kPushedItem);
    DrawBackEnd* previous = SetDrawBackEnd(&icons);
    stage.Step(1);
    EXPECT_EQ(icons.Take(), 0);
    ItemIconRowPush(kPushedItem);
    stage.Step(1); // the row notices the push
    icons.Take();
    stage.Step(1); // and slides in with the icon
    EXPECT_EQ(icons.Take(), 1);
    SetDrawBackEnd(previous);
}

} // namespace
