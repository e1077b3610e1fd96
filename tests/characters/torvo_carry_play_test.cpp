// Torvo's pushing and carrying on the test level, played headless through the stage harness: act 2 has a
// pushable block straight along +x from the start (the stick's right and down together) and a light crate
// where the stick's left leads.
#include "characters/torvo.h"
#include "content/testlevel.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::TraceFrame;

constexpr int kWait = 220;
constexpr int kAct = 2;

float SpeedXZ(const TraceFrame& f) {
    return std::hypot(f.speed[0], f.speed[2]);
}

TEST(TorvoCarryPlay, PushingTheBlockHoldsTheSpeedAtThePushLimitWhileHeAdvances) {
    Stage stage(
        StageSetup{.level = kTestLevel, .act = kAct, .pads = std::to_string(kWait) + " 0\n150 0 90 90\n"});
    ASSERT_TRUE(stage.Ready());
    // Running into the block starts the push within 90 frames; then 60 frames of pushing.
    int pushFrames = 0;
    for (int i = 0; i < kWait + 150; ++i) {
        stage.Step(1);
        const TaskWork* w = PlayerTaskWorks[0];
        if (w != nullptr && w->mode == kTorvoActPush) ++pushFrames;
    }
    EXPECT_GE(pushFrames, 60);
    const auto& trace = stage.Trace();
    const TraceFrame& from = trace[trace.size() - 61];
    const TraceFrame& to = stage.Last();
    for (size_t i = trace.size() - 60; i < trace.size(); ++i)
        EXPECT_LE(SpeedXZ(trace[i]), 0.6f + 1e-4f) << trace[i].text;
    EXPECT_GT(std::hypot(to.pos[0] - from.pos[0], to.pos[2] - from.pos[2]), 10.0f) << to.text;
    // He is past where the block stood (50 along x from the start), so it gave way.
    EXPECT_GT(to.pos[0], 50.0f) << to.text;
}

TEST(TorvoCarryPlay, BAtTheCrateLiftsItWithinTheWalkSpeedAndHeCarriesItAway) {
    // Walk into the crate, let go of the stick, press B, then the stick again.
    Stage stage(StageSetup{.level = kTestLevel,
                           .act = kAct,
                           .pads = std::to_string(kWait) + " 0\n50 0 -127 0\n5 0\n1 2\n80 0 -127 0\n"});
    ASSERT_TRUE(stage.Ready());
    int liftFrames = 0;
    bool carried = false;
    for (int i = 0; i < kWait + 136; ++i) {
        stage.Step(1);
        const TaskWork* w = PlayerTaskWorks[0];
        if (w == nullptr) continue;
        if (w->mode == kTorvoActLift) {
            ++liftFrames;
            EXPECT_LE(SpeedXZ(stage.Last()), 0.46f + 1e-4f) << stage.Last().text;
        }
        carried = carried || w->mode == kTorvoActRunHolding;
    }
    EXPECT_GE(liftFrames, 12);
    EXPECT_TRUE(carried);
    const PlayerWork* player = PlayerWorks[0];
    const TaskWork* w = PlayerTaskWorks[0];
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->heldObject, nullptr);
    const VECTOR& crate = player->heldObject->work->position;
    // At the hands of the content figure (within its reach of the body).
    EXPECT_LT(std::hypot(crate.x - w->position.x, crate.z - w->position.z), 12.0f);
    EXPECT_GT(crate.y, w->position.y + 1.0f) << "held up in the hands";
    EXPECT_GT(std::hypot(w->position.x, w->position.z - 2.0f * 2000.0f), 25.0f)
        << "carried away from the start";
}

} // namespace
