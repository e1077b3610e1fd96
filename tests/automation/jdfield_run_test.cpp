// The jungle field played by the program from the debug stage select (entry 67: level 33 act 0, Torvo)
// with the stick held forward, read back from the frame trace: play starts at act 0's entrance 0, the
// walk reaches the cave updraft, which lifts the player for 21 logic frames, and play goes on behind the
// cave
// at act 1's entrance 0.
#include "content/jungle.h"
#include "fields/jungle/jdchangers.h"
#include "programrun.h"
#include "stageharness.h"
#include "stagemode.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

class JDFieldRun : public ProgramRun {};

// Once the select's fade has ended: right twice to the third column (entry 56), down 11 to entry 67,
// decide; then the title card and the fade, and the stick held forward.
std::string JdfieldRunPads() {
    std::string pads = "80 0\n1 80\n10 0\n1 80\n10 0\n";
    for (int i = 0; i < 11; ++i)
        pads += "1 20\n10 0\n";
    return pads + "1 8\n200 0\n400 0 0 -128\n";
}

bool InUpdraft(const TraceFrame& f) {
    const float dx = f.pos[0] - kJungleCaveX, dz = f.pos[2] - kJungleCaveZ, dy = f.pos[1] - kJungleCaveY;
    return dx * dx + dz * dz <= kJDUpdraftRadius * kJDUpdraftRadius && dy >= -kJDUpdraftHeight &&
           dy <= kJDUpdraftHeight;
}

TEST_F(JDFieldRun, CaveUpdraftLiftsTorvoIntoActOne) {
    Write("pads.txt", JdfieldRunPads());
    ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                      "/trace.txt'",
                  1200),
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
    EXPECT_EQ(t[i].act, 0);
    EXPECT_EQ(t[i].character, 0);
    EXPECT_NEAR(t[i].pos[0], -9.0f, 0.01f) << t[i].text;
    EXPECT_NEAR(t[i].pos[1], 213.0f, 0.5f) << t[i].text;
    EXPECT_NEAR(t[i].pos[2], 1200.0f, 0.01f) << t[i].text;
    while (i < t.size() && !InUpdraft(t[i]))
        ++i;
    ASSERT_LT(i, t.size()) << "the updraft was never reached: " << t.back().text;
    const size_t enter = i;
    for (++i; i < t.size() && t[i].state == kStageModePlay; ++i)
        EXPECT_GT(t[i].pos[1], t[i - 1].pos[1]) << "y rises in the updraft: " << t[i].text;
    ASSERT_LT(i, t.size());
    // 21 logic frames in the updraft; a paced frame may carry the logic rate's extra step (the stage
    // harness's test counts them exactly).
    EXPECT_GE(i - enter + 1, static_cast<size_t>(kJDUpdraftFrames)) << t[i].text;
    EXPECT_LE(i - enter + 1, static_cast<size_t>(kJDUpdraftFrames + 1)) << t[i].text;
    while (i < t.size() && !(t[i].act == 1 && t[i].player))
        ++i;
    ASSERT_LT(i, t.size()) << "act 1 was never reached: " << t.back().text;
    EXPECT_EQ(t[i].level, 33);
    EXPECT_NEAR(t[i].pos[0], -15.0f, 0.01f) << t[i].text;
    EXPECT_NEAR(t[i].pos[1], 7.0f, 0.5f) << t[i].text;
    EXPECT_NEAR(t[i].pos[2], -11.0f, 0.01f) << t[i].text;
}

} // namespace
