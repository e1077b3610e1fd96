// Level 6 played from the debug stage select as character 0, the stick held forward from each act's
// start: entry 16 (act 0) runs the deck to "NEXT ACT" and goes on in act 1 at its start; entry 17 (act 1)
// runs past the breakable stretch to act 1's "NEXT ACT" and on into act 2; entry 18 (act 2), turned a
// little to the left of the way to the fenced far corner, runs off the hull floor's open end at x -1600
// and falls to defeat: the act restarts with one life fewer; and, the stick
// held back from act 2's start until the lift shaft and then let go, the player drops into the sky lift's
// car, rides it up a unit a frame to the top, stays there and rides it back down; the stick held back
// from act 1's start runs into the launch cannon, which holds player 0 through its loading and sway
// and shoots it up.
#include "content/vorrasp.h"
#include "programrun.h"
#include "stageharness.h"
#include "stages/vorrasp.h"
#include "stages/vorraspcannon.h"
#include "stages/vorrasplift.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

// The stage has loaded and the title card has gone before the stick goes forward.
constexpr const char* kVorraspplayForward = "400 0\n1600 0 0 -128\n";

class VorraspPlay : public ProgramRun {
  protected:
    // Down to the entry, then start, then `play`.
    std::vector<TraceFrame> Play(int entry, const std::string& play, int frames) {
        std::string pads = "80 0\n";
        for (int i = 0; i < entry; ++i)
            pads += "1 20\n10 0\n";
        pads += "1 8\n" + play;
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
        return out;
    }
};

size_t VorraspplayFirstFrameOfLevel(const std::vector<TraceFrame>& frames) {
    size_t first = 0;
    while (first < frames.size() && !(frames[first].level == kVorraspLevel && frames[first].player))
        ++first;
    return first;
}

// The first frame from `from` on in the act with player 0, or frames.size().
size_t FirstFrameOfAct(const std::vector<TraceFrame>& frames, size_t from, int act) {
    while (from < frames.size() && !(frames[from].act == act && frames[from].player))
        ++from;
    return from;
}

TEST_F(VorraspPlay, Entry16RunsTheDeckToTheActChangeIntoAct1) {
    const std::vector<TraceFrame> frames = Play(16, kVorraspplayForward, 1000);
    const size_t first = VorraspplayFirstFrameOfLevel(frames);
    ASSERT_LT(first, frames.size()) << "level 6 never began";
    EXPECT_EQ(frames[first].act, 0);
    EXPECT_EQ(frames[first].character, 0);
    const size_t act1 = FirstFrameOfAct(frames, first, 1);
    ASSERT_LT(act1, frames.size()) << "act 0 never ended: " << frames.back().text;
    const TraceFrame& before = frames[act1 - 1];
    EXPECT_LT(std::hypot(before.pos[0] - kVorraspAct0Change.x, before.pos[2] - kVorraspAct0Change.z), 40.0f)
        << before.text;
    EXPECT_NEAR(frames[act1].pos[0], kVorraspStartAct1.x, 5.0f) << frames[act1].text;
    EXPECT_NEAR(frames[act1].pos[2], kVorraspStartAct1.z, 5.0f) << frames[act1].text;
    EXPECT_EQ(frames[act1].lives, frames[first].lives);
}

TEST_F(VorraspPlay, Entry17RunsPastTheBreakingDeckIntoAct2) {
    const std::vector<TraceFrame> frames = Play(17, kVorraspplayForward, 1200);
    const size_t first = VorraspplayFirstFrameOfLevel(frames);
    ASSERT_LT(first, frames.size()) << "level 6 never began";
    EXPECT_EQ(frames[first].act, 1);
    const size_t act2 = FirstFrameOfAct(frames, first, 2);
    ASSERT_LT(act2, frames.size()) << "act 1 never ended: " << frames.back().text;
    // The way crossed z 0 above 100 (where the deck behind starts to go) on the deck that holds.
    for (size_t i = first; i < act2; ++i)
        ASSERT_GT(frames[i].pos[1], 100.0f) << frames[i].text;
    EXPECT_NEAR(frames[act2].pos[0], kVorraspStartAct2.x, 20.0f) << frames[act2].text;
    EXPECT_EQ(frames[act2].lives, frames[first].lives);
}

TEST_F(VorraspPlay, Entry18OffTheHullFloorRestartsWithOneLifeFewer) {
    // A short push forward and to the left turns the run off the corner's way toward the open end.
    const std::vector<TraceFrame> frames = Play(18, "400 0\n40 0 -127 -40\n1600 0 0 -128\n", 1700);
    const size_t first = VorraspplayFirstFrameOfLevel(frames);
    ASSERT_LT(first, frames.size()) << "level 6 never began";
    EXPECT_EQ(frames[first].act, 2);
    size_t past = first;
    while (past < frames.size() && !(frames[past].player && frames[past].pos[0] < kVorraspFallX))
        ++past;
    ASSERT_LT(past, frames.size()) << "never past the floor's end: " << frames.back().text;
    size_t restart = past;
    while (restart < frames.size() && frames[restart].lives == frames[first].lives)
        ++restart;
    ASSERT_LT(restart, frames.size()) << "no restart: " << frames.back().text;
    EXPECT_EQ(frames[restart].lives, frames[first].lives - 1);
    EXPECT_EQ(frames[restart].act, 2);
    size_t back = restart;
    while (back < frames.size() &&
           !(frames[back].player && std::fabs(frames[back].pos[0] - kVorraspStartAct2.x) < 5.0f &&
             std::fabs(frames[back].pos[2] - kVorraspStartAct2.z) < 5.0f))
        ++back;
    EXPECT_LT(back, frames.size()) << "never at the act's start again: " << frames.back().text;
}

TEST_F(VorraspPlay, Entry18IntoTheSkyLiftRidesUpWaitsAndComesBack) {
    // Back along (1, 0, 1) to the shaft cut in the hull floor, then hands off.
    const std::vector<TraceFrame> frames = Play(18, "400 0\n121 0 0 127\n900 0\n", 1500);
    const size_t first = VorraspplayFirstFrameOfLevel(frames);
    ASSERT_LT(first, frames.size()) << "level 6 never began";
    EXPECT_EQ(frames[first].act, 2);
    const float bottom = kSkyLiftBottom + kVorraspLiftCarFloor, top = kSkyLiftTop + kVorraspLiftCarFloor;
    size_t in = first;
    while (in < frames.size() && !(frames[in].player && std::fabs(frames[in].pos[1] - bottom) < 0.1f))
        ++in;
    ASSERT_LT(in, frames.size()) << "never in the car: " << frames.back().text;
    EXPECT_NEAR(frames[in].pos[0], kVorraspLiftAct2.x, 18.0f) << frames[in].text;
    EXPECT_NEAR(frames[in].pos[2], kVorraspLiftAct2.z, 16.0f) << frames[in].text;
    // Up a unit a logic frame to the top (a paced frame runs one logic step or, catching up, two).
    auto steps = [](float d) { return std::fabs(d - 1.0f) < 0.01f || std::fabs(d - 2.0f) < 0.01f; };
    size_t at = in + 1;
    while (at + 1 < frames.size() && frames[at + 1].pos[1] > frames[at].pos[1] + 0.5f) {
        EXPECT_TRUE(steps(frames[at + 1].pos[1] - frames[at].pos[1])) << frames[at + 1].text;
        ++at;
    }
    ++at;
    ASSERT_LT(at, frames.size());
    EXPECT_NEAR(frames[at].pos[1], top, 0.1f) << frames[at].text;
    // About 241 frames there, then back down the same way.
    size_t held = at;
    while (held < frames.size() && std::fabs(frames[held].pos[1] - top) < 0.1f)
        ++held;
    ASSERT_LT(held + 100, frames.size()) << "never left the top";
    EXPECT_LE(static_cast<int>(held - at), kSkyLiftWaitFrames + 1);
    EXPECT_GT(static_cast<int>(held - at), kSkyLiftWaitFrames * 3 / 4);
    for (size_t i = held; i < held + 45; ++i)
        EXPECT_TRUE(steps(frames[i].pos[1] - frames[i + 1].pos[1])) << frames[i + 1].text;
}

TEST_F(VorraspPlay, Entry17BackIntoTheLaunchCannonHeldThroughLoadingAndSwayThenShotUp) {
    const std::vector<TraceFrame> frames = Play(17, "400 0\n300 0 0 127\n600 0\n", 1050);
    const size_t first = VorraspplayFirstFrameOfLevel(frames);
    ASSERT_LT(first, frames.size()) << "level 6 never began";
    EXPECT_EQ(frames[first].act, 1);
    const VECTOR cannon{kVorraspStartAct1.x + kVorraspCannonSBack, kVorraspStartAct1.y,
                        kVorraspStartAct1.z + kVorraspCannonSBack};
    auto at = [](const TraceFrame& f, float x, float z) {
        return f.player && std::fabs(f.pos[0] - x) < 0.5f && std::fabs(f.pos[2] - z) < 0.5f;
    };
    size_t in = first;
    while (in < frames.size() && !at(frames[in], cannon.x, cannon.z))
        ++in;
    ASSERT_LT(in, frames.size()) << "never in the cannon: " << frames.back().text;
    // Held at the cannon (boarding and loading), then in the seat 90 ahead through the sway.
    size_t held = in;
    while (held < frames.size() &&
           (at(frames[held], cannon.x, cannon.z) || at(frames[held], cannon.x, cannon.z + 90.0f)))
        ++held;
    ASSERT_LT(held + 10, frames.size()) << "never shot: " << frames.back().text;
    EXPECT_GT(static_cast<int>(held - in), kCannonSBoarding + kCannonSSwayEnd) << frames[held].text;
    for (size_t i = in; i < held; ++i)
        EXPECT_NEAR(frames[i].pos[1], cannon.y, 0.5f) << frames[i].text;
    // Then up fast.
    EXPECT_GT(frames[held + 5].pos[1] - frames[held].pos[1], 8.0f) << frames[held + 5].text;
}

} // namespace
