// The fortress inside's panel game played headless through the stage harness: the glyph order with its
// two panels of glyph 1 in either order, the sixth correct panel and the sound 40 frames after it, and a
// wrong panel that sinks before the tub falls and the panels rise again.
#include "collision/collision.h"
#include "fields/fortress/fitarai.h"
#include "gamestate.h"
#include "leveltables.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kOrder[kFIPanels] = {0, 1, 1, 2, 3, 4};

bool SoundQueued(int32_t id) {
    for (int32_t i = 0; i < kSoundQueueSize; ++i)
        if (GetSoundRequest(i).id == id && GetSoundRequest(i).framesLeft != 0) return true;
    return false;
}

Task* PlaceGame() {
    Task* game = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 3, ObjectTarai);
    game->work->position = {-150.0f, 0.0f, -150.0f};
    return game;
}

// Player 1 stands on the panel for the frames given (the contact bit as the collision pass sets it).
void Stand(Stage& stage, Task* panel, int32_t frames) {
    for (int32_t f = 0; f < frames; ++f) {
        panel->work->flags |= CollisionWorkTouchedAbove;
        stage.StepLogicFrames(1);
    }
}

// The panels in the order of the glyphs; the two of glyph 1 swapped when asked.
std::vector<Task*> RightOrder(const Task* game, bool swapOnes) {
    std::vector<Task*> out;
    std::vector<bool> used(kFIPanels, false);
    for (const int32_t glyph : kOrder) {
        for (int32_t k = 0; k < kFIPanels; ++k)
            if (!used[k] && FITaraiPanelGlyph(k) == glyph) {
                used[k] = true;
                out.push_back(FITaraiPanel(game, k));
                break;
            }
    }
    if (swapOnes) std::swap(out[1], out[2]);
    return out;
}

TEST(FortressPanels, TheSixPanelsInGlyphOrderSetFlagFortyAndTheSoundFollowsFortyFramesLater) {
    for (const bool swapOnes : {false, true}) {
        SetEntrance(0);
        Stage stage(StageSetup{.level = 32, .act = 0, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(150);
        Task* game = PlaceGame();
        stage.StepLogicFrames(1);
        ASSERT_EQ(game->work->mode, FITaraiPlay);
        const std::vector<Task*> panels = RightOrder(game, swapOnes);
        ASSERT_EQ(panels.size(), static_cast<size_t>(kFIPanels));
        for (int32_t i = 0; i < kFIPanels; ++i) {
            ASSERT_NE(panels[i], nullptr);
            Stand(stage, panels[i], 6 + 16);
            EXPECT_EQ(panels[i]->work->mode, FIPanelChecked) << i;
            EXPECT_EQ(FITaraiProgress(game), i + 1) << "panel " << i << (swapOnes ? " (ones swapped)" : "");
        }
        stage.StepLogicFrames(1);
        EXPECT_EQ(GetEventFlag(kFIFlagPanelsSolved), 1);
        stage.StepLogicFrames(39);
        EXPECT_EQ(game->work->mode, FITaraiSolved);
        stage.StepLogicFrames(1);
        EXPECT_EQ(game->work->mode, FITaraiFinished);
        EXPECT_TRUE(SoundQueued(12));
    }
}

TEST(FortressPanels, AWrongPanelSinksFirstThenTheTubFallsAndThePanelsRise) {
    SetEntrance(0);
    Stage stage(StageSetup{.level = 32, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(150);
    Task* game = PlaceGame();
    stage.StepLogicFrames(1);
    Task* wrong = nullptr;
    for (int32_t k = 0; k < kFIPanels && wrong == nullptr; ++k)
        if (FITaraiPanelGlyph(k) != 0) wrong = FITaraiPanel(game, k);
    ASSERT_NE(wrong, nullptr);
    // Leaving before the bottom does not count.
    Stand(stage, wrong, 6 + 5);
    EXPECT_EQ(wrong->work->mode, FIPanelSinking);
    stage.StepLogicFrames(1);
    EXPECT_EQ(wrong->work->mode, FIPanelRising);
    EXPECT_EQ(game->work->mode, FITaraiPlay);
    stage.StepLogicFrames(30);
    Stand(stage, wrong, 6 + 16);
    EXPECT_EQ(wrong->work->mode, FIPanelChecked);
    stage.StepLogicFrames(2);
    EXPECT_EQ(game->work->mode, FITaraiTubFalling);
    for (int32_t f = 0; f < 600 && game->work->mode == FITaraiTubFalling; ++f)
        stage.StepLogicFrames(1);
    stage.StepLogicFrames(2);
    EXPECT_EQ(FITaraiPanel(game, wrong->work->id)->work->mode, FIPanelRising);
    stage.StepLogicFrames(2);
    EXPECT_EQ(game->work->mode, FITaraiPlay);
    EXPECT_EQ(FITaraiProgress(game), 0);
}

} // namespace
