// The drowning countdown's digits over player 0, as its task draws them frame by frame. A suite of its own:
// the countdown leaves its music request and its draw fixture the matrix stack, which suites after it read.
#include "../lib3d/drawfixture.h"
#include "Advertise/hud.h"
#include "characters/players.h"
#include "collision/camera.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/supporttasks.h"
#include "task.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Keeps the number of each 2D sprite queued (the digit sprites are the digits themselves).
class DigitRecorder final : public DrawBackEnd {
  public:
    void Submit(const DrawCall& call) override {
        if (call.op == DrawOp::Sprite2D) sprites.push_back(call.args[0]);
    }
    std::vector<int32_t> sprites;
};

class DrowningDigits : public DrawTest {
  protected:
    void SetUp() override {
        DrawTest::SetUp();
        ResetDrawStateForFrame();
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        for (uint32_t i = 0; i < HudDigitTexList->nbTexture; ++i)
            HudDigitTexList->textures[i].texaddr = &texels_[0];
        Task* torvo = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, TorvoMain);
        TorvoMain(torvo);                              // creation
        torvo->work->position = {0.0f, 0.0f, -100.0f}; // in front of the view
        PlayerWorks[0]->underwaterFrames = 1080;
        drown_ = CreateTask(kTaskFlagWork4, 0, DrownCountdownExec);
        drown_->work4->words[0].u = 0;
        previous_ = SetDrawBackEnd(&digits_);
    }
    void TearDown() override {
        FlushLateDraw();
        SetDrawBackEnd(previous_);
        for (uint32_t i = 0; i < HudDigitTexList->nbTexture; ++i)
            HudDigitTexList->textures[i].texaddr = nullptr;
        SetTexList(nullptr);
    }
    // One countdown frame (its counter counts it); the digits it drew.
    std::vector<int32_t> Frame() {
        drown_->exec(drown_);
        FlushLateDraw();
        ResetDrawStateForFrame();
        std::vector<int32_t> drawn = digits_.sprites;
        digits_.sprites.clear();
        return drawn;
    }
    Task* drown_ = nullptr;
    DigitRecorder digits_;
    DrawBackEnd* previous_ = nullptr;
};

TEST_F(DrowningDigits, FiveToOneShowFromFrame420To719AndNoneBefore) {
    // shown[n]: the digits of the frame that brought the counter to n.
    std::vector<std::vector<int32_t>> shown(781);
    for (int n = 1; n <= 780; ++n)
        shown[size_t(n)] = Frame();
    const struct {
        int frame;
        std::vector<int32_t> digits;
    } cases[] = {{1, {}},    {361, {}},  {419, {}},  {420, {5}}, {479, {5}}, {480, {4}},
                 {600, {2}}, {660, {1}}, {719, {1}}, {720, {}},  {779, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(shown[size_t(c.frame)], c.digits) << c.frame;
}

} // namespace
