// The fortress outside played by the program from the debug stage select (entry 58: level 29 act 3, the
// bridge, Torvo) with the stick held forward onto the transformation switch, read back from the frame
// trace: play starts at act 3's entrance 0, the switch shows the sequence (act 6) for 400 frames, and
// play goes on at act 3's entrance 0.
#include "programrun.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

class FortressFieldRun : public ProgramRun {};

// Once the select's fade has ended: right twice to the third column (entry 56), down 2 to entry 58,
// decide; then the title card and the fade, and the stick held forward for the walk onto the switch.
std::string FortressfieldRunPads() {
    std::string pads = "80 0\n1 80\n10 0\n1 80\n10 0\n";
    for (int i = 0; i < 2; ++i)
        pads += "1 20\n10 0\n";
    return pads + "1 8\n200 0\n95 0 0 -128\n";
}

TEST_F(FortressFieldRun, TheBridgeSwitchPlaysTheSequenceAndReturnsToTheBridge) {
    Write("pads.txt", FortressfieldRunPads());
    ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                      "/trace.txt'",
                  1300),
              0)
        << Read("err.txt");
    std::vector<TraceFrame> frames;
    std::istringstream trace(Read("trace.txt"));
    for (std::string line; std::getline(trace, line);) {
        TraceFrame f;
        if (stageharness::ParseTraceLine(line, &f)) frames.push_back(f);
    }
    size_t i = 0;
    while (i < frames.size() && !(frames[i].level == 29 && frames[i].player))
        ++i;
    ASSERT_LT(i, frames.size()) << "the fortress never began";
    EXPECT_EQ(frames[i].act, 3);
    EXPECT_EQ(frames[i].character, 0);
    EXPECT_NEAR(frames[i].pos[0], 12.0f, 0.01f) << frames[i].text;
    EXPECT_NEAR(frames[i].pos[1], 98.0f, 1.0f) << frames[i].text;
    EXPECT_NEAR(frames[i].pos[2], -20.0f, 0.01f) << frames[i].text;
    while (i < frames.size() && frames[i].act != 6)
        ++i;
    ASSERT_LT(i, frames.size()) << "the sequence never came: " << frames.back().text;
    const size_t sequence = i;
    while (i < frames.size() && !(frames[i].act == 3 && frames[i].player))
        ++i;
    ASSERT_LT(i, frames.size()) << "the bridge never came back: " << frames.back().text;
    // The act word stays 6 from the sequence's set-up to the change: its 400 frames and the fades.
    EXPECT_GE(i - sequence, 400u);
    EXPECT_LE(i - sequence, 520u);
    EXPECT_EQ(frames[i].level, 29);
    EXPECT_NEAR(frames[i].pos[0], 12.0f, 0.01f) << frames[i].text;
    EXPECT_NEAR(frames[i].pos[1], 98.0f, 1.0f) << frames[i].text;
    EXPECT_NEAR(frames[i].pos[2], -20.0f, 0.01f) << frames[i].text;
}

} // namespace
