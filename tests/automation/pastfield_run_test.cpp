// The past field reached by the program from the debug stage select (entry 69: the jungle's act 2,
// Torvo) with the stick held forward, read back from the frame trace: the jungle's way into the past
// gives level 34 act 0 at entrance 0, and the scene change of id 0 there gives act 1 at its entrance 0.
#include "fields/past/pastfield.h"
#include "programrun.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

class PastFieldRun : public ProgramRun {};

// Once the select's fade has ended: right twice to the third column (entry 56), down 13 to entry 69,
// decide; then the title card and the fade, and the stick held forward.
std::string PastfieldRunPads() {
    std::string pads = "80 0\n1 80\n10 0\n1 80\n10 0\n";
    for (int i = 0; i < 13; ++i)
        pads += "1 20\n10 0\n";
    return pads + "1 8\n200 0\n1400 0 0 -128\n";
}

TEST_F(PastFieldRun, JungleGateThenSceneChangeReachPastActsZeroAndOne) {
    Write("pads.txt", PastfieldRunPads());
    ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                      "/trace.txt'",
                  1800),
              0)
        << Read("err.txt");
    std::vector<TraceFrame> t;
    std::istringstream trace(Read("trace.txt"));
    for (std::string line; std::getline(trace, line);) {
        TraceFrame f;
        if (stageharness::ParseTraceLine(line, &f)) t.push_back(f);
    }
    size_t i = 0;
    while (i < t.size() && !(t[i].level == 33 && t[i].player))
        ++i;
    ASSERT_LT(i, t.size()) << "the jungle never began";
    EXPECT_EQ(t[i].act, 2);
    EXPECT_EQ(t[i].character, 0);
    while (i < t.size() && !(t[i].level == kPastLevel && t[i].player))
        ++i;
    ASSERT_LT(i, t.size()) << "the past was never reached: " << t.back().text;
    EXPECT_EQ(t[i].act, 0);
    EXPECT_NEAR(t[i].pos[0], 0.0f, 0.01f) << t[i].text;
    EXPECT_NEAR(t[i].pos[1], 10.0f, 0.5f) << t[i].text;
    EXPECT_NEAR(t[i].pos[2], 1400.0f, 0.01f) << t[i].text;
    while (i < t.size() && !(t[i].level == kPastLevel && t[i].act == 1 && t[i].player))
        ++i;
    ASSERT_LT(i, t.size()) << "the past's act 1 was never reached: " << t.back().text;
    EXPECT_NEAR(t[i].pos[0], 219.0f, 0.01f) << t[i].text;
    EXPECT_NEAR(t[i].pos[1], -30.0f, 0.5f) << t[i].text;
    EXPECT_NEAR(t[i].pos[2], 1777.0f, 0.01f) << t[i].text;
}

} // namespace
