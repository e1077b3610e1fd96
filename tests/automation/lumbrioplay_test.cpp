// Level 9 played from the debug stage select as character 0: entry 26 with the stick held forward walks
// onto the hall's teleporter, which lifts player 0 and brings act 2 about 100 frames after the pad's
// centre; entry 28 without input lets the first table's ball drain three times, then act 1 begins; the
// plunger throws the ball up through the kickers, which pay rings, and the flippers (button 0x4) keep it
// on the table longer; with the stick held right entry 26 runs onto switch 1 under the hall's hand;
// entry 27 starts the lower area on its floor, clear of the updraft fan, and a walk to the left into the
// fan's column has it lift player 0 once it has sped up.
#include "content/lumbrio.h"
#include "programrun.h"
#include "stageharness.h"
#include "stages/lumbrio.h"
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

class LumbrioPlay : public ProgramRun {
  protected:
    // Down to the entry, then start, then the stick forward or nothing.
    std::vector<TraceFrame> Play(int entry, bool forward, int frames) {
        return Play(entry, std::string(forward ? "2000 0 0 -128\n" : ""), frames);
    }
    // Down to the entry, then start, then the tail of the script. A scripted run is the same on every
    // run, so the first `frames` frames of a longer run with the same script stand for a run of their own.
    std::vector<TraceFrame> Play(int entry, const std::string& tail, int frames) {
        std::string pads = "80 0\n";
        for (int i = 0; i < entry; ++i)
            pads += "1 20\n10 0\n";
        pads += "1 8\n" + tail;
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

// Frames enough for the three balls of the first table to drain without input (its ramps and lanes
// hold a ball a while).
constexpr int kThreeBalls = 7000;

size_t LumbrioplayFirstFrameOfLevel(const std::vector<TraceFrame>& frames) {
    size_t first = 0;
    while (first < frames.size() && !(frames[first].level == kLumbrioLevel && frames[first].player))
        ++first;
    return first;
}

TEST_F(LumbrioPlay, Entry26WalksOntoTheTeleporterAndTheFirstTableBegins) {
    const std::vector<TraceFrame> frames = Play(26, true, 1000);
    const size_t first = LumbrioplayFirstFrameOfLevel(frames);
    ASSERT_LT(first, frames.size()) << "level 9 never began";
    EXPECT_EQ(frames[first].act, 0);
    size_t centre = first;
    auto onCentre = [](const TraceFrame& f) {
        return std::hypot(f.pos[0] - kLumbrioTeleporter.x, f.pos[2] - kLumbrioTeleporter.z) < 3.2f;
    };
    while (centre < frames.size() && !onCentre(frames[centre]))
        ++centre;
    ASSERT_LT(centre, frames.size()) << "the pad's centre was not reached";
    size_t table = centre;
    while (table < frames.size() && frames[table].act == 0)
        ++table;
    ASSERT_LT(table, frames.size()) << "act 0 never ended: " << frames.back().text;
    EXPECT_EQ(frames[table].act, 2);
    const int after = static_cast<int>(frames[table].frame - frames[centre].frame);
    EXPECT_GE(after, 95) << frames[table].text;
    EXPECT_LE(after, 115) << frames[table].text;
    // Lifted while it teleports.
    EXPECT_GT(frames[table - 1].pos[1], kLumbrioTeleporter.y + 5.0f) << frames[table - 1].text;
}

TEST_F(LumbrioPlay, Entry28DrainsThreeBallsThenTheLowerAreaBegins) {
    const std::vector<TraceFrame> frames = Play(28, false, kThreeBalls);
    const size_t first = LumbrioplayFirstFrameOfLevel(frames);
    ASSERT_LT(first, frames.size()) << "level 9 never began";
    EXPECT_EQ(frames[first].act, 2);
    int drains = 0;
    size_t at = first;
    for (; at + 1 < frames.size() && frames[at + 1].act == 2; ++at)
        if (frames[at].pos[1] < 0.0f && frames[at + 1].pos[1] > 30.0f) ++drains; // back at the start
    ASSERT_LT(at + 1, frames.size()) << "the table never ended: " << frames.back().text;
    EXPECT_EQ(drains, 2) << "two balls came back before the third drained";
    EXPECT_EQ(frames[at + 1].act, 1);
    const TraceFrame& later = frames.back();
    EXPECT_EQ(later.act, 1) << later.text;
    EXPECT_LT(std::hypot(later.pos[0] - 19.0f, later.pos[2] - 2849.74f), 5.0f) << later.text;
}

// The first frame of the first table's first drain (the ball below y -10), or the trace's size.
size_t FirstDrain(const std::vector<TraceFrame>& frames, size_t from) {
    size_t at = from;
    while (at < frames.size() && !(frames[at].act == 2 && frames[at].pos[1] < -10.0f))
        ++at;
    return at;
}

TEST_F(LumbrioPlay, Entry28TheStartShotThrowsTheBallThroughTheKickersAndTheFlippersKeepItLonger) {
    const std::vector<TraceFrame> idle = Play(28, std::string(), 3000);
    const size_t first = LumbrioplayFirstFrameOfLevel(idle);
    ASSERT_LT(first, idle.size()) << "level 9 never began";
    const size_t drain = FirstDrain(idle, first);
    ASSERT_LT(drain, idle.size()) << "the first ball never drained: " << idle.back().text;
    EXPECT_GT(idle[drain].rings, idle[first].rings) << "the kickers paid rings";
    // Thrown up the lane from its start.
    bool up = false;
    for (size_t i = first; i < drain; ++i)
        up |= idle[i].pos[2] < 0.0f;
    EXPECT_TRUE(up);
    std::string flipping;
    for (int i = 0; i < 200; ++i)
        flipping += "10 4\n10 0\n";
    const std::vector<TraceFrame> played = Play(28, flipping, 4500);
    const size_t playedFirst = LumbrioplayFirstFrameOfLevel(played);
    ASSERT_LT(playedFirst, played.size());
    EXPECT_GT(FirstDrain(played, playedFirst) - playedFirst, drain - first);
}

// Entry 26 with the stick held right runs over the rings laid before switch 1 and onto it; released
// there, the player is stopped under the hand, gripped, lifted and shaken until its rings are gone, and
// let down again.
TEST_F(LumbrioPlay, Entry26TheHandOverSwitch1ShakesTheRingsOutOfThePlayer) {
    const std::vector<TraceFrame> frames = Play(26, std::string("300 0 127 0\n2000 0 0 0\n"), 1200);
    const size_t first = LumbrioplayFirstFrameOfLevel(frames);
    ASSERT_LT(first, frames.size()) << "level 9 never began";
    auto onSwitch = [](const TraceFrame& f) {
        return std::hypot(f.pos[0] - kLumbrioHandSwitch.x, f.pos[2] - kLumbrioHandSwitch.z) < 8.0f &&
               f.pos[1] < kLumbrioHandSwitch.y + 3.0f;
    };
    size_t at = first;
    while (at < frames.size() && !onSwitch(frames[at]))
        ++at;
    ASSERT_LT(at, frames.size()) << "switch 1 was not reached: " << frames.back().text;
    EXPECT_GT(frames[at].rings, 0) << "the rings on the way were collected";
    size_t lifted = at;
    while (lifted < frames.size() && frames[lifted].pos[1] < kLumbrioHandSwitch.y + 10.0f)
        ++lifted;
    ASSERT_LT(lifted, frames.size()) << "the hand never lifted the player: " << frames.back().text;
    EXPECT_GT(frames[lifted].rings, 0);
    size_t empty = lifted;
    while (empty < frames.size() && frames[empty].rings > 0)
        ++empty;
    ASSERT_LT(empty, frames.size()) << "the rings were never shaken out";
    EXPECT_GT(frames[empty].pos[1], kLumbrioHandSwitch.y + 10.0f) << "still held when the last ring fell";
    // The shake moves the held player up and down; afterwards it stands on the floor again.
    float low = frames[empty].pos[1], high = low;
    for (size_t i = lifted; i < empty + 60 && i < frames.size(); ++i) {
        low = std::fmin(low, frames[i].pos[1]);
        high = std::fmax(high, frames[i].pos[1]);
    }
    EXPECT_GT(high - low, 5.0f);
    EXPECT_LT(frames.back().pos[1], kLumbrioHandSwitch.y + 2.0f) << frames.back().text;
    EXPECT_EQ(frames.back().act, 0);
}

TEST_F(LumbrioPlay, Entry27TheFanLiftsAPlayerStandingInItsColumnOnceItHasSpedUp) {
    // Still for the start, then the stick to the left into the column.
    const std::vector<TraceFrame> frames = Play(27, std::string("230 0\n120 0 -113 -60\n600 0\n"), 1100);
    const size_t first = LumbrioplayFirstFrameOfLevel(frames);
    ASSERT_LT(first, frames.size()) << "level 9 never began";
    EXPECT_EQ(frames[first].act, 1);
    // The start stands on the floor: nothing lifts the player waiting there.
    for (size_t i = first; i < first + 200 && i < frames.size(); ++i)
        ASSERT_NEAR(frames[i].pos[1], kLumbrioLowerStart.y, 1.0f) << frames[i].text;
    size_t inColumn = first;
    auto in = [](const TraceFrame& f) {
        return std::hypot(f.pos[0] - kLumbrioFan.x, f.pos[2] - kLumbrioFan.z) <= kLumbrioFanRadius;
    };
    while (inColumn < frames.size() &&
           !(in(frames[inColumn]) && frames[inColumn].pos[1] < kLumbrioFan.y + 2.0f))
        ++inColumn;
    ASSERT_LT(inColumn, frames.size()) << "never stood in the column: " << frames.back().text;
    // Full speed after 90 frames in the column; by then the player is well up.
    float top = frames[inColumn].pos[1];
    for (size_t i = inColumn; i < frames.size() && i < inColumn + 300; ++i)
        top = std::max(top, frames[i].pos[1]);
    EXPECT_GT(top, kLumbrioFan.y + 10.0f) << frames.back().text;
}

} // namespace
