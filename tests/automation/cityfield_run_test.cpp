// The city field played by the program from the debug stage select (entry 49: level 26 area 0, Torvo)
// with the stick held forward, read back from the frame trace: play starts at area 0's entrance 0, the
// walk ends in the area's scene-change volume, and play goes on at area 3's pier (entrance 4).
#include "programrun.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

class CityFieldRun : public ProgramRun {};

// Once the select's fade has ended: right to the second column (entry 28), down 21 to entry 49, decide;
// then the title card and the fade, and the stick held forward.
std::string CityfieldRunPads() {
    std::string pads = "80 0\n1 80\n10 0\n";
    for (int i = 0; i < 21; ++i)
        pads += "1 20\n10 0\n";
    return pads + "1 8\n200 0\n1200 0 0 -128\n";
}

TEST_F(CityFieldRun, AreaZerosVolumeLeadsToTheAreaThreePier) {
    Write("pads.txt", CityfieldRunPads());
    ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                      "/trace.txt'",
                  1500),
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
    ASSERT_LT(i, frames.size()) << "the city never began";
    EXPECT_EQ(frames[i].act, 0);
    EXPECT_EQ(frames[i].character, 0);
    EXPECT_NEAR(frames[i].pos[0], 270.0f, 0.01f) << frames[i].text;
    EXPECT_NEAR(frames[i].pos[1], 4.0f, 1.0f) << frames[i].text;
    EXPECT_NEAR(frames[i].pos[2], 277.0f, 0.01f) << frames[i].text;
    while (i < frames.size() && !(frames[i].act == 3 && frames[i].player))
        ++i;
    ASSERT_LT(i, frames.size()) << "area 3 was never reached: " << frames.back().text;
    EXPECT_EQ(frames[i].level, 26);
    EXPECT_NEAR(frames[i].pos[0], 587.0f, 0.01f) << frames[i].text;
    EXPECT_NEAR(frames[i].pos[1], 50.0f, 1.0f) << frames[i].text;
    EXPECT_NEAR(frames[i].pos[2], 1772.0f, 0.01f) << frames[i].text;
    EXPECT_EQ(frames.back().level, 26) << "play goes on in the city: " << frames.back().text;
}

} // namespace
