// Test event 511 played headless: the test level's act 2 starts it when player 0, holding the stick
// right, comes round its loop to the "TEST EVENT" starter; from then on the stick is held left. The
// script carries player 0 along x with a mover, then feeds port 0 a second of the stick right.
#include "collision/camera.h"
#include "event/event.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace stageharness;

namespace {

constexpr int kWait = 220; // the title card and the fade
constexpr int kEventplayLimit = 900;
constexpr float kShift = 100.0f;
constexpr int kShiftFrames = 60;
constexpr float kRising = 0.01f;

struct Played {
    std::vector<TraceFrame> during; // the frames on which the event plays
    int start = -1;                 // frame of EV_Start
    int tasksBefore = 0;            // live tasks on the last frame before it
    std::vector<TraceFrame> after;  // 60 frames after the hand-back
    std::string log;
    // Grauvik (character slot 2) as the frames of the event saw him.
    int grauvikFrames = 0;
    float grauvikFirstX = 0.0f, grauvikLastX = 0.0f;
    // The camera on the event's first frame and on two frames after its 30-frame move.
    VECTOR camera[3] = {};
};

// The pad script: nothing while the title card shows, the stick right until `turn`, then left; start is
// pressed on the frames `presses`.
std::string Pads(int turn, const std::vector<int>& presses) {
    std::vector<std::pair<int, int>> frames(kEventplayLimit); // buttons, stick x
    for (int f = 0; f < kEventplayLimit; ++f)
        frames[f] = {0, f < kWait ? 0 : f < turn ? 127 : -128};
    for (int p : presses)
        if (p >= 0 && p < kEventplayLimit) frames[p].first = 8;
    std::string pads;
    for (int f = 0; f < kEventplayLimit;) {
        int n = 1;
        while (f + n < kEventplayLimit && frames[f + n] == frames[f])
            ++n;
        pads += std::to_string(n) + " " + std::to_string(frames[f].first) + " " +
                std::to_string(frames[f].second) + " 0\n";
        f += n;
    }
    return pads;
}

Played EventplayPlay(int turn, const std::vector<int>& presses) {
    Played r;
    Stage stage(StageSetup{.level = kTestLevel, .act = 2, .pads = Pads(turn, presses)});
    EXPECT_TRUE(stage.Ready());
    testing::internal::CaptureStderr();
    int frame = 0;
    while (frame < kEventplayLimit && EV_IsActive() == 0) {
        if (frame > 0) r.tasksBefore = stage.Last().tasks;
        stage.Step(1);
        ++frame;
    }
    r.start = frame;
    while (frame < kEventplayLimit && EV_IsActive() != 0) {
        stage.Step(1);
        ++frame;
        if (EV_IsPlaying() == 0) continue;
        r.during.push_back(stage.Last());
        const TaskWork* g = PlayerTaskWorks[2];
        if (g != nullptr && CharacterIdOf(g) == 1) {
            if (r.grauvikFrames++ == 0) r.grauvikFirstX = g->position.x;
            r.grauvikLastX = g->position.x;
        }
        const size_t n = r.during.size();
        if (CameraTaskWork != nullptr && (n == 1 || n == 35 || n == 45))
            r.camera[n == 1 ? 0 : n == 35 ? 1 : 2] = CameraTaskWork->position;
    }
    stage.Step(60);
    r.log = testing::internal::GetCapturedStderr();
    r.after.assign(stage.Trace().end() - 60, stage.Trace().end());
    return r;
}

// The first index of a run of `length` frames on which x rose by `step` (within 0.01), or 0.
size_t MoverRun(const std::vector<TraceFrame>& f, float step, size_t length) {
    size_t run = 0;
    for (size_t i = 1; i < f.size(); ++i) {
        run = std::fabs(f[i].pos[0] - f[i - 1].pos[0] - step) < 0.01f ? run + 1 : 0;
        if (run == length) return i + 1 - length;
    }
    return 0;
}

size_t EventplayCount(const std::string& log, const std::string& what) {
    size_t n = 0;
    for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1))
        ++n;
    return n;
}

// The frame of EV_Start with the stick right throughout (the same play up to it in every run).
int EventStart() {
    static int start = -1;
    if (start < 0) start = EventplayPlay(kEventplayLimit, {}).start;
    return start;
}

TEST(EventPlay, TheMoverAndThePadFeedCarryPlayerZeroAgainstTheStickAndControlComesBack) {
    const int start = EventStart();
    ASSERT_LT(start, kEventplayLimit) << "the event never started";
    const Played r = EventplayPlay(start, {});
    ASSERT_EQ(r.start, start);
    ASSERT_GT(r.during.size(), 250u);
    const size_t moved = MoverRun(r.during, kShift / kShiftFrames, kShiftFrames);
    ASSERT_GT(moved, 0u) << "player 0 did not rise by 100/60 a frame for 60 frames";
    EXPECT_NEAR(r.during[moved + kShiftFrames - 1].pos[0] - r.during[moved - 1].pos[0], kShift, 0.05f);
    // The fed stick right: x rises again, against the stick held left.
    int rising = 0;
    for (size_t i = moved + kShiftFrames; i < moved + kShiftFrames + 70 && i < r.during.size(); ++i)
        rising += r.during[i].pos[0] > r.during[i - 1].pos[0] + kRising ? 1 : 0;
    EXPECT_GE(rising, 55);
    for (size_t i = 1; i < r.during.size(); ++i)
        EXPECT_EQ(r.during[i].seconds, r.during[0].seconds) << "the clock runs";
    // Grauvik was built in slot 2 and walked his path; the camera moved to its place.
    EXPECT_GT(r.grauvikFrames, 200);
    EXPECT_GT(r.grauvikLastX - r.grauvikFirstX, 20.0f);
    const VECTOR* c = r.camera;
    EXPECT_GT(std::fabs(c[1].x - c[0].x) + std::fabs(c[1].y - c[0].y) + std::fabs(c[1].z - c[0].z), 10.0f);
    EXPECT_EQ(c[2].x, c[1].x) << "the move is over: the camera holds its goal";
    EXPECT_EQ(c[2].z, c[1].z);
    // The actor, Grauvik and the movers die with the event; control comes back: the stick moves player 0
    // left.
    EXPECT_GT(r.during[r.during.size() / 2].tasks, r.after.back().tasks);
    EXPECT_LE(r.after.back().tasks, r.tasksBefore) << "the event's tasks are all gone";
    EXPECT_LT(r.after.back().pos[0], r.after.front().pos[0] - 1.0f);
    EXPECT_NE(r.log.find("EV_Create"), std::string::npos);
    EXPECT_EQ(EventplayCount(r.log, "cantcansel"), 0u);
}

TEST(EventPlay, ASkipDuringTheFeedEndsItAndPlayerZeroNeverGoesRightAgain) {
    const int start = EventStart();
    ASSERT_LT(start, kEventplayLimit);
    const Played full = EventplayPlay(start, {});
    const size_t moved = MoverRun(full.during, kShift / kShiftFrames, kShiftFrames);
    ASSERT_GT(moved, 0u);
    // Pressed early in the scene (fewer than 60 waited frames: refused), then 20 frames into the feed.
    const int feedAt = start + static_cast<int>(moved) + kShiftFrames + 20;
    const Played r = EventplayPlay(start, {start + 40, feedAt});
    EXPECT_EQ(r.start, start);
    EXPECT_EQ(EventplayCount(r.log, "cantcansel"), 1u);
    EXPECT_NE(r.log.find("EV_CanselThread"), std::string::npos);
    EXPECT_LT(r.during.size(), full.during.size()) << "the skip ends the scene early";
    // From the end phase on (it stops the player) x never rises, through the hand-back and after it.
    std::vector<TraceFrame> rest(r.during.begin() + static_cast<long>(feedAt - start - 1 + 30),
                                 r.during.end());
    rest.insert(rest.end(), r.after.begin(), r.after.end());
    for (size_t i = 1; i < rest.size(); ++i)
        EXPECT_LE(rest[i].pos[0], rest[i - 1].pos[0] + kRising) << "frame " << rest[i].frame;
}

} // namespace
