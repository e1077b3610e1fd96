// Torvo's first story step as the program plays it from the debug stage select (entry 52: the city's
// area 3) on a fresh home, read back from the frame trace: the select starts the story because Torvo's
// story begins there, the step's first scene plays event 1 (skipped here with the Start button a few
// hundred frames in) and only after it the next scene sends Torvo on to level 15.
#include "programrun.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

class CityScenesRun : public ProgramRun {};

TEST_F(CityScenesRun, EntryFiftyTwoAsTorvoRunsHisFirstStepOnToLevelFifteen) {
    // Once the select's fade has ended: right once to the second column (entry 28), down 24, decide.
    std::string pads = "80 0\n1 80\n10 0\n";
    for (int i = 0; i < 24; ++i)
        pads += "1 20\n10 0\n";
    // Decide, then the Start button while event 1 plays (it begins about 200 frames after the choice).
    constexpr int kSkipFrame = 858;
    Write("pads.txt", pads + "1 8\n500 0\n2 8\n900 0\n");
    ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                      "/trace.txt'",
                  1300),
              0)
        << Read("err.txt");
    std::vector<TraceFrame> t;
    std::istringstream trace(Read("trace.txt"));
    for (std::string line; std::getline(trace, line);) {
        TraceFrame f;
        if (stageharness::ParseTraceLine(line, &f)) t.push_back(f);
    }
    size_t city = 0;
    while (city < t.size() && !(t[city].level == 26 && t[city].act == 3))
        ++city;
    ASSERT_LT(city, t.size()) << "the city's area 3 never began";
    size_t next = city;
    while (next < t.size() && !(t[next].level == 15 && t[next].act == 0))
        ++next;
    ASSERT_LT(next, t.size()) << "the story never went on to level 15";
    EXPECT_GT(t[next].frame, static_cast<uint32_t>(kSkipFrame)) << "the story waited for event 1 to end";
}

} // namespace
