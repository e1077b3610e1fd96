// The hammer game played headless through the stage harness: level 0 entered as Lirra, her jump on the
// machine's rim starts a game, the figures rise and the clock's last stretch runs out, and the results lead
// to the end sequence with the result screen.
#include "Advertise/results.h"
#include "Advertise/savedata.h"
#include "host/automation_pads.h"
#include "minigames/hammer.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

TEST(HammerPlay, LirraStartsAGameOnTheMachineAndPlaysItToTheEnd) {
    Stage stage(StageSetup{.level = 0, .act = 0, .character = kHammerCharacter});
    ASSERT_TRUE(stage.Ready());
    for (int i = 0; i < 900 && (GetHammerMode() != kHammerWaiting || stage.Last().state != kStageModePlay);
         ++i)
        stage.Step(1);
    stage.Step(10);
    ASSERT_EQ(GetHammerMode(), kHammerWaiting) << stage.Last().text;
    // Onto the machine's top near the rim, then the jump button.
    PlayerTaskWorks[0]->position = {0.0f, 14.0f, -30.0f};
    stage.Step(20);
    host::InstallPadScript({host::PadScriptStep{1, 0x04, 0, 0}});
    stage.Step(2);
    host::InstallPadScript({});
    ASSERT_EQ(GetHammerMode(), kHammerReady) << stage.Last().text;
    stage.Step(15);
    ASSERT_EQ(GetHammerMode(), kHammerPlaying);
    HammerGame* g = CurrentHammerGame();
    ASSERT_NE(g, nullptr);
    EXPECT_LE(g->timeLeft, 2000);
    // The last 400 frames of the clock are played (the full length is checked on the machine alone).
    g->timeLeft = 300;
    bool rose = false;
    int frames = 0;
    while (GetHammerMode() == kHammerPlaying && frames < 2400) {
        stage.Step(1);
        ++frames;
        for (const HammerHole& h : g->holes)
            rose = rose || h.height > 0.0f;
    }
    EXPECT_TRUE(rose) << "figures came up";
    EXPECT_EQ(GetHammerMode(), kHammerResults);
    EXPECT_NE(stage.Last().text.find(" hammer=4,"), std::string::npos) << stage.Last().text;
    EXPECT_GT(frames, 300);
    EXPECT_LT(frames, 401);
    for (int i = 0; i < 1200 && GetHammerMode() == kHammerResults; ++i)
        stage.Step(1);
    EXPECT_EQ(GetHammerMode(), kHammerEnd);
    stage.Step(2);
    EXPECT_EQ(g->endPhase, 1) << "the result screen is up";
}

// Faces player 0 toward a horizontal direction: the y angle whose forward best matches it.
void Face(TaskWork* w, float dx, float dz) {
    int32_t best = 0;
    float bestDot = -2.0f;
    for (int32_t a = 0; a < 0x10000; a += 0x100) {
        w->angle.y = a;
        VECTOR f{1.0f, 0.0f, 0.0f};
        LocalToWorldVector(w, &f);
        const float dot = f.x * dx + f.z * dz;
        if (dot > bestDot) {
            bestDot = dot;
            best = a;
        }
    }
    w->angle.y = best;
}

// Lirra's swings land on the figures: each figure struck while up scores its points, the clock runs out,
// and the result screen shows the hits of 100 and of 500 with the deduction, its total is the game's score,
// and the score enters the best three.
TEST(HammerPlay, SwingsOnRisenFiguresScoreAndTheResultScreenEntersTheBestThree) {
    Stage stage(StageSetup{.level = 0, .act = 0, .character = kHammerCharacter});
    ASSERT_TRUE(stage.Ready());
    for (int i = 0; i < 900 && (GetHammerMode() != kHammerWaiting || stage.Last().state != kStageModePlay);
         ++i)
        stage.Step(1);
    stage.Step(10);
    ASSERT_EQ(GetHammerMode(), kHammerWaiting) << stage.Last().text;
    int32_t(&best)[3] = GetSaveData().hammerGame;
    best[0] = 90000;
    best[1] = 80000;
    best[2] = 1;
    PlayerTaskWorks[0]->position = {0.0f, 14.0f, -30.0f};
    stage.Step(20);
    host::InstallPadScript({host::PadScriptStep{1, 0x04, 0, 0}});
    stage.Step(2);
    host::InstallPadScript({});
    stage.Step(15);
    ASSERT_EQ(GetHammerMode(), kHammerPlaying);
    HammerGame* g = CurrentHammerGame();
    ASSERT_NE(g, nullptr);
    const Task* machine = nullptr;
    for (const HammerHole& h : g->holes)
        if (h.hitChild != nullptr && h.hitChild->parent != nullptr) machine = h.hitChild->parent;
    ASSERT_NE(machine, nullptr);
    const VECTOR centre = machine->work->position;
    // Each time a figure worth points stands up, Lirra is put on the machine's top facing it with the figure
    // where her standing swing lands (15 ahead), and swings.
    int32_t swings = 0;
    for (int frame = 0; frame < 1800 && g->score < 1000; ++frame) {
        const HammerHole* up = nullptr;
        for (const HammerHole& h : g->holes)
            if (h.state == kHoleUp && h.value > 0 && h.hitChild != nullptr && h.hitChild->work != nullptr)
                up = &h;
        if (up == nullptr) {
            stage.Step(1);
            continue;
        }
        const VECTOR at = up->hitChild->work->position;
        const float dx = at.x - centre.x, dz = at.z - centre.z;
        const float d = std::hypot(dx, dz);
        ASSERT_GT(d, 1.0f);
        TaskWork* w = PlayerTaskWorks[0];
        w->position = {at.x - dx / d * 15.0f, w->position.y, at.z - dz / d * 15.0f};
        Face(w, dx / d, dz / d);
        host::InstallPadScript({host::PadScriptStep{1, 0x400, 0, 0}});
        stage.Step(1);
        host::InstallPadScript({});
        stage.Step(40);
        ++swings;
    }
    const uint32_t hits100 = GetHammerResultRow(1).hits, hits500 = GetHammerResultRow(0).hits;
    ASSERT_GT(hits100 + hits500, 0u) << swings << " swings, no hit: " << stage.Last().text;
    const int32_t score = g->score;
    EXPECT_GT(score, 0);
    g->timeLeft = 1;
    for (int i = 0; i < 2400 && GetHammerMode() != kHammerEnd; ++i)
        stage.Step(1);
    ASSERT_EQ(GetHammerMode(), kHammerEnd) << stage.Last().text;
    stage.Step(2);
    EXPECT_EQ(best[0], 90000);
    EXPECT_EQ(best[1], 80000);
    EXPECT_EQ(best[2], score) << "the game's score takes third place";
    // The result screen's three lines, then the tally up to the total.
    for (int i = 0; i < 1500 && GetResultScreenState() < 6; ++i)
        stage.Step(1);
    ASSERT_EQ(GetResultScreenState(), 6) << stage.Last().text;
    const ResultScreenLines lines = GetResultScreenLines();
    EXPECT_EQ(lines.a, static_cast<int32_t>(hits100 * 100));
    EXPECT_EQ(lines.b, static_cast<int32_t>(hits500 * 500));
    EXPECT_EQ(lines.c, lines.a + lines.b - score);
    for (int i = 0; i < 1500 && GetResultScreenState() == 6; ++i)
        stage.Step(1);
    EXPECT_EQ(GetResultScreenLines().shownTotal, score);
}

} // namespace
