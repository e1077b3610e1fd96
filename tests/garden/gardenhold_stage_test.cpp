// Every garden place holds whoever runs to the end of it: the stick held forward from the entry point of
// each garden level ends on the ground, never in a fall.
#include "modedispatch.h"
#include "stageharness.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kRunFrames = 1800; // far past every edge of the largest lawn at a run

TEST(GardenHold, HoldingForwardInEachGardenLevelEndsOnTheGround) {
    for (int32_t level = 39; level <= 42; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        Stage stage(StageSetup{.level = level, .mode = kTopModeField, .pads = "200 0\n2000 0 0 -128\n"});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kRunFrames);
        float lowest = 0.0f;
        // The jungle garden's way out south of its lawn leads to the jungle field: only the garden's own
        // frames count.
        for (const auto& f : stage.Trace())
            if (f.player && f.level == level) lowest = std::min(lowest, f.pos[1]);
        ASSERT_TRUE(stage.Last().player) << stage.Last().text;
        EXPECT_GT(lowest, -10.0f) << stage.Last().text;
    }
}

} // namespace
