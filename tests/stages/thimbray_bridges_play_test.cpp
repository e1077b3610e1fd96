// Level 2 act 0 played headless through the stage harness as character 0, steered along the valley's +x
// arm: the hanging bridge and the breaking bridge of the layout are loaded, player 0 runs over the first
// gap on the hanging bridge's deck at the road's height, and over the second on the breaking bridge, whose
// deck falls toward its far end through the trigger sphere there: the bridge breaks under the run, its
// planks fall, and it is gone once its break stage passes 100.
#include "collision/camera.h"
#include "content/thimbray.h"
#include "enemies/hangingbridge.h"
#include "host/automation_pads.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/thimbraybridges.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kThimbrayBridgesPlayWait = 220; // the title card and the fade
constexpr float kStick = 127.0f;
constexpr float kLookAhead = 120.0f;
constexpr float kDriftGain = 4.0f;

// One frame with the stick pointed from player 0 toward the point, as seen from the camera.
void SteerFrameThimbrayBridgesPlay(Stage& stage, const VECTOR& to) {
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
            sx = static_cast<int16_t>(right / m * kStick);
            sy = static_cast<int16_t>(-ahead / m * kStick);
        }
    }
    host::InstallPadScript({host::PadScriptStep{1, 0, sx, sy}});
    stage.Step(1);
}

// The first task of the pass levels whose exec is the routine, or null.
Task* FindTaskThimbrayBridgesPlay(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

int CountTasksThimbrayBridgesPlay(TaskFunc exec) {
    int n = 0;
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            n += t->exec == exec ? 1 : 0;
    return n;
}

TEST(ThimbrayBridgesPlay, Character0CrossesBothGapsOnTheBridges) {
    Stage stage(StageSetup{.level = kThimbrayLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kThimbrayBridgesPlayWait);
    ASSERT_EQ(stage.Last().act, 0);
    ASSERT_NE(FindTaskThimbrayBridgesPlay(SegmentedLandObjectExec), nullptr) << "\"O TURI1\" loaded";

    const float road = kThimbrayStartAct0.y;
    const VECTOR beyond{kThimbrayBreakingGapX + 300.0f, road, kThimbrayStartAct0.z};
    auto overGap = [](float x, float gap) { return x > gap + 5.0f && x < gap + kThimbrayGapWidth - 5.0f; };
    int overFirst = 0, overSecond = 0;
    float lowest = road;
    Task* breaking = nullptr;
    float brokeAt = -1.0f; // player 0's x when the bridge first reported its break
    int planks = 0;
    for (int i = 0; i < 1500 && stage.Last().pos[0] < beyond.x - 100.0f; ++i) {
        // Toward a point a little ahead, past the arm's middle line by a multiple of the drift from it, so
        // that a drift to the side is steered back before the narrow decks.
        const float drift = stage.Last().pos[2] - beyond.z;
        SteerFrameThimbrayBridgesPlay(
            stage, {stage.Last().pos[0] + kLookAhead, road, beyond.z - drift * kDriftGain});
        const stageharness::TraceFrame& f = stage.Last();
        const bool first = overGap(f.pos[0], kThimbrayHangingGapX),
                   second = overGap(f.pos[0], kThimbrayBreakingGapX);
        overFirst += first ? 1 : 0;
        overSecond += second ? 1 : 0;
        if (first || second) lowest = std::fmin(lowest, f.pos[1]);
        if (breaking == nullptr && (breaking = FindTaskThimbrayBridgesPlay(BreakingBridgeExec)) != nullptr) {
            EXPECT_EQ(GetBridgeBreakStage(breaking), 0) << "whole when it comes in range: " << f.text;
        }
        if (breaking != nullptr && brokeAt < 0.0f && GetBridgeBreakStage(breaking) > 0) brokeAt = f.pos[0];
        planks = std::max(planks, CountTasksThimbrayBridgesPlay(BridgePlankPieceExec));
    }
    const stageharness::TraceFrame& last = stage.Last();
    EXPECT_GT(overFirst, 0) << "never over the first gap: " << last.text;
    EXPECT_GT(overSecond, 0) << "never over the second gap: " << last.text;
    // Each deck sags under the rider, a few units, and holds it: no fall into the gap.
    EXPECT_GT(lowest, road - 20.0f);
    EXPECT_GE(last.pos[0], beyond.x - 100.0f) << "over both gaps: " << last.text;
    EXPECT_NEAR(last.pos[1], road, 2.0f) << last.text;
    // The breaking bridge came into range whole and carried player 0 over the second gap.
    ASSERT_NE(breaking, nullptr) << "\"O TURIBR\" loaded";
    EXPECT_NE(FindTaskThimbrayBridgesPlay(BreakingBridgeExec), nullptr);
    // It broke while player 0 was on its far half, and its inner planks fell.
    EXPECT_GT(brokeAt, kThimbrayBreakingGapX + kThimbrayGapWidth * 0.5f) << last.text;
    EXPECT_LT(brokeAt, kThimbrayBreakingGapX + kThimbrayGapWidth + 5.0f) << last.text;
    int32_t segments = 0;
    ASSERT_NE(GetBridgeSegments(breaking, &segments), nullptr);
    EXPECT_EQ(planks, segments - 2) << "one falling plank per inner segment";
    // Standing on the far bank, the bridge drops away and is removed once its stage passes 100.
    int frames = 0;
    while (FindTaskThimbrayBridgesPlay(BreakingBridgeExec) != nullptr && frames < 200) {
        host::InstallPadScript({host::PadScriptStep{1, 0, 0, 0}});
        stage.Step(1);
        ++frames;
    }
    EXPECT_EQ(FindTaskThimbrayBridgesPlay(BreakingBridgeExec), nullptr) << "removed: " << stage.Last().text;
    EXPECT_LT(frames, 100) << "within about 100 frames of its break";
}

} // namespace
