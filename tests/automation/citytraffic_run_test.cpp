// The city's traffic as the program plays it from the debug stage select (entry 49: level 26 area 0;
// entry 50: area 1, which has no traffic), read back from the frame trace: Brudo always sees the
// traffic, Torvo not yet, so area 0's lead of Brudo's task count over Torvo's is five more than area
// 1's (the traffic task and its four cars; the characters' own tasks cancel out).
#include "programrun.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

class CityTrafficRun : public ProgramRun {
  protected:
    // The live tasks 100 frames after play begins in area `area` (0 or 1) of the city, with the
    // character `cancels` presses of the select's character button on from Torvo.
    int32_t TasksIn(int area, int cancels) {
        std::string pads = "80 0\n1 80\n10 0\n";
        for (int i = 0; i < 21 + area; ++i)
            pads += "1 20\n10 0\n";
        for (int i = 0; i < cancels; ++i)
            pads += "1 2\n10 0\n";
        Write("pads.txt", pads + "1 8\n400 0\n");
        EXPECT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                          "/trace.txt'",
                      700),
                  0)
            << Read("err.txt");
        std::vector<TraceFrame> frames;
        std::istringstream trace(Read("trace.txt"));
        for (std::string line; std::getline(trace, line);) {
            TraceFrame f;
            if (stageharness::ParseTraceLine(line, &f)) frames.push_back(f);
        }
        size_t i = 0;
        while (i < frames.size() && !(frames[i].level == 26 && frames[i].player))
            ++i;
        if (i + 100 >= frames.size()) {
            ADD_FAILURE() << "the city never began, or ended too soon";
            return -1;
        }
        EXPECT_EQ(frames[i + 100].act, area);
        return frames[i + 100].tasks;
    }
};

TEST_F(CityTrafficRun, BrudoMeetsAreaZerosFourCarsAndTorvoNone) {
    const int32_t lead0 = TasksIn(0, 2) - TasksIn(0, 0);
    const int32_t lead1 = TasksIn(1, 2) - TasksIn(1, 0);
    EXPECT_EQ(lead0 - lead1, 5) << lead0 << " " << lead1;
}

} // namespace
