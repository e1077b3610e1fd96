// Level 1's waterfall: the texture scroll of its fall speed, the scrolled copy beside the untouched
// model, and drawing on with the late-draw arena used up.
#include "stages/waterfall.h"

#include "../objects/objectfixture.h"
#include "content/tolviskcourseart.h"
#include "lib3d/latedraw.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(WaterfallScroll, AtFallSpeed10ItMoves18AFrameAndRepeatsEvery128Frames) {
    EXPECT_EQ(WaterfallScroll(10, 0), 0);
    EXPECT_EQ(WaterfallScroll(10, 1), 18);
    for (uint32_t n = 1; n < 600; ++n) {
        // The cast takes the difference modulo 256, so a wrap does not show as a jump. Frame 14 is
        // at 252 and frame 15 at 270, which is 14 past 256; 14 - 252 is -238, and that is 18 as a
        // byte.
        EXPECT_EQ(static_cast<uint8_t>(WaterfallScroll(10, n) - WaterfallScroll(10, n - 1)), 18) << n;
        EXPECT_EQ(WaterfallScroll(10, n + 128), WaterfallScroll(10, n)) << n;
    }
    EXPECT_EQ(WaterfallScroll(10, 128), 0) << "18 x 128 = 9 x 256";
}

TEST(WaterfallScroll, TheCopyScrollsItsOwnCoordinatesAndLeavesTheModelAsItIs) {
    const MODEL* model = GetWaterfallModel();
    ASSERT_EQ(model->meshsetCount, kWaterfallSets);
    std::vector<unsigned char> block(ScrolledModelSize(model));
    ASSERT_GE(block.size(), sizeof(MODEL) + kWaterfallSets * (sizeof(MESHSET) + 50 * sizeof(MESHSET_UV)));
    const MESHSET_UV before = model->meshsets[1].uvs[7];
    // 36 is two frames of scroll at fall speed 10. The copy is built inside the caller's block,
    // shares the model's points by pointer and has its own coordinate arrays, so only those can be
    // shifted without touching the model.
    MODEL* copy = CopyScrolledModel(model, block.data(), 36);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->points, model->points);
    for (int s = 0; s < kWaterfallSets; ++s) {
        ASSERT_NE(copy->meshsets[s].uvs, model->meshsets[s].uvs);
        for (int k = 0; k < kWaterfallUvPairs; ++k) {
            EXPECT_EQ(copy->meshsets[s].uvs[k].u, model->meshsets[s].uvs[k].u);
            EXPECT_EQ(copy->meshsets[s].uvs[k].v, static_cast<int16_t>(model->meshsets[s].uvs[k].v - 36));
        }
    }
    EXPECT_EQ(model->meshsets[1].uvs[7].v, before.v) << "the linked model is never changed";
}

class Waterfall : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        MakePlayer(0, 0, {0, 0, 100.0f});
    }
};

TEST_F(Waterfall, WithTheArenaUsedUpItStillRunsAndLeavesTheModelUnscrolled) {
    ResetLateDrawArena();
    // Requests of 4096 bytes are repeated until one is refused, so the waterfall's steps begin
    // with the arena already drained.
    while (late_alloca(4096) != nullptr) {
    }
    const MODEL* model = GetWaterfallModel();
    const MESHSET_UV before = model->meshsets[0].uvs[3];
    Task* w = Spawn(InitWaterfall, {0, 0, 0}, {0, 0, 0});
    Step(5);
    EXPECT_EQ(w->exec, WaterfallExec);
    EXPECT_EQ(w->work->userWord, 4) << "the counter runs";
    EXPECT_EQ(model->meshsets[0].uvs[3].v, before.v);
    // The arena outlives this test, so it is cleared here to keep later tests from starting with
    // it used up.
    ClearLateDrawArena();
}

} // namespace
