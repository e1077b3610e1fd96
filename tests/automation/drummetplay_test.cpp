// Level 10 played from the debug stage select as character 0: entry 30 (act 0) starts on a belt of speed
// 10, which carries player 0 0.79 a frame along +z with no input; entry 31 (act 1) starts in the act
// elevator, which takes player 0 down 0.6 a frame into act 2, where it arrives with control cut and stops
// at about -2; entry 32 (act 2) rides the car down, then the stick held forward runs along the hall to
// "C RELEASE", which clears the stage, running into the capsule robot on the way and bouncing up off it.
#include "content/drummet.h"
#include "programrun.h"
#include "stageharness.h"
#include "stages/drummet.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using stageharness::TraceFrame;

class DrummetPlay : public ProgramRun {
  protected:
    // Down to the entry, then start, then `play` (a pad script's lines). A scripted run is the same on
    // every run, so the first `frames` frames of a longer run with the same script stand for a run of
    // their own.
    std::vector<TraceFrame> Play(int entry, const std::string& play, int frames) {
        std::string pads = "80 0\n";
        for (int i = 0; i < entry; ++i)
            pads += "1 20\n10 0\n";
        pads += "1 8\n" + play;
        static std::map<std::string, std::pair<int, std::vector<TraceFrame>>> runs;
        if (const auto known = runs.find(pads); known != runs.end() && known->second.first >= frames) {
            const std::vector<TraceFrame>& all = known->second.second;
            return {all.begin(), all.begin() + std::min<std::ptrdiff_t>(frames, std::ssize(all))};
        }
        Write("pads.txt", pads);
        EXPECT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                          "/trace.txt'",
                      frames),
                  0)
            << Read("err.txt");
        std::vector<TraceFrame> out;
        std::istringstream trace(Read("trace.txt"));
        for (std::string line; std::getline(trace, line);) {
            TraceFrame f;
            if (stageharness::ParseTraceLine(line, &f)) out.push_back(f);
        }
        runs[pads] = {frames, out};
        return out;
    }
};

size_t DrummetplayFirstFrameOfLevel(const std::vector<TraceFrame>& frames) {
    size_t first = 0;
    while (first < frames.size() && !(frames[first].level == kDrummetLevel && frames[first].player))
        ++first;
    return first;
}

// The frames of the longest run in which player 0 falls 0.6 a logic step (a paced frame now and then holds
// two), within a rounding.
int LongestDescent(const std::vector<TraceFrame>& frames, size_t from, size_t to) {
    int best = 0, run = 0;
    for (size_t i = from + 1; i < to && i < frames.size(); ++i) {
        const float drop = frames[i - 1].pos[1] - frames[i].pos[1];
        run = std::fabs(drop - 0.6f) < 0.05f || std::fabs(drop - 1.2f) < 0.05f ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

// The frames of the longest run in which player 0 moves `step` a logic step along +z (two steps now and
// then in a paced frame) and keeps its x.
int LongestCarry(const std::vector<TraceFrame>& frames, size_t from, float step) {
    int best = 0, run = 0;
    for (size_t i = from + 1; i < frames.size(); ++i) {
        const float dz = frames[i].pos[2] - frames[i - 1].pos[2];
        const float dx = frames[i].pos[0] - frames[i - 1].pos[0];
        const bool carried = std::fabs(dz - step) < 0.02f || std::fabs(dz - 2.0f * step) < 0.04f;
        run = carried && std::fabs(dx) < 0.02f ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

TEST_F(DrummetPlay, Entry30StartsOnABeltThatCarriesThePlayerWithoutInput) {
    const std::vector<TraceFrame> frames = Play(30, "", 1400);
    const size_t first = DrummetplayFirstFrameOfLevel(frames);
    ASSERT_LT(first, frames.size()) << "level 10 never began";
    EXPECT_EQ(frames[first].act, 0);
    EXPECT_EQ(frames[first].character, 0);
    EXPECT_GT(LongestCarry(frames, first, 0.79f), 40) << frames.back().text;
}

TEST_F(DrummetPlay, Entry31RidesTheElevatorDownIntoAct2) {
    const std::vector<TraceFrame> frames = Play(31, "", 1700);
    const size_t first = DrummetplayFirstFrameOfLevel(frames);
    ASSERT_LT(first, frames.size()) << "level 10 never began";
    EXPECT_EQ(frames[first].act, 1);
    EXPECT_EQ(frames[first].character, 0);
    size_t act2 = first;
    while (act2 < frames.size() && frames[act2].act == 1)
        ++act2;
    ASSERT_LT(act2, frames.size()) << "act 1 never ended: " << frames.back().text;
    EXPECT_EQ(frames[act2].act, 2);
    EXPECT_GT(LongestDescent(frames, first, act2), 300) << "the car went down 0.6 a frame";
    EXPECT_LT(frames[act2 - 1].pos[1], -1850.0f) << frames[act2 - 1].text;
    // Act 2: from the arrival row down to the hall floor.
    EXPECT_GT(LongestDescent(frames, act2, frames.size()), 300);
    const TraceFrame& last = frames.back();
    EXPECT_EQ(last.act, 2);
    EXPECT_NEAR(last.pos[1], kDrummetAct2Floor, 3.0f) << last.text;
}

// Entry 32 with the stick held forward, long enough for both of its tests; the bounce is looked for in
// the first kEntry32Bounce frames.
constexpr int kEntry32Frames = 1400, kEntry32Bounce = 1200;

TEST_F(DrummetPlay, Entry32RunsIntoTheCapsuleRobotAndBouncesUpOffIt) {
    std::vector<TraceFrame> frames = Play(32, "2000 0 0 -128\n", kEntry32Frames);
    frames.resize(std::min<size_t>(frames.size(), kEntry32Bounce));
    const size_t first = DrummetplayFirstFrameOfLevel(frames);
    ASSERT_LT(first, frames.size()) << "level 10 never began";
    // The bounce: player 0's y speed set to 1.2 (less a frame's fall at most) on the hall's floor.
    bool bounced = false;
    for (size_t i = first; i < frames.size() && !bounced; ++i)
        bounced = frames[i].act == 2 && frames[i].pos[1] < kDrummetAct2Floor + 10.0f &&
                  frames[i].speed[1] > 1.0f && frames[i].speed[1] <= 1.2f + 1e-3f;
    EXPECT_TRUE(bounced) << frames.back().text;
}

TEST_F(DrummetPlay, Entry32RidesDownAndRunsToTheReleaseBoxWhichClears) {
    // The ride takes about 400 frames with control cut; the stick is held forward from the start.
    const std::vector<TraceFrame> frames = Play(32, "2000 0 0 -128\n", kEntry32Frames);
    const size_t first = DrummetplayFirstFrameOfLevel(frames);
    ASSERT_LT(first, frames.size()) << "level 10 never began";
    EXPECT_EQ(frames[first].act, 2);
    size_t at = first;
    auto byBox = [](const TraceFrame& f) {
        return std::hypot(f.pos[0] - kDrummetReleaseAt.x, f.pos[2] - kDrummetReleaseAt.z) < 3.0f * 14.0f;
    };
    while (at < frames.size() && !byBox(frames[at]))
        ++at;
    ASSERT_LT(at + 150, frames.size()) << "the release box was not reached: " << frames.back().text;
    // The stick is still held forward, yet the clock stands once the clear began.
    const TraceFrame& later = frames[at + 150];
    EXPECT_TRUE(later.minutes == frames[at + 50].minutes && later.seconds == frames[at + 50].seconds)
        << "the clock runs on: " << later.text;
}

} // namespace
