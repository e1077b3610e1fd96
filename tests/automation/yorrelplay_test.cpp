// Level 8 played from the debug stage select as character 0 with the stick held forward: entry 22 runs
// act 0's field to its exit and act 1 begins; entry 23 runs act 1's corridor into its exit after a
// restart; entry 25 runs act 3's floor to the goal gem, which clears
// the stage (the clock stops and player 0 stays by the gem). Entry 22 as character 3 stays on the way.
#include "content/yorrel.h"
#include "programrun.h"
#include "stageharness.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

class YorrelPlay : public ProgramRun {
  protected:
    // Down to the entry, then start, then the stick forward.
    // Turns: presses along the select's character list.
    std::vector<TraceFrame> PlayForward(int entry, int frames, int turns = 0) {
        std::string pads = "80 0\n";
        for (int i = 0; i < entry; ++i)
            pads += "1 20\n10 0\n";
        for (int i = 0; i < turns; ++i)
            pads += "1 2\n10 0\n";
        pads += "1 8\n2000 0 0 -128\n";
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

size_t YorrelplayFirstFrameOfLevel(const std::vector<TraceFrame>& frames) {
    size_t first = 0;
    while (first < frames.size() && !(frames[first].level == kYorrelLevel && frames[first].player))
        ++first;
    return first;
}

TEST_F(YorrelPlay, Entry22RunsTheFieldToItsExitAndAct1Begins) {
    const std::vector<TraceFrame> frames = PlayForward(22, 800);
    const size_t first = YorrelplayFirstFrameOfLevel(frames);
    ASSERT_LT(first, frames.size()) << "level 8 never began";
    EXPECT_EQ(frames[first].act, 0);
    EXPECT_EQ(frames[first].character, 0);
    size_t act1 = first;
    while (act1 < frames.size() && frames[act1].act == 0)
        ++act1;
    ASSERT_LT(act1, frames.size()) << "act 0 never ended: " << frames.back().text;
    EXPECT_EQ(frames[act1].act, 1);
    const TraceFrame& exit = frames[act1 - 1];
    EXPECT_LT(std::hypot(exit.pos[0] - kYorrelExitAct0.x, exit.pos[2] - kYorrelExitAct0.z), 40.0f)
        << exit.text;
}

// Entry 23 enters act 1 directly, on the cave's landing: held forward, character 0 runs off its corner
// and loses a life; restarted on the corridor's middle, held forward still, he runs on along the corridor
// on a slant and is led into its exit: act 2 begins with no other life lost.
TEST_F(YorrelPlay, Entry23RestartsOnTheCorridorAndHeldForwardReachesItsExit) {
    const std::vector<TraceFrame> frames = PlayForward(23, 1800);
    const size_t first = YorrelplayFirstFrameOfLevel(frames);
    ASSERT_LT(first, frames.size()) << "level 8 never began";
    EXPECT_EQ(frames[first].act, 1);
    size_t act2 = first;
    while (act2 < frames.size() && frames[act2].act == 1)
        ++act2;
    ASSERT_LT(act2, frames.size()) << "act 1 never ended: " << frames.back().text;
    EXPECT_EQ(frames[act2].act, 2);
    EXPECT_EQ(frames[act2].lives, frames[first].lives - 1) << frames[act2].text;
}

// Character 3 from the field's start: the corridor's rails lead him into its exit and the platform's
// keep him on it, where before he ran off the side of each.
TEST_F(YorrelPlay, Entry22AsCharacter3IsKeptOnTheCorridorAndThePlatform) {
    const std::vector<TraceFrame> frames = PlayForward(22, 1100, 2);
    const size_t first = YorrelplayFirstFrameOfLevel(frames);
    ASSERT_LT(first, frames.size()) << "level 8 never began";
    EXPECT_EQ(frames[first].character, 3);
    for (size_t i = first; i < frames.size(); ++i)
        ASSERT_EQ(frames[i].lives, frames[first].lives) << frames[i].text;
    const TraceFrame& last = frames.back();
    EXPECT_EQ(last.act, 2) << last.text;
    EXPECT_GT(last.pos[1], kYorrelStartAct2.y - 50.0f) << last.text;
}

// Character 0, and character 6, whose body stands higher over the floor.
TEST_F(YorrelPlay, Entry25RunsToTheGoalGemAndClears) {
    for (const int turns : {0, 5}) {
        SCOPED_TRACE(testing::Message() << "turns " << turns);
        const std::vector<TraceFrame> frames = PlayForward(25, 1000, turns);
        const size_t first = YorrelplayFirstFrameOfLevel(frames);
        ASSERT_LT(first, frames.size()) << "level 8 never began";
        EXPECT_EQ(frames[first].act, 3);
        size_t at = first;
        // Within the gem's reach, (1 + 2) x 14 about it.
        auto byGem = [](const TraceFrame& f) {
            return std::hypot(f.pos[0] - kYorrelGem.x, f.pos[2] - kYorrelGem.z) < 42.0f;
        };
        while (at < frames.size() && !byGem(frames[at]))
            ++at;
        ASSERT_LT(at + 200, frames.size()) << "the gem was not reached in time: " << frames.back().text;
        // The stick is still held forward, yet player 0 stays by the gem and the clock stands.
        const TraceFrame& later = frames[at + 200];
        EXPECT_TRUE(byGem(later)) << later.text;
        EXPECT_TRUE(later.minutes == frames[at + 100].minutes && later.seconds == frames[at + 100].seconds)
            << "the clock runs on: " << later.text;
    }
}

} // namespace
