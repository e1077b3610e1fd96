// Test event 511 played headless: the test level's act 2 starts it when player 0, holding the stick
// right, comes round its loop to the "TEST EVENT" starter.
#include "event/event.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace stageharness;

namespace {

constexpr int kWait = 220; // the title card and the fade
constexpr int kLimit = 900;
constexpr float kShift = 100.0f;

struct Played {
    std::vector<TraceFrame> during; // the frames on which the event plays
    int start = -1;                 // frame of EV_Start
    size_t shiftAt = 0;             // index in `during` of the +100 step, or 0
    float xBefore = 0.0f;           // x on the frame before the step
    std::vector<TraceFrame> after;  // 60 frames after the hand-back
    std::string log;
};

// Plays act 2 with the pads; `presses` are frames (after the event's start) on which start is pressed.
Played Play(const std::vector<int>& presses, int start) {
    std::string pads = std::to_string(kWait) + " 0\n";
    int at = kWait;
    for (int p : presses) {
        pads += std::to_string(start + p - at) + " 0 127 0\n1 8 127 0\n";
        at = start + p + 1;
    }
    pads += std::to_string(kLimit) + " 0 127 0\n";
    Played r;
    Stage stage(StageSetup{.level = kTestLevel, .act = 2, .pads = pads});
    EXPECT_TRUE(stage.Ready());
    testing::internal::CaptureStderr();
    int frame = 0;
    while (frame < kLimit && EV_IsActive() == 0) {
        stage.Step(1);
        ++frame;
    }
    r.start = frame;
    while (frame < kLimit && EV_IsActive() != 0) {
        stage.Step(1);
        ++frame;
        if (EV_IsPlaying() != 0) r.during.push_back(stage.Last());
    }
    stage.Step(60);
    r.log = testing::internal::GetCapturedStderr();
    r.after.assign(stage.Trace().end() - 60, stage.Trace().end());
    for (size_t i = 1; i < r.during.size(); ++i)
        if (std::fabs(r.during[i].pos[0] - r.during[i - 1].pos[0] - kShift) < 1.0f) {
            r.shiftAt = i;
            r.xBefore = r.during[i - 1].pos[0];
        }
    return r;
}

size_t Count(const std::string& log, const std::string& what) {
    size_t n = 0;
    for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1))
        ++n;
    return n;
}

TEST(EventPlay, TheTestEventFreezesPlayMovesPlayerZeroAndHandsBack) {
    const Played r = Play({}, 0);
    ASSERT_LT(r.start, kLimit) << "the event never started";
    ASSERT_GT(r.during.size(), 180u);
    ASSERT_GT(r.shiftAt, 0u) << "player 0 was not put 100 further along x";
    const TraceFrame& settled = r.during[50]; // player 0 has stopped sliding
    // Until the script's end phase gives control back (120 waited frames after the step).
    ASSERT_GT(r.during.size(), r.shiftAt + 110);
    for (size_t i = 50; i < r.shiftAt + 110; ++i) {
        const float expected = settled.pos[0] + (i >= r.shiftAt ? kShift : 0.0f);
        EXPECT_NEAR(r.during[i].pos[0], expected, 0.01f) << "frame " << r.during[i].frame;
        EXPECT_EQ(r.during[i].seconds, settled.seconds) << "the clock runs";
        EXPECT_EQ(r.during[i].minutes, settled.minutes);
    }
    // The actor and the sound slot's task live while it plays and die with it.
    EXPECT_GT(r.during[r.during.size() / 2].tasks, r.after.back().tasks);
    // Control comes back: the stick moves player 0 again.
    EXPECT_GT(std::fabs(r.after.back().pos[0] - r.after.front().pos[0]), 1.0f);
    EXPECT_NE(r.log.find("EV_Create"), std::string::npos);
    for (int n = 1; n <= 5; ++n)
        EXPECT_NE(r.log.find("EV_MsgClose " + std::to_string(n)), std::string::npos) << n;
    EXPECT_EQ(Count(r.log, "cantcansel"), 0u);
}

TEST(EventPlay, StartSkipsOnceSixtyFramesHaveBeenWaited) {
    const Played full = Play({}, 0);
    ASSERT_LT(full.start, kLimit);
    // Pressed early in the scene (fewer than 60 waited frames), then well after the shift.
    const Played r = Play({40, 120}, full.start);
    EXPECT_EQ(r.start, full.start);
    EXPECT_EQ(Count(r.log, "cantcansel"), 1u);
    EXPECT_NE(r.log.find("EV_CanselThread"), std::string::npos);
    EXPECT_LT(r.during.size(), full.during.size()) << "the skip ends the scene early";
    ASSERT_GT(r.shiftAt, 0u);
    // Control is back for the last frames of the end sequence: allow a step of the run.
    EXPECT_NEAR(r.during.back().pos[0], r.xBefore + kShift, 0.5f) << "player 0 stays on the end point";
}

} // namespace
