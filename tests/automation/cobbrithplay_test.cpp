// Level 12 played from the debug stage select as character 0 with no input: entry 35 (act 2) starts on
// the start platform, which takes the controls, rumbles, rises and drives off; about 440 frames into play
// player 0 arrives in the cargo hold high above (y 10006) and stands on the hold's floor.
#include "content/cobbrith.h"
#include "programrun.h"
#include "stageharness.h"
#include "stages/cobbrith.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

class CobbrithPlay : public ProgramRun {
  protected:
    std::vector<TraceFrame> PlayEntry(int entry, int frames) {
        std::string pads = "80 0\n";
        for (int i = 0; i < entry; ++i)
            pads += "1 20\n10 0\n";
        pads += "1 8\n";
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

TEST_F(CobbrithPlay, Entry35RidesTheStartPlatformIntoTheHold) {
    const std::vector<TraceFrame> frames = PlayEntry(35, 1100);
    size_t first = 0;
    while (first < frames.size() && !(frames[first].level == kCobbrithLevel && frames[first].player))
        ++first;
    ASSERT_LT(first, frames.size()) << "level 12 never began";
    EXPECT_EQ(frames[first].act, 2);
    EXPECT_EQ(frames[first].character, 0);
    EXPECT_NEAR(frames[first].pos[0], kCobbrithStartAct2.x, 1.0f) << frames[first].text;
    // The platform carries player 0 off along -x before the hold.
    size_t arrival = first;
    float lowestX = frames[first].pos[0];
    while (arrival < frames.size() && frames[arrival].pos[1] < 10000.0f) {
        lowestX = std::fmin(lowestX, frames[arrival].pos[0]);
        ++arrival;
    }
    ASSERT_LT(arrival, frames.size()) << "never reached the hold: " << frames.back().text;
    EXPECT_LT(lowestX, -1000.0f);
    const TraceFrame& at = frames[arrival];
    EXPECT_NEAR(static_cast<float>(arrival - first), 440.0f, 15.0f) << at.text;
    EXPECT_FLOAT_EQ(at.pos[0], -48.0f) << at.text;
    EXPECT_FLOAT_EQ(at.pos[1], 10006.0f) << at.text;
    EXPECT_FLOAT_EQ(at.pos[2], -188.0f) << at.text;
    // It lands on the hold's floor and stays there.
    ASSERT_LT(arrival + 100, frames.size());
    EXPECT_NEAR(frames[arrival + 100].pos[1], kCargoHoldPoint.y, 1.0f) << frames[arrival + 100].text;
}

} // namespace
