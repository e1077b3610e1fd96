// Level 2 played from the debug stage select (entries 4, 5 and 6: acts 0, 1 and 2, character 0) with the
// stick held forward: act 0 runs into the whirlwind, is carried and changes to act 1; act 1 runs into the
// wind stream, which carries player 0 up past 2250 into act 2; act 2 runs to the goal gem and the stage
// clears.
#include "programrun.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

class ThimbrayPlay : public ProgramRun {
  protected:
    // Down to the entry, then start, then the stick forward.
    std::vector<TraceFrame> Play(int entry, int frames) {
        std::string pads = "80 0\n";
        for (int i = 0; i < entry; ++i)
            pads += "1 20\n10 0\n";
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

// Act 2's gem for character 0: 1400 along (-1, 0, -1) from (1096, 205, -1251).
constexpr float kGemX = 106.0f, kGemZ = -2241.0f;
// The gem's touch reaches (3 + 1) x 14 = 56 about it.
constexpr float kGemTouch = 56.0f;

TEST_F(ThimbrayPlay, Act0RunsIntoTheWhirlwindAndIsCarriedIntoAct1) {
    const std::vector<TraceFrame> frames = Play(4, 1500);
    size_t first = 0;
    while (first < frames.size() && !(frames[first].level == 2 && frames[first].player))
        ++first;
    ASSERT_LT(first, frames.size()) << "level 2 never began";
    EXPECT_EQ(frames[first].act, 0);
    size_t change = first;
    while (change < frames.size() && frames[change].act == 0)
        ++change;
    ASSERT_LT(change, frames.size()) << "act 0 never ended: " << frames.back().text;
    EXPECT_EQ(frames[change].act, 1);
    EXPECT_EQ(frames[change].level, 2);
    // The catch puts player 0 on the whirlwind's carrying circle at once: the one jump of act 0. The act
    // changes 302 logic frames later, about 5 seconds of the stage clock (a trace line can hold several
    // logic frames, the clock counts them all).
    size_t caught = first + 1;
    auto jump = [&](size_t i) {
        const float dx = frames[i].pos[0] - frames[i - 1].pos[0],
                    dz = frames[i].pos[2] - frames[i - 1].pos[2];
        return dx * dx + dz * dz > 100.0f * 100.0f;
    };
    while (caught < change && !jump(caught))
        ++caught;
    ASSERT_LT(caught, change) << "never caught";
    const int32_t carried = (frames[change].minutes * 60 + frames[change].seconds) -
                            (frames[caught].minutes * 60 + frames[caught].seconds);
    EXPECT_GE(carried, 5) << frames[caught].text << "\n" << frames[change].text;
    EXPECT_LE(carried, 6) << frames[caught].text << "\n" << frames[change].text;
}

TEST_F(ThimbrayPlay, Act1RidesTheWindStreamAbove2250IntoAct2) {
    const std::vector<TraceFrame> frames = Play(5, 1500);
    size_t first = 0;
    while (first < frames.size() && !(frames[first].level == 2 && frames[first].player))
        ++first;
    ASSERT_LT(first, frames.size()) << "level 2 never began";
    EXPECT_EQ(frames[first].act, 1);
    size_t change = first;
    while (change < frames.size() && frames[change].act == 1)
        ++change;
    ASSERT_LT(change, frames.size()) << "act 1 never ended: " << frames.back().text;
    EXPECT_EQ(frames[change].act, 2);
    // The stream lifted player 0 from its ledge (y 380) past 2250 on the frame before the change.
    EXPECT_GT(frames[change - 1].pos[1], 2250.0f) << frames[change - 1].text;
    EXPECT_LT(frames[change - 2].pos[1], frames[change - 1].pos[1]) << "still rising";
    EXPECT_LT(frames[first].pos[1], 400.0f);
    // Let go at act 2's start (1096, 205, -1251), on its course 60 frames later, not on the old stream.
    ASSERT_LT(change + 60, frames.size());
    EXPECT_NEAR(frames[change].pos[0], 1096.0f, 10.0f) << frames[change].text;
    EXPECT_NEAR(frames[change].pos[2], -1251.0f, 10.0f) << frames[change].text;
    EXPECT_NEAR(frames[change + 60].pos[1], 205.0f, 5.0f) << frames[change + 60].text;
}

TEST_F(ThimbrayPlay, Act2RunsForwardToTheGemAndClears) {
    const std::vector<TraceFrame> frames = Play(6, 1200);
    size_t first = 0;
    while (first < frames.size() && !(frames[first].level == 2 && frames[first].player))
        ++first;
    ASSERT_LT(first, frames.size()) << "level 2 never began";
    EXPECT_EQ(frames[first].act, 2);
    // The gem ends the run: the clock stops (the clear has begun) and player 0 stays where it touched.
    size_t touch = first;
    while (touch < frames.size() &&
           std::hypot(frames[touch].pos[0] - kGemX, frames[touch].pos[2] - kGemZ) > kGemTouch)
        ++touch;
    ASSERT_LT(touch + 300, frames.size()) << "the gem was not reached in time: " << frames.back().text;
    const TraceFrame& later = frames[touch + 300];
    const bool cleared = later.minutes == frames[touch + 10].minutes &&
                         later.seconds == frames[touch + 10].seconds && later.speed[0] == 0.0f &&
                         later.speed[2] == 0.0f;
    EXPECT_TRUE(cleared) << later.text;
}

} // namespace
