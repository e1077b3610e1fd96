// Level 3 played from the debug stage select (entry 8: level 3 act 1) as character 5 with the stick held
// forward: the run from the start crosses the mirror hall's door and the trace shows act 2. (The way on
// to the hall's exit and character 0's course to the release box are steered runs, in
// tests/stages/pompell_play_test.cpp.) As character 7, a steered script (tests/fixtures) walks to the
// pond, down into it, over the deep part's bed and back out onto the floor.
#include "content/pompell.h"
#include "programrun.h"
#include "stageharness.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

constexpr int kParkEntry = 8;
constexpr int kPompellplayTurnsToLirra = 4;
constexpr int kTurnsToDunmo = 3;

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
    const std::vector<TraceFrame> frames = Play(kPompellplayTurnsToLirra, "1200 0 0 -128\n", 1000);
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

TEST_F(PompellPlay, Character7WalksOverThePondsDeepBedAndBackOut) {
    std::ifstream in(std::string(TestFixturesDir()) + "/pompell_pond_dunmo.pads");
    ASSERT_TRUE(in) << "no route script";
    std::stringstream route;
    route << in.rdbuf();
    const std::vector<TraceFrame> frames = Play(kTurnsToDunmo, route.str(), 1900);
    size_t park = 0;
    while (park < frames.size() && !(frames[park].level == 3 && frames[park].player))
        ++park;
    ASSERT_LT(park, frames.size()) << "the park never began";
    EXPECT_EQ(frames[park].character, 7);
    size_t deep = park;
    while (deep < frames.size() && !(frames[deep].pos[2] > kPompellPondDeepFrom + 60.0f &&
                                     frames[deep].pos[1] < kPompellPondBed + 1.0f))
        ++deep;
    ASSERT_LT(deep, frames.size()) << "never on the deep part's bed: " << frames.back().text;
    for (size_t i = park; i < frames.size(); ++i)
        ASSERT_EQ(frames[i].lives, frames[park].lives) << frames[i].text;
    const TraceFrame& last = frames.back();
    EXPECT_EQ(last.act, 1);
    EXPECT_LT(last.pos[2], kPompellPondZ0) << "back on the floor north of the pond: " << last.text;
    EXPECT_NEAR(last.pos[1], 0.0f, 1.0f) << last.text;
    EXPECT_GE(last.rings, 3) << "the rings down the slope and over the bed";
}

} // namespace
