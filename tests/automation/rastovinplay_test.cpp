// Level 4 played from the debug stage select as character 0. Entry 10 enters act 0 on the road's start
// square with the stage control running, and a steered pad script (tests/fixtures) runs the road to the
// change point into act 1, off the roof and down the tower into act 2; entry 11 enters act 1 on the roof,
// where a player taking his first steps is left alone; entry 12 enters act 2, where the stick held
// forward, with the jump pressed now and then, runs to the release box, lands on it and clears.
#include "content/rastovin.h"
#include "programrun.h"
#include "stageharness.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

class RastovinPlay : public ProgramRun {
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

size_t RastovinplayFirstFrameOfLevel(const std::vector<TraceFrame>& frames) {
    size_t first = 0;
    while (first < frames.size() && !(frames[first].level == kRastovinLevel && frames[first].player))
        ++first;
    return first;
}

TEST_F(RastovinPlay, Entry10EntersAct0OnTheRoadAsCharacter0) {
    const std::vector<TraceFrame> frames = Play(10, "", 700);
    const size_t first = RastovinplayFirstFrameOfLevel(frames);
    ASSERT_LT(first, frames.size()) << "level 4 never began";
    EXPECT_EQ(frames[first].act, 0);
    EXPECT_EQ(frames[first].character, 0);
    const TraceFrame& last = frames.back();
    EXPECT_EQ(last.level, kRastovinLevel);
    EXPECT_EQ(last.act, 0) << "no change away from the change point";
    EXPECT_NEAR(last.pos[0], kRastovinStartAct0.x, 2.0f) << last.text;
    EXPECT_NEAR(last.pos[1], kRastovinStartAct0.y, 2.0f) << "stands on the road: " << last.text;
    EXPECT_NEAR(last.pos[2], kRastovinStartAct0.z, 2.0f) << last.text;
}

// Entry 11 enters act 1 on the roof: a player who takes his first steps from the start (the stick held
// to the left for a second, once the title card has gone, then let go; held forward, the way the opening
// camera behind him looks, runs him off the roof's edge into the building run) and stands looking round
// is not attacked there: the roof's urchin stands beyond its reach.
TEST_F(RastovinPlay, Entry11FirstStepsOnTheRoofCostNoLife) {
    constexpr size_t kStood = 300;
    const std::vector<TraceFrame> frames = Play(11, "400 0\n60 0 -128 0\n", 1000);
    const size_t first = RastovinplayFirstFrameOfLevel(frames);
    ASSERT_LT(first, frames.size()) << "level 4 never began";
    EXPECT_EQ(frames[first].act, 1);
    for (size_t i = first; i < frames.size(); ++i)
        ASSERT_EQ(frames[i].lives, frames[first].lives) << frames[i].text;
    // He walked off the start, then stood where he stopped, on the roof.
    size_t stopped = frames.size() - 1;
    while (stopped > first && frames[stopped - 1].pos[0] == frames.back().pos[0] &&
           frames[stopped - 1].pos[2] == frames.back().pos[2])
        --stopped;
    EXPECT_LT(stopped + kStood, frames.size()) << frames[stopped].text;
    const TraceFrame& last = frames.back();
    EXPECT_TRUE(last.player) << last.text;
    EXPECT_GT(std::hypot(last.pos[0] - kRastovinStartAct1.x, last.pos[2] - kRastovinStartAct1.z), 20.0f)
        << last.text;
    EXPECT_NEAR(last.pos[1], kRastovinStartAct1.y, 2.0f) << last.text;
}

TEST_F(RastovinPlay, Entry10RunsTheRoadIntoAct1AndDownTheTowerIntoAct2) {
    std::ifstream in(std::string(TestFixturesDir()) + "/rastovin_road_and_tower.pads");
    ASSERT_TRUE(in) << "no route script";
    std::stringstream route;
    route << in.rdbuf();
    const std::vector<TraceFrame> frames = Play(10, route.str(), 3900);
    const size_t first = RastovinplayFirstFrameOfLevel(frames);
    ASSERT_LT(first, frames.size()) << "level 4 never began";
    EXPECT_EQ(frames[first].act, 0);
    EXPECT_EQ(frames[first].character, 0);
    // The acts follow each other without a restart; act 1 begins when the road's foot is reached.
    size_t act1 = first, act2 = first;
    for (size_t i = first + 1; i < frames.size(); ++i) {
        const TraceFrame& f = frames[i];
        ASSERT_EQ(f.level, kRastovinLevel) << f.text;
        ASSERT_GE(f.act, frames[i - 1].act) << f.text;
        if (f.act == 1 && act1 == first) act1 = i;
        if (f.act == 2 && act2 == first) act2 = i;
    }
    ASSERT_GT(act1, first) << "act 0 never ended: " << frames.back().text;
    const TraceFrame& foot = frames[act1 - 1];
    EXPECT_LT(std::hypot(foot.pos[0] - kRastovinAct0Change.x, foot.pos[2] - kRastovinAct0Change.z), 60.0f)
        << foot.text;
    EXPECT_EQ(frames[act1].lives, frames[first].lives) << "a life was lost on the road";
    ASSERT_GT(act2, act1) << "act 1 never ended: " << frames.back().text;
    // Down the tower: the street far below the roof is reached before act 2 begins.
    float lowest = 0.0f;
    for (size_t i = act1; i < act2; ++i)
        if (frames[i].player) lowest = std::fmin(lowest, frames[i].pos[1]);
    EXPECT_LT(lowest, kRastovinStreetHeight + 100.0f);
    EXPECT_EQ(frames[act2].character, 0);
    EXPECT_EQ(frames[act2].lives, frames[first].lives) << "a life was lost on the way";
}

TEST_F(RastovinPlay, Entry12RunsForwardToTheReleaseBoxAndClears) {
    // The run waits until the stage has loaded and the title card has gone, so that its jumps meet the box
    // where they should: the button is reached only near the top of a jump.
    std::string play = "500 0\n";
    for (int i = 0; i < 40; ++i)
        play += "40 0 0 -128\n20 4 0 -128\n";
    const std::vector<TraceFrame> frames = Play(12, play, 1900);
    const size_t first = RastovinplayFirstFrameOfLevel(frames);
    ASSERT_LT(first, frames.size()) << "level 4 never began";
    EXPECT_EQ(frames[first].act, 2);
    // On the box: the clock stops once the clear has begun and player 0 stays on top of it.
    size_t on = first;
    auto onBox = [&](const TraceFrame& f) {
        return std::hypot(f.pos[0] - kRastovinReleaseBox.x, f.pos[2] - kRastovinReleaseBox.z) < 20.0f &&
               f.pos[1] > kRastovinReleaseBox.y + 10.0f;
    };
    while (on < frames.size() && !onBox(frames[on]))
        ++on;
    // The first frame over the box may come in the air before the landing on its button: the clock is
    // read well after it.
    ASSERT_LT(on + 300, frames.size()) << "the box was not reached in time: " << frames.back().text;
    const TraceFrame& later = frames[on + 300];
    EXPECT_TRUE(later.minutes == frames[on + 150].minutes && later.seconds == frames[on + 150].seconds)
        << "the clock runs on: " << later.text;
}

} // namespace
