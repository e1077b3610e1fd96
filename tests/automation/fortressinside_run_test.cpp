// The fortress inside played by the program from the debug stage select (entry 62: level 32 act 1,
// Torvo), read back from the frame trace. Walking back onto the warp pad and standing there: after 51
// frames of contact the pad makes five light rings about 21 frames apart (the trace shows each as one
// more task) and the game changes to level 40. Walking forward instead passes the pad by and enters the
// volume of code 0x32: act 2 at entrance 1, (65, 0, 0).
#include "programrun.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

class FortressInsideRun : public ProgramRun {
  protected:
    // Once the select's fade has ended: right twice to the third column (entry 56), down 6 to entry 62,
    // decide; then the title card and the fade, and the stick as given.
    std::vector<TraceFrame> Play(const std::string& stick, int frames) {
        std::string pads = "80 0\n1 80\n10 0\n1 80\n10 0\n";
        for (int i = 0; i < 6; ++i)
            pads += "1 20\n10 0\n";
        Write("pads.txt", pads + "1 8\n230 0\n" + stick);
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

// Where the layout puts the warp pad, and the height of its top.
constexpr float kPadX = 40.0f, kPadZ = 40.0f, kPadTop = 4.49f;

TEST_F(FortressInsideRun, StandingOnTheWarpPadMakesFiveRingsAndLeavesForLevelForty) {
    const std::vector<TraceFrame> frames = Play("63 0 0 127\n400 0\n", 750);
    size_t i = 0;
    while (i < frames.size() && !(frames[i].level == 32 && frames[i].player))
        ++i;
    ASSERT_LT(i, frames.size()) << "the fortress inside never began";
    EXPECT_EQ(frames[i].act, 1);
    EXPECT_EQ(frames[i].character, 0);
    // The walk climbs the pad's steps (contact from the first one on) and stops on its top.
    while (i < frames.size() && frames[i].level == 32 && frames[i].pos[1] < 0.5f)
        ++i;
    ASSERT_LT(i, frames.size()) << "the pad was never reached";
    const size_t contact = i;
    while (i < frames.size() && frames[i].level == 32 && frames[i].pos[1] < kPadTop - 0.01f)
        ++i;
    ASSERT_LT(i, frames.size()) << "the pad was never climbed";
    std::vector<size_t> rings;
    for (++i; i < frames.size() && frames[i].level == 32 && frames[i].player; ++i)
        if (frames[i].tasks == frames[i - 1].tasks + 1) rings.push_back(i);
    ASSERT_EQ(rings.size(), 5u) << frames[i - 1].text;
    EXPECT_NEAR(frames[rings[0]].pos[0], kPadX, 1.0f);
    EXPECT_NEAR(frames[rings[0]].pos[2], kPadZ, 1.0f);
    // 51 frames of contact, the stop and the first ring's 21 steps (display frames: a few fewer).
    EXPECT_GE(rings[0] - contact, 51u + 15u);
    // Logic runs 60.5 steps a second, so a display frame now and then carries two of a ring's 21 steps.
    for (size_t k = 1; k < rings.size(); ++k) {
        EXPECT_GE(rings[k] - rings[k - 1], 20u) << k;
        EXPECT_LE(rings[k] - rings[k - 1], 21u) << k;
    }
    while (i < frames.size() && frames[i].level != 40)
        ++i;
    ASSERT_LT(i, frames.size()) << "level 40 never came: " << frames.back().text;
    EXPECT_EQ(frames[i].act, 0);
}

TEST_F(FortressInsideRun, TheVolumeOfCodeThirtyTwoLeadsToActTwoEntranceOne) {
    const std::vector<TraceFrame> frames = Play("400 0 0 -128\n", 650);
    size_t i = 0;
    while (i < frames.size() && !(frames[i].level == 32 && frames[i].player))
        ++i;
    ASSERT_LT(i, frames.size()) << "the fortress inside never began";
    EXPECT_EQ(frames[i].act, 1);
    while (i < frames.size() && !(frames[i].act == 2 && frames[i].player))
        ++i;
    ASSERT_LT(i, frames.size()) << "act 2 never came: " << frames.back().text;
    EXPECT_EQ(frames[i].level, 32);
    EXPECT_NEAR(frames[i].pos[0], 65.0f, 0.01f) << frames[i].text;
    EXPECT_NEAR(frames[i].pos[1], 0.0f, 0.5f) << frames[i].text;
    EXPECT_NEAR(frames[i].pos[2], 0.0f, 0.01f) << frames[i].text;
}

} // namespace
