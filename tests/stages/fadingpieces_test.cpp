// The pieces of a broken object: solid for 21 frames, fading from the 22nd.
#include "stages/fadingpieces.h"

#include "gameheap.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

TEST(FadingPiece, StaysSolidFor21FramesAndFadesFromThe22nd) {
    GameHeapInit();
    TaskPoolInit();
    Task* piece = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork, 3, StepFadingPiece);
    ASSERT_NE(piece, nullptr);
    StartFadingPiece(piece);
    auto fade = [&] { return piece->motionWork->words[2].f; };
    struct Case {
        int32_t step;
        float fade;
    };
    // Carried across the cases, so steps add up: the case for 21 runs 20 more after the first.
    int32_t done = 0;
    for (const Case c : {Case{1, 0.0f}, Case{21, 0.0f}, Case{22, -0.02f}, Case{23, -0.04f}}) {
        for (; done < c.step; ++done)
            StepFadingPiece(piece);
        EXPECT_FLOAT_EQ(fade(), c.fade) << "after step " << c.step;
    }
    // The counter stops at 21 although 23 steps have run, and the fade moves by -0.02 a step from
    // there.
    EXPECT_EQ(piece->work->userWord, 21);
    TaskPoolInit();
}

} // namespace
