// Level 3 played from the debug stage select (entry 8: level 3 act 1) as character 5 with the stick held
// forward: the run from the start crosses the mirror hall's door and the trace shows act 2. (The way on
// to the hall's exit and character 0's course to the release box are steered runs, in
// tests/stages/pompell_play_test.cpp.)
#include "programrun.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

constexpr int kParkEntry = 8;
constexpr int kTurnsToLirra = 4;

class PompellPlay : public ProgramRun {
  protected:
    // Down to entry 8, the character turned on `turns` times, start, then `play` (pad lines).
    std::vector<TraceFrame> Play(int turns, const std::string& play, int frames) {
        std::string pads = "80 0\n";
        for (int i = 0; i < kParkEntry; ++i)
            pads += "1 20\n10 0\n";
        for (int i = 0; i < turns; ++i)
            pads += "1 2\n10 0\n";
        Write("pads.txt", pads + "1 8\n" + play);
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

TEST_F(PompellPlay, Character5RunsForwardIntoTheMirrorHall) {
    const std::vector<TraceFrame> frames = Play(kTurnsToLirra, "1200 0 0 -128\n", 1000);
    size_t park = 0;
    while (park < frames.size() && !(frames[park].level == 3 && frames[park].player))
        ++park;
    ASSERT_LT(park, frames.size()) << "the park never began";
    EXPECT_EQ(frames[park].act, 1);
    EXPECT_EQ(frames[park].character, 5);
    size_t hall = park;
    while (hall < frames.size() && frames[hall].act == 1)
        ++hall;
    ASSERT_LT(hall, frames.size()) << "the hall was not entered: " << frames.back().text;
    EXPECT_EQ(frames[hall].act, 2);
    EXPECT_EQ(frames[hall].level, 3);
    // The door's trigger: closer than 50 to (80, 0, -300).
    EXPECT_NEAR(frames[hall].pos[0], 80.0f, 50.0f) << frames[hall].text;
    EXPECT_NEAR(frames[hall].pos[2], -300.0f, 50.0f) << frames[hall].text;
}

} // namespace
