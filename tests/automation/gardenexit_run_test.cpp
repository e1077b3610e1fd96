// The city garden played by the program from the debug stage select (entry 76: the city garden) with the
// stick held forward, read back from the frame trace: the walk crosses the garden's stadium exit (z below
// -160), the garden changes to the stadium entrance (garden stage 2), whose set-up reads the garden file
// again into the other block and tests it, and the entrance's mode menu comes up.
#include "programrun.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

class GardenExitRun : public ProgramRun {};

// Once the select's fade has ended: down 75 to entry 76, decide; then the garden's start, and the stick
// held forward.
std::string GardenexitRunPads() {
    std::string pads = "80 0\n";
    for (int i = 0; i < 75; ++i)
        pads += "1 20\n10 0\n";
    return pads + "1 8\n300 0\n900 0 0 -128\n";
}

bool GardenexitRunHas(const TraceFrame& f, const char* field) {
    return f.text.find(field) != std::string::npos;
}

TEST_F(GardenExitRun, TheCityExitLeadsToTheStadiumEntrance) {
    Write("pads.txt", GardenexitRunPads());
    ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                      "/trace.txt'",
                  1700),
              0)
        << Read("err.txt");
    std::vector<TraceFrame> frames;
    std::istringstream trace(Read("trace.txt"));
    for (std::string line; std::getline(trace, line);) {
        TraceFrame f;
        if (stageharness::ParseTraceLine(line, &f)) frames.push_back(f);
    }
    size_t i = 0;
    while (i < frames.size() &&
           !(frames[i].level == 39 && frames[i].player && GardenexitRunHas(frames[i], " garden=4,")))
        ++i;
    ASSERT_LT(i, frames.size()) << "the city garden never began";
    const size_t start = i;
    while (i < frames.size() && !GardenexitRunHas(frames[i], " garden=2,"))
        ++i;
    ASSERT_LT(i, frames.size()) << "the entrance was never reached: " << frames.back().text;
    // The walk in the city garden went beyond the exit.
    float nearest = 0.0f;
    for (size_t k = start; k < i; ++k)
        if (frames[k].player && GardenexitRunHas(frames[k], " garden=4,"))
            nearest = std::min(nearest, frames[k].pos[2]);
    EXPECT_LT(nearest, -160.0f);
    EXPECT_EQ(frames[i].level, 39);
    // The entrance's main task walks to its mode menu.
    while (i < frames.size() && !GardenexitRunHas(frames[i], " entrance=3,0,0,"))
        ++i;
    EXPECT_LT(i, frames.size()) << "the mode menu never came up: " << frames.back().text;
    const std::string err = Read("err.txt");
    EXPECT_NE(err.find("PomiStgEntrance _prolog begin."), std::string::npos) << err;
    EXPECT_NE(err.find("al_entrance: loading done."), std::string::npos) << err;
    EXPECT_NE(err.find("al_entrance: crc ok."), std::string::npos) << err;
}

} // namespace
