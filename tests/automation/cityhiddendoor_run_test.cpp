// The city's hidden door played by the program from the debug stage select (entry 49: level 26 area 0,
// Torvo), read back from the frame trace: walking away from the camera, the player is stopped by the
// closed door; after a walk back onto the floor switch beside it the door opens, the walk passes it and
// goes on into the kart changer, which leaves for the cart race (level 35, act 0).
#include "programrun.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

class CityHiddenDoorRun : public ProgramRun {};

// Where area 0's layout puts the door and its switch (the switch's top is 0.5 above the raised square).
constexpr float kDoorX = 440.0f;
constexpr float kSwitchX = 336.0f, kSwitchZ = 353.0f, kSwitchTop = 4.5f;

// The stage select to entry 49 as the city's run test does it; then the stick held back (away from the
// camera) into the door, forward onto the switch, released, and back again through the door.
std::string CityhiddendoorRunPads() {
    std::string pads = "80 0\n1 80\n10 0\n";
    for (int i = 0; i < 21; ++i)
        pads += "1 20\n10 0\n";
    return pads + "1 8\n200 0\n250 0 0 127\n90 0 0 -128\n40 0\n400 0 0 127\n";
}

TEST_F(CityHiddenDoorRun, TheDoorStopsTheWalkUntilItsSwitchIsPressedAndTheKartChangerLeavesForTheRace) {
    Write("pads.txt", CityhiddendoorRunPads());
    ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                      "/trace.txt'",
                  1400),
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
    // Until the switch is stepped on, x stays short of the door, and for a while it stops there.
    int stopped = 0, longestStop = 0;
    float lastX = frames[i].pos[0];
    for (; i < frames.size() && frames[i].level == 26; ++i) {
        const TraceFrame& f = frames[i];
        const bool onSwitch = std::fabs(f.pos[1] - kSwitchTop) < 0.1f &&
                              std::hypot(f.pos[0] - kSwitchX, f.pos[2] - kSwitchZ) < 8.0f;
        if (onSwitch) break;
        EXPECT_LT(f.pos[0], kDoorX) << "the shut door is passed: " << f.text;
        stopped = f.pos[0] > 400.0f && f.pos[0] == lastX ? stopped + 1 : 0;
        longestStop = std::max(longestStop, stopped);
        lastX = f.pos[0];
    }
    ASSERT_LT(i, frames.size()) << "the switch was never stepped on";
    EXPECT_GE(longestStop, 60) << "the walk stops at the door";
    bool passed = false;
    for (; i < frames.size() && frames[i].level == 26; ++i)
        if (frames[i].pos[0] > kDoorX + 20.0f) passed = true;
    EXPECT_TRUE(passed) << "the opened door lets the walk through";
    ASSERT_LT(i, frames.size()) << "the city was never left: " << frames.back().text;
    EXPECT_EQ(frames[i].level, 35) << frames[i].text;
    EXPECT_EQ(frames[i].act, 0) << frames[i].text;
    EXPECT_EQ(frames.back().level, 35) << "play goes on at the race: " << frames.back().text;
}

} // namespace
